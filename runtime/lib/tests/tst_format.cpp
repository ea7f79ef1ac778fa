#include "desktops.h"
#include "raised.h"
#include "runtime/lib/format.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTest>
#include <limits>

// The named formats, on the desktop locale given to the constructor.
class FormatTest : public QObject {
    Q_OBJECT
public:
    explicit FormatTest(const QLocale& desktop) : desktop_(desktop) {}

private slots:
    // Qt Test calls this before each row. It also undoes a locale left behind by a test that
    // stopped at a failed comparison before it could restore the desktop.
    void init() { QLocale::setDefault(desktop_); }

    void sampleNumber_data();
    void sampleNumber();
    void moment_data();
    void moment();
    void rounding_data();
    void rounding();
    void twoValued_data();
    void twoValued();
    void dates_data();
    void dates();
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void unknownName();
    void notANumber();
    void dateOutOfRange();
    void localeChangeTakesEffect();
    void nativeDigits();

private:
    bool russian() const { return desktop_.language() == QLocale::Russian; }
    // There are two spellings, so a desktop whose language is not Russian is held to the US
    // English one. fromUtf8 is needed because the texts hold Cyrillic, no-break spaces and
    // currency signs.
    QString pick(const char* ru, const char* en) const { return QString::fromUtf8(russian() ? ru : en); }

    QLocale desktop_;
};

namespace {

// Seven digits before the decimal sign give two group separators, and the thirteen digits in all
// fit into the fifteen that General Number shows.
constexpr double sample = 4654646.544564;

rt::DateValue at(QDate day, QTime time)
{
    return rt::DateValue::fromDateTime(QDateTime(day, time));
}

// This day is serial 45647, and 15:30:45 is 55845 of 86400 seconds, or 0.6463541667 of a day.
const QDate dayOfSample(2024, 12, 21);
const QTime timeOfSample(15, 30, 45);

} // namespace

void FormatTest::sampleNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("General Number") << "General Number" << pick("4654646,544564", "4654646.544564");
    QTest::newRow("Currency") << "Currency" << pick("4\u00a0654\u00a0646,54\u00a0₽", "$4,654,646.54");
    QTest::newRow("Fixed") << "Fixed" << pick("4654646,54", "4654646.54");
    QTest::newRow("Standard") << "Standard" << pick("4\u00a0654\u00a0646,54", "4,654,646.54");
    // Percent scales by 100 and keeps two decimals but, unlike Standard, does not group the
    // digits.
    QTest::newRow("Percent") << "Percent" << pick("465464654,46%", "465464654.46%");
    QTest::newRow("Scientific") << "Scientific" << pick("4,65E+06", "4.65E+06");
    QTest::newRow("Yes/No") << "Yes/No" << pick("Да", "Yes");
    QTest::newRow("True/False") << "True/False" << pick("Истина", "True");
    QTest::newRow("On/Off") << "On/Off" << pick("Вкл", "On");
    // As a date value the sample lies past 31 December 9999.
    for (const char* name : {"General Date", "Long Date", "Medium Date", "Short Date", "Long Time",
                             "Medium Time", "Short Time"})
        QTest::newRow(name) << name << QString();
}

void FormatTest::sampleNumber()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // An empty expected text marks the date and time formats, which have to raise an error for
    // this value.
    if (!expected.isEmpty()) {
        // The week arguments are written out here and left to their defaults in the other calls.
        QCOMPARE(rt::format(sample, name, rt::FirstDayOfWeek::Sunday, rt::FirstWeekOfYear::FirstJan1), expected);
        return;
    }
    const auto error = raised([&] { rt::format(sample, name); });
    QVERIFY(error);
    QCOMPARE(error->number(), 6);
    // The number in the report follows the desktop's decimal sign, while the sentence is the same
    // on both.
    QCOMPARE(error->detail(), QStringLiteral("Число %1 вне диапазона дат от 1 января 100 до 31 декабря 9999 года")
                                  .arg(pick("4654646,544564", "4654646.544564")));
}

