#pragma once

#include "runtime/lib/datevalue.h"

#include <QString>
#include <QStringView>

// The named formats, rendered with the regional settings of QLocale():
// "General Number", "Currency", "Fixed", "Standard", "Percent", "Scientific", "Yes/No",
// "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time". Names match without regard to case.
// An unknown name raises run-time error 5.
namespace rt {

enum class FirstDayOfWeek { System = 0, Sunday = 1, Monday = 2 };
enum class FirstWeekOfYear { System = 0, FirstJan1 = 1, FirstFourDays = 2, FirstFullWeek = 3 };

// The week settings are accepted for the callers' sake; no named format depends on them.
// Number formats round the shortest decimal form of the double, halves away from zero,
// where it reaches the last shown digit, and the double's exact digits where it does not.
// NaN (and, but for the two-valued formats, an infinity) raises error 6, as does a date
// outside the range of date values.

// A number: the number formats render it; the date and time formats read it as a date value.
QString format(double value, QStringView formatName,
               FirstDayOfWeek firstDay = FirstDayOfWeek::Sunday,
               FirstWeekOfYear firstWeek = FirstWeekOfYear::FirstJan1);
// A date value: the date and time formats render it; the number formats its serial.
QString format(DateValue value, QStringView formatName,
               FirstDayOfWeek firstDay = FirstDayOfWeek::Sunday,
               FirstWeekOfYear firstWeek = FirstWeekOfYear::FirstJan1);

} // namespace rt
