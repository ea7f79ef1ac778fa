/*
 * Keeps the day count on one line by measuring the widest text it could show and drawing the
 * label's text through a horizontal scale. The first call to fitToWidestDayCount turns fitting on;
 * from then on a change of font or size measures again, and a changed scale requests a repaint.
 * Painting and heightForWidth lay the text out in the same widened box with the same flags, so the
 * height follows the line breaks drawn. At a scale of 1 both are left to the base label.
 */
#include "daycount/daycountlabel.h"

#include "runtime/lib/conversion.h"
#include "runtime/lib/datevalue.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace daycount {

QString widestDayCount()
{
    const QString lastDay = rt::toText(rt::DateValue(rt::DateValue::maximumSerial));
    const double longestCount = rt::DateValue::maximumSerial - rt::DateValue::minimumSerial;
    return u"От "_s + lastDay + u" до "_s + lastDay + u" осталось "_s + rt::toText(longestCount) + u" дней"_s;
}

double narrowingToFit(const QFont& font, const QString& text, int width)
{
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    // A label with no room yet also gets 1, so the scale stays above zero and widened() can divide
    // by it. Otherwise 300 px of text in 240 px gives 0.8.
    if (natural <= width || width <= 0)
        return 1;
    return width / natural;
}

void DayCountLabel::fitToWidestDayCount()
{
    if (fitted_)
        return;
    fitted_ = true;
    fit();
}

void DayCountLabel::fit()
{
    const int inset = std::max(2 * margin(), fontMetrics().horizontalAdvance(u'x'));
    const double narrowing = narrowingToFit(font(), widestDayCount(), contentsRect().width() - inset);
    if (narrowing == narrowing_)
        return;
    narrowing_ = narrowing;
    update();
}

QRect DayCountLabel::textRect() const
{
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int set = indent();
    // A negative indent means none was set. Where the margin exceeds half an "x" the result is
    // negative too, and the box stays as it is.
    if (set < 0 && frameWidth() > 0)
        set = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (set > 0) {
        const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
        if (aligned & Qt::AlignLeft)
            box.setLeft(box.left() + set);
        if (aligned & Qt::AlignRight)
            box.setRight(box.right() - set);
        if (aligned & Qt::AlignTop)
            box.setTop(box.top() + set);
        if (aligned & Qt::AlignBottom)
            box.setBottom(box.bottom() - set);
    }
    return box;
}

// The text is laid out in a box as much wider as the scale narrows it, so that it breaks
// where the narrowed one would.
QRect DayCountLabel::widened(const QRect& box) const
{
    // A box 200 px wide at a scale of 0.5 is laid out 400 px wide. It starts at 0 because
    // paintEvent moves the origin to the box's left edge before scaling, which keeps that offset
    // unscaled.
    return QRect(0, box.top(), int(std::ceil(box.width() / narrowing_)), box.height());
}

int DayCountLabel::textFlags() const
{
    const bool rightToLeft = text().isRightToLeft();
    int flags = int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()));
    flags |= rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

int DayCountLabel::heightForWidth(int width) const
{
    if (narrowing_ == 1)
        return rt::Label::heightForWidth(width);
    // The box as it would be at the width asked about, not the present one.
    const QRect box = textRect().adjusted(0, 0, width - this->width(), 0);
    QRect layout = widened(box);
    layout.setHeight(QWIDGETSIZE_MAX);
    // The difference of heights is what frame, margins and indent take.
    return height() - box.height() + fontMetrics().boundingRect(layout, textFlags(), text()).height();
}

void DayCountLabel::paintEvent(QPaintEvent* event)
{
    if (narrowing_ == 1) {
        rt::Label::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect box = textRect();
    painter.translate(box.left(), 0);
    painter.scale(narrowing_, 1);
    style()->drawItemText(&painter, widened(box), textFlags(), palette(), isEnabled(), text(), foregroundRole());
}

void DayCountLabel::changeEvent(QEvent* event)
{
    rt::Label::changeEvent(event);
    if (fitted_ && event->type() == QEvent::FontChange)
        fit();
}

void DayCountLabel::resizeEvent(QResizeEvent* event)
{
    rt::Label::resizeEvent(event);
    if (fitted_)
        fit();
}

} // namespace daycount
