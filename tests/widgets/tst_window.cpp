// SPDX-License-Identifier: MIT
// The window as built from its description: every described control, arrays that hold
// exactly their listed indexes, places in twips, stacking, the tab chain, the
// faces the texts really get, and every text fitting its box.
#include "support/gamefixture.h"

#include "app/formdescription.h"
#include "flow/game.h"
#include "flow/stagetable.h"
#include "platform/label.h"

#include <QAccessible>
#include <QFontInfo>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

class tst_Window : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void holdsEveryControl();
    void arraysHoldTheirIndexes_data();
    void arraysHoldTheirIndexes();
    void everyControlAtItsDescribedPlace();
    void placesInTwips_data();
    void placesInTwips();
    void stacking_data();
    void stacking();
    void tabChainFollowsTabIndexes();
    void controlsWithoutTabIndexTakeNoFocus();
    void windowSettings();
    void fontsAreTheBuiltInFaces();
    void everyTextFitsItsBox();
    void rulesStateTheHintLength();
    void screenReaderNames();
    void buttonsPressedBySpaceAndEnter();
    void contextMenuIsCzech();
};

// Each row of the description is one control of the window, found exactly
// once among its children, in its described container; and the window holds
// no named control that the description lacks.
void tst_Window::holdsEveryControl()
{
    Game game;
    std::set<QString> described;
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        const QString name = app::controlName(d.control);
        described.insert(name);
        const QList<QObject *> found = game.w().findChildren<QObject *>(name);
        QVERIFY2(found.size() == 1, qPrintable(u"%1 found %2 times"_s.arg(name).arg(found.size())));
        QCOMPARE(found.first()->parent()->objectName(), app::controlName(d.container));
    }
    for (QObject *child : game.w().findChildren<QObject *>()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"_s))
            QVERIFY2(described.count(child->objectName()), qPrintable(u"not described: "_s + child->objectName()));
    }
}

// Each array of the window holds exactly the indexes its description gives
// it, and looking up any other (past the last, or in a gap) fails. Each row
// reaches its array through an accessor of its own.
using ArrayCheck = void (*)(Form1 &, const QString &);
Q_DECLARE_METATYPE(ArrayCheck)

template <class Control>
static void checkArray(const platform::ControlArray<Control> &array, const QString &name)
{
    QCOMPARE(array.name(), name);
    QList<qint16> described;
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        if (flow::nameOf(d.control.name) == name)
            described.append(qint16(d.control.index));
    }
    std::sort(described.begin(), described.end());
    QCOMPARE(array.indexes(), described);
    for (qint16 k : described)
        QCOMPARE(array(k)->objectName(), u"%1(%2)"_s.arg(name).arg(k));
    for (qint16 k = -1; k <= described.last() + 1; ++k) {
        if (!described.contains(k))
            QVERIFY_THROWS_EXCEPTION(platform::OperationFailed, array(k));
    }
}

void tst_Window::arraysHoldTheirIndexes_data()
{
    QTest::addColumn<ArrayCheck>("check");
    QTest::newRow("fraTest") << ArrayCheck([](Form1 &w, const QString &n) { checkArray(w.fraTest, n); });
    QTest::newRow("txtText") << ArrayCheck([](Form1 &w, const QString &n) { checkArray(w.txtText, n); });
    QTest::newRow("cmdOK") << ArrayCheck([](Form1 &w, const QString &n) { checkArray(w.cmdOK, n); });
    QTest::newRow("cmdHelp") << ArrayCheck([](Form1 &w, const QString &n) { checkArray(w.cmdHelp, n); });
    QTest::newRow("lblHelp") << ArrayCheck([](Form1 &w, const QString &n) { checkArray(w.lblHelp, n); });
    QTest::newRow("lblText") << ArrayCheck([](Form1 &w, const QString &n) { checkArray(w.lblText, n); });
    QTest::newRow("lblUvod") << ArrayCheck([](Form1 &w, const QString &n) { checkArray(w.lblUvod, n); });
    QTest::newRow("lblZaver") << ArrayCheck([](Form1 &w, const QString &n) { checkArray(w.lblZaver, n); });
}

