/*
 * Tests the goal seek at three levels: through the automation objects, as the marginal-rate
 * program calls it, on a Sheet directly, and findRoot alone on plain functions. Loan results are
 * checked against a present value and a bisection in long double that share nothing with the code
 * under test. init() sets only the locale, so each test builds its own worksheet or sheet. A seek
 * that succeeds leaves its solution in the changing cell, and one that fails must put back what
 * was there. The last tests pin or limit the number of evaluations, so a change to the search's
 * steps shows up there.
 */
#include "components/spreadsheet/automation/tests/testsupport.h"

#include "components/spreadsheet/engine/cellentry.h"
#include "components/spreadsheet/engine/goalseek.h"
#include "components/spreadsheet/engine/rootfinder.h"
#include "components/spreadsheet/engine/sheet.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/finance.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>

using namespace Qt::StringLiterals;
using testsupport::failure;

namespace {

// Marks a row whose rate is not compared. It has to be tested with isnan, as NaN equals nothing,
// itself included.
constexpr double anyRate = std::numeric_limits<double>::quiet_NaN();

// The marginal-rate program's calls, step by step: B1 to B4, the goal seek, B1 read
// back. Returns what GoalSeek returned.
bool seekMarginalRate(rt::Object worksheet, int16_t payments, double payment, double loan, double rate)
{
    // The inputs go in before the formula that reads them. A sweep can reuse one worksheet,
    // because each call writes B1 to B4 again.
    worksheet.get("Range", "B1").set("Value", rate);
    worksheet.get("Range", "B2").set("Value", payments);
    worksheet.get("Range", "B3").set("Value", payment);
    // FormulaLocal takes this spelling on Russian and English desktops alike. The minus before B3
    // makes the present value positive, to be compared with the loan.
    worksheet.get("Range", "B4").set("FormulaLocal", u"=ПЗ(B1;B2;-B3)"_s);
    rt::Object changingCell = worksheet.get("Range", "B1");
    return worksheet.get("Range", "B4")
        .call("GoalSeek", {{"Goal", loan}, {"ChangingCell", changingCell}})
        .value()
        .toBool();
}

// The present value p * (1 - (1 + r)^-n) / r in extended precision, apart from the
// code under test.
long double presentValue(long double rate, int payments, long double payment)
{
    // The limit of the formula at 0, where it would divide 0 by 0.
    if (rate == 0)
        return payments * payment;
    // expm1 and log1p keep the digits that 1 - (1 + r)^-n loses for a small r, where the power is
    // close to 1. The rate must lie above -1 for the logarithm.
    return payment * -std::expm1(-payments * std::log1p(rate)) / rate;
}

// The marginal rate r >= 0 with presentValue(r) = loan, by bisection in extended
// precision: the present value falls as the rate rises, and at r = payment / loan it
// is already below the loan.
long double oracleRate(int payments, double payment, double loan)
{
    // A present value is below payment / rate, so at payment / loan it is already under the loan;
    // adding 1 keeps the upper end clear of the root. For 100 against 50 the interval is 0 to 3
    // and the root 1. The loan must not be 0.
    long double low = 0, high = (long double)payment / loan + 1;
    for (int i = 0; i < 200 && low < high; ++i) {
        const long double middle = (low + high) / 2;
        // The ends are neighbouring numbers, or equal, and halving gains nothing more.
        if (middle == low || middle == high)
            break;
        (presentValue(middle, payments, payment) > loan ? low : high) = middle;
    }
    // The end where the present value is still above the loan. If the loan equals the total of the
    // payments no middle qualifies, and the result stays exactly 0.
    return low;
}

// Tells whether the runtime's function gives a value or raises an error. Tests use it to leave out
// rates the program itself could not work with.
bool runtimePresentValueDefined(double rate, int payments, double payment)
{
    try {
        rt::pv(rate, payments, -payment);
        return true;
    } catch (const rt::RuntimeError&) {
        return false;
    }
}

// What marginrate requires of the seek for a loan: a rate above -100 % and at least 0,
// where the worksheet's present value meets the loan to the tolerance.
QString marginalRateFault(rt::Object worksheet, double loan, int payments, double payment)
{
    // Returns an empty string when all is well, otherwise a description of the first requirement
    // that fails.
    const double rate = worksheet.get("Range", "B1").get("Value").value().toDouble();
    const double presentValue = worksheet.get("Range", "B4").get("Value").value().toDouble();
    // Written as a negated condition so that NaN, which fails both comparisons, counts as a fault.
    // The same form is used in the two checks below.
    if (!(rate > -1 && rate >= 0))
        return u"B1 = %1"_s.arg(rate, 0, 'g', 17);
    // Relative for loans above 1 and absolute below: 1e-7 for a loan of 1000, 1e-10 for a loan of
    // 0.5.
    if (!(std::abs(presentValue - loan) <= 1e-10 * std::max(1.0, loan)))
        return u"B1 = %1, B4 = %2"_s.arg(rate, 0, 'g', 17).arg(presentValue, 0, 'g', 17);
    // The local variable hides the function of the same name, hence the leading colons. This check
    // takes the rate from the sheet but computes the value apart, with a limit ten times wider.
    const long double oracle = ::presentValue(rate, payments, payment);
    if (!(std::abs(oracle - loan) <= 1e-9L * std::max(1.0, loan)))
        return u"B1 = %1: the present value there is %2"_s.arg(rate, 0, 'g', 17).arg(double(oracle), 0, 'g', 17);
    return QString();
}

} // namespace

// Slots ending in _data fill the table of the slot they are named after. initTestCase_data() fills
// the global one, so the tests repeat for each desktop.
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
    void farStartsAndLongLoans_data();
    void farStartsAndLongLoans();
    void admittedLoansSweep();
    void otherFormulas_data();
    void otherFormulas();
    void searchReport_data();
    void searchReport();
    void sheetAsBeforeAfterTheSeek_data();
    void sheetAsBeforeAfterTheSeek();
    void searchSteps_data();
    void searchSteps();
    void searchOutcomes_data();
    void searchOutcomes();
};

void TestGoalSeek::initTestCase_data()
{
    testsupport::addDesktops();
}

void TestGoalSeek::initTestCase()
{
    // Once for the whole run, before a test creates its first object.
    spreadsheet::registerServer();
}

