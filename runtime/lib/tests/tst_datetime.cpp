/*
 * Checks reading the current moment, splitting a date value into hour, minute and second, and
 * counting the days between two date values. The library's clock is shared state: a test replaces
 * it with a fixed moment, which now() and timeOfDay() then report, and cleanup puts the system
 * clock back. Date values count days from 30 December 1899 with the time as a fraction, so the
 * tables can give their input as plain numbers.
 */
#include "raised.h"
#include "runtime/lib/clock.h"
#include "runtime/lib/datetime.h"

#include <QTest>

class DateTimeTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after a failed test too, since a failing QCOMPARE only returns from its function.
    // Without this a fixed clock would carry over into the next test.
    void cleanup() { rt::setClock({}); }

    void nowReadsTheClock();
    void timeOfDayHasNoDate();
    void systemClockRestored();
    void parts_data();
    void parts();
    void partsOutOfRange();
    void dayDifference_data();
    void dayDifference();
    void otherIntervalsRefused_data();
    void otherIntervalsRefused();
};

namespace {

const QDateTime sampleMoment(QDate(2024, 12, 21), QTime(15, 30, 45));

rt::DateValue at(int year, int month, int day, QTime time = QTime(0, 0))
{
    return rt::DateValue::fromDateTime(QDateTime(QDate(year, month, day), time));
}

} // namespace

void DateTimeTest::nowReadsTheClock()
{
    // The lambda needs no capture because sampleMoment lives at namespace scope, so the clock
    // stays valid after this function ends.
    rt::setClock([] { return sampleMoment; });
    QCOMPARE(rt::now().toDateTime(), sampleMoment);
    QCOMPARE(rt::now().serial, 45647 + (15 * 3600 + 30 * 60 + 45) / 86400.0);
}

void DateTimeTest::timeOfDayHasNoDate()
{
    rt::setClock([] { return sampleMoment; });
    const rt::DateValue time = rt::timeOfDay();
    // The whole part of the moment is gone: about 45647.6464 becomes 0.6464, and day 0 counts as
    // having no date.
    QVERIFY(!time.hasDate());
    QCOMPARE(time.time(), QTime(15, 30, 45));
    QCOMPARE(time.serial, (15 * 3600 + 30 * 60 + 45) / 86400.0);
}

void DateTimeTest::systemClockRestored()
{
    rt::setClock([] { return sampleMoment; });
    rt::setClock({});
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime read = rt::currentMoment();
    // Time passes between the three readings, so the middle one is checked against the other two
    // with a second to spare on each side.
    QVERIFY(read >= before.addSecs(-1) && read <= QDateTime::currentDateTime().addSecs(1));
}

void DateTimeTest::parts_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");

    QTest::newRow("15:30:45") << at(2024, 12, 21, QTime(15, 30, 45)).serial << 15 << 30 << 45;
    QTest::newRow("midnight") << 45647.0 << 0 << 0 << 0;
    QTest::newRow("23:59:59") << at(2024, 12, 21, QTime(23, 59, 59)).serial << 23 << 59 << 59;
    // The value is less than a microsecond short of midnight and counts as midnight; cutting off
    // the fraction of a second would give 23:59:59.
    QTest::newRow("a hair before midnight is no second 60") << 0.99999999999 << 0 << 0 << 0;
    // The double nearest to a third is slightly below it, yet the result must not be 07:59:59.
    QTest::newRow("a third of a day") << 1.0 / 3 << 8 << 0 << 0;
    QTest::newRow("time alone, 07:00") << 7.0 / 24 << 7 << 0 << 0;
    QTest::newRow("before the epoch, 06:00") << -1.25 << 6 << 0 << 0;
    // Half a second is dropped, not rounded up to 12:01:00: only a tiny shortfall is made good.
    QTest::newRow("half a second past 12:00:59") << 0.5 + 59.5 / 86400 << 12 << 0 << 59;
}

