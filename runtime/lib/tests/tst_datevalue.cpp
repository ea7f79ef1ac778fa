/*
 * Checks dates kept as serial numbers: a double whose whole part counts days from 30 December 1899
 * and whose fraction is the time of day. Calendar days and moments are turned into rt::DateValue
 * and back, and then the edges of the range, the rounding, the displayed text and the error
 * details are compared with fixed expectations. Qt Test calls a slot that has a _data partner once
 * per row of that partner's table. Text is read and written by the process-wide default QLocale,
 * so the slots that compare text set it themselves.
 */
#include "raised.h"
#include "runtime/lib/clock.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/datetime.h"
#include "runtime/lib/datevalue.h"
#include "runtime/lib/format.h"

#include <QTest>
#include <cmath>
#include <limits>

class DateValueTest : public QObject {
    Q_OBJECT
private slots:
    void everyDayRoundTrips();
    void leapCenturies_data();
    void leapCenturies();
    void knownSerials_data();
    void knownSerials();
    void momentsRoundTripToTheMillisecond();
    void momentElsewhereIsItsLocalTime();
    void roundingToTheMillisecond_data();
    void roundingToTheMillisecond();
    void range_data();
    void range();
    void invalidInputs();
    void dayOrTimeShown_data();
    void dayOrTimeShown();
    void rangeReportNamesTheDay_data();
    void rangeReportNamesTheDay();
};

void DateValueTest::everyDayRoundTrips()
{
    // QDate decides which day comes next, so a leap year handled wrongly by the serial arithmetic
    // shows as a serial that is off from that day on. Whole days are exact doubles, hence the
    // plain != below.
    const QDate first(100, 1, 1);
    const QDate last(9999, 12, 31);
    double expected = rt::DateValue::minimumSerial;
    for (QDate day = first; day <= last; day = day.addDays(1), expected += 1) {
        const rt::DateValue value = rt::DateValue::fromDate(day);
        // The failure text is built only for a day that fails, since the loop passes over about
        // 3.6 million days.
        if (value.serial != expected || value.date() != day || value.hasTimeOfDay())
            QFAIL(qPrintable(QStringLiteral("%1 gives %2").arg(day.toString(Qt::ISODate)).arg(value.serial)));
    }
    // The loop adds 1 once more after the last day, so the serial of 31 December 9999 is expected
    // - 1.
    QCOMPARE(expected - 1, rt::DateValue::maximumSerial);
}

void DateValueTest::leapCenturies_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");

    QTest::newRow("2000, divisible by 400") << 2000 << true;
    QTest::newRow("2100, a century") << 2100 << false;
    QTest::newRow("1900, a century") << 1900 << false;
    QTest::newRow("1600, divisible by 400") << 1600 << true;
    QTest::newRow("2024, divisible by 4") << 2024 << true;
    QTest::newRow("2023, common") << 2023 << false;
}

void DateValueTest::leapCenturies()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    // With a leap day between them the two dates lie 2 apart, without it 1: in 1900 the serials
    // are 60 and 61.
    const double march1 = rt::DateValue::fromDate(QDate(year, 3, 1)).serial;
    const double february28 = rt::DateValue::fromDate(QDate(year, 2, 28)).serial;
    QCOMPARE(march1 - february28, leap ? 2.0 : 1.0);
    // Whole serials rise by 1 a day before the epoch too, so adding 1 gives the next day for 1600,
    // where the serials are negative.
    QCOMPARE(rt::DateValue(february28 + 1).date(), leap ? QDate(year, 2, 29) : QDate(year, 3, 1));
    // In a common year QDate(year, 2, 29) is an invalid date, and fromDate has to pass that on
    // rather than slide to 1 March.
    QCOMPARE(rt::DateValue::fromDate(QDate(year, 2, 29)).isValid(), leap);
}