void FormatTest::moment_data()
{
    QTest::addColumn<rt::DateValue>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const rt::DateValue moment = at(dayOfSample, timeOfSample);
    // Built from a calendar day, so General Date shows the date and leaves out the midnight.
    const rt::DateValue day = rt::DateValue::fromDate(dayOfSample);
    // Built from a bare fraction, so it lies on day 0 and General Date shows the time alone.
    const rt::DateValue time(timeOfSample.msecsSinceStartOfDay() / 86400000.0);
    struct Row {
        const char* name;
        const char* ru;
        const char* en;
    };
    // General Number cuts the serial to fifteen significant digits, ten of them after the decimal
    // sign. Medium Time keeps a two-digit hour with AM or PM on both desktops, and Short Time
    // keeps the 24-hour clock.
    const Row momentRows[] = {
        {"General Number", "45647,6463541667", "45647.6463541667"},
        {"Currency", "45\u00a0647,65\u00a0₽", "$45,647.65"},
        {"Fixed", "45647,65", "45647.65"},
        {"Standard", "45\u00a0647,65", "45,647.65"},
        {"Percent", "4564764,64%", "4564764.64%"},
        {"Scientific", "4,56E+04", "4.56E+04"},
        {"Yes/No", "Да", "Yes"},
        {"True/False", "Истина", "True"},
        {"On/Off", "Вкл", "On"},
        {"General Date", "21.12.2024 15:30:45", "12/21/2024 3:30:45 PM"},
        {"Long Date", "суббота, 21 декабря 2024 г.", "Saturday, December 21, 2024"},
        {"Medium Date", "21-дек-24", "21-Dec-24"},
        {"Short Date", "21.12.2024", "12/21/2024"},
        {"Long Time", "15:30:45", "3:30:45 PM"},
        {"Medium Time", "03:30 PM", "03:30 PM"},
        {"Short Time", "15:30", "15:30"},
    };
    for (const Row& row : momentRows)
        QTest::addRow("moment, %s", row.name) << moment << row.name << pick(row.ru, row.en);

    // General Date is the one format here that drops the midnight; the time formats asked for by
    // name still write it out.
    const Row dayRows[] = {
        {"General Date", "21.12.2024", "12/21/2024"},
        {"Long Date", "суббота, 21 декабря 2024 г.", "Saturday, December 21, 2024"},
        {"Short Date", "21.12.2024", "12/21/2024"},
        {"Long Time", "00:00:00", "12:00:00 AM"},
        {"Medium Time", "12:00 AM", "12:00 AM"},
        {"Short Time", "00:00", "00:00"},
        {"General Number", "45647", "45647"},
    };
    for (const Row& row : dayRows)
        QTest::addRow("date without time, %s", row.name) << day << row.name << pick(row.ru, row.en);

    // A date format asked for a bare time shows day 0, which is 30 December 1899.
    const Row timeRows[] = {
        {"General Date", "15:30:45", "3:30:45 PM"},
        {"Short Date", "30.12.1899", "12/30/1899"},
        {"Medium Date", "30-дек-99", "30-Dec-99"},
        {"Long Time", "15:30:45", "3:30:45 PM"},
        {"Short Time", "15:30", "15:30"},
        {"Yes/No", "Да", "Yes"},
    };
    for (const Row& row : timeRows)
        QTest::addRow("time without date, %s", row.name) << time << row.name << pick(row.ru, row.en);
}

void FormatTest::moment()
{
    QFETCH(rt::DateValue, value);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(rt::format(value, name), expected);
}

