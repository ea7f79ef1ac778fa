#include "runtime/lib/datetime.h"

#include "runtime/lib/clock.h"
#include "runtime/lib/error.h"

#include <QTime>

namespace rt {

namespace {

// The parts come from the value rounded to the millisecond, so a time a hair short of
// midnight reads as the midnight it stands for, never as second 60.
QTime timePart(DateValue value)
{
    requireValid(value);
    return value.time();
}

} // namespace

DateValue now()
{
    return DateValue::fromDateTime(currentMoment());
}

DateValue timeOfDay()
{
    const QDateTime moment = currentMoment();
    const QTime time = moment.timeSpec() == Qt::LocalTime ? moment.time() : moment.toLocalTime().time();
    return DateValue(time.msecsSinceStartOfDay() / 86400000.0);
}

int second(DateValue value)
{
    return timePart(value).second();
}

int minute(DateValue value)
{
    return timePart(value).minute();
}

int hour(DateValue value)
{
    return timePart(value).hour();
}

int64_t dateDiff(QStringView interval, DateValue first, DateValue second)
{
    if (interval.compare(u"d", Qt::CaseInsensitive) != 0)
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Интервал %1 не поддерживается").arg(quoted(interval.toString())));
    requireValid(first);
    requireValid(second);
    return second.date().toJulianDay() - first.date().toJulianDay();
}

} // namespace rt
