#pragma once

#include "runtime/lib/datevalue.h"

#include <QStringView>
#include <cstdint>

// The present moment and the parts of a date value. The moment comes from rt::currentMoment().
namespace rt {

DateValue now();        // this moment's date and time
DateValue timeOfDay();  // this moment's time alone (date part 0)

int second(DateValue value);  // 0-59
int minute(DateValue value);  // 0-59
int hour(DateValue value);    // 0-23

// The difference from first to second in the given interval; "d" counts the midnights
// between them, negative when second is earlier. Another interval raises error 5.
int64_t dateDiff(QStringView interval, DateValue first, DateValue second);

} // namespace rt