void TestGoalSeek::init()
{
    // The locale alone is shared between tests; worksheets are local variables of the tests.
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
        // One variable walks from the server object down to the active sheet, letting go of each
        // object as it takes the next. The workbook must stay alive through the handles further
        // down.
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
        // A count of 1 also requires that no earlier test still holds a worksheet.
        QCOMPARE(spreadsheet::liveWorkbooks(), 1);
    }
    // The handles went out of scope with the block above, and the workbook must go with the last
    // of them. The rate was copied out as a plain double before that.
    QCOMPARE(spreadsheet::liveWorkbooks(), 0);
    // At about 2.92 % twelve payments of 100 are worth 1000.
    QVERIFY(std::abs(rate - 0.0292285407691337) <= 1e-9);
}

void TestGoalSeek::marginalRate_data()
{
    QTest::addColumn<int>("payments");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("startRate");
    QTest::addColumn<double>("expectedRate");

    // This and the next four rows differ only in the start: the rate found must not depend on it,
    // from 0 % up to 500 %.
    QTest::newRow("12 x 100 against 1000 from 1 %") << 12 << 100.0 << 1000.0 << 0.01 << 0.0292285407691337;
    QTest::newRow("12 x 100 against 1000 from 0 %") << 12 << 100.0 << 1000.0 << 0.0 << 0.0292285407691337;
    QTest::newRow("12 x 100 against 1000 from 8 %") << 12 << 100.0 << 1000.0 << 0.08 << 0.0292285407691337;
    QTest::newRow("12 x 100 against 1000 from 50 %") << 12 << 100.0 << 1000.0 << 0.5 << 0.0292285407691337;
    QTest::newRow("12 x 100 against 1000 from 500 %") << 12 << 100.0 << 1000.0 << 5.0 << 0.0292285407691337;
    // The payments add up to 1200, so the root is a rate of exactly 0, where the closed formula
    // would divide by 0.
    QTest::newRow("total equal to the loan from 1 %") << 12 << 100.0 << 1200.0 << 0.01 << 0.0;
    QTest::newRow("total equal to the loan from 0 %") << 12 << 100.0 << 1200.0 << 0.0 << 0.0;
    // For small rates the present value is about 1200 - 7800 * r, which puts the root near 1.3e-6.
    // The row asks only that the present value be met.
    QTest::newRow("total a cent above the loan") << 12 << 100.0 << 1199.99 << 0.01 << anyRate;
    QTest::newRow("24 x 500 against 10000 from 1 %") << 24 << 500.0 << 10000.0 << 0.01 << 0.0151308439023099;
    QTest::newRow("60 x 250 against 12000 from 1 %") << 60 << 250.0 << 12000.0 << 0.01 << 0.0076286028099539;
    QTest::newRow("360 x 1000 against 150000 from 1 %")
        << 360 << 1000.0 << 150000.0 << 0.01 << 0.0058502533767597;
    QTest::newRow("360 x 1000 against 150000 from 7 %")
        << 360 << 1000.0 << 150000.0 << 0.07 << 0.0058502533767597;
    QTest::newRow("36 x 300 against 9000 from 2 %") << 36 << 300.0 << 9000.0 << 0.02 << 0.0102074490027193;
    // One payment gives 100 / (1 + r) = 50, so r = 1.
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
    // The table holds an int because the program's type is a 16-bit integer; a row above 32767
    // would be changed by this cast.
    QVERIFY(seekMarginalRate(worksheet, int16_t(payments), payment, loan, startRate));
    const double rate = worksheet.get("Range", "B1").get("Value").value().toDouble();
    const double presentValue = worksheet.get("Range", "B4").get("Value").value().toDouble();
    // What the seek promises is a formula value close to the goal, so this holds for each row. The
    // rate is compared afterwards, where one is given.
    QVERIFY2(std::abs(presentValue - loan) <= 1e-10 * std::max(1.0, loan),
             qPrintable(u"B4 = %1"_s.arg(presentValue, 0, 'g', 17)));
    if (!std::isnan(expectedRate))
        QVERIFY2(std::abs(rate - expectedRate) <= 1e-9, qPrintable(u"B1 = %1"_s.arg(rate, 0, 'g', 17)));
}

void TestGoalSeek::unreachableGoalRestoresTheCell_data()
{
    QTest::addColumn<double>("goal");
    QTest::addColumn<double>("startRate");

    // The present value sinks towards 0 as the rate rises but does not get there. The seek must
    // not take a very small value at a huge rate for a solution.
    QTest::newRow("loan of 0") << 0.0 << 0.01;
    // Above -100 % the payments have a positive value, so no rate on that branch gives a negative
    // one.
    QTest::newRow("negative loan") << -100.0 << 0.01;
    QTest::newRow("negative loan from 0 %") << -1000.0 << 0.0;
    // Even at the double next above -100 %, where 1 + r is about 1.1e-16, the formula gives only
    // about 3e193, far below the largest double.
    QTest::newRow("largest double as the loan") << std::numeric_limits<double>::max() << 0.07;
}

void TestGoalSeek::unreachableGoalRestoresTheCell()
{
    QFETCH(double, goal);
    QFETCH(double, startRate);

    rt::Object worksheet = testsupport::newWorksheet();
    QVERIFY(!seekMarginalRate(worksheet, 12, 100.0, goal, startRate));
    // The start must come back as the same double, not merely something near it.
    QCOMPARE(worksheet.get("Range", "B1").get("Value").value(), QVariant(startRate));
    // B4 must have been calculated again after the restore; a value left from the last trial rate
    // would show here.
    QVERIFY(qFuzzyCompare(worksheet.get("Range", "B4").get("Value").value().toDouble(),
                          rt::pv(startRate, 12, -100)));
}

void TestGoalSeek::formulaThatIgnoresTheChangingCell()
{
    rt::Object worksheet = testsupport::newWorksheet();
    worksheet.get("Range", "B1").set("Value", 0.05);
    // A formula without references: its value is 1200 whatever B1 holds.
    worksheet.get("Range", "B4").set("Formula", u"=12*100"_s);
    rt::Object changingCell = worksheet.get("Range", "B1");
    rt::Object target = worksheet.get("Range", "B4");

    // No trial rate changes the value, so 1000 is out of reach and B1 keeps its 0.05.
    QCOMPARE(target.call("GoalSeek", {{"Goal", 1000.0}, {"ChangingCell", changingCell}}).value(), QVariant(false));
    QCOMPARE(changingCell.get("Value").value(), QVariant(0.05));
    // The goal is met at the start itself, which counts as success without moving the cell.
    QCOMPARE(target.call("GoalSeek", {{"Goal", 1200.0}, {"ChangingCell", changingCell}}).value(), QVariant(true));
    QCOMPARE(changingCell.get("Value").value(), QVariant(0.05));
}

