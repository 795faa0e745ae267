// SPDX-License-Identifier: MIT
#include "platform/translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

void installCzechTranslation()
{
    // Owned by the application, so it lives as long as anything can be translated.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/translations/toolkit_cs.qm")))
        qFatal("The program is broken: its Czech translation of the toolkit texts cannot be loaded");
    QCoreApplication::installTranslator(translator);
}

} // namespace platform
