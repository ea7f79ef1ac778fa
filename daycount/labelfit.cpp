/*
 * Narrows a label's font until the longest day-count sentence fits on one line. The sentence is
 * built from the limits of the date range, measured against the room inside the label, and the
 * font's stretch is lowered to match, so one fitting serves later counts too.
 */
#include "daycount/labelfit.h"

#include "runtime/lib/conversion.h"
#include "runtime/lib/datevalue.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace daycount {

QString widestDayCount()
{
    const QString lastDay = rt::toText(rt::DateValue(rt::DateValue::maximumSerial));
    const double longestCount = rt::DateValue::maximumSerial - rt::DateValue::minimumSerial;
    return u"От "_s + lastDay + u" до "_s + lastDay + u" осталось "_s + rt::toText(longestCount) + u" дней"_s;
}

QFont narrowedToFit(QFont font, const QString& text, int width)
{
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width)
        return font;
    // Widths scale with the stretch; the glyphs' rounding may need a step or two more.
    constexpr int narrowest = 50;
    // A text 300 wide in a width of 240 starts at stretch 80. Below half the natural width only 50
    // is tried, and kept even if the text is still too wide.
    for (int stretch = std::max(narrowest, 100 * width / natural); stretch >= narrowest; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

void fitToWidestDayCount(QLabel* label)
{
    const int inset = std::max(2 * label->margin(), label->fontMetrics().horizontalAdvance(u'x'));
    const int textWidth = label->contentsRect().width() - inset;
    label->setFont(narrowedToFit(label->font(), widestDayCount(), textWidth));
}

} // namespace daycount
