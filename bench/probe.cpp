// The start-up probe, a shared library that the benchmarks preload (LD_PRELOAD) into the
// shipped programs and into the bare windows they are measured against; no program links it.
// It ends the process right after the first paint of any top-level window, the form or a box
// that its Load shows before it. Until then no timer that waits on the clock fires (a
// zero-interval one still does): start-up takes a few tens of milliseconds, before any such
// timer of the programs (daycount's 100 ms clock) or of Qt (a cursor's blink) is due, but
// under callgrind, some fifty times slower, whether one is due before the first paint would
// turn on the machine's load. So every run measures the same work, the one a start-up at full
// speed does.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class ExitAtFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && waitsOnTheClock(watched, static_cast<QTimerEvent*>(event)->timerId()))
            return true;  // it fires again at its next interval, after the end
        if (event->type() == QEvent::Paint && !exiting_ && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            exiting_ = true;
            // Queued, so that the window's children are painted and the whole is flushed to
            // the screen first. A box runs an event loop of its own, which quit() does not
            // end, so the process ends here directly, without the teardown.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static bool waitsOnTheClock(QObject* receiver, int timerId)
    {
        const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(receiver->thread());
        if (!dispatcher)
            return false;
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(receiver)) {
            if (timer.timerId == timerId)
                return timer.interval > 0;
        }
        return false;
    }

    bool exiting_ = false;
};

// Runs as the application object is made (Qt calls the start-up functions that libraries
// loaded before it registered), before main() goes on to its form.
void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new ExitAtFirstPaint(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