void FormatTest::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The double nearest to 2.675 lies slightly below it, so rounding its binary value would give
    // 2.67. The result shows that the half is judged on the decimal text the number has.
    QTest::newRow("Fixed rounds the decimal 2.675 up") << 2.675 << "Fixed" << pick("2,68", "2.68");
    QTest::newRow("Fixed rounds the decimal 1.005 up") << 1.005 << "Fixed" << pick("1,01", "1.01");
    // -0.125 is exact in binary, so this is a true half: it goes to -0.13, where rounding halves
    // to even would give -0.12.
    QTest::newRow("Fixed rounds a half away from zero") << -0.125 << "Fixed" << pick("-0,13", "-0.13");
    QTest::newRow("Fixed below a half") << 0.994999 << "Fixed" << pick("0,99", "0.99");
    // The carry runs through all the nines and lengthens the number, so the digits before the
    // decimal sign cannot be fixed before rounding.
    QTest::newRow("Fixed carries into a new digit") << 999.995 << "Fixed" << pick("1000,00", "1000.00");
    QTest::newRow("Fixed of a negative fraction") << -0.5 << "Fixed" << pick("-0,50", "-0.50");
    QTest::newRow("Fixed of zero") << 0.0 << "Fixed" << pick("0,00", "0.00");
    QTest::newRow("Fixed negative zero has no minus") << -0.0 << "Fixed" << pick("0,00", "0.00");
    // The sign has to be decided after rounding: -0.004 is below zero, but what is shown is 0.00.
    QTest::newRow("Fixed rounding to zero has no minus") << -0.004 << "Fixed" << pick("0,00", "0.00");
    QTest::newRow("Fixed never groups") << 1234567.891 << "Fixed" << pick("1234567,89", "1234567.89");
    QTest::newRow("Fixed of a shortfall of 300") << 300.0 << "Fixed" << pick("300,00", "300.00");
    QTest::newRow("Fixed of a present value") << 1125.5077473484 << "Fixed" << pick("1125,51", "1125.51");
    QTest::newRow("Fixed of a tiny value") << 1e-20 << "Fixed" << pick("0,00", "0.00");
    QTest::newRow("Fixed of a huge value") << 1e20 << "Fixed" << pick("100000000000000000000,00", "100000000000000000000.00");
    // The carry creates a fourth digit, so grouping must come after rounding or the separator
    // would be missing.
    QTest::newRow("Standard carries into a new group") << 999.995 << "Standard" << pick("1\u00a0000,00", "1,000.00");
    QTest::newRow("Standard of a three-digit number") << 123.0 << "Standard" << pick("123,00", "123.00");
    QTest::newRow("Standard of a negative number") << -1234567.891 << "Standard" << pick("-1\u00a0234\u00a0567,89", "-1,234,567.89");
    // The two locales mark a loss differently: a minus in front in Russian, brackets around the
    // amount in US English.
    QTest::newRow("Currency of a negative number") << -sample << "Currency" << pick("-4\u00a0654\u00a0646,54\u00a0₽", "($4,654,646.54)");
    QTest::newRow("Currency rounding to zero has no minus") << -0.001 << "Currency" << pick("0,00\u00a0₽", "$0.00");
    QTest::newRow("Percent of a marginal rate") << 0.0292285407 << "Percent" << pick("2,92%", "2.92%");
    QTest::newRow("Percent scales the decimal exactly") << 1.005 << "Percent" << pick("100,50%", "100.50%");
    QTest::newRow("Percent of a half") << 0.5 << "Percent" << pick("50,00%", "50.00%");
    QTest::newRow("Percent rounding to zero has no minus") << -0.00001 << "Percent" << pick("0,00%", "0.00%");
    QTest::newRow("Percent never groups") << 12345.0 << "Percent" << pick("1234500,00%", "1234500.00%");
    QTest::newRow("Scientific of zero") << 0.0 << "Scientific" << pick("0,00E+00", "0.00E+00");
    QTest::newRow("Scientific of a tiny value") << 1e-20 << "Scientific" << pick("1,00E-20", "1.00E-20");
    // Three digits are kept, so 9.995 becomes 10.00 and is written as 1.00 with the exponent
    // raised by one.
    QTest::newRow("Scientific carries into the exponent") << 9.995 << "Scientific" << pick("1,00E+01", "1.00E+01");
    QTest::newRow("Scientific of a negative number") << -sample << "Scientific" << pick("-4,65E+06", "-4.65E+06");
    // The exponent has at least two digits and grows to three when it needs them.
    QTest::newRow("Scientific with a three-digit exponent") << 1.5e100 << "Scientific" << pick("1,50E+100", "1.50E+100");
    // Too long for fifteen digits, so the exponent form is used. It holds no decimal sign and
    // reads the same on both desktops.
    QTest::newRow("General Number of a large value") << 1e20 << "General Number" << "1E+20";

    // Zeros between the last shown decimal and the first digit round down.
    QTest::newRow("Fixed of 0.0006") << 0.0006 << "Fixed" << pick("0,00", "0.00");
    // The first digit, 6, stands in the fourth decimal and the third is 0, so the value rounds
    // down. Looking just at the first significant digit would give 0.01.
    QTest::newRow("Fixed of -0.0006 has no minus") << -0.0006 << "Fixed" << pick("0,00", "0.00");
    // Here the 6 is the third decimal itself, the one that decides, so the value does round up.
    QTest::newRow("Fixed of 0.006 rounds up") << 0.006 << "Fixed" << pick("0,01", "0.01");
    QTest::newRow("Fixed of 7e-7") << 7e-7 << "Fixed" << pick("0,00", "0.00");
    QTest::newRow("Fixed of 6e-300") << 6e-300 << "Fixed" << pick("0,00", "0.00");
    QTest::newRow("Fixed of the least subnormal") << 5e-324 << "Fixed" << pick("0,00", "0.00");
    QTest::newRow("Standard of -0.0006 has no minus") << -0.0006 << "Standard" << pick("0,00", "0.00");
    QTest::newRow("Currency of -0.0006 has no minus") << -0.0006 << "Currency" << pick("0,00\u00a0₽", "$0.00");
    QTest::newRow("Percent of 6e-6") << 6e-6 << "Percent" << pick("0,00%", "0.00%");
    QTest::newRow("Percent of -6e-6 has no minus") << -6e-6 << "Percent" << pick("0,00%", "0.00%");
    // Times 100 this is 0.006 and rounds up, while 6e-6 above becomes 0.0006 and does not: the
    // deciding decimal is judged after the scaling.
    QTest::newRow("Percent of 6e-5 rounds up") << 6e-5 << "Percent" << pick("0,01%", "0.01%");
    // Where the shortest text stops before the last shown decimal, the double's own digits.
    QTest::newRow("Fixed of 1000000000000000.25") << 1000000000000000.25 << "Fixed"
                                                  << pick("1000000000000000,25", "1000000000000000.25");
    // The shortest text that reads back as this double ends in .1 and would give .10. The double
    // is exactly .125, and that half goes away from zero to .13.
    QTest::newRow("Fixed of an exact half at 2^49") << 562949953421312.125 << "Fixed"
                                                    << pick("562949953421312,13", "562949953421312.13");
    QTest::newRow("Fixed of 2^60") << 1152921504606846976.0 << "Fixed"
                                   << pick("1152921504606846976,00", "1152921504606846976.00");
    // 1e23 has no exact double; the nearest one is 99999999999999991611392, and its own digits are
    // shown rather than a 1 with zeros.
    QTest::newRow("Fixed of 1e23") << 1e23 << "Fixed"
                                   << pick("99999999999999991611392,00", "99999999999999991611392.00");
    QTest::newRow("Standard of -2^60") << -1152921504606846976.0 << "Standard"
                                       << pick("-1\u00a0152\u00a0921\u00a0504\u00a0606\u00a0846\u00a0976,00",
                                               "-1,152,921,504,606,846,976.00");
    QTest::newRow("Currency of 1e23") << 1e23 << "Currency"
                                      << pick("99\u00a0999\u00a0999\u00a0999\u00a0999\u00a0991\u00a0611\u00a0392,00\u00a0₽",
                                              "$99,999,999,999,999,991,611,392.00");
    // Scaling moves the decimal sign two places, so the fourth decimal counts: .28406 becomes
    // 28.406 and then 28.41.
    QTest::newRow("Percent of -551560730372.28406") << -551560730372.28406 << "Percent"
                                                    << pick("-55156073037228,41%", "-55156073037228.41%");
    QTest::newRow("Percent of 2^60") << 1152921504606846976.0 << "Percent"
                                     << pick("115292150460684697600,00%", "115292150460684697600.00%");
    // The shortest text for this double is 5e-324, which would give 5.00; its own digits begin
    // 4.94.
    QTest::newRow("Scientific of the least subnormal") << 5e-324 << "Scientific" << pick("4,94E-324", "4.94E-324");
    QTest::newRow("Scientific of 1e23") << 1e23 << "Scientific" << pick("1,00E+23", "1.00E+23");
    // The number has sixteen significant digits, one more than General Number shows, and its last
    // digit 5 rounds up.
    QTest::newRow("General Number rounds the decimal 1.000000000000005 up")
        << 1.000000000000005 << "General Number" << pick("1,00000000000001", "1.00000000000001");
    QTest::newRow("General Number of 2^60") << 1152921504606846976.0 << "General Number"
                                            << pick("1,15292150460685E+18", "1.15292150460685E+18");
    QTest::newRow("General Number of the least subnormal") << 5e-324 << "General Number"
                                                           << pick("4,94065645841247E-324", "4.94065645841247E-324");
}

