/*
 * Gives the replacement source's time while one is set and the system's otherwise; both functions
 * share one function-local static.
 */
#include "runtime/lib/clock.h"

namespace rt {

namespace {

ClockSource& source()
{
    static ClockSource replaced;
    return replaced;
}

} // namespace

QDateTime currentMoment()
{
    const ClockSource& replaced = source();
    return replaced ? replaced() : QDateTime::currentDateTime();
}

void setClock(ClockSource replacement)
{
    source() = std::move(replacement);
}

} // namespace rt
