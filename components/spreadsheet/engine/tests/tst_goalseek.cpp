#include "components/spreadsheet/automation/tests/testsupport.h"

#include "components/spreadsheet/engine/cellentry.h"
#include "components/spreadsheet/engine/goalseek.h"
#include "components/spreadsheet/engine/sheet.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/finance.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using testsupport::failure;

namespace {

constexpr double anyRate = std::numeric_limits<double>::quiet_NaN();

// The marginal-rate program's calls, step by step: B1 to B4, the goal seek, B1 read
// back. Returns what GoalSeek returned.
bool seekMarginalRate(rt::Object worksheet, int16_t payments, double payment, double loan, double rate)
{
    worksheet.get("Range", "B1").set("Value", rate);
    worksheet.get("Range", "B2").set("Value", payments);
    worksheet.get("Range", "B3").set("Value", payment);
    worksheet.get("Range", "B4").set("FormulaLocal", u"=ПЗ(B1;B2;-B3)"_s);
    rt::Object changingCell = worksheet.get("Range", "B1");
    return worksheet.get("Range", "B4")
        .call("GoalSeek", {{"Goal", loan}, {"ChangingCell", changingCell}})
        .value()
        .toBool();
}

} // namespace

class TestGoalSeek : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();

    void programsCallsAsWritten();
    void marginalRate_data();
    void marginalRate();
    void unreachableGoalRestoresTheCell_data();
    void unreachableGoalRestoresTheCell();
    void formulaThatIgnoresTheChangingCell();
    void emptyChangingCellStartsAtZero();
    void namedArgumentsInEitherOrder();
    void refused_data();
    void refused();
    void evaluationsStayWithinTheLimit_data();
    void evaluationsStayWithinTheLimit();
};

void TestGoalSeek::initTestCase_data()
{
    testsupport::addDesktops();
}

void TestGoalSeek::initTestCase()
{
    spreadsheet::registerServer();
}

void TestGoalSeek::init()
{
    QFETCH_GLOBAL(QString, desktop);
    QLocale::setDefault(QLocale(desktop));
}

void TestGoalSeek::programsCallsAsWritten()
{
    const int16_t payments = 12;
    const double loan = 1000;
    const double payment = 100;
    double rate = 0.01;
    {
        rt::Object sheet = rt::createObject(u"Spreadsheet.Sheet"_s);
        sheet = sheet.get("Application");
        sheet = sheet.get("ActiveWorkbook");
        sheet = sheet.get("ActiveSheet");
        rt::Object worksheet = sheet;
        worksheet.get("Range", "B1").set("Value", rate);
        worksheet.get("Range", "B2").set("Value", payments);
        worksheet.get("Range", "B3").set("Value", payment);
        worksheet.get("Range", "B4").set("FormulaLocal", u"=ПЗ(B1;B2;-B3)"_s);
        rt::Object changingCell = worksheet.get("Range", "B1");
        worksheet.get("Range", "B4").call("GoalSeek", {{"Goal", loan}, {"ChangingCell", changingCell}});
        rate = rt::toDouble(worksheet.get("Range", "B1").get("Value"));
        QCOMPARE(spreadsheet::liveWorkbooks(), 1);
    }
    QCOMPARE(spreadsheet::liveWorkbooks(), 0);
    QVERIFY(std::abs(rate - 0.0292285407691337) <= 1e-9);
}

void TestGoalSeek::marginalRate_data()
{
    QTest::addColumn<int>("payments");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("startRate");
    QTest::addColumn<double>("expectedRate");

    QTest::newRow("12 x 100 against 1000 from 1 %") << 12 << 100.0 << 1000.0 << 0.01 << 0.0292285407691337;
    QTest::newRow("12 x 100 against 1000 from 0 %") << 12 << 100.0 << 1000.0 << 0.0 << 0.0292285407691337;
    QTest::newRow("12 x 100 against 1000 from 8 %") << 12 << 100.0 << 1000.0 << 0.08 << 0.0292285407691337;
    QTest::newRow("12 x 100 against 1000 from 50 %") << 12 << 100.0 << 1000.0 << 0.5 << 0.0292285407691337;
    QTest::newRow("12 x 100 against 1000 from 500 %") << 12 << 100.0 << 1000.0 << 5.0 << 0.0292285407691337;
    QTest::newRow("total equal to the loan from 1 %") << 12 << 100.0 << 1200.0 << 0.01 << 0.0;
    QTest::newRow("total equal to the loan from 0 %") << 12 << 100.0 << 1200.0 << 0.0 << 0.0;
    QTest::newRow("total a cent above the loan") << 12 << 100.0 << 1199.99 << 0.01 << anyRate;
    QTest::newRow("24 x 500 against 10000 from 1 %") << 24 << 500.0 << 10000.0 << 0.01 << 0.0151308439023099;
    QTest::newRow("60 x 250 against 12000 from 1 %") << 60 << 250.0 << 12000.0 << 0.01 << 0.0076286028099539;
    QTest::newRow("360 x 1000 against 150000 from 1 %")
        << 360 << 1000.0 << 150000.0 << 0.01 << 0.0058502533767597;
    QTest::newRow("360 x 1000 against 150000 from 7 %")
        << 360 << 1000.0 << 150000.0 << 0.07 << 0.0058502533767597;
    QTest::newRow("36 x 300 against 9000 from 2 %") << 36 << 300.0 << 9000.0 << 0.02 << 0.0102074490027193;
    QTest::newRow("one payment of 100 against 50") << 1 << 100.0 << 50.0 << 0.01 << 1.0;
    // No rate of 0 or more repays more than the total; the root lies below 0.
    QTest::newRow("loan above the total of the payments") << 12 << 100.0 << 1300.0 << 0.01 << anyRate;
}

