/*
 * Runs a worksheet through its automation interface and checks that values read back agree with
 * the cells they depend on after each change. The whole set repeats for each row of global data,
 * which names the default locale. Before each test a new worksheet is stored in a shared member,
 * so cells never carry over. Tests fill it with formulas in a chosen order, change an input, then
 * read dependents. Refused formulas and error values are observed as run-time errors caught around
 * the call.
 */
#include "components/spreadsheet/automation/tests/testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::failure;

namespace {

// One write to a cell's Formula property. The text may also be a constant: without a leading "=",
// "5" is stored as the number 5.
struct Entry {
    QString cell;
    QString formula;
};

} // namespace

class TestRecalculation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();

    void presentValueFollowsItsInputs();
    void dependentsInOrder();
    void referenceToAnEmptyCell();
    void replacedFormulaDropsOldPrecedents();
    void constantReplacesFormula();
    void circularReferenceRefused_data();
    void circularReferenceRefused();
    void errorValues_data();
    void errorValues();
    void errorsSpreadAndHeal();
    void bareReferenceKeepsTheValue();
    void longChain();

private:
    void enter(const QList<Entry>& entries);
    // Raises a run-time error when the cell holds an error value, so tests that expect one wrap
    // this call in failure().
    QVariant valueOf(const char* cell) { return worksheet_.get("Range", cell).get("Value").value(); }

    rt::Object worksheet_;
};

// Qt Test reads this global table first and repeats the test functions for each of its rows;
// init() fetches the row's "desktop" column.
void TestRecalculation::initTestCase_data()
{
    testsupport::addDesktops();
}

void TestRecalculation::initTestCase()
{
    spreadsheet::registerServer();
}

void TestRecalculation::init()
{
    QFETCH_GLOBAL(QString, desktop);
    QLocale::setDefault(QLocale(desktop));
    worksheet_ = testsupport::newWorksheet();
}

// Writes one entry at a time in list order, so a formula may be entered while the cells it reads
// are still empty.
void TestRecalculation::enter(const QList<Entry>& entries)
{
    for (const Entry& entry : entries)
        worksheet_.get("Range", entry.cell).set("Formula", entry.formula);
}

void TestRecalculation::presentValueFollowsItsInputs()
{
    worksheet_.get("Range", "B1").set("Value", 0.01);
    worksheet_.get("Range", "B2").set("Value", 12);
    worksheet_.get("Range", "B3").set("Value", 100.0);
    // The payment is negated so that the result is positive: 100 * (1 - 1.01^-12) / 0.01 is about
    // 1125.51.
    worksheet_.get("Range", "B4").set("FormulaLocal", u"=ПЗ(B1;B2;-B3)"_s);
    QVERIFY(qFuzzyCompare(valueOf("B4").toDouble(), 1125.5077473484644));

    // At rate 0 the annuity formula would divide zero by zero; the value is then simply periods
    // times payment, 12 * 100 = 1200.
    worksheet_.get("Range", "B1").set("Value", 0.0);
    QCOMPARE(valueOf("B4"), QVariant(1200.0));
    worksheet_.get("Range", "B2").set("Value", 24);
    QCOMPARE(valueOf("B4"), QVariant(2400.0));
    // A constant written through Formula must also reach the dependents: 24 * 50 = 1200.
    worksheet_.get("Range", "B3").set("Formula", u"50"_s);
    QCOMPARE(valueOf("B4"), QVariant(1200.0));
}