void TestGoalSeek::emptyChangingCellStartsAtZero()
{
    rt::Object worksheet = testsupport::newWorksheet();
    // C1 is empty and read as 0. The formula is -2 there with no slope, so the seek cannot take
    // its direction from the start alone.
    worksheet.get("Range", "A1").set("Formula", u"=C1*C1-2"_s);
    rt::Object changingCell = worksheet.get("Range", "C1");
    QCOMPARE(worksheet.get("Range", "A1").call("GoalSeek", {{"Goal", 0.0}, {"ChangingCell", changingCell}}).value(),
             QVariant(true));
    // Both square roots of 2 solve it, and the test accepts either sign.
    QVERIFY(std::abs(std::abs(changingCell.get("Value").value().toDouble()) - std::sqrt(2.0)) < 1e-10);

    rt::Object empty = worksheet.get("Range", "C2");
    // The value is at least 1, so the goal of 0 cannot be met.
    worksheet.get("Range", "A2").set("Formula", u"=C2*C2+1"_s);
    QCOMPARE(worksheet.get("Range", "A2").call("GoalSeek", {{"Goal", 0.0}, {"ChangingCell", empty}}).value(),
             QVariant(false));
    // After the failure the cell must be empty again, not hold the 0 the seek started from.
    QVERIFY(!empty.get("Value").value().isValid());
}

void TestGoalSeek::namedArgumentsInEitherOrder()
{
    rt::Object worksheet = testsupport::newWorksheet();
    // Brings B1 close to 0, so that the second seek, for 1000, has a real way to go.
    seekMarginalRate(worksheet, 12, 100.0, 1200.0, 0.01);
    rt::Object changingCell = worksheet.get("Range", "B1");
    // Neither the order nor the letter case of the argument names may matter.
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
    // "same" takes the changing cell from the target's worksheet; "other" takes it from a second,
    // new one.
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
    // B1 exists in both workbooks, so the address alone cannot reveal the mistake.
    QTest::newRow("changing cell in another workbook")
        << u"B4"_s << u"B1"_s << u"other"_s << QVariant(1000.0) << 1004
        << u"Подбор параметра: изменяемая ячейка должна быть на том же листе"_s;
    // An empty address makes the test pass the worksheet object itself in place of a cell.
    QTest::newRow("changing cell is a worksheet")
        << u"B4"_s << QString() << same << QVariant(1000.0) << 1004
        << u"Подбор параметра: ChangingCell должен быть ячейкой листа"_s;
    QTest::newRow("goal that is not a finite number")
        << u"B4"_s << u"B1"_s << same << QVariant(std::numeric_limits<double>::infinity()) << 1004
        << u"Подбор параметра: значение цели должно быть конечным числом"_s;
    // A text that is no number fails with the runtime's type mismatch, number 13, and not with the
    // server's 1004.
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
    // Leaves B1 at a solution found by a seek. That value, not a typed one, is what a refusal must
    // not touch.
    seekMarginalRate(worksheet, 12, 100.0, 1200.0, 0.01);
    // Added to the usual worksheet for two rows: a formula in B5 and, in the next line, a text in
    // A1, neither of which may serve as the changing cell.
    worksheet.get("Range", "B5").set("Formula", u"=B1*2"_s);
    worksheet.get("Range", "A1").set("Value", u"ставка"_s);
    const QVariant before = worksheet.get("Range", "B1").get("Value").value();

    rt::Object other = testsupport::newWorksheet();
    // Chosen by the row: the worksheet itself, a cell on the target's sheet, or the cell of the
    // same name elsewhere.
    rt::Object changingCell = changing.isEmpty() ? worksheet
                              : changingWorkbook == u"same"_s ? worksheet.get("Range", changing)
                                                         : other.get("Range", changing);
    const rt::RuntimeError error = failure([&] {
        worksheet.get("Range", target).call("GoalSeek", {{"Goal", goal}, {"ChangingCell", changingCell}});
    });
    QCOMPARE(error.number(), number);
    QCOMPARE(error.description(), description);
    // The refusal must come before any trial value is written to B1.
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
    // (1 + r)^-12 has a pole at -100 %, so the search begins where the formula has no value and
    // must find its way from there.
    QTest::newRow("start at -100 %") << 1000.0 << -1.0 << true;
}

void TestGoalSeek::evaluationsStayWithinTheLimit()
{
    QFETCH(double, goal);
    QFETCH(double, startRate);
    QFETCH(bool, found);

    // Works on the engine's sheet without automation, because the number of evaluations is visible
    // only in the RootSearch. Addresses are column first: {2, 4} is B4.
    spreadsheet::Sheet sheet;
    sheet.setConstant({2, 1}, startRate);
    sheet.setConstant({2, 2}, 12.0);
    sheet.setConstant({2, 3}, 100.0);
    spreadsheet::enter(sheet, {2, 4}, u"=PV(B1,B2,-B3)"_s, spreadsheet::FormulaSyntax::english());
    const spreadsheet::RootSearch search = spreadsheet::goalSeek(sheet, {2, 4}, {2, 1}, goal);
    QCOMPARE(search.found, found);
    // The limit holds for failed searches too, which have no solution to stop them.
    QVERIFY(search.evaluations <= spreadsheet::goalSeekEvaluations);
    // The sheet is left with the solution itself, or with the start if there is none.
    QCOMPARE(sheet.valueAt({2, 1}), spreadsheet::CellValue(found ? search.x : startRate));
}