void tst_Window::arraysHoldTheirIndexes()
{
    QFETCH(ArrayCheck, check);
    Game game;
    check(game.w(), QString::fromLatin1(QTest::currentDataTag()));
}

// Every control stands where the description puts it, at 15 twips a pixel;
// the panels where the Load handler moves them.
void tst_Window::everyControlAtItsDescribedPlace()
{
    Game game;
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        auto *widget = game.w().findChild<QWidget *>(app::controlName(d.control));
        if (!widget)
            continue; // the timer
        QRect expected = platform::twipsToPixels(d.left, d.top, d.width, d.height);
        if (d.kind() == app::ControlKind::Panel)
            expected.moveTopLeft(QPoint(platform::twipsToPixels(100), platform::twipsToPixels(10)));
        QVERIFY2(widget->geometry() == expected, qPrintable(widget->objectName()));
    }
}

void tst_Window::placesInTwips_data()
{
    // These rows pin the conversion itself: pixels at 15 twips each, worked
    // out by hand from the twips of this year's rows; the panels as the Load
    // handler leaves them.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("fraUvod moved to 100, 10") << u"fraUvod"_s << QRect(1080, 120, 8655, 5415) << QRect(7, 1, 577, 361);
    QTest::newRow("fraTest(4) moved") << u"fraTest(4)"_s << QRect(1320, 1320, 8535, 5415) << QRect(7, 1, 569, 361);
    QTest::newRow("fraZaver moved") << u"fraZaver"_s << QRect(600, 1320, 9615, 5535) << QRect(7, 1, 641, 369);
    QTest::newRow("prg1") << u"prg1"_s << QRect(120, 5520, 8535, 375) << QRect(8, 368, 569, 25);
    QTest::newRow("cmdVstup") << u"cmdVstup"_s << QRect(3480, 4680, 1695, 495) << QRect(232, 312, 113, 33);
    QTest::newRow("txtUvod") << u"txtUvod"_s << QRect(3480, 720, 495, 375) << QRect(232, 48, 33, 25);
    QTest::newRow("lblUvod(2)") << u"lblUvod(2)"_s << QRect(1440, 3120, 5655, 1575) << QRect(96, 208, 377, 105);
    QTest::newRow("txtText(0)") << u"txtText(0)"_s << QRect(4320, 2280, 1215, 360) << QRect(288, 152, 81, 24);
    QTest::newRow("cmdHelp(3) stands apart") << u"cmdHelp(3)"_s << QRect(120, 4440, 1455, 615) << QRect(8, 296, 97, 41);
    QTest::newRow("cmdOK(5)") << u"cmdOK(5)"_s << QRect(6600, 4560, 1455, 615) << QRect(440, 304, 97, 41);
    QTest::newRow("lblHelp(4)") << u"lblHelp(4)"_s << QRect(1200, 2880, 6135, 375) << QRect(80, 192, 409, 25);
    QTest::newRow("lblText(3) on stage 5") << u"lblText(3)"_s << QRect(1680, 240, 5775, 735) << QRect(112, 16, 385, 49);
    QTest::newRow("cmdKonec") << u"cmdKonec"_s << QRect(3120, 3840, 3135, 1095) << QRect(208, 256, 209, 73);
    QTest::newRow("lblZaver(2)") << u"lblZaver(2)"_s << QRect(1080, 1920, 7095, 855) << QRect(72, 128, 473, 57);
}

