// Per-call cost of the runtime library beside the Qt calls it builds on. Each runtime
// benchmark has a Qt twin named after it with a "Qt" prefix; the ratio of the two is the
// runtime's overhead. Run on the Russian locale, the desktop the programs serve.
#include "runtime/lib/codepage.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/format.h"
#include "runtime/lib/strings.h"

#include <QDateTime>
#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

constexpr double sample = 4654646.544564;
const QDateTime moment(QDate(2024, 12, 21), QTime(15, 30, 45));

void named(benchmark::State& state, const char* name)
{
    const QString format = QString::fromLatin1(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::format(sample, format));
}

void namedDate(benchmark::State& state, const char* name)
{
    const QString format = QString::fromLatin1(name);
    const rt::DateValue value = rt::DateValue::fromDateTime(moment);
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::format(value, format));
}

template <typename Call>
void qt(benchmark::State& state, Call call)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(call());
}

} // namespace

BENCHMARK_CAPTURE(named, Fixed, "Fixed");
BENCHMARK_CAPTURE(qt, QtFixed, [] { return QLocale().toString(sample, 'f', 2); });
BENCHMARK_CAPTURE(named, Standard, "Standard");
BENCHMARK_CAPTURE(named, Percent, "Percent");
BENCHMARK_CAPTURE(named, Currency, "Currency");
BENCHMARK_CAPTURE(qt, QtCurrency, [] { return QLocale().toCurrencyString(sample, QString(), 2); });
BENCHMARK_CAPTURE(named, Scientific, "Scientific");
BENCHMARK_CAPTURE(qt, QtScientific, [] { return QLocale().toString(sample, 'E', 2); });
BENCHMARK_CAPTURE(named, GeneralNumber, "General Number");
BENCHMARK_CAPTURE(qt, QtGeneralNumber, [] { return QLocale().toString(sample, 'g', 15); });
BENCHMARK_CAPTURE(named, YesNo, "Yes/No");
BENCHMARK_CAPTURE(qt, QtYesNo, [] { return QLocale().toString(1); });

BENCHMARK_CAPTURE(namedDate, GeneralDate, "General Date");
BENCHMARK_CAPTURE(qt, QtGeneralDate, [] { return QLocale().toString(moment, QLocale::ShortFormat); });
BENCHMARK_CAPTURE(namedDate, LongDate, "Long Date");
BENCHMARK_CAPTURE(qt, QtLongDate, [] { return QLocale().toString(moment.date(), QLocale::LongFormat); });
BENCHMARK_CAPTURE(namedDate, MediumDate, "Medium Date");
BENCHMARK_CAPTURE(qt, QtMediumDate, [] { return QLocale().toString(moment.date(), u"dd-MMM-yy"); });
BENCHMARK_CAPTURE(namedDate, ShortDate, "Short Date");
BENCHMARK_CAPTURE(qt, QtShortDate, [] { return QLocale().toString(moment.date(), QLocale::ShortFormat); });
BENCHMARK_CAPTURE(namedDate, LongTime, "Long Time");
BENCHMARK_CAPTURE(qt, QtLongTime, [] { return QLocale().toString(moment.time(), QLocale::LongFormat); });
BENCHMARK_CAPTURE(namedDate, MediumTime, "Medium Time");
BENCHMARK_CAPTURE(qt, QtMediumTime, [] { return QLocale().toString(moment.time(), u"hh:mm AP"); });
BENCHMARK_CAPTURE(namedDate, ShortTime, "Short Time");
BENCHMARK_CAPTURE(qt, QtShortTime, [] { return QLocale().toString(moment.time(), QLocale::ShortFormat); });

static void toDouble(benchmark::State& state)
{
    const QString text = QStringLiteral("4654646,544564");
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::toDouble(text));
}
BENCHMARK(toDouble);
BENCHMARK_CAPTURE(qt, QtToDouble, [] { return QLocale().toDouble(QStringLiteral("4654646,544564")); });

static void toDoubleGrouped(benchmark::State& state)
{
    const QString text = QStringLiteral("4 654 646,54");
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::toDouble(text));
}
BENCHMARK(toDoubleGrouped);
BENCHMARK_CAPTURE(qt, QtToDoubleGrouped, [] { return QLocale().toDouble(QStringLiteral("4\u00a0654\u00a0646,54")); });

static void ansiCode(benchmark::State& state)
{
    const QString text = QStringLiteral("ж");
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::ansiCode(text));
}
BENCHMARK(ansiCode);
static void QtAnsiCode(benchmark::State& state)
{
    const QString text = QStringLiteral("ж");
    for (auto _ : state)
        benchmark::DoNotOptimize(text.toLatin1());
}
BENCHMARK(QtAnsiCode);

static void ansiChar(benchmark::State& state)
{
    int code = 192;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::ansiChar(code));
        code = code == 255 ? 192 : code + 1;
    }
}
BENCHMARK(ansiChar);
static void QtAnsiChar(benchmark::State& state)
{
    char code = char(0xc0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(QString::fromLatin1(&code, 1));
        code = code == char(0xff) ? char(0xc0) : char(code + 1);
    }
}
BENCHMARK(QtAnsiChar);

// The alphabet shift's loop, per character: read one, write one into a text of blanks.
static void shiftLoopPerCharacter(benchmark::State& state)
{
    const qsizetype n = state.range(0);
    QString input;
    for (qsizetype i = 0; i < n; ++i)
        input += QChar(char16_t(u'а' + i % 32));
    for (auto _ : state) {
        QString output = rt::spaces(n);
        for (qsizetype i = 1; i <= n; ++i)
            rt::replaceMid(output, i, 1, rt::ansiChar(rt::ansiCode(rt::mid(input, i, 1))));
        benchmark::DoNotOptimize(output);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(shiftLoopPerCharacter)->Arg(100)->Arg(32767);

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