void TestGoalSeek::farStartsAndLongLoans_data()
{
    QTest::addColumn<int>("payments");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("startRate");

    QTest::newRow("12 x 100 against 1200 from -150 %") << 12 << 100.0 << 1200.0 << -1.5;
    QTest::newRow("12 x 100 against 1200 from -100 %") << 12 << 100.0 << 1200.0 << -1.0;
    // Below -100 % the even power still has a value, but on another branch: at -150 % the formula
    // gives 100 * (1 - 4096) / -1.5 = 273000. The seek must come back from there to 2.92 %.
    for (const int percent : {-101, -120, -150, -177, -178, -199, -200, -32768})
        QTest::addRow("12 x 100 against 1000 from %d %%", percent) << 12 << 100.0 << 1000.0 << percent / 100.0;
    for (const int percent : {-99, -80, -50, 20000, 32767})
        QTest::addRow("12 x 100 against 1000 from %d %%", percent) << 12 << 100.0 << 1000.0 << percent / 100.0;
    for (const int percent : {-50, -1, 1, 100, 20000, 32767})
        QTest::addRow("360 x 1000 against 150000 from %d %%", percent) << 360 << 1000.0 << 150000.0 << percent / 100.0;
    // At 100 % the value is 1000 * (1 - 2^-360), which no double tells from 1000.
    QTest::newRow("360 x 1000 against 1000, root at 100 %") << 360 << 1000.0 << 1000.0 << 0.01;
    QTest::newRow("360 x 1 against 360 from 7 %") << 360 << 1.0 << 360.0 << 0.07;
    QTest::newRow("32767 x 1 against 30000 from 1 %") << 32767 << 1.0 << 30000.0 << 0.01;
    // The loan is the total of the payments, so the rate sought is 0, on the largest figures the
    // 16-bit fields can hold.
    QTest::newRow("32767 x 32767 against the total from 2 %") << 32767 << 32767.0 << 32767.0 * 32767.0 << 0.02;
    QTest::newRow("32767 x 32767 against 1 from -300 %") << 32767 << 32767.0 << 1.0 << -3.0;
    QTest::newRow("32767 x 1 against 1000 from 1 %") << 32767 << 1.0 << 1000.0 << 0.01;
    QTest::newRow("1 x 32767 against 1e-300 from 0 %") << 1 << 32767.0 << 1e-300 << 0.0;
    // The root is at 1000 %, where 11^360 is about 1e375 and beyond a double. If the runtime
    // cannot compute the present value there, the test skips the row.
    QTest::newRow("360 x 1000 against 100, root beyond 618 %") << 360 << 1000.0 << 100.0 << 0.01;
    QTest::newRow("32767 x 100 against 100, root beyond 2 %") << 32767 << 100.0 << 100.0 << 0.01;
}

// The seek as marginrate drives it, from typed rates far from the marginal rate and on
// loans up to the longest the form admits: the rate found lies above -100 % and at 0 or
// more, and the present value there meets the loan.
void TestGoalSeek::farStartsAndLongLoans()
{
    QFETCH(int, payments);
    QFETCH(double, payment);
    QFETCH(double, loan);
    QFETCH(double, startRate);

    // Worked out before the seek, because it also decides whether the row can be judged at all.
    const long double oracle = oracleRate(payments, payment, loan);
    if (!runtimePresentValueDefined(double(oracle), payments, payment))
        QSKIP("the runtime's present value is not defined at the marginal rate");

    rt::Object worksheet = testsupport::newWorksheet();
    QVERIFY(seekMarginalRate(worksheet, int16_t(payments), payment, loan, startRate));
    const QString fault = marginalRateFault(worksheet, loan, payments, payment);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const double rate = worksheet.get("Range", "B1").get("Value").value().toDouble();
    // The rate itself is held to 1e-6, relative above 1 and absolute below. marginalRateFault()
    // has already checked how well the loan is met.
    QVERIFY2(std::abs(rate - oracle) <= 1e-6L * std::max(1.0L, oracle),
             qPrintable(u"B1 = %1, the marginal rate %2"_s.arg(rate, 0, 'g', 17).arg(double(oracle), 0, 'g', 17)));
}

// A seeded random sample of every loan the form admits, from every typed rate at which
// the program's present value is defined.
void TestGoalSeek::admittedLoansSweep()
{
    // The fixed seed repeats the same loans on each run with a given standard library; the
    // distributions may differ between libraries. The failure text therefore names the loan in
    // full.
    std::mt19937_64 random(9);
    std::uniform_int_distribution<int> whole(1, 32767);
    // Typed rates are whole hundredths over the 16-bit range, from -327.68 to 327.67 after the
    // division.
    std::uniform_int_distribution<int> percent(-32768, 32767);
    std::uniform_real_distribution<double> share(0, 1);
    rt::Object worksheet = testsupport::newWorksheet();
    int seeks = 0, beyondPresentValue = 0;
    // Counts the seeks made, not the samples drawn; samples left out are replaced by new ones.
    while (seeks < 1000) {
        const int payments = whole(random);
        const double payment = whole(random);
        // share lies in [0, 1), so 1 - share is above 0 and at most 1. The loan is never 0 and
        // never more than the total, which keeps the marginal rate at 0 or above. A share of 0.25
        // on 12 x 100 gives 900.
        const double loan = (1 - share(random)) * payments * payment;
        const double startRate = percent(random) / 100.0;
        // A start the runtime cannot compute is not one the program would pass on.
        if (!runtimePresentValueDefined(startRate, payments, payment))
            continue;
        // The root lies where the runtime's function fails, so success cannot be asked for. These
        // are counted and reported at the end, so that a large share left out is noticed.
        if (!runtimePresentValueDefined(double(oracleRate(payments, payment, loan)), payments, payment)) {
            ++beyondPresentValue;
            continue;
        }
        ++seeks;
        const QString loanText = u"%1 x %2 against %3 from %4"_s.arg(payments).arg(payment)
                                     .arg(loan, 0, 'g', 17).arg(startRate);
        // The worksheet is reused: B1 still holds the previous solution until this call overwrites
        // it.
        QVERIFY2(seekMarginalRate(worksheet, int16_t(payments), payment, loan, startRate), qPrintable(loanText));
        const QString fault = marginalRateFault(worksheet, loan, payments, payment);
        QVERIFY2(fault.isEmpty(), qPrintable(loanText + u": "_s + fault));
    }
    if (beyondPresentValue > 0)
        qInfo("%d loans left out: the runtime's present value is not defined at their marginal rate",
              beyondPresentValue);
}