void TestRecalculation::dependentsInOrder()
{
    // A diamond and a tail: E1 reads D1, which reads B1 and C1, which both read A1.
    // Each must be computed after everything it reads.
    enter({{u"E1"_s, u"=D1*D1"_s},
           {u"D1"_s, u"=B1+C1"_s},
           {u"C1"_s, u"=A1*2"_s},
           {u"B1"_s, u"=A1+1"_s},
           {u"A1"_s, u"1"_s}});
    // The cells were entered last reader first, so the final write to A1 has to carry through: B1
    // = 2, C1 = 2, D1 = 4, E1 = 16.
    QCOMPARE(valueOf("E1"), QVariant(16.0));
    worksheet_.get("Range", "A1").set("Value", 5);
    QCOMPARE(valueOf("B1"), QVariant(6.0));
    QCOMPARE(valueOf("C1"), QVariant(10.0));
    QCOMPARE(valueOf("D1"), QVariant(16.0));
    // Computing D1 after B1 but before C1 would give 6 + 2 = 8 and leave 64 here instead of 16 *
    // 16 = 256.
    QCOMPARE(valueOf("E1"), QVariant(256.0));
}

void TestRecalculation::referenceToAnEmptyCell()
{
    enter({{u"F1"_s, u"=G1*3+1"_s}});
    // An empty cell counts as 0 in arithmetic, and the link to it must exist already so that
    // filling G1 later updates F1.
    QCOMPARE(valueOf("F1"), QVariant(1.0));
    worksheet_.get("Range", "G1").set("Value", 4);
    QCOMPARE(valueOf("F1"), QVariant(13.0));
    // An invalid QVariant empties the cell again. F1 must still follow G1 afterwards, when true
    // counts as 1 and gives 1 * 3 + 1 = 4.
    worksheet_.get("Range", "G1").set("Value", QVariant());
    QCOMPARE(valueOf("F1"), QVariant(1.0));
    worksheet_.get("Range", "G1").set("Value", true);
    QCOMPARE(valueOf("F1"), QVariant(4.0));
}

void TestRecalculation::replacedFormulaDropsOldPrecedents()
{
    enter({{u"A1"_s, u"1"_s}, {u"C1"_s, u"10"_s}, {u"B1"_s, u"=A1+1"_s}});
    enter({{u"B1"_s, u"=C1+1"_s}});
    // If B1 were still computed from A1, it would become 101 here.
    worksheet_.get("Range", "A1").set("Value", 100);
    QCOMPARE(valueOf("B1"), QVariant(11.0));
    worksheet_.get("Range", "C1").set("Value", 20);
    QCOMPARE(valueOf("B1"), QVariant(21.0));
    // The old link gone, A1 may now read B1 without a cycle.
    enter({{u"A1"_s, u"=B1*2"_s}});
    QCOMPARE(valueOf("A1"), QVariant(42.0));
}

void TestRecalculation::constantReplacesFormula()
{
    enter({{u"A1"_s, u"1"_s}, {u"B1"_s, u"=A1+1"_s}});
    worksheet_.get("Range", "B1").set("Value", 7);
    // B1 no longer has a formula, so this change must not turn its 7 into 51.
    worksheet_.get("Range", "A1").set("Value", 50);
    QCOMPARE(valueOf("B1"), QVariant(7.0));
    QCOMPARE(worksheet_.get("Range", "B1").get("Formula").value(), QVariant(u"7"_s));
}

void TestRecalculation::circularReferenceRefused_data()
{
    QTest::addColumn<QList<Entry>>("before");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("description");

    QTest::newRow("cell reads itself")
        << QList<Entry>{{u"A1"_s, u"5"_s}} << u"A1"_s << u"=A1+1"_s
        << u"Циклическая ссылка: формула ячейки A1 ссылается на саму эту ячейку"_s;
    // C1 and B1 are harmless empty cells, so the check has to go on to the last reference to find
    // the cycle.
    QTest::newRow("cell reads itself after cells further on")
        << QList<Entry>{} << u"A1"_s << u"=C1+B1+A1"_s
        << u"Циклическая ссылка: формула ячейки A1 ссылается на саму эту ячейку"_s;
    QTest::newRow("cell reads itself inside a call")
        << QList<Entry>{} << u"A1"_s << u"=PV(0.1,2,-A1)"_s
        << u"Циклическая ссылка: формула ячейки A1 ссылается на саму эту ячейку"_s;
    QTest::newRow("two cells read each other")
        << QList<Entry>{{u"A1"_s, u"=B1"_s}, {u"B1"_s, u"5"_s}} << u"B1"_s << u"=A1*2"_s
        << u"Циклическая ссылка: формула ячейки B1 ссылается на A1, а значение A1 само зависит от B1"_s;
    // The message names A1, the cell that the refused formula reads directly, not B1, through
    // which the ring closes.
    QTest::newRow("ring of three cells")
        << QList<Entry>{{u"A1"_s, u"=B1+1"_s}, {u"B1"_s, u"=C1+1"_s}, {u"C1"_s, u"5"_s}} << u"C1"_s
        << u"=A1+1"_s
        << u"Циклическая ссылка: формула ячейки C1 ссылается на A1, а значение A1 само зависит от C1"_s;
}

