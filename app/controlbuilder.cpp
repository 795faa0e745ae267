// SPDX-License-Identifier: MIT
#include "app/controlbuilder.h"

#include "app/formdescription.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/panel.h"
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
            m_view->setPixmap(resources::picture(m_name, m_view->devicePixelRatio()));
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
    const QString text = QString::fromUtf16(d.text);
    switch (d.kind) {
    case ControlKind::Panel:
        return new platform::Panel(container);
    case ControlKind::Label: {
        auto *label = new platform::Label(container);
        label->setText(text);
        label->setAlignment(alignmentOf(d.align));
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
        picture->setAccessibleName(resources::pictureDescription(d.name.toString()));
        new PictureOnFirstShow(picture, d.name.toString());
        return picture;
    }
    case ControlKind::ProgressBar: {
        auto *bar = new QProgressBar(container);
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

} // namespace

platform::ControlTree buildControls(QWidget *window)
{
    platform::ControlTree tree;
    tree.add(QStringLiteral("Form1"), notAnArray, window);
    std::vector<QWidget *> stacking;
    std::vector<std::pair<int, QWidget *>> tabOrder;

    for (const ControlDescription &d : controlDescriptions()) {
        auto *container = qobject_cast<QWidget *>(tree.find(d.container, d.containerIndex));
        if (!container) // containers are described before their contents
            qFatal("The window cannot be built: %s comes before its container %s in the description",
                   qPrintable(platform::controlName(d.name, d.index)),
                   qPrintable(platform::controlName(d.container, d.containerIndex)));
        QObject *control = createControl(d, container);
        control->setObjectName(platform::controlName(d.name, d.index));
        tree.add(d.name.toString(), d.index, control);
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
    return tree;
}

} // namespace app