void TestGoalSeek::marginalRate()
{
    QFETCH(int, payments);
    QFETCH(double, payment);
    QFETCH(double, loan);
    QFETCH(double, startRate);
    QFETCH(double, expectedRate);

    rt::Object worksheet = testsupport::newWorksheet();
    QVERIFY(seekMarginalRate(worksheet, int16_t(payments), payment, loan, startRate));
    const double rate = worksheet.get("Range", "B1").get("Value").value().toDouble();
    const double presentValue = worksheet.get("Range", "B4").get("Value").value().toDouble();
    QVERIFY2(std::abs(presentValue - loan) <= 1e-10 * std::max(1.0, loan),
             qPrintable(u"B4 = %1"_s.arg(presentValue, 0, 'g', 17)));
    if (!std::isnan(expectedRate))
        QVERIFY2(std::abs(rate - expectedRate) <= 1e-9, qPrintable(u"B1 = %1"_s.arg(rate, 0, 'g', 17)));
}

void TestGoalSeek::unreachableGoalRestoresTheCell_data()
{
    QTest::addColumn<double>("goal");
    QTest::addColumn<double>("startRate");

    QTest::newRow("loan of 0") << 0.0 << 0.01;
    QTest::newRow("negative loan") << -100.0 << 0.01;
    QTest::newRow("negative loan from 0 %") << -1000.0 << 0.0;
    QTest::newRow("largest double as the loan") << std::numeric_limits<double>::max() << 0.07;
}

void TestGoalSeek::unreachableGoalRestoresTheCell()
{
    QFETCH(double, goal);
    QFETCH(double, startRate);

    rt::Object worksheet = testsupport::newWorksheet();
    QVERIFY(!seekMarginalRate(worksheet, 12, 100.0, goal, startRate));
    QCOMPARE(worksheet.get("Range", "B1").get("Value").value(), QVariant(startRate));
    QVERIFY(qFuzzyCompare(worksheet.get("Range", "B4").get("Value").value().toDouble(),
                          rt::pv(startRate, 12, -100)));
}

void TestGoalSeek::formulaThatIgnoresTheChangingCell()
{
    rt::Object worksheet = testsupport::newWorksheet();
    worksheet.get("Range", "B1").set("Value", 0.05);
    worksheet.get("Range", "B4").set("Formula", u"=12*100"_s);
    rt::Object changingCell = worksheet.get("Range", "B1");
    rt::Object target = worksheet.get("Range", "B4");

    QCOMPARE(target.call("GoalSeek", {{"Goal", 1000.0}, {"ChangingCell", changingCell}}).value(), QVariant(false));
    QCOMPARE(changingCell.get("Value").value(), QVariant(0.05));
    QCOMPARE(target.call("GoalSeek", {{"Goal", 1200.0}, {"ChangingCell", changingCell}}).value(), QVariant(true));
    QCOMPARE(changingCell.get("Value").value(), QVariant(0.05));
}

void TestGoalSeek::emptyChangingCellStartsAtZero()
{
    rt::Object worksheet = testsupport::newWorksheet();
    worksheet.get("Range", "A1").set("Formula", u"=C1*C1-2"_s);
    rt::Object changingCell = worksheet.get("Range", "C1");
    QCOMPARE(worksheet.get("Range", "A1").call("GoalSeek", {{"Goal", 0.0}, {"ChangingCell", changingCell}}).value(),
             QVariant(true));
    QVERIFY(std::abs(std::abs(changingCell.get("Value").value().toDouble()) - std::sqrt(2.0)) < 1e-10);

    rt::Object empty = worksheet.get("Range", "C2");
    worksheet.get("Range", "A2").set("Formula", u"=C2*C2+1"_s);
    QCOMPARE(worksheet.get("Range", "A2").call("GoalSeek", {{"Goal", 0.0}, {"ChangingCell", empty}}).value(),
             QVariant(false));
    QVERIFY(!empty.get("Value").value().isValid());
}

void TestGoalSeek::namedArgumentsInEitherOrder()
{
    rt::Object worksheet = testsupport::newWorksheet();
    seekMarginalRate(worksheet, 12, 100.0, 1200.0, 0.01);
    rt::Object changingCell = worksheet.get("Range", "B1");
    QCOMPARE(worksheet.get("Range", "B4")
                 .call("GoalSeek", {{"changingcell", changingCell}, {"goal", 1000.0}})
                 .value(),
             QVariant(true));
    QVERIFY(std::abs(changingCell.get("Value").value().toDouble() - 0.0292285407691337) <= 1e-9);
}

