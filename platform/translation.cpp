// SPDX-License-Identifier: MIT
#include "platform/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

void installCzechTranslation()
{
    // Owned by the application, so it lives as long as anything can be translated.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/translations/toolkit_cs.qm")))
        QCoreApplication::installTranslator(translator);
    else
        qWarning("could not load the built-in Czech translation of the toolkit texts");
}

} // namespace platform
