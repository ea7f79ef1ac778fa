/*
 * Checks depreciation and present-value functions against known figures, against inputs whose
 * intermediate steps leave the range of a double, and against arguments that must be refused. Each
 * row stores its computation as a Call, which runs only inside the test slot, so an error it
 * raises lands in that slot's try block. One slot compares numbers, one expects error 5, and the
 * last compares the detail text under a chosen locale.
 */
#include "runtime/lib/error.h"
#include "runtime/lib/finance.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <functional>

using Call = std::function<double()>;
// Test table columns are stored by metatype, so addColumn and QFETCH need Call to be known as one.
Q_DECLARE_METATYPE(Call)

class FinanceTest : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void domainErrors_data();
    void domainErrors();
    void reportsUseDesktopDecimal_data();
    void reportsUseDesktopDecimal();
};

void FinanceTest::results_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<double>("expected");

    QTest::newRow("SLN(10000, 1000, 5)") << Call([] { return rt::sln(10000, 1000, 5); }) << 1800.0;
    QTest::newRow("SLN with salvage equal to cost") << Call([] { return rt::sln(500, 500, 4); }) << 0.0;
    // The digits of a five-period life sum to 15, so period 1 takes 5/15 of 9000 and period 5
    // takes 1/15.
    QTest::newRow("SYD first period") << Call([] { return rt::syd(10000, 1000, 5, 1); }) << 3000.0;
    QTest::newRow("SYD last period") << Call([] { return rt::syd(10000, 1000, 5, 5); }) << 600.0;
    // The rate is 2/5, so book values run 10000, 6000, 3600, 2160, 1296. Period 4 takes 864;
    // period 5 would take 518.4 but stops at the salvage value, leaving 296.
    QTest::newRow("DDB first period") << Call([] { return rt::ddb(10000, 1000, 5, 1); }) << 4000.0;
    QTest::newRow("DDB fourth period") << Call([] { return rt::ddb(10000, 1000, 5, 4); }) << 864.0;
    QTest::newRow("DDB last period") << Call([] { return rt::ddb(10000, 1000, 5, 5); }) << 296.0;
    QTest::newRow("DDB factor 3") << Call([] { return rt::ddb(10000, 1000, 5, 1, 3); }) << 6000.0;
    // At rate 2/2 the first period already writes off everything down to salvage, so nothing is
    // left for the second.
    QTest::newRow("DDB rate of 1 or more, later period") << Call([] { return rt::ddb(10000, 1000, 2, 2, 2); }) << 0.0;
    QTest::newRow("DDB never below 0") << Call([] { return rt::ddb(1000, 2000, 5, 1); }) << 0.0;
    QTest::newRow("PV(0.01, 12, -100)") << Call([] { return rt::pv(0.01, 12, -100); }) << 1125.5077473484;
    QTest::newRow("PV(0, 12, -100)") << Call([] { return rt::pv(0, 12, -100); }) << 1200.0;
    QTest::newRow("PV at the marginal rate") << Call([] { return rt::pv(0.0292285407, 12, -100); }) << 1000.0;
    // The sum 1 + 1e-13 keeps only about three digits of the rate, so subtracting its power from 1
    // directly would miss the tolerance.
    QTest::newRow("PV at a rate next to 0 loses nothing to cancellation")
        << Call([] { return rt::pv(1e-13, 12, -100); }) << 1199.99999999922;
    // Where (1 + rate)^nper overflows, the present value tends to pmt / rate.
    QTest::newRow("PV of 32767 payments at 3 %") << Call([] { return rt::pv(0.03, 32767, -100); }) << 100 / 0.03;
    QTest::newRow("PV of 360 payments at 700 %") << Call([] { return rt::pv(7, 360, -100); }) << 100 / 7.0;
    QTest::newRow("PV of a million periods at 10 %") << Call([] { return rt::pv(0.1, 1e6, -100); }) << 1000.0;
    QTest::newRow("PV at a rate of 1e10") << Call([] { return rt::pv(1e10, 1000, -100); }) << 1e-8;
    // The base is -2, and (-2)^-1000 is practically 0, which leaves 100 / -3.
    QTest::newRow("PV below -100 %, even periods") << Call([] { return rt::pv(-3, 1000, -100); }) << -100 / 3.0;
    QTest::newRow("PV at a subnormal rate") << Call([] { return rt::pv(1e-310, 12, -100); }) << 1200.0;
    // The difference 2e308 exceeds a double, but a tenth of it fits, so the row expects a number
    // and not an error.
    QTest::newRow("SLN whose difference overflows") << Call([] { return rt::sln(1e308, -1e308, 10); }) << 2e307;
    QTest::newRow("SYD whose numerator overflows") << Call([] { return rt::syd(1e308, 0, 2, 1); }) << 1e308 * (2.0 / 3);
    // The product life * (life + 1) would overflow, while the share 2 / (life + 1) is about 2e-300
    // and gives 2.
    QTest::newRow("SYD of a huge life") << Call([] { return rt::syd(1e300, 0, 1e300, 1); }) << 2.0;
    // With a rate of 2e-20, 1 - rate rounds to 1, so depreciation taken as a difference of book
    // values would come out as 0.
    QTest::newRow("DDB at a rate too small for 1 - rate") << Call([] { return rt::ddb(1e6, 0, 1e20, 1); }) << 2e-14;
    // 1e-314 / 1e10 underflows to 0, so the expected value multiplies by the cost first: 1e-14,
    // then 1e-24.
    QTest::newRow("DDB whose rate underflows") << Call([] { return rt::ddb(1e300, 0, 1e10, 1, 1e-314); }) << 1e300 * 1e-314 / 1e10;
    // The base is -1 and its even power is 1, so the payments cancel exactly.
    QTest::newRow("PV at -200 % over an even number of periods") << Call([] { return rt::pv(-2, 1e20, -100); }) << 0.0;
    QTest::newRow("PV payments in advance") << Call([] { return rt::pv(0.01, 12, -100, 0, 1); }) << 1136.7628248219;
    QTest::newRow("SYD of a life of one period") << Call([] { return rt::syd(1000, 100, 1, 1); }) << 900.0;
    QTest::newRow("DDB rate of 1 or more, first period") << Call([] { return rt::ddb(10000, 1000, 2, 1, 2); }) << 9000.0;
    QTest::newRow("DDB rate of 1 or more, no salvage") << Call([] { return rt::ddb(10000, 0, 1, 1); }) << 10000.0;
    // Where (1 + rate)^-nper overflows and fv nearly cancels pmt / rate: a future value one unit
    // of its own scale above that, and a subnormal payment (exact values of the formula).
    QTest::newRow("PV of a growth that overflows, fv one unit of its scale above the payments")
        << Call([] { return rt::pv(-0.5, 1030, std::ldexp(1.0, -101), std::ldexp(1.0, -100)); }) << -std::ldexp(1.0, 931);
    QTest::newRow("PV of a growth that overflows, a subnormal payment")
        << Call([] { return rt::pv(-0.3, 2062, 1e-320); }) << -0.8525412490762471;
}