void TestGoalSeek::otherFormulas_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("goal");
    QTest::addColumn<double>("solution");

    // NaN as the solution means that the seek must fail and restore the start.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // 1e308 is close to the largest double, about 1.8e308; the steps have to grow that far without
    // overflowing.
    QTest::newRow("identity to the largest magnitude") << u"=A1"_s << 0.0 << 1e308 << 1e308;
    QTest::newRow("identity to a large negative goal") << u"=A1"_s << 5.0 << -1e300 << -1e300;
    // With a slope of 1e308 an ordinary step overshoots the goal by hundreds of orders of
    // magnitude. The solution is so small that only the check of the value says anything here.
    QTest::newRow("scaled by 1E308 to 1") << u"=A1*1E308"_s << 0.0 << 1.0 << 1e-308;
    // The square touches 0 without changing sign, so the root has to be found as a minimum of |g|.
    QTest::newRow("even root from 3") << u"=A1*A1"_s << 3.0 << 0.0 << 0.0;
    QTest::newRow("even root from -1e6") << u"=A1*A1"_s << -1e6 << 0.0 << 0.0;
    QTest::newRow("even root off the origin") << u"=(A1-2)*(A1-2)"_s << 0.0 << 0.0 << 2.0;
    // The smallest value is 1, at A1 = 0: a minimum that is not a root.
    QTest::newRow("minimum above the goal") << u"=A1*A1+1"_s << 3.0 << 0.0 << none;
    QTest::newRow("start where the formula divides by 0") << u"=1/A1"_s << 0.0 << 4.0 << 0.25;
    // The formula gives 273000 at -1.5, a value from another branch that must not lead the seek
    // astray.
    QTest::newRow("start off the present value's branch")
        << u"=PV(A1,12,-100)"_s << -1.5 << 1000.0 << 0.0292285407691337;
    QTest::newRow("start at the present value's pole") << u"=PV(A1,12,-100)"_s << -1.0 << 1200.0 << 0.0;
    // From above 0 the seek looks at 0 second and bends its steps to a value fading as 1/x:
    // formulas that rise, or fade towards another value, are found all the same.
    QTest::newRow("cube from above its root") << u"=A1*A1*A1"_s << 50.0 << 1000.0 << 10.0;
    // 2^19.93 is 1e6, so the value grows by a factor of over 100000 between start and root.
    QTest::newRow("power of 2 from below its root") << u"=2^A1"_s << 3.0 << 1e6 << 19.931568569324174;
    // 5 / 5 + 3 = 4. The curve levels off at 3 and not at 0, unlike a present value.
    QTest::newRow("fading towards 3") << u"=5/A1+3"_s << 1.0 << 4.0 << 5.0;
    QTest::newRow("rising line from far above") << u"=A1-7"_s << 1e6 << 5.0 << 12.0;
    // The changing cell is a yearly rate, divided by 12 inside the formula. The start is -2.5 a
    // month, off the branch, and the solution is 12 times the monthly rate.
    QTest::newRow("monthly rate off the branch") << u"=PV(A1/12,12,-100)"_s << -30.0 << 1000.0 << 12 * 0.0292285407691337;
}

// The server's seek beyond the loan worksheet: goals at huge magnitudes, even roots,
// starts where the formula has no value or lies on another branch.
void TestGoalSeek::otherFormulas()
{
    QFETCH(QString, formula);
    QFETCH(double, start);
    QFETCH(double, goal);
    QFETCH(double, solution);

    rt::Object worksheet = testsupport::newWorksheet();
    rt::Object changingCell = worksheet.get("Range", "A1");
    // For a start of 0 the cell is left empty, and the seek begins from 0 all the same.
    if (start != 0)
        changingCell.set("Value", start);
    rt::Object target = worksheet.get("Range", "B1");
    target.set("Formula", formula);
    const bool found = target.call("GoalSeek", {{"Goal", goal}, {"ChangingCell", changingCell}}).value().toBool();
    // Such a row needs a start other than 0, as the cell would otherwise be empty again after the
    // failure and not equal to the start.
    if (std::isnan(solution)) {
        QVERIFY(!found);
        QCOMPARE(changingCell.get("Value").value(), QVariant(start));
        return;
    }
    QVERIFY(found);
    const double x = changingCell.get("Value").value().toDouble();
    const double value = target.get("Value").value().toDouble();
    // The promise itself: the value meets the goal within the tolerance the engine sets for that
    // goal.
    QVERIFY2(std::abs(value - goal) <= spreadsheet::goalTolerance(goal),
             qPrintable(u"A1 = %1, B1 = %2"_s.arg(x, 0, 'g', 17).arg(value, 0, 'g', 17)));
    // Much wider than the check on the value, because at an even root x is less certain than the
    // value: (A1 - 2)^2 is below 1e-10 anywhere within 1e-5 of 2.
    QVERIFY2(std::abs(x - solution) <= 1e-4 * std::max(1.0, std::abs(solution)),
             qPrintable(u"A1 = %1"_s.arg(x, 0, 'g', 17)));
}

void TestGoalSeek::searchReport_data()
{
    // The index of a function in the array inside searchReport(); the two must be kept in the same
    // order.
    QTest::addColumn<int>("objective");
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("bracketed");
    // Whether calls were made after the sign change was found. An exact zero is reported as
    // bracketed although no closing in took place.
    QTest::addColumn<bool>("closedIn");
    QTest::newRow("sign change closed in on") << 0 << 0.0 << true << true << true;
    QTest::newRow("no sign change") << 1 << 3.0 << false << false << false;
    QTest::newRow("exact zero at the start") << 2 << 0.0 << true << true << false;
}

// What a search says besides its solution: the sign change it closed in on, and how many
// of its evaluations went into finding that change.
void TestGoalSeek::searchReport()
{
    QFETCH(int, objective);
    QFETCH(double, start);
    QFETCH(bool, found);
    QFETCH(bool, bracketed);
    QFETCH(bool, closedIn);

    const std::array<std::function<double(double)>, 3> objectives{
        [](double x) { return std::exp(x) - 5; },
        [](double x) { return x * x + 1; },
        [](double x) { return x; },
    };
    const auto& f = objectives[objective];
    // No goal is passed, so it is 0. The functions have a value everywhere, so the wrapper returns
    // no nullopt.
    const spreadsheet::RootSearch search
        = spreadsheet::findRoot([&](double x) { return std::optional<double>(f(x)); }, start, 1e-12, 100);
    QCOMPARE(search.found, found);
    QCOMPARE(search.bracketed, bracketed);
    QVERIFY(search.evaluations > 0);
    // When the search closed in, part of the calls but not all went into finding the sign change.
    // Otherwise the two counts are equal, whether it failed or hit a zero at once.
    if (closedIn)
        QVERIFY2(search.bracketingEvaluations > 0 && search.bracketingEvaluations < search.evaluations,
                 qPrintable(u"%1 of %2"_s.arg(search.bracketingEvaluations).arg(search.evaluations)));
    else
        QCOMPARE(search.bracketingEvaluations, search.evaluations);
    if (bracketed) {
        QVERIFY(search.low <= search.x && search.x <= search.high);
        // The reported g must be the function's own value at the reported end, so low and gLow
        // cannot come from different points.
        QCOMPARE(search.gLow, f(search.low));
        QCOMPARE(search.gHigh, f(search.high));
        // Holds because the bracketed functions here rise. For a falling one the low end would be
        // positive, which is why searchSteps() compares signs instead.
        QVERIFY(search.gLow <= 0 && search.gHigh >= 0);
    }
}

