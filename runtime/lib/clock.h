#pragma once

#include <QDateTime>
#include <functional>

namespace rt {

// The present moment, local time. Tests replace the source with a fixed or stepping one.
QDateTime currentMoment();

using ClockSource = std::function<QDateTime()>;
// Replaces the clock; an empty function restores the system clock.
void setClock(ClockSource source);

} // namespace rt
