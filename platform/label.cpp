// SPDX-License-Identifier: MIT
#include "platform/label.h"

#include "platform/focusframe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace platform {

namespace {

// A word of punctuation alone (the full stop that a text ends with after a
// blank) would be carried onto a line of its own. The blanks before it become
// no-break blanks of the same width, so that it goes with the word before it.
QString gluePunctuationToWordBefore(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u' ')
            continue;
        qsizetype end = i;
        while (end < text.size() && text.at(end) == u' ')
            ++end;
        qsizetype wordEnd = end;
        while (wordEnd < text.size() && text.at(wordEnd) != u' ' && text.at(wordEnd).isPunct())
            ++wordEnd;
        const bool punctuationOnly = wordEnd > end && (wordEnd == text.size() || text.at(wordEnd) == u' ');
        if (punctuationOnly && i > 0) {
            for (qsizetype b = i; b < end; ++b)
                text[b] = QChar::Nbsp;
        }
        i = end - 1;
    }
    return text;
}

} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QTextLayout layout(text(), font());
    layOutLabelText(layout, width(), alignment());
    layout.draw(&painter, QPointF(0, 0));
    drawFocusFrame(this, painter);
}

TextExtent layOutLabelText(QTextLayout &layout, qreal width, Qt::Alignment alignment)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.setText(gluePunctuationToWordBefore(layout.text()));

    const QString text = layout.text();
    const QFontMetricsF metrics(layout.font());
    TextExtent extent;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Blanks where a line breaks do not count; the blanks the text ends with do.
        const bool lastLine = line.textStart() + line.textLength() >= text.size();
        QString shown = text.mid(line.textStart(), line.textLength());
        if (!lastLine) {
            while (shown.endsWith(u' '))
                shown.chop(1);
        }
        const qreal lineWidth = metrics.horizontalAdvance(shown);
        qreal x = 0;
        if (alignment & Qt::AlignHCenter)
            x = (width - lineWidth) / 2;
        else if (alignment & Qt::AlignRight)
            x = width - lineWidth;
        line.setPosition(QPointF(x, extent.height));
        extent.height += line.height();
        extent.widestLine = std::max(extent.widestLine, lineWidth);
        ++extent.lines;
    }
    layout.endLayout();
    return extent;
}

} // namespace platform
