// SPDX-License-Identifier: MIT
#include "platform/messagedialog.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace platform {

namespace {
// Room beside the title for the title bar's icon and buttons.
constexpr int minimumTitleRoom = 200;
} // namespace

QString applicationTitle() { return QStringLiteral("Skrbenice"); }

void ModalMessageDialog::showCritical(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    // A short message makes a narrow box, and window managers elide the title of
    // a narrow window: keep it wide enough for the title to be read whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int wide = box.fontMetrics().horizontalAdvance(applicationTitle()) + minimumTitleRoom;
        grid->addItem(new QSpacerItem(wide, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    box.exec();
}

} // namespace platform