void tst_Window::placesInTwips()
{
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    const auto described = std::find_if(app::controlDescriptions().begin(), app::controlDescriptions().end(),
                                        [&](const app::ControlDescription &d) { return app::controlName(d.control) == control; });
    if (described == app::controlDescriptions().end()
        || QRect(described->left, described->top, described->width, described->height) != twips)
        QSKIP("the row pins a control as this year's window describes it; a host has changed it");
    Game game;
    auto *widget = game.w().findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

void tst_Window::stacking_data()
{
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QPoint>("overlap"); // a point of the container that both cover
    QTest::newRow("lblUvod(2) over lblUvod(1)") << u"lblUvod(2)"_s << u"lblUvod(1)"_s << QPoint(200, 208);
    QTest::newRow("cmdVstup over lblUvod(2)") << u"cmdVstup"_s << u"lblUvod(2)"_s << QPoint(250, 312);
    QTest::newRow("Image4 over lblText(3)") << u"Image4"_s << u"lblText(3)"_s << QPoint(200, 64);
    QTest::newRow("lblText(6) over Image1") << u"lblText(6)"_s << u"Image1"_s << QPoint(300, 30);
    QTest::newRow("cmdOK(6) over Image1") << u"cmdOK(6)"_s << u"Image1"_s << QPoint(450, 310);
    QTest::newRow("cmdHelp(6) over Image1") << u"cmdHelp(6)"_s << u"Image1"_s << QPoint(50, 300);
    QTest::newRow("fraZaver over prg1") << u"fraZaver"_s << u"prg1"_s << QPoint(100, 368);
    QTest::newRow("panels over each other as listed") << u"fraTest(6)"_s << u"fraTest(5)"_s << QPoint(100, 100);
}

void tst_Window::stacking()
{
    QFETCH(QString, above);
    QFETCH(QString, below);
    QFETCH(QPoint, overlap);
    Game game;
    auto *top = game.w().findChild<QWidget *>(above);
    auto *bottom = game.w().findChild<QWidget *>(below);
    if (!top || !bottom)
        QSKIP("the row pins controls of the described window that a host has taken out");
    QCOMPARE(top->parentWidget(), bottom->parentWidget());
    QVERIFY(top->geometry().contains(overlap));
    QVERIFY(bottom->geometry().contains(overlap));
    // Show both, then ask the container which one a click at the overlap hits.
    top->setVisible(true);
    bottom->setVisible(true);
    QWidget *hit = top->parentWidget()->childAt(overlap);
    while (hit && hit->parentWidget() != top->parentWidget())
        hit = hit->parentWidget();
    QCOMPARE(hit, top);
}

void tst_Window::tabChainFollowsTabIndexes()
{
    Game game;
    std::vector<std::pair<int, QString>> described;
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        // Tab reaches the boxes, the buttons and the closing message's texts.
        if (d.kind() == app::ControlKind::TextBox || d.kind() == app::ControlKind::Button
            || (d.kind() == app::ControlKind::Label && d.container.name == flow::ControlName::fraZaver))
            described.emplace_back(d.tabIndex, app::controlName(d.control));
    }
    // (That no two controls share a tab index is checked as the description compiles.)
    std::sort(described.begin(), described.end());

    QStringList chain;
    QWidget *first = game.w().findChild<QWidget *>(described.front().second);
    QWidget *widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QStringList expected;
    for (const auto &[tab, name] : described)
        expected.append(name);
    QCOMPARE(chain, expected);
}

void tst_Window::controlsWithoutTabIndexTakeNoFocus()
{
    Game game;
    for (QWidget *widget : game.w().findChildren<QWidget *>()) {
        const bool takesFocus = qobject_cast<QLineEdit *>(widget) || qobject_cast<QPushButton *>(widget)
            || (qobject_cast<QLabel *>(widget) && widget->parentWidget() == game.w().fraZaver);
        if (widget->objectName().isEmpty())
            continue; // a part of a control, such as a line edit's clear button
        QCOMPARE(widget->focusPolicy() != Qt::NoFocus, takesFocus);
    }
}

