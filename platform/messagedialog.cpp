// SPDX-License-Identifier: MIT
#include "platform/messagedialog.h"

#include "platform/stopicon.h"
#include "platform/windowlifetime.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace platform {

namespace {
// Room beside the title for the title bar's icon and buttons.
constexpr int minimumTitleRoom = 200;
} // namespace

QString applicationTitle() { return QStringLiteral("Skrbenice"); }

void ModalMessageDialog::showCritical(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    box.setIconPixmap(criticalStopIcon(iconSize, parent ? parent->devicePixelRatio() : box.devicePixelRatio()));
    // A short message makes a narrow box, and window managers elide the title of
    // a narrow window: keep it wide enough for the title to be read whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int wide = box.fontMetrics().horizontalAdvance(applicationTitle()) + minimumTitleRoom;
        grid->addItem(new QSpacerItem(wide, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    // A box that another program destroys is closed as if OK was pressed;
    // otherwise the caller would wait in it for ever.
    box.winId();
    const DestroyedByOthersWatch watch(&box, [&box] { box.done(QMessageBox::Ok); });
    box.exec();
}

} // namespace platform
