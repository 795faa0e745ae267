// SPDX-License-Identifier: MIT
// Run as the game is built: reads every picture that the window's
// description shows, with the reader the game uses, at both densities, and
// stops the build with the host's words where one cannot be read, so that no
// picture the program carries can fail at the party.
#include "app/formdescription.h"
#include "resources/pictures.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    int problems = 0;
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        if (d.kind() != app::ControlKind::Picture)
            continue;
        const QString view = app::controlName(d.control);
        const QString where = d.container.name == flow::ControlName::fraTest
            ? QStringLiteral("stage %1").arg(d.container.index + 1)
            : app::controlName(d.container);
        const QSize size(d.width / 15, d.height / 15);
        for (qreal ratio : {1.0, 2.0}) {
            const resources::ViewPicture picture = resources::picture(view, size, ratio);
            if (picture.pixmap.isNull()) {
                std::fprintf(stderr,
                             "app/formdescription.cpp: %s: the picture %s: resources/pictures/%s.jpg cannot be read (%s). Save the "
                             "photo as JPEG or PNG under that name (any size: it is fitted to its view), or run "
                             "bash resources/draw/draw.sh to draw it anew.\n",
                             qPrintable(where), qPrintable(view), qPrintable(view), qPrintable(picture.problem));
                ++problems;
                break;
            }
        }
    }
    return problems == 0 ? 0 : 1;
}