void TestGoalSeek::sheetAsBeforeAfterTheSeek_data()
{
    QTest::addColumn<double>("goal");
    QTest::addColumn<bool>("found");

    QTest::newRow("seek that finds the rate") << 1000.0 << true;
    QTest::newRow("seek that fails") << 0.0 << false;
}

// The seek keeps the present value on its principal branch while it runs; after it, a
// formula off that branch, beside the seek or reading the changing cell, is computed as
// before.
void TestGoalSeek::sheetAsBeforeAfterTheSeek()
{
    QFETCH(double, goal);
    QFETCH(bool, found);

    using spreadsheet::CellValue;
    const auto english = spreadsheet::FormulaSyntax::english();
    spreadsheet::Sheet sheet;
    sheet.setConstant({2, 1}, 0.01);
    sheet.setConstant({2, 2}, 12.0);
    sheet.setConstant({2, 3}, 100.0);
    spreadsheet::enter(sheet, {2, 4}, u"=PV(B1,B2,-B3)"_s, english);
    // D1 feeds only the formula in C1, which stands beside the seek and does not read B1.
    sheet.setConstant({4, 1}, -1.5);
    spreadsheet::enter(sheet, {3, 1}, u"=PV(D1,12,-100)"_s, english);
    // C2 reads the changing cell and is therefore calculated again with each trial rate while the
    // restriction is on. At a rate of 0.01 its argument is -1.99, off the principal branch.
    spreadsheet::enter(sheet, {3, 2}, u"=PV(B1-2,12,-100)"_s, english);
    const CellValue beside = sheet.valueAt({3, 1});
    // Checks the starting point: before the seek the sheet computes values off the branch just as
    // the runtime does.
    QCOMPARE(beside, CellValue(rt::pv(-1.5, 12, -100)));

    QCOMPARE(spreadsheet::goalSeek(sheet, {2, 4}, {2, 1}, goal).found, found);
    const double rate = std::get<double>(sheet.valueAt({2, 1}));
    // Must hold after success and after failure, so C2 has to be calculated again once the
    // restriction is lifted and not keep its last result from the search.
    QCOMPARE(sheet.valueAt({3, 2}), CellValue(rt::pv(rate - 2, 12, -100)));
    // The value is unchanged, but writing it recomputes C1 under the setting now in force; a
    // restriction left on would show in the next line.
    sheet.setConstant({4, 1}, -1.5);
    QCOMPARE(sheet.valueAt({3, 1}), beside);
    QVERIFY(!sheet.principalBranchesOnly());
}

namespace {

// g, the formula's value less the goal, and its root.
struct Objective {
    // A plain function pointer, which the lambdas in objectiveOf() can become only because they
    // capture nothing.
    double (*g)(double);
    // Already subtracted inside g. It is handed to findRoot besides, since the search chooses its
    // first steps by it.
    double goal;
    double root;  // found apart from the finder; NaN where g has none
    double near = 1e-7;  // how near the root a solution lies (a triple root's are farther)
};

// The value for functions without a root, where searchSteps() skips the check that the bracket
// holds it.
constexpr double noRoot = std::numeric_limits<double>::quiet_NaN();

// Indexes into the array in objectiveOf(), so a new name must go at the same place in both lists.
enum {
    fadingToFour, presentValueToLoan, exponential, squareToTwo, squareToGoalTwo, quotient, line,
    flatThenRising, noValueAtStart, minimumAboveZero, lopsidedMinimum, jump, decay, tripleRoot,
};

const Objective& objectiveOf(int name)
{
    // Built at the first call, which also runs the bisection for the present value's root. The
    // size is written out and must be raised along with the enum.
    static const std::array<Objective, 14> objectives{{
        {[](double x) { return 12 / x - 4; }, 4, 3},
        {[](double r) { return double(presentValue(r, 12, 100)) - 1000; }, 1000, double(oracleRate(12, 100, 1000))},
        {[](double x) { return std::exp(x) - 5; }, 0, std::log(5.0)},
        {[](double x) { return x * x - 2; }, 0, std::sqrt(2.0)},
        {[](double x) { return x * x - 2; }, 2, std::sqrt(2.0)},
        {[](double x) { return (x - 2) / (x + 10); }, 0, 2},
        {[](double x) { return x - 3; }, 0, 3},
        {[](double x) { return x > 0.05 ? 1 + x : x < -100 ? x + 102 : 1.0; }, 0, -102},
        {[](double x) { return std::log(4 - x); }, 0, 3},
        {[](double x) { return x * x + 1; }, 0, noRoot},
        {[](double x) { return std::exp(x) + std::exp(-2 * x); }, 0, noRoot},
        {[](double x) { return x < 1 ? -1.0 : x; }, 0, noRoot},
        {[](double x) { return std::exp(-x) - 0.001; }, 0, std::log(1000.0)},
        {[](double x) { return (x - 1) * (x - 1) * (x - 1); }, 0, 1, 1e-4},
    }};
    // Not range checked; the argument has to be one of the enumerators above.
    return objectives[name];
}

QByteArray exactly(double actual, double expected)
{
    char text[128];
    // Seventeen digits identify a double; the hexadecimal form beside them is the notation the
    // rows use.
    std::snprintf(text, sizeof text, "%.17g (%a), expected %.17g (%a)", actual, actual, expected, expected);
    return text;
}

} // namespace

