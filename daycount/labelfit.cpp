#include "daycount/labelfit.h"

#include "runtime/lib/conversion.h"
#include "runtime/lib/datevalue.h"

#include <QFontMetrics>
#include <QLabel>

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

// Each stretch measured is a font engine of its own (a fontconfig match, a face loaded, the
// text shaped), so the stretch is computed from a measurement and confirmed. The result is
// the search by single steps': the widest stretch from 100 * width / natural down to 50 at
// which the text fits, or 50. Widths grow with the stretch, within one face nearly in
// proportion to it; a narrower stretch may take a narrower face, whose widths are in
// proportion to its own.
namespace {

// QFontMetrics' width, the fractional one rounded as it rounds it (half up, from 1/64 px),
// without shaping the text a second time.
int wholeWidth(double fractional)
{
    return int(std::floor(fractional + 0.5));
}

} // namespace

QFont narrowedToFit(QFont font, const QString& text, int width)
{
    const int natural = wholeWidth(QFontMetricsF(font).horizontalAdvance(text));
    if (natural <= width)
        return font;
    constexpr int narrowest = 50;
    const int first = std::max(narrowest, 100 * width / natural);
    double measured = 0;  // the fractional width at the stretch last measured
    const auto fitsAt = [&](int stretch) {
        font.setStretch(stretch);
        measured = QFontMetricsF(font).horizontalAdvance(text);
        return wholeWidth(measured) <= width;
    };
    if (first == narrowest || fitsAt(first)) {
        font.setStretch(first);
        return font;
    }
    // The widest stretch at which the width, in proportion to the first one's, rounds to the
    // bound or less; confirmed, then a step at a time to the widest that fits.
    int stretch = std::clamp(int(first * (width + 0.5) / measured), narrowest, first - 1);
    if (fitsAt(stretch)) {
        while (stretch + 1 < first && fitsAt(stretch + 1))
            ++stretch;
    } else {
        while (stretch > narrowest && !fitsAt(--stretch)) {
        }
    }
    font.setStretch(stretch);
    return font;
}

void fitToWidestDayCount(QLabel* label)
{
    const int inset = std::max(2 * label->margin(), label->fontMetrics().horizontalAdvance(u'x'));
    const int textWidth = label->contentsRect().width() - inset;
    label->setFont(narrowedToFit(label->font(), widestDayCount(), textWidth));
}

} // namespace daycount
