#pragma once

#include <QFont>
#include <QString>

class QLabel;

// The day count must stand on the one line of its label whatever the desktop's font.
namespace daycount {

// The longest text the day count can show with the regional settings: the last day of
// the range of dates on both sides and the largest count between two dates.
QString widestDayCount();

// `font`, narrowed as little as will make `text` fit within `width` pixels; unchanged when
// it fits already.
QFont narrowedToFit(QFont font, const QString& text, int width);

// Narrows `label`'s font so that the widest day count fits on one line within its frame.
// A framed label sets its text in by its margins, and by the width of an "x" where that
// is more.
void fitToWidestDayCount(QLabel* label);

} // namespace daycount
