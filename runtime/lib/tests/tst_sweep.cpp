/*
 * Compares the runtime's number formats and its SLN, SYD, DDB and PV with the answers of the
 * oracle functions. The two sweeps draw arguments from a seeded Sample, collect up to about ten
 * mismatches as text and report them together at the end of the row. The two regression tests run
 * fixed arguments by the same comparison. Format results must match as exact text, while finance
 * results pass through a FinanceCase to mismatch, which accepts what oracle::meets accepts. The
 * format tests set the process-wide default locale before they call rt::format, because that call
 * is given only a value and a format name.
 */
#include "oracle.h"
#include "runtime/lib/error.h"
#include "runtime/lib/finance.h"
#include "runtime/lib/format.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <functional>
#include <random>

// The numeric functions over seeded random samples of their whole domains, against the
// independent answers of oracle.h, and the faults once found, against the same answers.
class SweepTest : public QObject {
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void formatRegressions_data();
    void formatRegressions();
    void finance_data();
    void finance();
    void financeRegressions_data();
    void financeRegressions();
};

namespace {

using Format = oracle::NumberFormat;
constexpr Format allFormats[] = {Format::GeneralNumber, Format::Currency, Format::Fixed,
                                 Format::Standard,      Format::Percent,  Format::Scientific};

// Random arguments from one generator. Each draw advances random_, so adding, removing or
// reordering a draw changes the values that follow it.
class Sample {
public:
    explicit Sample(unsigned seed) : random_(seed) {}

    // Leaves out high itself, while integer() below includes both ends: integer(0, 9) == 0 holds
    // once in ten draws.
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    long long integer(long long low, long long high)
    {
        return std::uniform_int_distribution<long long>(low, high)(random_);
    }
    bool coin() { return integer(0, 1) == 1; }
    double signedValue(double magnitude) { return coin() ? -magnitude : magnitude; }
    // 10^u for u uniform in [low, high], with all 53 bits of the mantissa random.
    double logUniform(double low, double high)
    {
        // The power only picks the binary exponent; its own low bits would not be random enough to
        // serve as a sample. The result stays between the same two powers of two as rough, so it
        // can pass 10^high slightly, and for low = 0 it is at least 1.
        const double rough = std::pow(10.0, uniform(low, high));
        int exponent = 0;
        std::frexp(rough, &exponent);
        // A 52-bit integer over 2^53 gives a step of 2^-53, so the mantissa runs from 0.5 to 1 -
        // 2^-53. With the exponent of 1e308, which is 1024, the top value is exactly the largest
        // double.
        const double mantissa = 0.5 + double(integer(0, (1LL << 52) - 1)) / double(1LL << 53);
        return std::ldexp(mantissa, exponent);
    }