void FinanceTest::results()
{
    QFETCH(Call, call);
    QFETCH(double, expected);
    double actual = 0;
    try {
        actual = call();
    } catch (const rt::RuntimeError& error) {
        QFAIL(qPrintable(error.message()));
    }
    // The tolerance is relative, so an expected 0 must be met exactly. NaN fails too, because its
    // comparison is false.
    QVERIFY2(std::abs(actual - expected) <= 1e-9 * std::abs(expected),
             qPrintable(QString::number(actual, 'g', 17)));
}

void FinanceTest::domainErrors_data()
{
    QTest::addColumn<Call>("call");

    QTest::newRow("SLN life 0") << Call([] { return rt::sln(100, 10, 0); });
    QTest::newRow("SYD life 0") << Call([] { return rt::syd(100, 10, 0, 1); });
    QTest::newRow("SYD period 0") << Call([] { return rt::syd(100, 10, 5, 0); });
    QTest::newRow("SYD period beyond life") << Call([] { return rt::syd(100, 10, 5, 6); });
    QTest::newRow("DDB negative cost") << Call([] { return rt::ddb(-1, 0, 5, 1); });
    QTest::newRow("DDB negative salvage") << Call([] { return rt::ddb(100, -1, 5, 1); });
    QTest::newRow("DDB negative life") << Call([] { return rt::ddb(100, 10, -5, 1); });
    QTest::newRow("DDB period 0") << Call([] { return rt::ddb(100, 10, 5, 0); });
    QTest::newRow("DDB factor 0") << Call([] { return rt::ddb(100, 10, 5, 1, 0); });
    // NaN makes every ordered comparison false, so a test such as cost < 0 alone would let it
    // through.
    QTest::newRow("DDB NaN cost") << Call([] { return rt::ddb(std::nan(""), 10, 5, 1); });
    QTest::newRow("PV rate -1") << Call([] { return rt::pv(-1, 12, -100); });
    // The base -1 raised to a fractional power has no real value, unlike the even powers among the
    // results.
    QTest::newRow("PV rate below -1, fractional periods") << Call([] { return rt::pv(-2, 1.5, -100); });
    QTest::newRow("PV overflow") << Call([] { return rt::pv(-0.5, 2000, -100); });
    // An infinite period is not greater than an infinite life, so comparing the two does not catch
    // this case.
    QTest::newRow("DDB of an infinite life and period") << Call([] { return rt::ddb(1e-307, 0, HUGE_VAL, HUGE_VAL, 1e-305); });
    QTest::newRow("PV infinite periods") << Call([] { return rt::pv(0.1, HUGE_VAL, -100); });
    // Here the true result, 4e308, is itself out of range, so an error is due.
    QTest::newRow("SLN whose result overflows") << Call([] { return rt::sln(1e308, -1e308, 0.5); });
}

