// SPDX-License-Identifier: MIT
// Run as the game is built: checks the rows a host writes, and stops the
// build with each mistake in the host's words, pointing at the row where it
// can: the stage rows (flow/rowmistakes.h), the window's description
// (app::descriptionMistakes), and every picture that the
// window's description shows, for its words and read with the reader the
// game uses at both densities, so that no picture can fail at the party.
#include "app/formdescription.h"
#include "flow/rowmistakes.h"
#include "resources/pictures.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// "flow/stagetable.h:41" for the line that holds `text`, else just the file.
QString placeOf(const QString &file, const QString &text)
{
    QFile source(QStringLiteral(GAME_SOURCE_DIR "/") + file);
    if (text.isEmpty() || !source.open(QIODevice::ReadOnly | QIODevice::Text))
        return file;
    for (int line = 1; !source.atEnd(); ++line) {
        if (QString::fromUtf8(source.readLine()).contains(text))
            return QStringLiteral("%1:%2").arg(file).arg(line);
    }
    return file;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    int problems = 0;
    const QList<flow::RowMistake> mistakes = flow::stageRowMistakes(flow::stageTable());
    for (const flow::RowMistake &mistake : mistakes) {
        const QString row = QStringLiteral("u\"%1\"").arg(flow::stageTable()[mistake.row].answer);
        std::fprintf(stderr, "%s: %s\n", qPrintable(placeOf(QStringLiteral("flow/stagetable.h"), row)),
                     qPrintable(mistake.message));
    }
    problems += int(mistakes.size());
    const auto rowText = [](flow::ControlId id) {
        return id.index == flow::notAnArray ? QStringLiteral(".control = {%1}").arg(flow::nameOf(id.name))
                                            : QStringLiteral(".control = {%1, %2}").arg(flow::nameOf(id.name)).arg(id.index);
    };
    for (const app::DescriptionMistake &mistake : app::descriptionMistakes()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(placeOf(QStringLiteral("app/formdescription.cpp"), rowText(mistake.control))),
                     qPrintable(mistake.message));
        ++problems;
    }
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        if (d.kind() != app::ControlKind::Picture)
            continue;
        const QString view = app::controlName(d.control);
        const QString where = d.container.name == flow::ControlName::fraTest
            ? QStringLiteral("stage %1").arg(d.container.index + 1)
            : app::controlName(d.container);
        const QString row = placeOf(QStringLiteral("app/formdescription.cpp"), rowText(d.control));
        if (QString::fromUtf16(d.text).trimmed().isEmpty()) {
            std::fprintf(stderr,
                         "%s: %s: the picture %s has no words: a blind team hears a picture by them. Write what it "
                         "shows, as the players would read it aloud, in its row's .text.\n",
                         qPrintable(row), qPrintable(where), qPrintable(view));
            ++problems;
        }
        const QSize size(d.width / 15, d.height / 15);
        for (qreal ratio : {1.0, 2.0}) {
            const resources::ViewPicture picture = resources::picture(view, size, ratio);
            if (picture.pixmap.isNull()) {
                std::fprintf(stderr,
                             "%s: %s: the picture %s: resources/pictures/%s.jpg cannot be read (%s). Save the "
                             "photo as JPEG or PNG under that name (any size: it is fitted to its view), or run "
                             "bash resources/draw/draw.sh to draw it anew.\n",
                             qPrintable(row), qPrintable(where), qPrintable(view), qPrintable(view), qPrintable(picture.problem));
                ++problems;
                break;
            }
        }
    }
    return problems == 0 ? 0 : 1;
}