void tst_Window::windowSettings()
{
    Game game;
    Form1 &w = game.w();
    QCOMPARE(w.windowTitle(), u"Silvestrovská hra"_s);
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!w.windowIcon().isNull());
    // The outer size, frame included, is 8900 by 6510 twips.
    QCOMPARE(w.frameGeometry().size(), QSize(593, 434));
    QCOMPARE(w.prg1->minimum(), 0);
    QCOMPARE(w.prg1->maximum(), flow::hintTicks); // full when the hint comes
    QCOMPARE(w.prg1->value(), 0);
    QVERIFY(!w.prg1->isTextVisible());
    QCOMPARE(w.Timer1->interval(), 1000);
    QVERIFY(!w.Timer1->isActive());
}

void tst_Window::fontsAreTheBuiltInFaces()
{
    Game game;
    Form1 &w = game.w();
    struct Expected {
        QWidget *control;
        QString family;
        int pixels;
        bool bold;
    };
    const Expected expected[] = {
        {w.txtUvod, u"Liberation Sans"_s, 16, true},      {w.cmdVstup, u"Liberation Sans"_s, 16, true},
        {w.lblText(3), u"Liberation Sans"_s, 16, true},   {w.cmdOK(2), u"Liberation Sans"_s, 13, true},
        {w.lblZaver(0), u"Liberation Sans"_s, 13, true},  {w.lblUvod(2), u"Liberation Sans"_s, 19, true},
        {w.lblZaver(2), u"Liberation Mono"_s, 27, true},  {w.cmdUvod, u"Liberation Sans"_s, 11, false},
        {w.cmdHelp(0), u"Liberation Sans"_s, 11, false},
    };
    for (const Expected &e : expected) {
        const QFontInfo info(e.control->font());
        QCOMPARE(info.family(), e.family);
        QCOMPARE(info.pixelSize(), e.pixels);
        QCOMPARE(info.bold(), e.bold);
    }
}

// Every text fits its box. A text that does not is named with the size its
// box needs in twips, the unit of its row in the window's description.
void tst_Window::everyTextFitsItsBox()
{
    Game game;
    QStringList overflowing;
    const auto twips = [](qreal pixels) { return int(std::ceil(pixels)) * int(platform::twipsPerPixel); };
    const auto report = [&](QWidget *control, qreal width, qreal height) {
        overflowing.append(u"%1 needs a box of %2 x %3 twips, its row gives %4 x %5"_s.arg(control->objectName())
                               .arg(twips(width)).arg(twips(height))
                               .arg(twips(control->width())).arg(twips(control->height())));
    };
    for (auto *label : game.w().findChildren<platform::Label *>()) {
        QTextLayout layout(label->text(), label->font());
        const platform::TextExtent extent = platform::layOutLabelText(layout, label->width(), label->alignment());
        if (extent.height > label->height() || extent.widestLine > label->width())
            report(label, std::max<qreal>(extent.widestLine, label->width()), extent.height);
    }
    for (auto *button : game.w().findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        if (text.width() + margin > button->width() || text.height() > button->height())
            report(button, std::max(text.width() + margin, button->width()), std::max(text.height(), button->height()));
    }
    for (auto *box : game.w().findChildren<QLineEdit *>()) {
        // The font's line and the sunken frame must fit the box's height.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const int needed = box->fontMetrics().height() + 2 * frame;
        if (needed > box->height())
            report(box, box->width(), needed);
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(u"raise .width or .height in app/formdescription.cpp: "_s
                                               + overflowing.join(u"; ")));
}

namespace {
// What a screen reader says of the control that has the focus.
QString spokenFocus()
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    return face ? face->text(QAccessible::Name) + u' ' + face->text(QAccessible::Description) : QString();
}
} // namespace

