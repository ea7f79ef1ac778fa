/*
 * Keeps the Interval and Enabled that code has set apart from whether the QTimer is running; both
 * setters end in apply, which brings the timer into line.
 */
#include "runtime/host/timer.h"

#include "runtime/host/formhost.h"
#include "runtime/lib/error.h"

#include <QWidget>

namespace rt {

Timer::Timer(QWidget* form) : QTimer(form)
{
    setTimerType(Qt::PreciseTimer);
}

int Timer::Interval() const
{
    touchForm(this);
    return interval_;
}

void Timer::setInterval(int milliseconds)
{
    touchForm(this);
    if (milliseconds < 0 || milliseconds > 65535)
        throw RuntimeError(InvalidCallOrArgument,
                           QStringLiteral("Интервал таймера %1 вне диапазона от 0 до 65535").arg(milliseconds));
    interval_ = milliseconds;
    apply();
}

bool Timer::Enabled() const
{
    touchForm(this);
    return enabled_;
}

void Timer::setEnabled(bool enabled)
{
    touchForm(this);
    enabled_ = enabled;
    apply();
}

void Timer::apply()
{
    if (enabled_ && interval_ > 0) {
        // Starting a running QTimer begins its wait again, so setting the same values once more
        // must not restart it.
        if (!isActive() || QTimer::interval() != interval_)
            start(interval_);
    } else {
        stop();
    }
}

} // namespace rt
