#pragma once

#include "runtime/lib/datevalue.h"

#include <QString>
#include <QVariant>
#include <cstdint>

// Conversions between texts, numbers and date values. Text is read with the regional
// settings of QLocale() (decimal separator, digit grouping, date order). A text that is
// not a number raises run-time error 13; a number outside the target range raises 6.
namespace rt {

// A number in the regional form: optional sign, digits (0-9 or the locale's own) with
// optional grouping, the regional decimal separator, an optional exponent; blanks around
// it allowed; also a percentage ("12,5%" is 0.125) and an amount in the regional currency,
// as the named formats write them. "inf" and "nan" are not numbers; "1e400" is out of
// range (error 6).
double toDouble(const QString& text);
// A number, a numeric text, a boolean (True -1) or a date value.
double toDouble(const QVariant& value);

// Rounded to the nearest whole number, halves to even, then range checked (error 6).
int16_t toInteger(double value);
int16_t toInteger(const QString& text);
int32_t toLong(double value);
int32_t toLong(const QString& text);

// A regional date, a date and time, or a time alone (date part 0); another text raises 13.
DateValue toDate(const QString& text);
// A QDate, QDateTime, DateValue serial number, or text. A null or invalid value raises 13;
// a number outside the range of dates raises 6.
DateValue toDate(const QVariant& value);

// True for the texts that toDouble accepts (a number out of range is none), but for
// percentages ("7%"), which convert and are no number here.
bool isNumeric(const QString& text);

// The leading number: leading blanks skipped, a full stop as the decimal point, an
// optional sign and exponent; it stops at the first character that cannot continue the
// number; 0 when there is none. Never raises.
double leadingNumber(const QString& text);

// A number as text: up to 15 significant digits, the regional decimal separator, no
// grouping, no trailing zeros ("2", "-0,5", "1E+20"). NaN and the infinities raise 6.
QString toText(double value);
// A date value as text: the regional short date, then a blank and the long time when it
// has a time of day; the time alone when it has no date (date part 0 and not dated).
QString toText(DateValue value);

} // namespace rt
