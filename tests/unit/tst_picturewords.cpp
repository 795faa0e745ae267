// SPDX-License-Identifier: MIT
// A picture says in words what it shows: a screen reader reads the words of a
// picture's row in the window's description, so a blind team can solve its
// riddle. A drawn picture's words are made from the same answer as its
// drawing, so the row must say what the drawing shows today; a host's own
// photo carries the words its host wrote.
#include "app/formdescription.h"
#include "flow/stagetable.h"
#include "resources/draw/drawings.h"
#include "resources/draw/picturerecords.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_PictureWords : public QObject {
    Q_OBJECT
private slots:
    void drawnPicturesSayWhatTheyShow_data();
    void drawnPicturesSayWhatTheyShow();
};

void tst_PictureWords::drawnPicturesSayWhatTheyShow_data()
{
    QTest::addColumn<int>("picture");
    for (std::size_t i = 0; i < std::size(drawnPictures); ++i)
        QTest::newRow(qPrintable(flow::controlName(drawnPictures[i].view))) << int(i);
}

void tst_PictureWords::drawnPicturesSayWhatTheyShow()
{
    QFETCH(int, picture);
    const DrawnPicture &drawn = drawnPictures[picture];
    const QString view = flow::controlName(drawn.view);
    const app::ControlDescription *row = app::rowOf(drawn.view);
    if (!row || row->container.name != flow::ControlName::fraTest)
        QSKIP(qPrintable(u"%1 lies on no stage's panel: nothing is drawn for it"_s.arg(view)));
    const int stage = row->container.index;
    for (const PictureRecord &record : readPictureRecords(QStringLiteral(PICTURE_RECORDS))) {
        if (record.file == view + u".jpg"_s && record.own)
            QSKIP(qPrintable(u"%1 is a host's own photo: its words are the host's"_s.arg(view)));
    }
    const QString words = drawn.words(flow::stageRows[stage].answer);
    QVERIFY2(app::captionOf(*row) == words,
             qPrintable(u"stage %1: the picture %2 shows \"%3\", but its row in app/formdescription.cpp says \"%4\": "
                        "write the picture's words in its .text"_s.arg(stage + 1)
                             .arg(view, words, app::captionOf(*row))));
}

QTEST_GUILESS_MAIN(tst_PictureWords)
#include "tst_picturewords.moc"