void DateValueTest::knownSerials_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<QDateTime>("moment");

    QTest::newRow("the epoch") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    QTest::newRow("1 January 1900") << 2.0 << QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    // 1900 has no 29 February, so serials 60 and 61 are neighbouring days.
    QTest::newRow("28 February 1900") << 60.0 << QDateTime(QDate(1900, 2, 28), QTime(0, 0));
    QTest::newRow("1 March 1900") << 61.0 << QDateTime(QDate(1900, 3, 1), QTime(0, 0));
    QTest::newRow("17 May 1960") << 22053.0 << QDateTime(QDate(1960, 5, 17), QTime(0, 0));
    QTest::newRow("21 December 2024, 18:00") << 45647.75 << QDateTime(QDate(2024, 12, 21), QTime(18, 0));
    QTest::newRow("noon of the epoch") << 0.5 << QDateTime(QDate(1899, 12, 30), QTime(12, 0));
    QTest::newRow("the day before the epoch") << -1.0 << QDateTime(QDate(1899, 12, 29), QTime(0, 0));
    // Below zero the whole part picks the day and the fraction still runs forward from that day's
    // midnight: -1.25 is day -1, 29 December, plus a quarter of a day. Taken as a plain distance
    // from the epoch it would be 18:00 on 28 December.
    QTest::newRow("the day before the epoch, 06:00") << -1.25 << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
    QTest::newRow("two days before the epoch, 18:00") << -2.75 << QDateTime(QDate(1899, 12, 28), QTime(18, 0));
}

void DateValueTest::knownSerials()
{
    QFETCH(double, serial);
    QFETCH(QDateTime, moment);
    const rt::DateValue value(serial);
    QCOMPARE(value.toDateTime(), moment);
    QCOMPARE(value.date(), moment.date());
    QCOMPARE(value.time(), moment.time());
    // The way back must follow the same rule for negative days: 06:00 on 29 December is -1.25, not
    // -1 + 0.25 = -0.75.
    QCOMPARE(rt::DateValue::fromDateTime(moment).serial, serial);
    // Day 0 counts as no date, because a serial such as 0.5 stands for a bare time of day.
    QCOMPARE(value.hasDate(), moment.date() != QDate(1899, 12, 30));
    QCOMPARE(value.hasTimeOfDay(), moment.time() != QTime(0, 0));
}

void DateValueTest::momentsRoundTripToTheMillisecond()
{
    // The first and last entries sit one millisecond from a midnight. Near the year 9999
    // neighbouring doubles are about 0.04 ms apart, so the time read back is slightly off and must
    // be rounded, not cut, to the millisecond.
    const QTime times[] = {QTime(0, 0, 0, 1), QTime(6, 0), QTime(12, 34, 56, 789), QTime(23, 59, 59, 999)};
    // Steps of 997 days sample the range from end to end: 3627 days, each with the four times.
    for (QDate day(100, 1, 1); day <= QDate(9999, 12, 31); day = day.addDays(997)) {
        for (QTime time : times) {
            const QDateTime moment(day, time);
            const rt::DateValue value = rt::DateValue::fromDateTime(moment);
            if (value.toDateTime() != moment)
                QFAIL(qPrintable(moment.toString(Qt::ISODateWithMs) + " came back as "
                                 + value.toDateTime().toString(Qt::ISODateWithMs)));
        }
    }
}

// A moment given in UTC or at another offset is the local time it is.
void DateValueTest::momentElsewhereIsItsLocalTime()
{
    const QDateTime local(QDate(2024, 12, 21), QTime(18, 0));
    const QDateTime utc = local.toUTC();
    // Five hours ahead of local time the clock reads 23:00, so this moment differs from the local
    // reading even on a machine that runs in UTC, where the UTC case proves nothing.
    const QDateTime aside = local.toOffsetFromUtc(local.offsetFromUtc() + 5 * 3600);
    QCOMPARE(rt::DateValue::fromDateTime(utc).serial, 45647.75);
    QCOMPARE(rt::DateValue::fromDateTime(aside).serial, 45647.75);
}