// Expected values are exact results of the present steps, so a deliberate change to the search
// means new figures here. Rows not found expect x = 0, and rows without a sign change expect low =
// high = 0, the defaults of RootSearch.
void TestGoalSeek::searchSteps_data()
{
    QTest::addColumn<int>("objective");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("evaluations");
    QTest::addColumn<int>("bracketingEvaluations");
    QTest::addColumn<bool>("bracketed");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // 12/x meets 4 at 3: the curve through infinity is exact for it. The second call, at
    // 0, has no value.
    QTest::newRow("fading value, root at 3")
        << int(fadingToFour) << 1.0 << 1e-10 << true << 3.0 << 4 << 4 << true << 3.0 << 3.0;
    // The marginal-rate worksheet: 0 second, then the fading curve across the root.
    QTest::newRow("present value, root at 2.9 %")
        << int(presentValueToLoan) << 0.01 << 1e-7 << true << 0x1.dee162aabb4f1p-6 << 5 << 3 << true << 0.01
        << 0x1.ef17f6753c286p-6;
    // Five calls find a sign change between 0.85 and about 58.8, and seven more close in on 1.609.
    QTest::newRow("exponential, root at ln 5")
        << int(exponential) << 0.0 << 1e-12 << true << 0x1.9c041f7ed8d34p+0 << 12 << 5 << true << 0x1.b333333333334p-1
        << 0x1.d66c26e3f61bdp+5;
    // g is about -7e-9 there, within 1e-7, so the first call ends the search, and x is the start
    // itself, not a better root.
    QTest::newRow("start within the tolerance")
        << int(squareToTwo) << 1.41421356 << 1e-7 << true << 1.41421356 << 1 << 1 << false << 0.0 << 0.0;
    // With a goal other than 0 a search from above 0 would look at 0 next.
    QTest::newRow("start within the tolerance of a goal of 2")
        << int(squareToGoalTwo) << 1.41421356 << 1e-7 << true << 1.41421356 << 1 << 1 << false << 0.0 << 0.0;
    // Goal 0: the first step is the secant through the start and 5.05, to 5 - 15.05 / 4;
    // then the curve x = (a*g + b) / (c*g + 1), exact for a quotient of two lines.
    QTest::newRow("goal 0, quotient of lines, root at 2")
        << int(quotient) << 5.0 << 1e-12 << true << 0x1.fffffffffffddp+0 << 4 << 3 << true << 0x1.3cccccccccc5cp+0 << 5.0;
    // Three calls: at 1, at 1.01, and where the secant through both meets 0. For a line that is
    // the root apart from rounding, so the third point ends the search and is the high end as
    // well.
    QTest::newRow("goal 0, line, root at 3")
        << int(line) << 1.0 << 1e-12 << true << 0x1.8000000000054p+1 << 3 << 3 << true << 1.01 << 0x1.8000000000054p+1;
    // Flat around the start, rising just above it: the way out is downward only.
    QTest::newRow("flat start, root at -102")
        << int(flatThenRising) << 0.0 << 1e-12 << true << -102.0 << 28 << 8 << true << -0x1.eb8147ae147adp+10
        << -0x1.e7ae147ae147ap+2;
    // No value at 5: the search starts again from 0.
    QTest::newRow("no value at the start, root at 3")
        << int(noValueAtStart) << 5.0 << 1e-12 << true << 3.0 << 17 << 13 << true << 0x1.639b1d0e1b2fp+1
        << 0x1.93a414dd2ddccp+1;
    // |g| falls to the right, so the steps go up from 0 until g turns negative near 27.6. The root
    // is 6.908.
    QTest::newRow("decaying exponential, root at ln 1000")
        << int(decay) << 0.0 << 1e-12 << true << 0x1.ba18a998fff9bp+2 << 17 << 5 << true << 0x1.b333333333334p-1
        << 0x1.b95e686cac89ap+4;
    // x ends near 0.9999: the cube of -0.0000982 is about -9.5e-13, already within 1e-12. This is
    // why the objective allows a distance of 1e-4.
    QTest::newRow("triple root at 1")
        << int(tripleRoot) << 3.0 << 1e-12 << true << 0x1.fff3203f42bc6p-1 << 30 << 4 << true << 0.0
        << 0x1.2bef18255795ep+1;
    // No root: a minimum of |g| above 0, a parabola's or not, and a jump across 0 at 1.
    QTest::newRow("minimum above 0")
        << int(minimumAboveZero) << 3.0 << 1e-12 << false << 0.0 << 9 << 9 << false << 0.0 << 0.0;
    // The minimum is about 1.89, at x = ln 2 / 3. Being no parabola, it takes 19 calls to give up,
    // against 9 in the row before.
    QTest::newRow("lopsided minimum above 0")
        << int(lopsidedMinimum) << 3.0 << 1e-12 << false << 0.0 << 19 << 19 << false << 0.0 << 0.0;
    // The sign changes between -1 and 1 without a zero. The search reports the bracket but no
    // solution, and stops after 63 calls, short of the 100 allowed.
    QTest::newRow("jump across 0")
        << int(jump) << 3.0 << 1e-12 << false << 0.0 << 63 << 3 << true << 0x1.9p-46 << 3.0;
}

// The finder's steps, pinned: where it ends, its calls of the objective, and the sign
// change it reports. Each is checked against the objective first: the calls it counted
// itself, g at the ends, the root computed apart.
void TestGoalSeek::searchSteps()
{
    QFETCH(int, objective);
    QFETCH(double, start);
    QFETCH(double, tolerance);
    QFETCH(bool, found);
    QFETCH(double, x);
    QFETCH(int, evaluations);
    QFETCH(int, bracketingEvaluations);
    QFETCH(bool, bracketed);
    QFETCH(double, low);
    QFETCH(double, high);

    const Objective& f = objectiveOf(objective);
    int calls = 0;
    const auto g = [&](double at) -> std::optional<double> {
        // Captured by reference, so calls made through the std::function that findRoot receives
        // are counted here too.
        ++calls;
        const double value = f.g(at);
        // 12 / 0 is infinite and the logarithm of a negative number is NaN; both reach the search
        // as points without a value.
        return std::isfinite(value) ? std::optional(value) : std::nullopt;
    };
    const spreadsheet::RootSearch search = spreadsheet::findRoot(g, start, tolerance, 100, f.goal);
    // Comes first, because the exact counts below mean something only if the search counts its
    // calls correctly.
    QCOMPARE(search.evaluations, calls);
    QCOMPARE(search.found, found);
    if (search.found) {
        QVERIFY2(std::abs(f.g(search.x)) <= tolerance, qPrintable(u"x = %1"_s.arg(search.x, 0, 'g', 17)));
        QVERIFY(std::abs(search.x - f.root) <= f.near);
    }
    QCOMPARE(search.bracketed, bracketed);
    if (search.bracketed) {
        // The jump has a sign change but no root, so its NaN is let through.
        QVERIFY(std::isnan(f.root) || (search.low <= f.root && f.root <= search.high));
        // Works for rising and falling functions. The exception is an exact zero, reported with
        // both ends on the same point, as in the first row with low = high = 3.
        QVERIFY(std::signbit(search.gLow) != std::signbit(search.gHigh) || search.gLow == 0);
        QCOMPARE(search.gLow, f.g(search.low));
        QCOMPARE(search.gHigh, f.g(search.high));
    }

    // Compared with ==, since QCOMPARE on doubles allows a small difference, and the steps are
    // pinned to the last bit.
    QVERIFY2(search.x == x, exactly(search.x, x).constData());
    QCOMPARE(search.evaluations, evaluations);
    QCOMPARE(search.bracketingEvaluations, bracketingEvaluations);
    QVERIFY2(search.low == low, exactly(search.low, low).constData());
    QVERIFY2(search.high == high, exactly(search.high, high).constData());
}

