// SPDX-License-Identifier: MIT
// Start-up: the window is built and loaded while still invisible, then shown.
#include "app/form1.h"

#include "platform/charactertype.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/keyrepeat.h"
#include "platform/messagedialog.h"
#include "platform/sessionbus.h"
#include "platform/translation.h"
#include "platform/windowlifetime.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!platform::hasDisplay()) {
        std::fputs(platform::noDisplayMessage(), stderr);
        return 1;
    }
    platform::stayOffAMissingSessionBus();
    QApplication application(argc, argv);
    platform::useUtf8CharacterType();
    platform::trustTheSystemOnKeyRepeats();
    QApplication::setApplicationName(QStringLiteral("silvestrovska-hra"));
    // Ties the window to its menu entry and icon on desktops that ask (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.skrbenice.SilvestrovskaHra"));
    platform::installCzechTranslation();
    platform::loadBuiltInFonts();

    platform::ModalMessageDialog messages;
    Form1 window(messages);
    window.show();
    platform::closeWhenDestroyedByOthers(&window);
    return QApplication::exec();
}