void FormatTest::rounding()
{
    QFETCH(double, value);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(rt::format(value, name), expected);
}

void FormatTest::twoValued_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Zero is the one value here that gives the negative word; a tiny fraction, -1 and infinity
    // all count as true.
    QTest::newRow("Yes/No of 0") << 0.0 << "Yes/No" << pick("Нет", "No");
    QTest::newRow("Yes/No of True") << -1.0 << "Yes/No" << pick("Да", "Yes");
    QTest::newRow("Yes/No of a small fraction") << 0.0001 << "Yes/No" << pick("Да", "Yes");
    QTest::newRow("True/False of 0") << 0.0 << "True/False" << pick("Ложь", "False");
    QTest::newRow("On/Off of 0") << 0.0 << "On/Off" << pick("Выкл", "Off");
    // Negative zero equals zero in comparison, so it must not be taken for a nonzero value because
    // of its sign bit.
    QTest::newRow("On/Off of negative zero") << -0.0 << "On/Off" << pick("Выкл", "Off");
    QTest::newRow("On/Off of infinity") << std::numeric_limits<double>::infinity() << "On/Off" << pick("Вкл", "On");
}

void FormatTest::twoValued()
{
    QFETCH(double, value);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(rt::format(value, name), expected);
}

void FormatTest::dates_data()
{
    QTest::addColumn<rt::DateValue>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Medium Date with a one-digit day")
        << rt::DateValue::fromDate(QDate(2025, 1, 5)) << "Medium Date" << pick("05-янв-25", "05-Jan-25");
    QTest::newRow("Medium Date in May")
        << rt::DateValue::fromDate(QDate(2026, 5, 22)) << "Medium Date" << pick("22-мая-26", "22-May-26");
    // The short month name comes from the locale and can be four letters long in Russian; the year
    // 2000 keeps both of its zeros.
    QTest::newRow("Medium Date of the year 2000")
        << rt::DateValue::fromDate(QDate(2000, 2, 29)) << "Medium Date" << pick("29-февр-00", "29-Feb-00");
    QTest::newRow("Short Date of the reference date")
        << rt::DateValue(22053) << "Short Date" << pick("17.05.1960", "5/17/1960");
    // The year is padded to four digits, while the day and month follow the locale's own short
    // pattern.
    QTest::newRow("Short Date of the first day")
        << rt::DateValue(rt::DateValue::minimumSerial) << "Short Date" << pick("01.01.0100", "1/1/0100");
    QTest::newRow("Short Date of the last day")
        << rt::DateValue(rt::DateValue::maximumSerial) << "Short Date" << pick("31.12.9999", "12/31/9999");
    QTest::newRow("Medium Time after midnight")
        << at(dayOfSample, QTime(0, 5)) << "Medium Time" << "12:05 AM";
    QTest::newRow("Medium Time at noon")
        << at(dayOfSample, QTime(12, 0)) << "Medium Time" << "12:00 PM";
    // The time is less than 0.001 ms short of midnight, so it is rounded to the next day's
    // midnight rather than shown as 23:59.
    QTest::newRow("Short Time a hair before midnight shows the midnight")
        << rt::DateValue(45647.99999999999) << "Short Time" << "00:00";
    // A negative serial still counts its fraction forward: day -1 is 29 December, and a quarter of
    // a day is 06:00.
    QTest::newRow("General Date of a day before the epoch")
        << rt::DateValue(-1.25) << "General Date" << pick("29.12.1899 06:00:00", "12/29/1899 6:00:00 AM");
}

