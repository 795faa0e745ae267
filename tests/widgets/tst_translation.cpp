// SPDX-License-Identifier: MIT
// The toolkit's own texts that the game can show are all Czech: every text
// that Qt looks up while it shows a text box's context menu and the message
// box must be in the game's own translation. A Qt that asks for a new text
// (a new shortcut, another button) fails here until the .ts has it.
#include "support/gamefixture.h"

#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Asked before every other translator; notes what is looked up and lets the
// others answer.
class RecordingTranslator final : public QTranslator {
public:
    std::set<std::pair<QString, QString>> asked;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const_cast<RecordingTranslator *>(this)->asked.emplace(QString::fromUtf8(context),
                                                               QString::fromUtf8(sourceText));
        return {};
    }
    bool isEmpty() const override { return false; }
};

void showContextMenu(QLineEdit *box)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    menu->close();
}

} // namespace

class tst_Translation : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void everyToolkitTextShownIsTranslated();
};

void tst_Translation::everyToolkitTextShownIsTranslated()
{
    Game game;
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);

    // A box's context menu, with text selected and without, and with
    // something to undo: Qt adds the same items in every state.
    QLineEdit *box = game.w().txtUvod;
    showContextMenu(box);
    box->insert(u"7"_s);
    box->selectAll();
    showContextMenu(box);

    // The real message box, closed as soon as it shows.
    MessageBoxAnswerer answerer([](QMessageBox *shown) { shown->accept(); });
    platform::ModalMessageDialog dialog;
    dialog.showCritical(&game.w(), u"Zadejte číslo mezi 1, 2, 3 nebo 4!"_s);
    QCOMPARE(answerer.texts.size(), 1);
    QCoreApplication::removeTranslator(&recorder);

    QTranslator ours;
    QVERIFY(ours.load(u":/translations/toolkit_cs.qm"_s));
    QStringList missing;
    for (const auto &[context, source] : recorder.asked) {
        if (ours.translate(context.toUtf8().constData(), source.toUtf8().constData()).isNull())
            missing.append(context + u": \""_s + source + u'"');
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"not in the game's translation: "_s + missing.join(u", "_s)));
    // The recorder saw the menu's seven items and the button at least.
    QVERIFY2(recorder.asked.size() >= 8, qPrintable(u"only %1 texts looked up"_s.arg(recorder.asked.size())));
}

QTEST_MAIN(tst_Translation)
#include "tst_translation.moc"
