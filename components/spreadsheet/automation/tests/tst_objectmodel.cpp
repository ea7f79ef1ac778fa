/*
 * Drives the automation object model by member name, as a program would: it creates an object,
 * then gets, sets and calls members on what comes back. The class is registered once, and each
 * test builds its own workbooks. The tables pair an address or a written value with the value read
 * back or the exact error text. Several tests also count live workbooks, since a book must go with
 * the last object that refers to it.
 */
#include "components/spreadsheet/automation/tests/testsupport.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using testsupport::failure;

class TestObjectModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachCreateObjectMakesItsOwnWorkbook();
    void objectsReachEachOther();
    void rangeAddresses_data();
    void rangeAddresses();
    void refusedAddresses_data();
    void refusedAddresses();
    void values_data();
    void values();
    void refusedValues_data();
    void refusedValues();
    void unknownMembers();
    void thousandCalculationsLeaveNoWorkbook();
    void rangeKeepsItsWorkbook();
    void createdObjectDroppedWorksheetKept();
};

void TestObjectModel::initTestCase()
{
    // Must come before the first createObject, which finds the class by its ProgID.
    spreadsheet::registerServer();
}

void TestObjectModel::init()
{
    // The expected texts suit a Russian desktop: the decimal comma in «1,5», and the local formula
    // with ПЗ and semicolons.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestObjectModel::cleanup()
{
    // Qt Test calls this after the test function has returned, also when it failed, so its local
    // objects are gone. A book still counted here is held by a reference that leaked.
    QCOMPARE(spreadsheet::liveWorkbooks(), 0);
}

void TestObjectModel::eachCreateObjectMakesItsOwnWorkbook()
{
    rt::Object first = testsupport::newWorksheet();
    rt::Object second = testsupport::newWorksheet();
    // Counts books, not objects: the application and workbook objects passed on the way add
    // nothing.
    QCOMPARE(spreadsheet::liveWorkbooks(), 2);
    first.get("Range", "B1").set("Value", 1.0);
    second.get("Range", "B1").set("Value", 2.0);
    // Both sheets were written at B1, so with a shared sheet this would read 2.0.
    QCOMPARE(first.get("Range", "B1").get("Value").value(), QVariant(1.0));
    QCOMPARE(second.get("Range", "B1").get("Value").value(), QVariant(2.0));
}

void TestObjectModel::objectsReachEachOther()
{
    // The ProgID is registered as "Spreadsheet.Sheet", so this also requires the lookup to ignore
    // case.
    rt::Object workbook = rt::createObject(u"spreadsheet.sheet"_s);
    rt::Object application = workbook.get("Application");
    rt::Object sameWorkbook = application.get("ActiveWorkbook");
    QVERIFY(application.isObject());
    QVERIFY(sameWorkbook.isObject());
    QCOMPARE(spreadsheet::liveWorkbooks(), 1);
    // Written through the created object and read through the one its application returns: both
    // must reach the same sheet.
    workbook.get("ActiveSheet").get("Range", "C3").set("Value", 3.0);
    QCOMPARE(sameWorkbook.get("ActiveSheet").get("Range", "C3").get("Value").value(), QVariant(3.0));
}

void TestObjectModel::rangeAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("sameCell");

    QTest::newRow("upper case") << u"B1"_s << u"B1"_s;
    QTest::newRow("lower case") << u"b1"_s << u"B1"_s;
    QTest::newRow("absolute") << u"$B$1"_s << u"B1"_s;
    QTest::newRow("blanks around") << u" B1 "_s << u"B1"_s;
    // XFD is column 24 * 676 + 6 * 26 + 4 = 16384, and 1048576 is 2^20; both limits must still be
    // accepted.
    QTest::newRow("last column, last row") << u"XFD1048576"_s << u"xfd1048576"_s;
    QTest::newRow("column after Z") << u"AA1"_s << u"$AA$1"_s;
}

void TestObjectModel::rangeAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, sameCell);

    rt::Object worksheet = testsupport::newWorksheet();
    // Written under one spelling and read under the other. If they named different cells, the read
    // would give Empty instead of 42.
    worksheet.get("Range", address).set("Value", 42.0);
    QCOMPARE(worksheet.get("Range", sameCell).get("Value").value(), QVariant(42.0));
}