void TestGoalSeek::refused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("changing");
    QTest::addColumn<QString>("changingWorkbook");
    QTest::addColumn<QVariant>("goal");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");

    const QString same = u"same"_s;
    QTest::newRow("target holds a constant")
        << u"B2"_s << u"B1"_s << same << QVariant(1000.0) << 1004
        << u"Подбор параметра: ячейка B2 должна содержать формулу"_s;
    QTest::newRow("target is empty")
        << u"C9"_s << u"B1"_s << same << QVariant(1000.0) << 1004
        << u"Подбор параметра: ячейка C9 должна содержать формулу"_s;
    QTest::newRow("changing cell holds a formula")
        << u"B4"_s << u"B5"_s << same << QVariant(1000.0) << 1004
        << u"Подбор параметра: изменяемая ячейка B5 должна содержать значение, а не формулу"_s;
    QTest::newRow("changing cell holds a text")
        << u"B4"_s << u"A1"_s << same << QVariant(1000.0) << 1004
        << u"Подбор параметра: изменяемая ячейка A1 должна содержать число"_s;
    QTest::newRow("changing cell in another workbook")
        << u"B4"_s << u"B1"_s << u"other"_s << QVariant(1000.0) << 1004
        << u"Подбор параметра: изменяемая ячейка должна быть на том же листе"_s;
    QTest::newRow("changing cell is a worksheet")
        << u"B4"_s << QString() << same << QVariant(1000.0) << 1004
        << u"Подбор параметра: ChangingCell должен быть ячейкой листа"_s;
    QTest::newRow("goal that is not a finite number")
        << u"B4"_s << u"B1"_s << same << QVariant(std::numeric_limits<double>::infinity()) << 1004
        << u"Подбор параметра: значение цели должно быть конечным числом"_s;
    QTest::newRow("goal that is no number")
        << u"B4"_s << u"B1"_s << same << QVariant(u"тысяча"_s) << 13
        << u"Несоответствие типа"_s;
}

void TestGoalSeek::refused()
{
    QFETCH(QString, target);
    QFETCH(QString, changing);
    QFETCH(QString, changingWorkbook);
    QFETCH(QVariant, goal);
    QFETCH(int, number);
    QFETCH(QString, description);

    rt::Object worksheet = testsupport::newWorksheet();
    seekMarginalRate(worksheet, 12, 100.0, 1200.0, 0.01);
    worksheet.get("Range", "B5").set("Formula", u"=B1*2"_s);
    worksheet.get("Range", "A1").set("Value", u"ставка"_s);
    const QVariant before = worksheet.get("Range", "B1").get("Value").value();

    rt::Object other = testsupport::newWorksheet();
    rt::Object changingCell = changing.isEmpty() ? worksheet
                              : changingWorkbook == u"same"_s ? worksheet.get("Range", changing)
                                                         : other.get("Range", changing);
    const rt::RuntimeError error = failure([&] {
        worksheet.get("Range", target).call("GoalSeek", {{"Goal", goal}, {"ChangingCell", changingCell}});
    });
    QCOMPARE(error.number(), number);
    QCOMPARE(error.description(), description);
    QCOMPARE(worksheet.get("Range", "B1").get("Value").value(), before);
}

void TestGoalSeek::evaluationsStayWithinTheLimit_data()
{
    QTest::addColumn<double>("goal");
    QTest::addColumn<double>("startRate");
    QTest::addColumn<bool>("found");

    QTest::newRow("reachable loan") << 1000.0 << 0.01 << true;
    QTest::newRow("loan of 0") << 0.0 << 0.01 << false;
    QTest::newRow("negative loan") << -100.0 << 0.01 << false;
    QTest::newRow("start at -100 %") << 1000.0 << -1.0 << false;
}

void TestGoalSeek::evaluationsStayWithinTheLimit()
{
    QFETCH(double, goal);
    QFETCH(double, startRate);
    QFETCH(bool, found);

    spreadsheet::Sheet sheet;
    sheet.setConstant({2, 1}, startRate);
    sheet.setConstant({2, 2}, 12.0);
    sheet.setConstant({2, 3}, 100.0);
    spreadsheet::enter(sheet, {2, 4}, u"=PV(B1,B2,-B3)"_s, spreadsheet::FormulaSyntax::english());
    const spreadsheet::RootSearch search = spreadsheet::goalSeek(sheet, {2, 4}, {2, 1}, goal);
    QCOMPARE(search.found, found);
    QVERIFY(search.evaluations <= spreadsheet::goalSeekEvaluations);
    QCOMPARE(sheet.valueAt({2, 1}), spreadsheet::CellValue(found ? search.x : startRate));
}

QTEST_GUILESS_MAIN(TestGoalSeek)
#include "tst_goalseek.moc"