void DateTimeTest::parts()
{
    QFETCH(double, serial);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    const rt::DateValue value(serial);
    QCOMPARE(rt::hour(value), hour);
    QCOMPARE(rt::minute(value), minute);
    QCOMPARE(rt::second(value), second);
}

void DateTimeTest::partsOutOfRange()
{
    const auto error = raised([] { rt::second(rt::DateValue(3e6)); });
    QVERIFY(error);
    QCOMPARE(error->number(), 6);
}

void DateTimeTest::dayDifference_data()
{
    QTest::addColumn<rt::DateValue>("first");
    QTest::addColumn<rt::DateValue>("second");
    QTest::addColumn<qint64>("days");

    QTest::newRow("same day") << at(2024, 12, 21) << at(2024, 12, 21) << qint64(0);
    QTest::newRow("same day, later time") << at(2024, 12, 21) << at(2024, 12, 21, QTime(23, 59)) << qint64(0);
    // The count is of midnights passed, not of 24-hour spans: two minutes give 1 here, and 23
    // hours 58 minutes in the next row give 0.
    QTest::newRow("across midnight, two minutes apart")
        << at(2024, 12, 21, QTime(23, 59)) << at(2024, 12, 22, QTime(0, 1)) << qint64(1);
    QTest::newRow("almost a day, no midnight")
        << at(2024, 12, 21, QTime(0, 1)) << at(2024, 12, 21, QTime(23, 59)) << qint64(0);
    QTest::newRow("tomorrow") << at(2024, 12, 21) << at(2024, 12, 22) << qint64(1);
    QTest::newRow("second is earlier") << at(2024, 12, 22) << at(2024, 12, 21) << qint64(-1);
    QTest::newRow("across midnight backwards")
        << at(2024, 12, 22, QTime(0, 1)) << at(2024, 12, 21, QTime(23, 59)) << qint64(-1);
    // The days are 45647 - 22053 = 23594; the time of the second value adds nothing.
    QTest::newRow("reference date to 21 December 2024")
        << rt::DateValue(22053) << at(2024, 12, 21, QTime(15, 30, 45)) << qint64(23594);
    // -1.25 lies on day -1, one day before day 0. Rounding it down would put it on day -2 and give
    // 2.
    QTest::newRow("across the epoch") << rt::DateValue(-1.25) << rt::DateValue(0.5) << qint64(1);
    QTest::newRow("leap day counted") << at(2024, 2, 28) << at(2024, 3, 1) << qint64(2);
    QTest::newRow("whole range") << rt::DateValue(rt::DateValue::minimumSerial)
                                 << rt::DateValue(rt::DateValue::maximumSerial) << qint64(3615899);
}

void DateTimeTest::dayDifference()
{
    QFETCH(rt::DateValue, first);
    QFETCH(rt::DateValue, second);
    QFETCH(qint64, days);
    QCOMPARE(rt::dateDiff(u"d", first, second), days);
    QCOMPARE(rt::dateDiff(u"D", first, second), days);
}

void DateTimeTest::otherIntervalsRefused_data()
{
    QTest::addColumn<QString>("interval");

    QTest::newRow("months") << "m";
    QTest::newRow("years") << "yyyy";
    QTest::newRow("weeks") << "ww";
    QTest::newRow("empty") << "";
    // The letter may be large or small, as dayDifference() shows, but blanks around it are not
    // trimmed.
    QTest::newRow("d with a blank") << "d ";
}

void DateTimeTest::otherIntervalsRefused()
{
    QFETCH(QString, interval);
    const auto error = raised([&] { rt::dateDiff(interval, rt::DateValue(0), rt::DateValue(1)); });
    QVERIFY(error);
    QCOMPARE(error->number(), 5);
    QCOMPARE(error->detail(), QStringLiteral("Интервал «%1» не поддерживается").arg(interval));
}

QTEST_APPLESS_MAIN(DateTimeTest)
#include "tst_datetime.moc"