void FormatTest::dates()
{
    QFETCH(rt::DateValue, value);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(rt::format(value, name), expected);
}

void FormatTest::namesIgnoreCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Case is ignored by the lookup, and the output keeps its usual form however the name is
    // typed.
    QTest::newRow("all small") << "fixed" << pick("4654646,54", "4654646.54");
    QTest::newRow("all capitals") << "GENERAL NUMBER" << pick("4654646,544564", "4654646.544564");
    QTest::newRow("mixed") << "yEs/nO" << pick("Да", "Yes");
}

void FormatTest::namesIgnoreCase()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(rt::format(sample, name), expected);
}

void FormatTest::unknownName()
{
    for (const QString& name : {QStringLiteral("Fixed2"), QStringLiteral(""), QString(), QStringLiteral("General  Number"),
                               QStringLiteral("0.00")}) {
        const auto error = raised([&] { rt::format(sample, name); });
        QVERIFY(error);
        QCOMPARE(error->number(), 5);
        QCOMPARE(error->detail(), QStringLiteral("Неизвестный именованный формат «%1»").arg(name));
    }
}

void FormatTest::notANumber()
{
    const auto error = raised([] { rt::format(std::numeric_limits<double>::quiet_NaN(), u"Fixed"); });
    QVERIFY(error);
    // A NaN is reported as error 6, a value that cannot be shown, and not as the error 5 of an
    // unknown name.
    QCOMPARE(error->number(), 6);
    QCOMPARE(error->detail(), QStringLiteral("Число NaN нельзя показать в формате «Fixed»"));
}