void TestObjectModel::refusedAddresses_data()
{
    QTest::addColumn<QVariant>("address");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty") << QVariant(QString()) << u"«»"_s;
    QTest::newRow("row 0") << QVariant(u"B0"_s) << u"«B0»"_s;
    QTest::newRow("column alone") << QVariant(u"B"_s) << u"«B»"_s;
    QTest::newRow("row alone") << QVariant(u"1"_s) << u"«1»"_s;
    QTest::newRow("several cells") << QVariant(u"B1:B4"_s) << u"«B1:B4»"_s;
    QTest::newRow("column past XFD") << QVariant(u"XFE1"_s) << u"«XFE1»"_s;
    QTest::newRow("row past the last") << QVariant(u"A1048577"_s) << u"«A1048577»"_s;
    // This letter is the Cyrillic one, which looks like the Latin B but names no column.
    QTest::newRow("Cyrillic В") << QVariant(u"В1"_s) << u"«В1»"_s;
    QTest::newRow("number") << QVariant(1.5) << u"«1,5»"_s;
    // One more than the largest signed 64-bit integer, so the message must be built from the
    // unsigned value or it would show a negative number.
    QTest::newRow("2^63 as a 64-bit integer") << QVariant(qulonglong(1) << 63) << u"«9223372036854775808»"_s;
    QTest::newRow("-2^63") << QVariant(std::numeric_limits<qlonglong>::min()) << u"«-9223372036854775808»"_s;
}

void TestObjectModel::refusedAddresses()
{
    QFETCH(QVariant, address);
    QFETCH(QString, shown);

    rt::Object worksheet = testsupport::newWorksheet();
    const rt::RuntimeError error = failure([&] { worksheet.get("Range", address); });
    QCOMPARE(error.number(), 1004);
    QCOMPARE(error.description(),
             u"Неверный адрес ячейки %1: нужен адрес одной ячейки от A1 до XFD1048576"_s.arg(shown));
    QCOMPARE(error.detail(), u"Метод «Range»"_s);
}

void TestObjectModel::values_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("read");

    QTest::newRow("double") << QVariant(0.0292285407691337) << QVariant(0.0292285407691337);
    QTest::newRow("16-bit integer reads as double") << QVariant(12) << QVariant(12.0);
    QTest::newRow("largest double") << QVariant(std::numeric_limits<double>::max())
                                    << QVariant(std::numeric_limits<double>::max());
    QTest::newRow("boolean") << QVariant(true) << QVariant(true);
    QTest::newRow("text") << QVariant(u"Ставка"_s) << QVariant(u"Ставка"_s);
    QTest::newRow("numeric text stays text") << QVariant(u"12"_s) << QVariant(u"12"_s);
    QTest::newRow("empty text clears") << QVariant(QString()) << QVariant();
    QTest::newRow("Empty clears") << QVariant() << QVariant();
    QTest::newRow("signed 8-bit") << QVariant::fromValue<signed char>(-7) << QVariant(-7.0);
    QTest::newRow("unsigned 8-bit") << QVariant::fromValue(uchar(200)) << QVariant(200.0);
    QTest::newRow("long") << QVariant::fromValue(long(-123456789)) << QVariant(-123456789.0);
    QTest::newRow("unsigned long") << QVariant::fromValue(ulong(4000000000)) << QVariant(4000000000.0);
    QTest::newRow("2^53 exactly") << QVariant(qlonglong(1) << 53) << QVariant(0x1p53);
    // A power of two needs a single significant bit, so a double holds it exactly even far above
    // 2^53.
    QTest::newRow("2^63 exactly") << QVariant(qulonglong(1) << 63) << QVariant(0x1p63);
    QTest::newRow("-2^63 exactly") << QVariant(std::numeric_limits<qlonglong>::min()) << QVariant(-0x1p63);
}

void TestObjectModel::values()
{
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);

    rt::Object cell = testsupport::newWorksheet().get("Range", "D4");
    // Gives the cell a value first, so that the rows which clear it prove something: a write that
    // did nothing would read back 1.0, not Empty.
    cell.set("Value", 1.0);
    cell.set("Value", written);
    QCOMPARE(cell.get("Value").value(), read);
}

void TestObjectModel::refusedValues_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QString>("description");

    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN())
                         << u"В ячейку можно записать только конечное число"_s;
    QTest::newRow("infinity") << QVariant(-std::numeric_limits<double>::infinity())
                              << u"В ячейку можно записать только конечное число"_s;
    QTest::newRow("date") << QVariant(QDate(2024, 1, 31)) << u"Значение типа QDate нельзя записать в ячейку"_s;
    // The first integer with no double of its own. The next two rows need 63 and 64 significant
    // bits, where a double has 53.
    QTest::newRow("2^53 + 1") << QVariant(qlonglong(9007199254740993))
                              << u"Целое число «9007199254740993» нельзя записать в ячейку без потери точности"_s;
    QTest::newRow("2^63 - 1") << QVariant(std::numeric_limits<qlonglong>::max())
                              << u"Целое число «9223372036854775807» нельзя записать в ячейку без потери точности"_s;
    QTest::newRow("2^64 - 1") << QVariant(std::numeric_limits<qulonglong>::max())
                              << u"Целое число «18446744073709551615» нельзя записать в ячейку без потери точности"_s;
}