void TestRecalculation::circularReferenceRefused()
{
    QFETCH(QList<Entry>, before);
    QFETCH(QString, cell);
    QFETCH(QString, formula);
    QFETCH(QString, description);

    enter(before);
    rt::Object range = worksheet_.get("Range", cell);
    // Taken before the attempt, because a refused formula must leave both the old contents and the
    // old value in place.
    const QVariant formulaBefore = range.get("Formula").value();
    const QVariant valueBefore = range.get("Value").value();

    const rt::RuntimeError error = failure([&] { range.set("Formula", formula); });
    QCOMPARE(error.number(), 1004);
    QCOMPARE(error.description(), description);
    QCOMPARE(range.get("Formula").value(), formulaBefore);
    QCOMPARE(range.get("Value").value(), valueBefore);
}

void TestRecalculation::errorValues_data()
{
    QTest::addColumn<QList<Entry>>("before");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("error");

    const QString divisionByZero = u"#DIV/0!: деление на ноль"_s;
    const QString notANumber = u"#VALUE!: в вычислении участвует значение, которое не является числом"_s;
    const QString outOfDomain = u"#NUM!: число вне допустимой области"_s;

    QTest::newRow("division by zero") << QList<Entry>{} << u"=1/0"_s << divisionByZero;
    QTest::newRow("division by an empty cell") << QList<Entry>{} << u"=1/A1"_s << divisionByZero;
    // A negative power of zero is a division by zero, whereas 0^0 below is reported as a domain
    // error.
    QTest::newRow("zero to a negative power") << QList<Entry>{} << u"=0^-1"_s << divisionByZero;
    QTest::newRow("zero to the power zero") << QList<Entry>{} << u"=0^0"_s << outOfDomain;
    // The exponent is a fraction, so the power is refused even though -8 has the real cube root
    // -2.
    QTest::newRow("root of a negative number") << QList<Entry>{} << u"=(-8)^(1/3)"_s << outOfDomain;
    QTest::newRow("overflow") << QList<Entry>{} << u"=1E+308*10"_s << outOfDomain;
    QTest::newRow("present value at -100 %") << QList<Entry>{} << u"=PV(-1,12,-100)"_s << outOfDomain;
    // 1 + rate is -1, which has no real power for 1.5 periods.
    QTest::newRow("present value below -100 % over a fraction of periods")
        << QList<Entry>{} << u"=PV(-2,1.5,-100)"_s << outOfDomain;
    // The discount factor 0.5^-2000 equals 2^2000, far beyond the largest double, just under
    // 2^1024.
    QTest::newRow("present value that overflows") << QList<Entry>{} << u"=PV(-0.5,2000,-100)"_s << outOfDomain;
    QTest::newRow("text in a sum") << QList<Entry>{{u"A1"_s, u"сто"_s}} << u"=A1+1"_s << notANumber;
    QTest::newRow("text as an argument") << QList<Entry>{{u"A1"_s, u"сто"_s}} << u"=PV(0.1,12,A1)"_s << notANumber;
    // The text on the left is reported before the zero divisor on the right.
    QTest::newRow("leftmost error decides")
        << QList<Entry>{{u"A1"_s, u"сто"_s}} << u"=A1/0"_s << notANumber;
}

