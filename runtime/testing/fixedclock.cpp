/*
 * Installs a clock function that reads moment_ at each call, and clears it on destruction.
 */
#include "runtime/testing/fixedclock.h"

#include "runtime/lib/clock.h"

namespace rt::testing {

FixedClock::FixedClock(const QDateTime& moment) : moment_(moment)
{
    setClock([this] { return moment_; });
}

FixedClock::~FixedClock()
{
    setClock({});
}

} // namespace rt::testing
