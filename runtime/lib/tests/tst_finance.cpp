#include "runtime/lib/error.h"
#include "runtime/lib/finance.h"

#include <QTest>

#include <cmath>
#include <functional>

using Call = std::function<double()>;
Q_DECLARE_METATYPE(Call)

class FinanceTest : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void domainErrors_data();
    void domainErrors();
};

void FinanceTest::results_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<double>("expected");

    QTest::newRow("SLN(10000, 1000, 5)") << Call([] { return rt::sln(10000, 1000, 5); }) << 1800.0;
    QTest::newRow("SLN with salvage equal to cost") << Call([] { return rt::sln(500, 500, 4); }) << 0.0;
    QTest::newRow("SYD first period") << Call([] { return rt::syd(10000, 1000, 5, 1); }) << 3000.0;
    QTest::newRow("SYD last period") << Call([] { return rt::syd(10000, 1000, 5, 5); }) << 600.0;
    QTest::newRow("DDB first period") << Call([] { return rt::ddb(10000, 1000, 5, 1); }) << 4000.0;
    QTest::newRow("DDB fourth period") << Call([] { return rt::ddb(10000, 1000, 5, 4); }) << 864.0;
    QTest::newRow("DDB last period") << Call([] { return rt::ddb(10000, 1000, 5, 5); }) << 296.0;
    QTest::newRow("DDB factor 3") << Call([] { return rt::ddb(10000, 1000, 5, 1, 3); }) << 6000.0;
    QTest::newRow("DDB rate of 1 or more, later period") << Call([] { return rt::ddb(10000, 1000, 2, 2, 2); }) << 0.0;
    QTest::newRow("DDB never below 0") << Call([] { return rt::ddb(1000, 2000, 5, 1); }) << 0.0;
    QTest::newRow("PV(0.01, 12, -100)") << Call([] { return rt::pv(0.01, 12, -100); }) << 1125.5077473484;
    QTest::newRow("PV(0, 12, -100)") << Call([] { return rt::pv(0, 12, -100); }) << 1200.0;
    QTest::newRow("PV at the marginal rate") << Call([] { return rt::pv(0.0292285407, 12, -100); }) << 1000.0;
    QTest::newRow("PV at a rate next to 0 loses nothing to cancellation")
        << Call([] { return rt::pv(1e-13, 12, -100); }) << 1199.99999999922;
    QTest::newRow("PV payments in advance") << Call([] { return rt::pv(0.01, 12, -100, 0, 1); }) << 1136.7628248219;
}

void FinanceTest::results()
{
    QFETCH(Call, call);
    QFETCH(double, expected);
    const double actual = call();
    QVERIFY2(std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected)),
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
    QTest::newRow("DDB NaN cost") << Call([] { return rt::ddb(std::nan(""), 10, 5, 1); });
    QTest::newRow("PV rate -1") << Call([] { return rt::pv(-1, 12, -100); });
    QTest::newRow("PV rate below -1, fractional periods") << Call([] { return rt::pv(-2, 1.5, -100); });
    QTest::newRow("PV overflow") << Call([] { return rt::pv(1e10, 1000, -100); });
}

void FinanceTest::domainErrors()
{
    QFETCH(Call, call);
    try {
        call();
        QFAIL("no error raised");
    } catch (const rt::RuntimeError& error) {
        QCOMPARE(error.number(), 5);
        QVERIFY(error.message().startsWith(
            QStringLiteral("Ошибка выполнения 5: Недопустимый вызов процедуры или аргумент.\nФункция ")));
    }
}

QTEST_APPLESS_MAIN(FinanceTest)
#include "tst_finance.moc"