void FormatTest::dateOutOfRange()
{
    // The value comes from a bare number, so the report names the number and not a day. It is
    // whole and has no decimal sign, so one expected text serves both desktops.
    const auto error = raised([] { rt::format(rt::DateValue(-657435), u"Short Date"); });
    QVERIFY(error);
    QCOMPARE(error->number(), 6);
    QCOMPARE(error->detail(), QStringLiteral("Число -657435 вне диапазона дат от 1 января 100 до 31 декабря 9999 года"));
}

void FormatTest::localeChangeTakesEffect()
{
    // The first call gives rt::format the chance to keep separators or currency from this locale;
    // the calls after the switch then show whether it held on to them.
    const QString here = rt::format(1234.5, u"Standard");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(rt::format(1234.5, u"Standard"), QStringLiteral("1.234,50"));
    QCOMPARE(rt::format(1234.5, u"Currency"), QStringLiteral("1.234,50\u00a0€"));
    QLocale::setDefault(desktop_);
    // Going back must bring the first text again, which rules out settings left over from the
    // German locale.
    QCOMPARE(rt::format(1234.5, u"Standard"), here);
}

// A desktop whose digits are its own has the number formats write them.
void FormatTest::nativeDigits()
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    // A failed comparison returns from the slot at once, so the desktop is restored by a guard and
    // not by a last statement.
    const auto restore = qScopeGuard([this] { QLocale::setDefault(desktop_); });
    // The decimal sign changes with the digits: U+066B is the Arabic decimal separator.
    QCOMPARE(rt::format(1234.5, u"Fixed"), QStringLiteral("\u0661\u0662\u0663\u0664\u066b\u0665\u0660"));
    QCOMPARE(rt::format(1234.5, u"General Number"), QStringLiteral("\u0661\u0662\u0663\u0664\u066b\u0665"));
    // A zero has to be written with the desktop's own digit too, not with an ASCII 0.
    QCOMPARE(rt::format(0.0, u"General Number"), QStringLiteral("\u0660"));
}

// The standard Qt Test main macros create the test object without arguments, but this class needs
// a desktop locale, so main is written by hand.
int main(int argc, char** argv)
{
    return runOnDesktops<FormatTest>(argc, argv);
}

#include "tst_format.moc"