void TestObjectModel::refusedValues()
{
    QFETCH(QVariant, written);
    QFETCH(QString, description);

    rt::Object cell = testsupport::newWorksheet().get("Range", "D4");
    cell.set("Value", 1.0);
    const rt::RuntimeError error = failure([&] { cell.set("Value", written); });
    QCOMPARE(error.number(), 1004);
    QCOMPARE(error.description(), description);
    // The value is converted before the sheet is changed, so a refused write leaves the old 1.0 in
    // place.
    QCOMPARE(cell.get("Value").value(), QVariant(1.0));
}

// Tells two failures apart: 438 for a name the object does not have, 1004 for a member that exists
// but refuses what it is given.
void TestObjectModel::unknownMembers()
{
    rt::Object worksheet = testsupport::newWorksheet();
    const rt::RuntimeError cells = failure([&] { worksheet.get("Cells", 1); });
    QCOMPARE(cells.number(), 438);
    QCOMPARE(cells.detail(), u"Объект не поддерживает свойство или метод «Cells»"_s);

    rt::Object cell = worksheet.get("Range", "B1");
    const rt::RuntimeError object = failure([&] { cell.set("Value", worksheet); });
    QCOMPARE(object.number(), 1004);
    QCOMPARE(object.description(), u"В ячейку нельзя записать объект"_s);
    // Application is a member of the workbook that createObject returns, not of the worksheet.
    const rt::RuntimeError quit = failure([&] { worksheet.get("Application"); });
    QCOMPARE(quit.number(), 438);
}

void TestObjectModel::thousandCalculationsLeaveNoWorkbook()
{
    for (int i = 0; i < 1000; ++i) {
        {
            rt::Object sheet = rt::createObject(spreadsheet::progId);
            // Each assignment drops the object held before, so from here on only the object just
            // returned keeps the book alive.
            sheet = sheet.get("Application");
            sheet = sheet.get("ActiveWorkbook");
            sheet = sheet.get("ActiveSheet");
            rt::Object worksheet = sheet;
            worksheet.get("Range", "B1").set("Value", 0.01);
            worksheet.get("Range", "B2").set("Value", 12);
            worksheet.get("Range", "B3").set("Value", 100.0);
            worksheet.get("Range", "B4").set("FormulaLocal", u"=ПЗ(B1;B2;-B3)"_s);
            rt::Object changingCell = worksheet.get("Range", "B1");
            // The goal runs from 1000 to 1999 over the rounds. The outcome is not checked, nor is
            // the value read next: what matters is that the call lets go of the range passed to it
            // as an argument.
            worksheet.get("Range", "B4").call("GoalSeek", {{"Goal", 1000.0 + i}, {"ChangingCell", changingCell}});
            worksheet.get("Range", "B1").get("Value");
            // Several objects are still held at this point, yet they must all share one book.
            QCOMPARE(spreadsheet::liveWorkbooks(), 1);
        }
        // The inner block has ended and released its objects. Counting in every round shows a leak
        // in the round that causes it.
        QCOMPARE(spreadsheet::liveWorkbooks(), 0);
    }
}

void TestObjectModel::rangeKeepsItsWorkbook()
{
    rt::Object range;
    {
        rt::Object worksheet = testsupport::newWorksheet();
        worksheet.get("Range", "A1").set("Value", 2.0);
        worksheet.get("Range", "A2").set("Formula", u"=A1*10"_s);
        range = worksheet.get("Range", "A2");
    }
    QCOMPARE(spreadsheet::liveWorkbooks(), 1);
    // The worksheet object is gone, but the range has its own share of the book, so the formula
    // still computes: A1 holds 2, times 10 gives 20.
    QCOMPARE(range.get("Value").value(), QVariant(20.0));
    // Drops the last reference inside the test, to show that the book goes at once.
    range = rt::Object();
    QCOMPARE(spreadsheet::liveWorkbooks(), 0);
}

void TestObjectModel::createdObjectDroppedWorksheetKept()
{
    rt::Object sheet = rt::createObject(spreadsheet::progId);
    sheet = sheet.get("Application");
    sheet = sheet.get("ActiveWorkbook");
    sheet = sheet.get("ActiveSheet");
    // The one variable has been reassigned down the chain, so the created workbook object is gone
    // and the worksheet alone must keep the book.
    QCOMPARE(spreadsheet::liveWorkbooks(), 1);
    sheet.get("Range", "B1").set("Value", 5.0);
    QCOMPARE(sheet.get("Range", "B1").get("Value").value(), QVariant(5.0));
}

// Runs on a core application without a GUI, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestObjectModel)
#include "tst_objectmodel.moc"
