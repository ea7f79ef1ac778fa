#pragma once

#include <QDateTime>

namespace rt {

// A date value: days counted from 30 December 1899, the fraction being the time of day.
// Before the epoch the whole part counts back and the fraction still counts forward from
// that day's midnight in magnitude (-1.25 is 29 December 1899, 06:00).
// Valid values run from 1 January 100 to 31 December 9999.
struct DateValue {
    double serial = 0.0;
    // Made from a day of the calendar (a date, a moment, a date text): its date part is
    // meant even when it is 30 December 1899. A bare serial and a time of day leave it
    // false, so that their date part 0 is no date and they show as a time alone.
    bool dated = false;

    static constexpr double minimumSerial = -657434.0;  // 1 January 100
    static constexpr double maximumSerial = 2958465.0;  // 31 December 9999

    constexpr DateValue() = default;
    constexpr explicit DateValue(double days, bool isDated = false) : serial(days), dated(isDated) {}

    // Local date and time <-> date value, to the millisecond; the value is dated. An
    // invalid moment or day gives an invalid value (NaN serial).
    static DateValue fromDateTime(const QDateTime& moment);
    static DateValue fromDate(QDate day);
    // Invalid (null) when the value is not valid. The parts are those of the value
    // rounded to the millisecond, so 23:59:59.9999 is the next midnight.
    QDateTime toDateTime() const;
    QDate date() const;
    QTime time() const;
    bool isValid() const;
    bool hasTimeOfDay() const;  // a time other than midnight
    bool hasDate() const;       // dated, or a day other than 30 December 1899

    friend constexpr bool operator==(DateValue a, DateValue b) { return a.serial == b.serial; }
    friend constexpr auto operator<=>(DateValue a, DateValue b) { return a.serial <=> b.serial; }
};

// Raises run-time error 6 for a value that is not valid, naming its day when it is dated
// ("Дата 31 декабря 99 года вне диапазона дат ...") and its serial otherwise.
void requireValid(DateValue value);

} // namespace rt
