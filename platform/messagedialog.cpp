#include "platform/messagedialog.h"

#include <QMessageBox>

namespace platform {

QString applicationTitle() { return QStringLiteral("Skrbenice"); }

void ModalMessageDialog::showCritical(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace platform
