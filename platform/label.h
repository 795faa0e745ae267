// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QTextLayout>

namespace platform {

// A label as the window draws it: opaque, its text starting at the top edge,
// broken into lines at blanks to fit the width, each line aligned on its own
// with the text's trailing blanks counted, clipped at the bottom edge.
class Label : public QLabel {
public:
    explicit Label(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// How much room a label's text takes in a given font and width.
struct TextExtent {
    qreal height = 0;
    qreal widestLine = 0;
    int lines = 0;
};

// Lays the text out into `layout` the way Label draws it.
TextExtent layOutLabelText(QTextLayout &layout, qreal width, Qt::Alignment alignment);

} // namespace platform
