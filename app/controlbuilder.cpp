// SPDX-License-Identifier: MIT
#include "app/controlbuilder.h"

#include "app/form1.h"
#include "app/formdescription.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/progress.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"
#include "resources/pictures.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace app {

namespace {

// A picture view's picture is decoded when the view first shows: none of
// them shows before the sign-in, so the window opens without decoding any,
// and each is decoded for the density of the screen the window is on then.
class PictureOnFirstShow final : public QObject {
public:
    PictureOnFirstShow(QLabel *view, QString name) : QObject(view), m_view(view), m_name(std::move(name))
    {
        view->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::Show) {
            m_view->removeEventFilter(this);
            const resources::ViewPicture picture = resources::picture(m_name, m_view->size(), m_view->devicePixelRatio());
            if (picture.pixmap.isNull()) {
                // The riddle goes on in the picture's words; the build's
                // check of the pictures names the file for the host.
                qWarning("the picture %s cannot be read (%s): its words show instead", qPrintable(m_name),
                         qPrintable(picture.problem));
                m_view->setWordWrap(true);
                m_view->setText(m_view->accessibleName());
            } else {
                m_view->setPixmap(picture.pixmap);
            }
            deleteLater();
        }
        return false;
    }

private:
    QLabel *m_view;
    QString m_name;
};

Qt::Alignment alignmentOf(Alignment align)
{
    switch (align) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QObject *createControl(const ControlDescription &d, QWidget *container)
{
    const QString text = captionOf(d);
    switch (d.kind()) {
    case ControlKind::Window:
        break;
    case ControlKind::Panel:
        return new platform::Panel(container);
    case ControlKind::Label: {
        auto *label = new platform::Label(container);
        label->setText(text);
        label->setAlignment(alignmentOf(d.align));
        // The closing message is what the players must not lose: Tab and
        // Shift+Tab reach each of its texts, so a reader says them again.
        if (d.container.name == flow::ControlName::fraZaver)
            label->setFocusPolicy(Qt::TabFocus);
        return label;
    }
    case ControlKind::TextBox: {
        auto *box = new platform::TextBox(container);
        box->setMaxLength(textBoxCapacity);
        return box;
    }
    case ControlKind::Button: {
        auto *button = new platform::PushButton(container);
        button->setText(text);
        return button;
    }
    case ControlKind::Picture: {
        auto *picture = new QLabel(container);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QString name = flow::controlName(d.control);
        picture->setAccessibleName(text); // what the picture shows, in words
        new PictureOnFirstShow(picture, name);
        return picture;
    }
    case ControlKind::ProgressBar: {
        auto *bar = new platform::ProgressBar(container);
        const WindowDescription &window = windowDescription();
        bar->setRange(window.progressMin, window.progressMax);
        bar->setValue(window.progressMin);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::Timer: {
        auto *timer = new QTimer(container);
        timer->setInterval(windowDescription().timerIntervalMs);
        timer->setTimerType(Qt::PreciseTimer);
        return timer;
    }
    }
    return nullptr;
}

void applyPlaceAndState(const ControlDescription &d, QWidget *widget)
{
    widget->setGeometry(platform::twipsToPixels(d.left, d.top, d.width, d.height));
    if (d.font->face)
        widget->setFont(platform::controlFont(QString::fromLatin1(d.font->face), d.font->points));
    if (d.start == StartState::Hidden)
        widget->setVisible(false);
    if (d.start == StartState::Disabled)
        widget->setEnabled(false);
}

// Fills the window's member that holds the control. The kind of control
// follows from its name, so each cast is to the type it was made as.
void store(Form1 &w, flow::ControlId id, QObject *control)
{
    const qint16 k = qint16(id.index);
    using N = flow::ControlName;
    switch (id.name) {
    case N::Form1: break;
    case N::fraUvod: w.fraUvod = static_cast<QGroupBox *>(control); break;
    case N::lblUvod: w.lblUvod.insert(k, static_cast<QLabel *>(control)); break;
    case N::txtUvod: w.txtUvod = static_cast<QLineEdit *>(control); break;
    case N::cmdUvod: w.cmdUvod = static_cast<QPushButton *>(control); break;
    case N::cmdVstup: w.cmdVstup = static_cast<QPushButton *>(control); break;
    case N::fraTest: w.fraTest.insert(k, static_cast<QGroupBox *>(control)); break;
    case N::lblText: w.lblText.insert(k, static_cast<QLabel *>(control)); break;
    case N::txtText: w.txtText.insert(k, static_cast<QLineEdit *>(control)); break;
    case N::cmdOK: w.cmdOK.insert(k, static_cast<QPushButton *>(control)); break;
    case N::cmdHelp: w.cmdHelp.insert(k, static_cast<QPushButton *>(control)); break;
    case N::lblHelp: w.lblHelp.insert(k, static_cast<QLabel *>(control)); break;
    case N::Image: w.Image.insert(k, static_cast<QLabel *>(control)); break;
    case N::fraZaver: w.fraZaver = static_cast<QGroupBox *>(control); break;
    case N::lblZaver: w.lblZaver.insert(k, static_cast<QLabel *>(control)); break;
    case N::cmdKonec: w.cmdKonec = static_cast<QPushButton *>(control); break;
    case N::prg1: w.prg1 = static_cast<QProgressBar *>(control); break;
    case N::Timer1: w.Timer1 = static_cast<QTimer *>(control); break;
    }
}

} // namespace

int buildControls(Form1 &window)
{
    std::vector<QWidget *> stacking;
    std::vector<std::pair<int, QWidget *>> tabOrder;
    int built = 0;

    for (const ControlDescription &d : controlDescriptions()) {
        // Containers are described before their contents (checked as the description compiles).
        auto *container = qobject_cast<QWidget *>(window.control(d.container));
        QObject *control = createControl(d, container);
        control->setObjectName(flow::controlName(d.control));
        store(window, d.control, control);
        ++built;
        if (auto *widget = qobject_cast<QWidget *>(control)) {
            applyPlaceAndState(d, widget);
            stacking.push_back(widget);
            if (widget->focusPolicy() != Qt::NoFocus)
                tabOrder.emplace_back(d.tabIndex, widget);
        }
    }

    // Lowering each in listed order leaves the first listed on top of its siblings.
    for (QWidget *widget : stacking)
        widget->lower();

    std::sort(tabOrder.begin(), tabOrder.end());
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    return built;
}

} // namespace app