void FinanceTest::domainErrors()
{
    QFETCH(Call, call);
    try {
        call();
        // Reached only when call() returned normally, so a silently accepted argument fails the
        // test.
        QFAIL("no error raised");
    } catch (const rt::RuntimeError& error) {
        QCOMPARE(error.number(), 5);
        QVERIFY(error.message().startsWith(
            QStringLiteral("Ошибка выполнения 5: Недопустимый вызов процедуры или аргумент.\nФункция ")));
    }
}

// The wording stays Russian in each locale; only the decimal separator changes, as in -1,5 against
// -0.25.
void FinanceTest::reportsUseDesktopDecimal_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("detail");

    QTest::newRow("ru, PV rate") << "ru_RU" << Call([] { return rt::pv(-1.5, 2.5, -100); })
                                 << "Функция PV: (1 + ставка -1,5) в степени 2,5 не является конечным числом";
    QTest::newRow("ru, SYD period") << "ru_RU" << Call([] { return rt::syd(100, 10, 2.5, 3.5); })
                                    << "Функция SYD: период 3,5 должен лежать от 1 до срока службы 2,5";
    QTest::newRow("en, DDB factor") << "en_US" << Call([] { return rt::ddb(100, 10, 5, 1, -0.25); })
                                    << "Функция DDB: кратность -0.25 должна быть больше 0";
}

void FinanceTest::reportsUseDesktopDecimal()
{
    QFETCH(QString, locale);
    QFETCH(Call, call);
    QFETCH(QString, detail);
    // The default locale is process-wide and outlives the row, so each row sets its own before the
    // call.
    QLocale::setDefault(QLocale(locale));
    try {
        call();
        QFAIL("no error raised");
    } catch (const rt::RuntimeError& error) {
        QCOMPARE(error.detail(), detail);
    }
}

QTEST_APPLESS_MAIN(FinanceTest)
#include "tst_finance.moc"
