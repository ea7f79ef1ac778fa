#include "runtime/lib/datevalue.h"

#include "runtime/lib/error.h"
#include "runtime/lib/numbertext.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace rt {

namespace {

constexpr qint64 msPerDay = 86400000;
constexpr qint64 epochJulianDay = 2415019;  // 30 December 1899

// A serial split into its day and its time, rounded to the millisecond.
struct Parts {
    qint64 day;  // from the epoch
    qint64 ms;   // since that day's midnight
};

std::optional<Parts> split(double serial)
{
    // The margin lets a value just past the last day round back to it.
    if (!(serial >= DateValue::minimumSerial - 1 && serial <= DateValue::maximumSerial + 1))
        return std::nullopt;
    const double whole = std::trunc(serial);
    Parts parts{qint64(whole), std::llround(std::abs(serial - whole) * double(msPerDay))};
    if (parts.ms >= msPerDay) {
        parts.ms -= msPerDay;
        parts.day += 1;
    }
    if (parts.day < qint64(DateValue::minimumSerial) || parts.day > qint64(DateValue::maximumSerial))
        return std::nullopt;
    return parts;
}

double join(qint64 day, qint64 ms)
{
    const double time = double(ms) / double(msPerDay);
    return day < 0 ? double(day) - time : double(day) + time;
}

} // namespace

DateValue DateValue::fromDateTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return DateValue(std::numeric_limits<double>::quiet_NaN());
    const QDateTime local = moment.timeSpec() == Qt::LocalTime ? moment : moment.toLocalTime();
    return DateValue(join(local.date().toJulianDay() - epochJulianDay, local.time().msecsSinceStartOfDay()), true);
}

DateValue DateValue::fromDate(QDate day)
{
    if (!day.isValid())
        return DateValue(std::numeric_limits<double>::quiet_NaN());
    return DateValue(double(day.toJulianDay() - epochJulianDay), true);
}

QDateTime DateValue::toDateTime() const
{
    const auto parts = split(serial);
    if (!parts)
        return {};
    return QDateTime(QDate::fromJulianDay(parts->day + epochJulianDay),
                     QTime::fromMSecsSinceStartOfDay(int(parts->ms)));
}

QDate DateValue::date() const
{
    const auto parts = split(serial);
    return parts ? QDate::fromJulianDay(parts->day + epochJulianDay) : QDate();
}

QTime DateValue::time() const
{
    const auto parts = split(serial);
    return parts ? QTime::fromMSecsSinceStartOfDay(int(parts->ms)) : QTime();
}

bool DateValue::isValid() const
{
    return split(serial).has_value();
}

bool DateValue::hasTimeOfDay() const
{
    const auto parts = split(serial);
    return parts && parts->ms != 0;
}

bool DateValue::hasDate() const
{
    const auto parts = split(serial);
    return parts && (parts->day != 0 || dated);
}

namespace {

// A day in words, as the range in the reports reads: "31 декабря 99 года". The month's
// long name is the genitive that a date takes; the standalone name is the nominative.
QString dayInWords(QDate day)
{
    QString text = QStringLiteral("%1 %2 %3 года")
                       .arg(day.day())
                       .arg(QLocale(QLocale::Russian).monthName(day.month(), QLocale::LongFormat))
                       .arg(std::abs(day.year()));
    if (day.year() < 0)
        text += QStringLiteral(" до н. э.");
    return text;
}

} // namespace

// A value made from a day names that day; a bare serial, the number it is.
void requireValid(DateValue value)
{
    if (value.isValid())
        return;
    const QString range = QStringLiteral("вне диапазона дат от 1 января 100 до 31 декабря 9999 года");
    const QDate day = value.dated && std::isfinite(value.serial)
                          ? QDate::fromJulianDay(qint64(std::trunc(value.serial)) + epochJulianDay)
                          : QDate();
    if (day.isValid())
        throw RuntimeError(Overflow, QStringLiteral("Дата %1 %2").arg(dayInWords(day), range));
    throw RuntimeError(Overflow, QStringLiteral("Число %1 %2").arg(numberInMessage(value.serial), range));
}

} // namespace rt
