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

int main(int argc, char *argv[])
{
    if (!platform::hasDisplay())
        platform::endWithoutDisplay(platform::NoDisplay::NotSet);
    platform::stayOffAMissingSessionBus();
    platform::DisplayOpening opening;
    QApplication application(argc, argv);
    platform::useUtf8CharacterType();
    platform::trustTheSystemOnKeyRepeats();
    QApplication::setApplicationName(QStringLiteral("silvestrovska-hra"));
    // Ties the window to its menu entry and icon on desktops that ask (Wayland's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.skrbenice.SilvestrovskaHra"));
    platform::installCzechTranslation();
    if (!platform::loadBuiltInFonts())
        platform::endWithoutDisplay(platform::NoDisplay::CannotShow);
    opening.opened();

    platform::ModalMessageDialog messages;
    Form1 window(messages);
    window.show();
    platform::closeWhenDestroyedByOthers(&window);
    return QApplication::exec();
}