namespace {

// The objectives of searchOutcomes, by row.
const std::map<QString, std::function<double(double)>>& outcomeObjectives()
{
    // Looked up by name, so a row and its function need not stand in the same order.
    static const std::map<QString, std::function<double(double)>> objectives{
        {u"just off 0"_s, [](double x) { return x - 1e-13; }},
        {u"square"_s, [](double x) { return (x - 2) * (x - 2); }},
        {u"cusp"_s, [](double x) { return std::sqrt(std::abs(x - 1)); }},
        {u"exponential"_s, [](double x) { return std::exp(x) - 5; }},
        {u"reciprocal"_s, [](double x) { return 1 / x - 0.25; }},
        {u"flat minimum"_s, [](double x) { return std::max(1.0, std::abs(x)); }},
        // ROUND(ABS(x - 5), 2): level stretches, each point of one ties with the others.
        {u"rounded distance"_s, [](double x) { return std::round(std::abs(x - 5) * 100) / 100; }},
        // No value (NaN) between 0.1 and 0.5, where the first steps of closing in go.
        {u"cube with a gap"_s, [](double x) { return std::abs(x - 0.3) < 0.2 ? std::nan("") : x * x * x - 1; }},
    };
    return objectives;
}

} // namespace

void TestGoalSeek::searchOutcomes_data()
{
    QTest::addColumn<QString>("objective");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("solution");     // NaN: none found
    QTest::addColumn<double>("near");         // how near it a solution must lie: relative, absolute below 1
    // An upper limit, not the exact count searchSteps() asks for, which leaves room to change the
    // steps as long as they stay few.
    QTest::addColumn<int>("evaluations");     // at most

    const double none = std::numeric_limits<double>::quiet_NaN();
    // |0 - 1e-13| is below 1e-12, so the single call at the start must be enough.
    QTest::newRow("a start within the tolerance is the solution") << u"just off 0"_s << 0.0 << 1e-12 << 0.0 << 1e-6 << 1;
    // The tolerance alone would accept any x within 0.001 of 2. The distance asked for is 2e-6,
    // which takes a step landing on the minimum itself.
    QTest::newRow("an even root the valley's parabola lands on") << u"square"_s << 0.0 << 1e-6 << 2.0 << 1e-6 << 10;
    // The slope grows without limit on both sides of 1, and the tolerance of 1e-6 on the square
    // root means x within 1e-12.
    QTest::newRow("a root at a cusp") << u"cusp"_s << 3.0 << 1e-6 << 1.0 << 1e-6 << 100;
    QTest::newRow("a smooth root, closed in on by curves") << u"exponential"_s << 0.0 << 1e-12 << std::log(5.0) << 1e-6 << 20;
    QTest::newRow("a root of a fading curve") << u"reciprocal"_s << 1.0 << 1e-12 << 4.0 << 1e-6 << 15;
    // From 5, where g is 124, the search has to reach 1 although points between 0.1 and 0.5 give
    // it nothing.
    QTest::newRow("a root past a gap where g has no value") << u"cube with a gap"_s << 5.0 << 1e-12 << 1.0 << 1e-6 << 100;
    // The function is 1 all the way from -1 to 1, so the start at 0.5 lies on level ground with no
    // direction to prefer.
    QTest::newRow("a flat minimum above 0, given up once |g| grows both ways")
        << u"flat minimum"_s << 0.5 << 1e-12 << none << 1e-6 << 20;
    // Every x within 0.005 of 5 is a root; a step that ties with the valley's lowest point
    // so far must not take its place there, or the search gives up on level ground.
    QTest::newRow("a root at the bottom of a valley of level stretches")
        << u"rounded distance"_s << 0.5 << 1e-12 << 5.0 << 1e-3 << 17;
}

// Where searches end that take the root finder's less common ways: a start already close
// enough, an exact zero at a minimum, a root where g has no slope; and that the ways taken
// most often take few evaluations.
void TestGoalSeek::searchOutcomes()
{
    QFETCH(QString, objective);
    QFETCH(double, start);
    QFETCH(double, tolerance);
    QFETCH(double, solution);
    QFETCH(double, near);
    QFETCH(int, evaluations);

    // at() throws for a name missing from the map, so a misspelt row fails instead of running an
    // empty function.
    const auto& f = outcomeObjectives().at(objective);
    const spreadsheet::RootSearch search
        = spreadsheet::findRoot([&](double x) { return std::optional<double>(f(x)); }, start, tolerance, 100);
    // Built ahead of the checks, so that whichever fails shows the whole outcome.
    const QString report = u"found %1 at %2 in %3 evaluations"_s.arg(search.found).arg(search.x, 0, 'g', 17)
                               .arg(search.evaluations);
    // One comparison covers both kinds of row: a solution must be found where one is given and
    // must not be where it is NaN.
    QVERIFY2(search.found == !std::isnan(solution), qPrintable(report));
    if (search.found) {
        QVERIFY2(std::abs(f(search.x)) <= tolerance, qPrintable(report));
        QVERIFY2(std::abs(search.x - solution) <= near * std::max(1.0, std::abs(solution)), qPrintable(report));
    }
    QVERIFY2(search.evaluations <= evaluations, qPrintable(report));
}

// Runs without a window system. The moc file follows because the test class with Q_OBJECT is
// defined here.
QTEST_GUILESS_MAIN(TestGoalSeek)
#include "tst_goalseek.moc"
