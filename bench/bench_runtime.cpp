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
#include <vector>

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
    // The Qt side formats against locales made once, as the runtime reads its regional
    // settings once.
    const QLocale plain;
    const QLocale ungrouped = withoutGrouping();
    numberFormat("Fixed", "toString 'f'", [ungrouped] { return ungrouped.toString(sample, 'f', 2); });
    numberFormat("Standard", "toString 'f'", [plain] { return plain.toString(sample, 'f', 2); });
    numberFormat("Percent", "toString 'f' + %", [ungrouped] {
        return ungrouped.toString(sample * 100, 'f', 2) + ungrouped.percent();
    });
    numberFormat("Currency", "toCurrencyString", [plain] { return plain.toCurrencyString(sample, QString(), 2); });
    numberFormat("Scientific", "toString 'E'", [plain] { return plain.toString(sample, 'E', 2); });
    numberFormat("General Number", "toString 'g'", [ungrouped] { return ungrouped.toString(sample, 'g', 15); });
    // The two-valued formats against the choice of the same two words, in the desktop's
    // language as read from its regional settings, which the runtime reads on every call too.
    numberFormat("Yes/No", "choice of \"Да\"/\"Нет\" by QLocale()", [] {
        if (QLocale().language() == QLocale::Russian)
            return sample != 0 ? QStringLiteral("Да") : QStringLiteral("Нет");
        return sample != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    });
    numberFormat("True/False", "choice of \"Истина\"/\"Ложь\" by QLocale()", [] {
        if (QLocale().language() == QLocale::Russian)
            return sample != 0 ? QStringLiteral("Истина") : QStringLiteral("Ложь");
        return sample != 0 ? QStringLiteral("True") : QStringLiteral("False");
    });

    dateFormat("General Date", "toString short", [plain] { return plain.toString(moment, QLocale::ShortFormat); });
    dateFormat("Long Date", "toString long", [plain] { return plain.toString(moment.date(), QLocale::LongFormat); });
    dateFormat("Medium Date", "toString dd-MMM-yy", [plain] { return plain.toString(moment.date(), u"dd-MMM-yy"); });
    dateFormat("Short Date", "toString short",
               [plain] { return plain.toString(moment.date(), QLocale::ShortFormat); });
    // Qt's own long time names the time zone, which is slow and not what the format shows.
    dateFormat("Long Time", "toString H:mm:ss", [plain] { return plain.toString(moment.time(), u"H:mm:ss"); });
    dateFormat("Medium Time", "toString hh:mm AP", [plain] { return plain.toString(moment.time(), u"hh:mm AP"); });
    dateFormat("Short Time", "toString short",
               [plain] { return plain.toString(moment.time(), QLocale::ShortFormat); });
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

// A string call timed warm, on the same text every call, and cold, on a fresh copy of it
// every call (a text at another address, which no cache of the runtime has seen: more
// copies than the grapheme cache holds, taken in turn). Both sides get the same texts.
template <typename Ours, typename Qt>
void registerStringPair(const std::string& call, const QString& text, Ours ours, Qt qt)
{
    registerPair(call + ", warm", [text, ours] { return ours(text); }, [text, qt] { return qt(text); });
    constexpr int copies = 64;
    auto pool = std::make_shared<std::vector<QString>>();
    for (int i = 0; i < copies; ++i)
        pool->push_back(QString(text.constData(), text.size()));  // a deep copy
    const auto next = [pool, at = std::make_shared<size_t>(0)]() -> const QString& {
        return (*pool)[(*at)++ % pool->size()];
    };
    registerPair(call + ", cold", [next, ours] { return ours(next()); }, [next, qt] { return qt(next()); });
}

void registerStrings()
{
    struct Sample {
        QString text;
        const char* kind;
    };
    for (const Sample& sample : {Sample{plainText, "plain"}, Sample{clusteredText, "clustered"}}) {
        const QString text = sample.text;
        const std::string prefix = std::string(" ~ QTextBoundaryFinder, ") + sample.kind + " text";
        registerStringPair("length" + prefix, text, [](const QString& s) { return rt::length(s); },
                           [](const QString& s) { return boundaries(s).size() - 1; });
        registerStringPair("mid 3, 4" + prefix, text, [](const QString& s) { return rt::mid(s, 3, 4); },
                           [](const QString& s) {
                               const QList<qsizetype> at = boundaries(s);
                               return s.mid(at[2], at[6] - at[2]);
                           });
        registerStringPair("reverse" + prefix, text, [](const QString& s) { return rt::reverse(s); },
                           [](const QString& s) {
                               const QList<qsizetype> at = boundaries(s);
                               QString reversed;
                               reversed.reserve(s.size());
                               for (qsizetype k = at.size() - 1; k > 0; --k)
                                   reversed.append(QStringView(s).sliced(at[k - 1], at[k] - at[k - 1]));
                               return reversed;
                           });
        registerStringPair("replaceMid 3, 1" + prefix, text,
                           [](const QString& s) {
                               QString changed = s;
                               rt::replaceMid(changed, 3, 1, QStringLiteral("ж"));
                               return changed;
                           },
                           [](const QString& s) {
                               QString changed = s;
                               const QList<qsizetype> at = boundaries(changed);
                               changed.replace(at[2], at[3] - at[2], QStringLiteral("ж"));
                               return changed;
                           });
    }
}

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
    TableReporter reporter("call time", "rt", "qt", "ns", &TableReporter::nanoseconds, "3");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::printNote("Calls: CPU time a call, median (p10–p90) of " + std::to_string(reporter.repetitions())
                     + " repetitions in random order; yardstick the Qt call after \"~\",");
    bench::printNote("  on the same input; warm: the same text every call, cold: a fresh copy every call.");
    return reporter.complete() ? 0 : 1;
}