void TestRecalculation::errorValues()
{
    QFETCH(QList<Entry>, before);
    QFETCH(QString, formula);
    QFETCH(QString, error);

    enter(before);
    rt::Object cell = worksheet_.get("Range", "B4");
    cell.set("Formula", formula);
    // The formula is accepted and reads back as written; the error is raised only when Value is
    // read.
    QCOMPARE(cell.get("Formula").value(), QVariant(formula));
    const rt::RuntimeError failed = failure([&] { cell.get("Value"); });
    QCOMPARE(failed.number(), 1004);
    QCOMPARE(failed.description(), u"В ячейке B4 ошибка "_s + error);
    QCOMPARE(failed.detail(), u"Свойство «Value»"_s);
}

void TestRecalculation::errorsSpreadAndHeal()
{
    enter({{u"A1"_s, u"0"_s}, {u"B1"_s, u"=1/A1"_s}, {u"C1"_s, u"=B1*2"_s}, {u"D1"_s, u"=PV(C1,1,-1)"_s}});
    // C1 and D1 hold no faulty operation of their own: they pass on the error from B1, in D1's
    // case through a function argument.
    for (const char* cell : {"B1", "C1", "D1"})
        QCOMPARE(failure([&] { valueOf(cell); }).description(), u"В ячейке %1 ошибка #DIV/0!: деление на ноль"_s.arg(QLatin1String(cell)));
    worksheet_.get("Range", "A1").set("Value", 4);
    QCOMPARE(valueOf("B1"), QVariant(0.25));
    QCOMPARE(valueOf("C1"), QVariant(0.5));
    // With A1 = 4 the rate in C1 is 0.5, so a payment of -1 after one period is worth 1 / 1.5.
    QVERIFY(qFuzzyCompare(valueOf("D1").toDouble(), 1 / 1.5));
}

void TestRecalculation::bareReferenceKeepsTheValue()
{
    // A reference alone, even in parentheses, does no arithmetic, so text passes through without
    // the error that "=A1+1" would give. An empty cell still reads as 0.
    enter({{u"A1"_s, u"сто"_s}, {u"B1"_s, u"=A1"_s}, {u"C1"_s, u"=(A2)"_s}});
    QCOMPARE(valueOf("B1"), QVariant(u"сто"_s));
    QCOMPARE(valueOf("C1"), QVariant(0.0));
    worksheet_.get("Range", "A2").set("Value", true);
    QCOMPARE(valueOf("C1"), QVariant(true));
}

void TestRecalculation::longChain()
{
    // Each cell of column A reads the one above: recalculation walks 5000 cells deep.
    worksheet_.get("Range", "A1").set("Value", 1);
    for (int row = 2; row <= 5000; ++row)
        worksheet_.get("Range", u"A%1"_s.arg(row)).set("Formula", u"=A%1+1"_s.arg(row - 1));
    // Row n holds A1 + n - 1, so starting from 1 gives 5000 and starting from 1001 gives 6000.
    QCOMPARE(valueOf("A5000"), QVariant(5000.0));
    worksheet_.get("Range", "A1").set("Value", 1001);
    QCOMPARE(valueOf("A5000"), QVariant(6000.0));
    // The search for a cycle must also cover the full chain, since A5000 depends on A1 only
    // through all the cells between.
    const rt::RuntimeError error = failure([&] { worksheet_.get("Range", "A1").set("Formula", u"=A5000"_s); });
    QCOMPARE(error.description(),
             u"Циклическая ссылка: формула ячейки A1 ссылается на A5000, а значение A5000 само зависит от A1"_s);
}

QTEST_GUILESS_MAIN(TestRecalculation)
#include "tst_recalculation.moc"