    // Doubles from 1e-320 to 1e300 of every kind the rounding rule tells apart: any
    // magnitude, short decimals (2.675, halves of a cent), and values past 2^46 whose
    // shortest text stops before the cents.
    double formatValue()
    {
        switch (integer(0, 3)) {
        case 0: return signedValue(logUniform(-320, 300));
        // A whole number over a power of ten gives a short decimal: 2675 / 10^3 is 2.675.
        case 1: return signedValue(double(integer(0, 999'999'999'999)) / std::pow(10.0, double(integer(0, 6))));
        // A full 53-bit integer scaled by 2^-10 to 2^40 covers magnitudes from 2^42 to just under
        // 2^93.
        case 2: return signedValue(std::ldexp(double(integer(1LL << 52, (1LL << 53) - 1)), int(integer(-10, 40))));
        // Odd multiples of 0.005 lie halfway between two cents: a draw of 267 gives 535 * 0.005,
        // about 2.675.
        default: return signedValue((2 * double(integer(0, 1'000'000)) + 1) * 0.005);
        }
    }

private:
    std::mt19937_64 random_;
};

// A locale name for QLocale::setDefault, paired with the language that the oracle takes as an
// argument. The two must agree, or runtime and oracle would format for different languages.
struct Desktop {
    const char* name;
    QLocale::Language language;
};
constexpr Desktop desktops[] = {{"ru_RU", QLocale::Russian}, {"en_US", QLocale::English}, {"de_DE", QLocale::German}};

QString describe(double value)
{
    // 17 significant digits identify a double uniquely, so a reported argument can be put back
    // into a regression row unchanged.
    return QString::number(value, 'g', 17);
}

// Runs the call: its result, or that it raised error 5.
bool call(const std::function<double()>& f, double& result)
{
    try {
        result = f();
        return false;
    } catch (const rt::RuntimeError& error) {
        // Only this error counts as a refusal. Another runtime error is passed on, so that it
        // cannot be taken for an expected refusal. On a refusal result keeps the value it had.
        if (error.number() != rt::InvalidCallOrArgument)
            throw;
        return true;
    }
}

// One call to check. The oracle's answer is computed when the case is built, but the runtime
// function waits in call until mismatch runs it, where its error can be caught.
struct FinanceCase {
    QString text;
    std::function<double()> call;
    oracle::Expected expected;
};

FinanceCase slnCase(double cost, double salvage, double life)
{
    return {QStringLiteral("SLN(%1, %2, %3)").arg(describe(cost), describe(salvage), describe(life)),
            [=] { return rt::sln(cost, salvage, life); }, oracle::sln(cost, salvage, life)};
}

FinanceCase sydCase(double cost, double salvage, double life, double period)
{
    return {QStringLiteral("SYD(%1, %2, %3, %4)").arg(describe(cost), describe(salvage), describe(life), describe(period)),
            [=] { return rt::syd(cost, salvage, life, period); }, oracle::syd(cost, salvage, life, period)};
}

FinanceCase ddbCase(double cost, double salvage, double life, double period, double factor)
{
    return {QStringLiteral("DDB(%1, %2, %3, %4, %5)")
                .arg(describe(cost), describe(salvage), describe(life), describe(period), describe(factor)),
            [=] { return rt::ddb(cost, salvage, life, period, factor); },
            oracle::ddb(cost, salvage, life, period, factor)};
}

FinanceCase pvCase(double rate, double nper, double pmt, double fv = 0, double type = 0)
{
    return {QStringLiteral("PV(%1, %2, %3, %4, %5)")
                .arg(describe(rate), describe(nper), describe(pmt), describe(fv), describe(type)),
            [=] { return rt::pv(rate, nper, pmt, fv, type); }, oracle::pv(rate, nper, pmt, fv, type)};
}

// A call's failure against the oracle, or an empty text.
QString mismatch(const FinanceCase& c)
{
    double actual = 0;
    const bool refused = call(c.call, actual);
    if (oracle::meets(c.expected, refused, actual))
        return {};
    // An expected result with mayRefuse set is reported by its value and tolerance; only a refusal
    // that is required is reported as such.
    const QString expected = c.expected.refused && !c.expected.mayRefuse
        ? QStringLiteral("a refusal")
        : describe(c.expected.value) + QStringLiteral(" ± ") + describe(c.expected.tolerance);
    return c.text + QStringLiteral(": ") + (refused ? QStringLiteral("refused") : describe(actual))
        + QStringLiteral(", expected ") + expected;
}

} // namespace

void SweepTest::formats_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("language");
    // The language travels as an int, which QTest can store without registering the enum as a
    // metatype.
    for (const Desktop& d : desktops)
        QTest::newRow(d.name) << QString::fromLatin1(d.name) << int(d.language);
}

void SweepTest::formats()
{
    QFETCH(QString, desktop);
    QFETCH(int, language);
    QLocale::setDefault(QLocale(desktop));
    // The same seed for each desktop, so the three rows format the same 12000 values.
    Sample sample(20261222);
    QStringList failures;
    constexpr int count = 12000;
    // The limit is tested once per value, not per format: nine failures followed by a value wrong
    // in all six formats give fifteen lines.
    for (int i = 0; i < count && failures.size() < 10; ++i) {
        const double value = sample.formatValue();
        for (Format f : allFormats) {
            const QString name = QString::fromLatin1(oracle::formatName(f));
            const QString actual = rt::format(value, name);
            const QString expected = oracle::formatted(value, f, QLocale::Language(language));
            if (actual != expected)
                failures << QStringLiteral("%1 of %2: %3, expected %4").arg(name, describe(value), actual, expected);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void SweepTest::formatRegressions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("format");

    // Values at the edges of rounding. 2.675, 1.005 and 9.995 are stored slightly below the
    // decimal half they are written as. 1000000000000000.25 is stored exactly, yet the shortest
    // text that reads back as it ends in .2, so digits taken from that text would lose the cents.
    // 5e-324 is the least subnormal.
    const struct {
        const char* name;
        double value;
        Format format;
    } rows[] = {
        {"Fixed of 0.0006", 0.0006, Format::Fixed},
        {"Fixed of -0.0006", -0.0006, Format::Fixed},
        {"Currency of -0.0006", -0.0006, Format::Currency},
        {"Fixed of 7e-7", 7e-7, Format::Fixed},
        {"Fixed of 6e-300", 6e-300, Format::Fixed},
        {"Fixed of 5e-324", 5e-324, Format::Fixed},
        {"Percent of 6e-6", 6e-6, Format::Percent},
        {"Fixed of 1000000000000000.25", 1000000000000000.25, Format::Fixed},
        {"Fixed of 562949953421312.125", 562949953421312.125, Format::Fixed},
        {"Fixed of 2^60", 1152921504606846976.0, Format::Fixed},
        {"Fixed of 1e23", 1e23, Format::Fixed},
        {"Standard of 1e23", 1e23, Format::Standard},
        {"Percent of -551560730372.28406", -551560730372.28406, Format::Percent},
        {"Fixed of 2.675", 2.675, Format::Fixed},
        {"Fixed of 1.005", 1.005, Format::Fixed},
        {"Scientific of 5e-324", 5e-324, Format::Scientific},
        {"Scientific of 9.995", 9.995, Format::Scientific},
        {"General Number of 5e-324", 5e-324, Format::GeneralNumber},
        {"General Number of 0.1 + 0.2", 0.1 + 0.2, Format::GeneralNumber},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.value << int(row.format);
}

void SweepTest::formatRegressions()
{
    QFETCH(double, value);
    QFETCH(int, format);
    // Each value runs under the three desktops in turn. QCOMPARE leaves the function on a
    // mismatch, so the desktops after a failing one are not tried.
    for (const Desktop& d : desktops) {
        QLocale::setDefault(QLocale(QString::fromLatin1(d.name)));
        const Format f = Format(format);
        QCOMPARE(rt::format(value, QString::fromLatin1(oracle::formatName(f))), oracle::formatted(value, f, d.language));
    }
}

void SweepTest::finance_data()
{
    QTest::addColumn<QString>("function");
    for (const char* name : {"SLN", "SYD", "DDB", "PV"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void SweepTest::finance()
{
    QFETCH(QString, function);
    // Seeded from the function's name, so that each row draws a sequence of its own.
    Sample s(qHash(function));
    // Any magnitude from the least subnormal to the largest double.
    auto anyMagnitude = [&] { return s.logUniform(-323, 308); };
    QStringList failures;
    constexpr int count = 100000;
    for (int i = 0; i < count && failures.size() < 10; ++i) {
        FinanceCase c;
        if (function == u"SLN") {
            // One life in ten is zero, to reach the division by zero. The others are whole numbers
            // up to 1000 or of any magnitude, and of either sign.
            const double life = s.integer(0, 9) == 0 ? 0.0 : s.signedValue(s.coin() ? double(s.integer(1, 1000)) : anyMagnitude());
            c = slnCase(s.signedValue(anyMagnitude()), s.signedValue(anyMagnitude()), life);
        } else if (function == u"SYD") {
            const bool whole = s.coin();
            const double life = whole ? double(s.integer(1, 1'000'000)) : s.logUniform(0, 308);
            // The cast is made only for a whole life, which is at most 1,000,000; a real life can
            // reach 1e308, far past long long. uniform(1, life) needs life to be at least 1, which
            // logUniform(0, 308) gives.
            double period = whole ? double(s.integer(1, (long long)life)) : s.uniform(1, life);
            // One period in twenty is moved to life + 1 or below 1. For a life past 2^53 adding 1
            // can leave the number unchanged, and the period is then the last one.
            if (s.integer(0, 19) == 0)
                period = s.coin() ? life + 1 : s.uniform(-10, 1);
            // The sign is turned only here, after the period has been drawn from the positive
            // life.
            c = sydCase(s.signedValue(anyMagnitude()), s.signedValue(anyMagnitude()), s.integer(0, 29) == 0 ? -life : life, period);
        } else if (function == u"DDB") {
            const bool whole = s.coin();
            const double life = whole ? double(s.integer(1, 10'000)) : s.logUniform(0, 25);
            const double period = whole ? double(s.integer(1, (long long)life)) : s.uniform(1, life);
            // Mostly factors from about 0.01 to 32, with one in ten spread over some fifty powers
            // of ten, so that factor / life ranges from nearly 0 to far above 1.
            const double factor = s.integer(0, 9) == 0 ? s.logUniform(-25, 25) : s.logUniform(-2, 1.5);
            const double cost = s.integer(0, 29) == 0 ? -anyMagnitude() : anyMagnitude();
            // Half of the salvages are zero. The rest go up to 1.2 times the cost, so about one in
            // six of those exceeds it.
            const double salvage = s.coin() ? 0.0 : cost * s.uniform(0, 1.2);
            c = ddbCase(cost, salvage, life, period, factor);
        } else {
            double rate = 0;
            // The ranges differ in how 1 + rate behaves: hundredths from -327.68 to 327.67, which
            // include 0 and -1; rates between -1 and 1; rates so near 0 that 1 + rate may round to
            // 1; large rates; and rates below -1, where the base of the power is negative.
            switch (s.integer(0, 4)) {
            case 0: rate = double(s.integer(-32768, 32767)) / 100; break;
            case 1: rate = s.uniform(-0.999, 1); break;
            case 2: rate = s.signedValue(s.logUniform(-323, -1)); break;
            case 3: rate = s.logUniform(-1, 10); break;
            default: rate = -1 - s.logUniform(-15, 3); break;
            }
            double nper = 0;
            // The last choice brings in zero and negative counts of periods, and the third brings
            // in fractional and enormous ones.
            switch (s.integer(0, 3)) {
            case 0: nper = double(s.integer(1, 32767)); break;
            case 1: nper = double(s.integer(1, 1'000'000)); break;
            case 2: nper = s.logUniform(-5, 300); break;
            default: nper = double(s.integer(-400, 400)); break;
            }
            const double pmt = s.integer(0, 3) == 0 ? s.signedValue(anyMagnitude()) : -double(s.integer(1, 32767));
            const double fv = s.integer(0, 3) == 0 ? s.signedValue(s.logUniform(-10, 10)) : 0.0;
            c = pvCase(rate, nper, pmt, fv, double(s.integer(0, 1)));
        }
        const QString failure = mismatch(c);
        if (!failure.isEmpty())
            failures << failure;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void SweepTest::financeRegressions_data()
{
    QTest::addColumn<int>("index");
    // The position of a name is the index of its case in financeRegressions, so both lists must
    // keep the same order and length. In SLN(1e308, -1e308, 10) the difference 2e308 overflows a
    // double although the answer, 2e307, does not.
    const char* const names[] = {
        "PV of 32767 payments at 3 %", "PV of 360 payments at 700 %", "PV of a million periods at 10 %",
        "PV next to rate 0", "PV below -100 %", "SLN(1e308, -1e308, 10)", "SYD(1e308, 0, 2, 1)",
        "SYD of a huge life, last period", "DDB at a tiny rate", "DDB at a rate that rounds to 1",
        "DDB near a rate of 1", "DDB of a huge cost after many periods", "PV of a subnormal payment",
        "DDB of a huge cost whose share passes the subnormal range", "PV whose growth passes the subnormal range",
        "PV of a future value past a growth that vanishes", "PV of nothing whose rate times type overflows",
        "PV in advance whose rate times type overflows",
        "PV whose timing rounds to 0 against a growth that overflows",
    };
    // The last of them has no finite result: it must be refused.
    QTest::addColumn<bool>("refused");
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i << (i == int(std::size(names)) - 1);
}

void SweepTest::financeRegressions()
{
    QFETCH(int, index);
    // The whole list is built for each row, oracle answers included, but only the chosen case
    // calls the runtime. In the last one 1 + 0.01 * -100 is 0, which meets a growth too large for
    // a double.
    const FinanceCase cases[] = {
        pvCase(0.03, 32767, -100),
        pvCase(6.2, 360, -100),
        pvCase(0.1, 1e6, -100),
        pvCase(1e-13, 12, -100),
        pvCase(-1.5, 361, -100),
        slnCase(1e308, -1e308, 10),
        sydCase(1e308, 0, 2, 1),
        sydCase(1e300, 0, 1e300, 1e300),
        ddbCase(1e6, 0, 1e20, 1e19, 2),
        ddbCase(1000, 10, 3, 1, 3 * (1 - DBL_EPSILON / 4)),
        ddbCase(3.8036123516053473e-110, 0, 6.7000716130100741, 6.4804505900731275, 6.6768271918823148),
        ddbCase(1.9411143575814424e+245, 0, 3.2093940780260768e+17, 90969256917579152, 3852.3299851311913),
        pvCase(19.638977971537404, -361, 9.288434141815435e-322, 0, 1),
        ddbCase(8.5961786208855364e+105, 0, 7532, 1119, 3620.7171558781524),
        pvCase(103.56, 156, -3.8352696155795753e-305, -3276.0220429883634, 0),
        pvCase(1.5525180923007089e+231, 1.9999999999999736, 7.2902345975214217e-304, 3.9360993921919682e+261, 0),
        pvCase(3.5316651576347348e+284, -1.2773365870756533e+294, 0, 0, 1.7599954113071579e+127),
        pvCase(1e300, 3, -100, 0, 1e10),
        pvCase(0.01, -4.5334718235548594e+23, -100.00000166893005, 0, -100),
    };
    QFETCH(bool, refused);
    const FinanceCase& c = cases[index];
    // Pins the oracle's own verdict first, as mismatch only shows that the runtime agrees with it.
    QCOMPARE(c.expected.refused, refused);
    const QString failure = mismatch(c);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// No application object is needed, because the tests use only numbers, text and locales.
QTEST_APPLESS_MAIN(SweepTest)
#include "tst_sweep.moc"
