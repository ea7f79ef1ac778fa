// Per-call cost of the runtime library beside the Qt calls it builds on. Each call is a
// pair of benchmarks, "rt/<call>" and its Qt twin "qt/<call>", doing the same job on the
// same input; the ratio of the two is the runtime's overhead. The call's name says what
// the twin is. Run on the Russian locale, the desktop the programs serve.
//
//   bench_runtime [--table] [benchmark flags]
//
// With --table it prints the pairs as rows of the suite's benchmark table instead
// (see tablereporter.h); --benchmark_repetitions gives the medians something to choose from.
#include "bench/tablereporter.h"
#include "runtime/lib/codepage.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/format.h"
#include "runtime/lib/strings.h"

#include <QDateTime>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr double sample = 4654646.544564;
const QDateTime moment(QDate(2024, 12, 21), QTime(15, 30, 45));
// What strshift is given: Cyrillic and Latin letters, each character one code unit.
const QString plainText = QStringLiteral("Привет, world! Съешь ещё");
// Characters of several code units: an accent on its letter, a waving hand with a skin tone.
const QString clusteredText = QStringLiteral("Приве\u0301т, 👋🏽 world");

// The regional settings the named formats use; the runtime too reads them once.
QLocale withoutGrouping()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

template <typename Call>
void registerPair(const std::string& call, Call ours, auto qt)
{
    benchmark::RegisterBenchmark(("rt/" + call).c_str(), [ours](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ours());
    });
    benchmark::RegisterBenchmark(("qt/" + call).c_str(), [qt](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(qt());
    });
}

void numberFormat(const char* name, const char* twin, auto qt)
{
    const QString format = QString::fromLatin1(name);
    registerPair(std::string("format \"") + name + "\" ~ " + twin, [format] { return rt::format(sample, format); },
                 qt);
}

void dateFormat(const char* name, const char* twin, auto qt)
{
    const QString format = QString::fromLatin1(name);
    const rt::DateValue value = rt::DateValue::fromDateTime(moment);
    registerPair(std::string("format \"") + name + "\" ~ " + twin,
                 [format, value] { return rt::format(value, format); }, qt);
}

// The cluster boundaries of a text, as a program on Qt alone finds them.
QList<qsizetype> boundaries(const QString& text)
{
    QList<qsizetype> found{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        found.append(finder.position());
    return found;
}

void registerFormats()
{
    numberFormat("Fixed", "toString 'f'", [] { return withoutGrouping().toString(sample, 'f', 2); });
    numberFormat("Standard", "toString 'f'", [] { return QLocale().toString(sample, 'f', 2); });
    numberFormat("Percent", "toString 'f' + %",
                 [] { return withoutGrouping().toString(sample * 100, 'f', 2) + QLocale().percent(); });
    numberFormat("Currency", "toCurrencyString", [] { return QLocale().toCurrencyString(sample, QString(), 2); });
    numberFormat("Scientific", "toString 'E'", [] { return QLocale().toString(sample, 'E', 2); });
    numberFormat("General Number", "toString 'g'", [] { return withoutGrouping().toString(sample, 'g', 15); });
    numberFormat("Yes/No", "QVariant(bool)::toString", [] { return QVariant(sample != 0).toString(); });

    dateFormat("General Date", "toString short",
               [] { return QLocale().toString(moment, QLocale::ShortFormat); });
    dateFormat("Long Date", "toString long", [] { return QLocale().toString(moment.date(), QLocale::LongFormat); });
    dateFormat("Medium Date", "toString dd-MMM-yy", [] { return QLocale().toString(moment.date(), u"dd-MMM-yy"); });
    dateFormat("Short Date", "toString short",
               [] { return QLocale().toString(moment.date(), QLocale::ShortFormat); });
    // Qt's own long time names the time zone, which is slow and not what the format shows.
    dateFormat("Long Time", "toString H:mm:ss", [] { return QLocale().toString(moment.time(), u"H:mm:ss"); });
    dateFormat("Medium Time", "toString hh:mm AP", [] { return QLocale().toString(moment.time(), u"hh:mm AP"); });
    dateFormat("Short Time", "toString short",
               [] { return QLocale().toString(moment.time(), QLocale::ShortFormat); });
}

void registerConversions()
{
    registerPair("toDouble ~ QLocale::toDouble", [] { return rt::toDouble(QStringLiteral("4654646,544564")); },
                 [] { return QLocale().toDouble(QStringLiteral("4654646,544564")); });
    // Qt reads a no-break space as the Russian group separator, the runtime a blank too.
    registerPair("toDouble grouped ~ QLocale::toDouble",
                 [] { return rt::toDouble(QStringLiteral("4 654 646,54")); },
                 [] { return QLocale().toDouble(QStringLiteral("4\u00a0654\u00a0646,54")); });

    // The runtime converts through iconv; Qt's own route to CP1251 is its ICU-backed codec,
    // made once as the runtime makes its converter once.
    registerPair("ansiCode ~ QStringEncoder", [] { return rt::ansiCode(QStringLiteral("ж")); },
                 [encoder = std::make_shared<QStringEncoder>("windows-1251")] {
                     const QByteArray bytes = encoder->encode(QStringLiteral("ж"));
                     return bytes.isEmpty() ? 0 : int(uchar(bytes[0]));
                 });
    registerPair("ansiChar ~ QStringDecoder", [] { return rt::ansiChar(0xe6); },
                 [decoder = std::make_shared<QStringDecoder>("windows-1251")] {
                     const char code = char(0xe6);
                     return QString(decoder->decode(QByteArrayView(&code, 1)));
                 });
}

void registerStrings()
{
    struct Sample {
        QString text;
        const char* kind;
    };
    for (const Sample& sample : {Sample{plainText, "plain"}, Sample{clusteredText, "clustered"}}) {
        const QString text = sample.text;
        const std::string suffix = std::string(", ") + sample.kind + " text ~ QTextBoundaryFinder";
        registerPair("length" + suffix, [text] { return rt::length(text); },
                     [text] { return boundaries(text).size() - 1; });
        registerPair("mid 3, 4" + suffix, [text] { return rt::mid(text, 3, 4); }, [text] {
            const QList<qsizetype> at = boundaries(text);
            return text.mid(at[2], at[6] - at[2]);
        });
        registerPair("reverse" + suffix, [text] { return rt::reverse(text); }, [text] {
            const QList<qsizetype> at = boundaries(text);
            QString reversed;
            reversed.reserve(text.size());
            for (qsizetype k = at.size() - 1; k > 0; --k)
                reversed.append(QStringView(text).sliced(at[k - 1], at[k] - at[k - 1]));
            return reversed;
        });
        registerPair("replaceMid 3, 1" + suffix,
                     [text] {
                         QString changed = text;
                         rt::replaceMid(changed, 3, 1, QStringLiteral("ж"));
                         return changed;
                     },
                     [text] {
                         QString changed = text;
                         const QList<qsizetype> at = boundaries(changed);
                         changed.replace(at[2], at[3] - at[2], QStringLiteral("ж"));
                         return changed;
                     });
    }
}

// The alphabet shift's loop, per character: read one, write one into a text of blanks.
void shiftLoopPerCharacter(benchmark::State& state)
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

} // namespace

int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const bool table = argc > 1 && std::strcmp(argv[1], "--table") == 0;
    if (table) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    registerFormats();
    registerConversions();
    registerStrings();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!table) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    TableReporter reporter("call time", "rt", "qt", "ns", &TableReporter::nanoseconds);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.complete() ? 0 : 1;
}
