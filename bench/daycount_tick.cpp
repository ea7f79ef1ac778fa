// The cost of one tick of daycount's timer: three hands, the day count and the label, run
// through the host's dispatch as the timer runs it, in-process on the offscreen platform.
//
// BM_QuietTick: a tick within the same second, which changes nothing on screen (nine
// ticks out of ten). BM_TickOfANewSecond: the clock moves on a second, the second hand
// moves, and the repaint it asks for is delivered.
#include "daycount/form1.h"
#include "runtime/lib/clock.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <clocale>

namespace {

QDateTime moment(QDate(2024, 12, 21), QTime(12, 0, 0));

struct Program {
    Program()
    {
        rt::setClock([] { return moment; });
        form.start();
        timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
        timer->stop();  // the benchmark's own ticks only
        settle();
    }
    void tick() { QMetaObject::invokeMethod(timer, "timeout"); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    Form1 form;
    QTimer* timer = nullptr;
};

void BM_QuietTick(benchmark::State& state)
{
    Program program;
    for (auto _ : state)
        program.tick();
}
BENCHMARK(BM_QuietTick);

void BM_TickOfANewSecond(benchmark::State& state)
{
    Program program;
    for (auto _ : state) {
        moment = moment.addSecs(1);
        program.tick();
        Program::settle();
    }
}
BENCHMARK(BM_TickOfANewSecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    // QApplication gave the C library the desktop's locale; what this prints is read by
    // programs, with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