// A screen reader hears each box with its riddle, the hint as the focus comes
// back to the box with it, the bar by its name, and the closing message as
// it shows; no hidden control ever has the focus.
void tst_Window::screenReaderNames()
{
    Game game;
    Form1 &w = game.w();
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(w.txtUvod);
    QCOMPARE(box->text(QAccessible::Name), u"Zadej číslo týmu:"_s);
    QCOMPARE(w.lblUvod(3)->buddy(), w.txtUvod);
    QVERIFY(!QAccessible::queryAccessibleInterface(w.prg1)->text(QAccessible::Name).isEmpty());
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(w.txtText(k));
        QVERIFY(answer->text(QAccessible::Name).startsWith(u"Odpověď"_s));
        QVERIFY2(!answer->text(QAccessible::Description).isEmpty(), qPrintable(u"stage %1: no riddle"_s.arg(k)));
    }
    // The riddle of a text stage is its label's text.
    QVERIFY(QAccessible::queryAccessibleInterface(w.txtText(0))->text(QAccessible::Description)
                .contains(w.lblText(0)->text()));

    QVERIFY(game.signIn());
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        QVERIFY(QApplication::focusWidget()->isVisible());
        if (flow::stageAt(k).hintButton == flow::HintButton::Shown && flow::stageAt(k).hasHint()) {
            auto *hint = w.findChild<QWidget *>(app::controlName(flow::stageAt(k).hint));
            auto *label = qobject_cast<QLabel *>(hint);
            const QString hintText = hint->accessibleName().isEmpty() ? label->text() : hint->accessibleName();
            QVERIFY(!hintText.isEmpty());
            QVERIFY(game.press(w.cmdHelp(k)));
            QVERIFY2(!spokenFocus().contains(hintText), qPrintable(u"stage %1: the hint is said early"_s.arg(k)));
            game.tick(flow::hintTicks);
            QCOMPARE(QApplication::focusWidget(), w.txtText(k));
            QVERIFY2(spokenFocus().contains(hintText), qPrintable(u"stage %1: the box does not say the hint"_s.arg(k)));
        }
        QVERIFY(game.solve(k));
    }
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus->isVisible());
    for (qint16 k : w.lblZaver.indexes())
        QVERIFY2(spokenFocus().contains(spokenClosingText(w.lblZaver(k)->text())),
                 qPrintable(u"the closing message does not say "_s + w.lblZaver(k)->objectName()));
}

void tst_Window::buttonsPressedBySpaceAndEnter()
{
    Game game;
    int clicks = 0;
    QObject::connect(game.w().cmdUvod, &QPushButton::clicked, [&] { ++clicks; });
    game.w().cmdUvod->setFocus();
    QTest::keyClick(game.w().cmdUvod, Qt::Key_Space);
    QTest::keyClick(game.w().cmdUvod, Qt::Key_Return);
    QTest::keyClick(game.w().cmdUvod, Qt::Key_Enter);
    QCOMPARE(clicks, 3);
    for (auto *button : game.w().findChildren<QPushButton *>())
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

// Qt's own texts are Czech too: the menu a right click opens in a text box.
void tst_Window::contextMenuIsCzech()
{
    Game game;
    QLineEdit *box = game.w().txtUvod;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    QMenu *menu = box->findChild<QMenu *>();
    QVERIFY(menu && menu->isVisible());
    QStringList items;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            items.append(action->text().remove(u'&').section(u'\t', 0, 0));
    }
    menu->close();
    QCOMPARE(items, (QStringList{u"Zpět"_s, u"Znovu"_s, u"Vyjmout"_s, u"Kopírovat"_s, u"Vložit"_s, u"Smazat"_s,
                                 u"Vybrat vše"_s}));
}

// The rules on the intro panel say how long the hint takes; with this
// year's 30 one-second ticks they read exactly as the game's text has it.
void tst_Window::rulesStateTheHintLength()
{
    Game game;
    const QString rules = game.w().lblUvod(2)->text();
    const int seconds = flow::hintTicks * game.w().Timer1->interval() / 1000;
    QVERIFY2(rules.contains(u"až za %1 vteřin"_s.arg(seconds)), qPrintable(rules));
    if (seconds == 30)
        QCOMPARE(rules, u"Pokud neznáš odpověď, tak můžeš použít nápovědu. Ta bude aktivní až za 30 vteřin po "
                         "stisknutí tlačítka. Uhodnout musíš všechny otázky. Hodně štěstí."_s);
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
