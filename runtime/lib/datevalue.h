#pragma once

#include <QDateTime>

namespace rt {

// A date value: days counted from 30 December 1899, the fraction being the time of day.
// Before the epoch the whole part counts back and the fraction still counts forward from
// that day's midnight in magnitude (-1.25 is 29 December 1899, 06:00).
struct DateValue {
    double serial = 0.0;

    constexpr DateValue() = default;
    constexpr explicit DateValue(double days) : serial(days) {}

    // Local date and time <-> date value, to the millisecond.
    static DateValue fromDateTime(const QDateTime& moment);
    static DateValue fromDate(QDate day);
    QDateTime toDateTime() const;
    QDate date() const;
    QTime time() const;
    bool hasTimeOfDay() const;  // a fraction other than 0
    bool hasDate() const;       // a whole part other than 0

    friend constexpr bool operator==(DateValue a, DateValue b) { return a.serial == b.serial; }
    friend constexpr auto operator<=>(DateValue a, DateValue b) { return a.serial <=> b.serial; }
};

} // namespace rt