void DateValueTest::roundingToTheMillisecond_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<QDateTime>("moment");

    // The serial is less than 0.001 ms short of a whole day, so rounding has to carry into the
    // date and give 31 December.
    QTest::newRow("a hair before midnight is midnight")
        << 0.99999999999 << QDateTime(QDate(1899, 12, 31), QTime(0, 0));
    // This is day -1 plus almost a whole day, so the carry goes forward to 30 December and not
    // back to 28 December.
    QTest::newRow("a hair before midnight before the epoch")
        << -1.99999999999 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    QTest::newRow("half a millisecond rounds up")
        << 0.5 / 86400000 << QDateTime(QDate(1899, 12, 30), QTime(0, 0, 0, 1));
    // 0.9999999 of 86400000 ms is 86399991.36 ms, which rounds to 23:59:59.991 and so stays within
    // the last day.
    QTest::newRow("a hair before midnight of the last day is still valid")
        << rt::DateValue::maximumSerial + 0.9999999 << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 991));
}

void DateValueTest::roundingToTheMillisecond()
{
    QFETCH(double, serial);
    QFETCH(QDateTime, moment);
    QCOMPARE(rt::DateValue(serial).toDateTime(), moment);
}

void DateValueTest::range_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<bool>("valid");

    QTest::newRow("1 January 100") << rt::DateValue::minimumSerial << true;
    // A time on the first day makes the serial smaller than minimumSerial although the day is
    // still 1 January 100, so comparing the raw serial with the bound would refuse it.
    QTest::newRow("1 January 100, 23:00") << rt::DateValue::minimumSerial - 23.0 / 24 << true;
    QTest::newRow("31 December 99") << rt::DateValue::minimumSerial - 1 << false;
    QTest::newRow("31 December 9999, 23:59:59") << rt::DateValue::maximumSerial + 86399.0 / 86400 << true;
    QTest::newRow("1 January 10000") << rt::DateValue::maximumSerial + 1 << false;
    QTest::newRow("rounds up into 10000") << rt::DateValue::maximumSerial + 0.99999999999 << false;
    // NaN compares false with both bounds, so a check for "too small or too large" alone would let
    // it pass.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("huge") << 1e300 << false;
}

void DateValueTest::range()
{
    QFETCH(double, serial);
    QFETCH(bool, valid);
    const rt::DateValue value(serial);
    QCOMPARE(value.isValid(), valid);
    QCOMPARE(value.date().isValid(), valid);
    QCOMPARE(value.toDateTime().isValid(), valid);
    const auto error = raised([&] { rt::requireValid(value); });
    QCOMPARE(bool(error), !valid);
    // Rows within the range raise nothing, so there is an error to read only after this test.
    if (error)
        QCOMPARE(error->number(), 6);
}

void DateValueTest::invalidInputs()
{
    QVERIFY(!rt::DateValue::fromDate(QDate()).isValid());
    QVERIFY(!rt::DateValue::fromDateTime(QDateTime()).isValid());
    QVERIFY(!rt::DateValue::fromDate(QDate(99, 12, 31)).isValid());
    QVERIFY(!rt::DateValue::fromDate(QDate(10000, 1, 1)).isValid());
    // NaN is not equal to itself, so it is asked for with std::isnan.
    QVERIFY(std::isnan(rt::DateValue::fromDate(QDate()).serial));
}

void DateValueTest::dayOrTimeShown_data()
{
    QTest::addColumn<rt::DateValue>("value");
    QTest::addColumn<QString>("text");       // the date-to-text conversion, and General Date
    QTest::addColumn<QString>("shortDate");  // the named format

    // The rows below already read Russian date text while the table is built, before the test slot
    // has set its own locale.
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    QTest::newRow("30 December 1899 from the calendar")
        << rt::DateValue::fromDate(QDate(1899, 12, 30)) << "30.12.1899" << "30.12.1899";
    QTest::newRow("31 December 1899 from the calendar")
        << rt::DateValue::fromDate(QDate(1899, 12, 31)) << "31.12.1899" << "31.12.1899";
    QTest::newRow("1 January 100 from the calendar")
        << rt::DateValue::fromDate(QDate(100, 1, 1)) << "01.01.0100" << "01.01.0100";
    QTest::newRow("31 December 9999 from the calendar")
        << rt::DateValue::fromDate(QDate(9999, 12, 31)) << "31.12.9999" << "31.12.9999";
    QTest::newRow("30 December 1899 as a date text") << rt::toDate(QStringLiteral("30.12.1899")) << "30.12.1899"
                                                     << "30.12.1899";
    QTest::newRow("30 December 1899, 06:00, as a moment")
        << rt::DateValue::fromDateTime(QDateTime(QDate(1899, 12, 30), QTime(6, 0))) << "30.12.1899 06:00:00"
        << "30.12.1899";
    // timeOfDay() runs while the row is built, so a clock fixed at midnight makes its result 0
    // whenever the test runs.
    rt::setClock([] { return QDateTime(QDate(2024, 12, 21), QTime(0, 0)); });
    QTest::newRow("time of day at midnight") << rt::timeOfDay() << "00:00:00" << "30.12.1899";
    // The row already holds its value, so the fixed clock can go at once and does not reach later
    // tests.
    rt::setClock({});
    QTest::newRow("time text of midnight") << rt::toDate(QStringLiteral("00:00:00")) << "00:00:00" << "30.12.1899";
    // fromDate(30 December 1899) has serial 0 as well, yet it shows as the day and this one as
    // midnight. The text cannot be worked out from the serial alone: the value also has to carry
    // whether it came from a date.
    QTest::newRow("serial 0") << rt::DateValue(0.0) << "00:00:00" << "30.12.1899";
    QTest::newRow("serial 0.25") << rt::DateValue(0.25) << "06:00:00" << "30.12.1899";
}

