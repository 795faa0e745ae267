// SPDX-License-Identifier: MIT
#include "platform/charactertype.h"

#include <QByteArray>
#include <QtGlobal>

#include <clocale>

#if defined(Q_OS_UNIX)
#include <langinfo.h>
#endif

namespace platform {

void useUtf8CharacterType()
{
#if defined(Q_OS_UNIX)
    const QByteArray codeset = nl_langinfo(CODESET);
    if (codeset == "UTF-8" || codeset == "utf8")
        return;
    QByteArray name = std::setlocale(LC_CTYPE, nullptr);
    // Cuts the modifier, then the codeset: "cs_CZ.ISO-8859-2@euro" becomes "cs_CZ", which is then
    // tried as "cs_CZ.UTF-8".
    name.truncate(name.indexOf('@') < 0 ? name.size() : name.indexOf('@'));
    name.truncate(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
    // C and POSIX are sent straight to the generic UTF-8 locale, as is a name the system has no
    // UTF-8 variant of (setlocale returns null); its second common spelling is tried last.
    if (name == "C" || name == "POSIX" || !std::setlocale(LC_CTYPE, (name + ".UTF-8").constData())) {
        if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
            std::setlocale(LC_CTYPE, "C.utf8");
    }
#endif
}

} // namespace platform
