// SPDX-License-Identifier: MIT
// The baseline of the benchmarks: a minimal Qt Widgets window with a text box
// and a button, as small as a Qt program with a window gets.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.resize(591, 409);
    auto *box = new QLineEdit(&window);
    box->setGeometry(232, 48, 33, 25);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(272, 48, 41, 25);
    window.show();
    return QApplication::exec();
}