void DateValueTest::dayOrTimeShown()
{
    QFETCH(rt::DateValue, value);
    QFETCH(QString, text);
    QFETCH(QString, shortDate);
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    QCOMPARE(rt::toText(value), text);
    QCOMPARE(rt::format(value, u"General Date"), text);
    QCOMPARE(rt::format(value, u"Short Date"), shortDate);
}

void DateValueTest::rangeReportNamesTheDay_data()
{
    QTest::addColumn<rt::DateValue>("value");
    QTest::addColumn<QString>("detail");

    const QString range = QStringLiteral(" вне диапазона дат от 1 января 100 до 31 декабря 9999 года");
    // The value is invalid, but the report still names the calendar day, so fromDate must keep
    // enough of a refused date to spell it.
    QTest::newRow("31 December 99 from the calendar")
        << rt::DateValue::fromDate(QDate(99, 12, 31)) << "Дата 31 декабря 99 года" + range;
    QTest::newRow("1 January 10000 from the calendar")
        << rt::DateValue::fromDate(QDate(10000, 1, 1)) << "Дата 1 января 10000 года" + range;
    // A Russian date puts the month in the genitive, and each of the twelve forms is checked
    // through index month - 1.
    const char16_t* const genitives[] = {u"января", u"февраля", u"марта",    u"апреля",  u"мая",    u"июня",
                                         u"июля",   u"августа", u"сентября", u"октября", u"ноября", u"декабря"};
    for (int month = 1; month <= 12; ++month)
        QTest::addRow("15th of month %d in 99", month)
            << rt::DateValue::fromDate(QDate(99, month, 15))
            << QStringLiteral("Дата 15 %1 99 года").arg(QStringView(genitives[month - 1])) + range;
    // QDate has no year 0, so year -4714 is 4714 BC; the report drops the minus and adds the era.
    QTest::newRow("a day before the common era")
        << rt::DateValue::fromDate(QDate(-4714, 11, 24)) << "Дата 24 ноября 4714 года до н. э." + range;
    // A value made from a number has no day to name, so the number is quoted, with the decimal
    // comma of the Russian locale.
    QTest::newRow("a bare serial is named as the number") << rt::DateValue(-657435.5) << "Число -657435,5" + range;
    QTest::newRow("serial beyond any calendar") << rt::DateValue(1e300) << "Число 1E+300" + range;
}

void DateValueTest::rangeReportNamesTheDay()
{
    QFETCH(rt::DateValue, value);
    QFETCH(QString, detail);
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    const auto error = raised([&] { rt::requireValid(value); });
    // QVERIFY leaves the slot if nothing was raised, so the lines below do not read an empty
    // error.
    QVERIFY(error);
    QCOMPARE(error->number(), 6);
    QCOMPARE(error->detail(), detail);
}

// The class is declared in this source and not in a header, so the moc output for its Q_OBJECT is
// included after it.
QTEST_APPLESS_MAIN(DateValueTest)
#include "tst_datevalue.moc"
