/*
 * Checks how formula texts are taken, refused, calculated and read back. Most tests write to a
 * cell through the automation objects, while the last two hand text straight to the parser. A
 * global table of desktops makes the tests run once for each desktop it lists. Before each row
 * init() sets the locale and builds a fresh worksheet with B1 = 0.01, B2 = 12 and B3 = 100, the
 * inputs behind the expected values. Rows that hold on one desktop name it and are skipped
 * elsewhere. Refusals are compared by number 1004 and by full description, where positions count
 * from 1 and the equals sign is position 1.
 */
#include "components/spreadsheet/automation/tests/testsupport.h"

#include "components/spreadsheet/engine/formula.h"

#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::failure;

// Qt Test calls the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending, so the two names must stay in step.
class TestFormula : public QObject {
    Q_OBJECT

private slots:
    // Fills the global table: the test functions run once per row of it, multiplied by the rows of
    // their own tables.
    void initTestCase_data();
    void initTestCase();
    // Runs before each data row as well as before each plain test, so nothing a row writes to a
    // cell is left for the next.
    void init();

    void roundTrip_data();
    void roundTrip();
    void acceptedSpellings_data();
    void acceptedSpellings();
    void refusedSpellings_data();
    void refusedSpellings();
    void parseErrorLeavesCellUnchanged_data();
    void parseErrorLeavesCellUnchanged();
    void invisibleCharactersSpelledByCode_data();
    void invisibleCharactersSpelledByCode();
    void nestingLimit();
    void lengthLimit();
    void readBackLengthLimit_data();
    void readBackLengthLimit();
    void constants_data();
    void constants();
    void precedentsOnceInAddressOrder_data();
    void precedentsOnceInAddressOrder();
    void partOfALongerText_data();
    void partOfALongerText();

private:
    // Replaced by init() before each row; a test may change or clear its cells freely.
    rt::Object worksheet_;
};

void TestFormula::initTestCase_data()
{
    // The rows must supply the column "desktop", which init() fetches by that name.
    testsupport::addDesktops();
}

void TestFormula::initTestCase()
{
    // Runs once, ahead of the first init(), which already asks for a worksheet.
    spreadsheet::registerServer();
}

void TestFormula::init()
{
    QFETCH_GLOBAL(QString, desktop);
    // The default locale belongs to the whole process, so it is set anew for each row and before
    // the worksheet exists. What FormulaLocal takes and gives depends on the desktop.
    QLocale::setDefault(QLocale(desktop));
    worksheet_ = testsupport::newWorksheet();
    // Rate, number of payments and payment for the present value formulas; expected values such as
    // 1125.5077 = 100 * (1 - 1.01^-12) / 0.01 follow from these three.
    worksheet_.get("Range", "B1").set("Value", 0.01);
    worksheet_.get("Range", "B2").set("Value", 12);
    worksheet_.get("Range", "B3").set("Value", 100.0);
}

// The english column is both what is written and what must be read back, so a row has to be in the
// form the server itself produces: upper case, no blanks, no needless zeros. Other spellings
// belong in acceptedSpellings_data().
void TestFormula::roundTrip_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russianLocal");
    QTest::addColumn<QString>("englishLocal");
    QTest::addColumn<double>("value");

    QTest::newRow("the program's present value")
        << u"=PV(B1,B2,-B3)"_s << u"=ПЗ(B1;B2;-B3)"_s << u"=PV(B1,B2,-B3)"_s << 1125.5077473484644;
    QTest::newRow("decimal fraction")
        << u"=PV(0.01,12,-100)"_s << u"=ПЗ(0,01;12;-100)"_s << u"=PV(0.01,12,-100)"_s << 1125.5077473484644;
    // The fifth argument 1 puts each payment at the start of its period, which multiplies the
    // value by 1 + rate: 1125.5077 * 1.01 = 1136.7628.
    QTest::newRow("all five arguments")
        << u"=PV(0.01,12,-100,0,1)"_s << u"=ПЗ(0,01;12;-100;0;1)"_s << u"=PV(0.01,12,-100,0,1)"_s
        << 1136.762824821949;
    // The usual formula divides by the rate, so 0 needs its own case: the plain sum 12 * 100.
    QTest::newRow("zero rate") << u"=PV(0,B2,-B3)"_s << u"=ПЗ(0;B2;-B3)"_s << u"=PV(0,B2,-B3)"_s << 1200.0;
    // The inner call gives 0.01, so the outer one has the value of the first row. The separators
    // must be translated at both depths.
    QTest::newRow("call inside a call")
        << u"=PV(PV(0,1,-0.01),B2,-B3)"_s << u"=ПЗ(ПЗ(0;1;-0,01);B2;-B3)"_s
        << u"=PV(PV(0,1,-0.01),B2,-B3)"_s << 1125.5077473484644;
    // 3^2 = 9, times 2 is 18, plus 1 is 19.
    QTest::newRow("product before sum, power before product")
        << u"=1+2*3^2"_s << u"=1+2*3^2"_s << u"=1+2*3^2"_s << 19.0;
    QTest::newRow("parentheses kept") << u"=(1+2)*3"_s << u"=(1+2)*3"_s << u"=(1+2)*3"_s << 9.0;
    // The value would be 12 without them; the row is about the text, which must come back with
    // both pairs.
    QTest::newRow("redundant parentheses kept") << u"=((B2))"_s << u"=((B2))"_s << u"=((B2))"_s << 12.0;
    // (-2)^2 = 4. With the power taken first the result would be -4.
    QTest::newRow("unary minus binds tighter than power") << u"=-2^2"_s << u"=-2^2"_s << u"=-2^2"_s << 4.0;
    // (2^3)^2 = 64; grouped from the right it would be 2^9 = 512.
    QTest::newRow("power from left to right") << u"=2^3^2"_s << u"=2^3^2"_s << u"=2^3^2"_s << 64.0;
    QTest::newRow("negative exponent") << u"=2^-1"_s << u"=2^-1"_s << u"=2^-1"_s << 0.5;
    // (10 - 4) - 3 = 3, against 10 - (4 - 3) = 9 when grouped from the right.
    QTest::newRow("subtraction from left to right") << u"=10-4-3"_s << u"=10-4-3"_s << u"=10-4-3"_s << 3.0;
    // 12 / 4 / 3 = 1, against 12 / (4 / 3) = 9 when grouped from the right.
    QTest::newRow("division from left to right") << u"=B2/4/3"_s << u"=B2/4/3"_s << u"=B2/4/3"_s << 1.0;
    QTest::newRow("sign after an operator") << u"=2*-B2"_s << u"=2*-B2"_s << u"=2*-B2"_s << -24.0;
    QTest::newRow("two signs") << u"=--B3"_s << u"=--B3"_s << u"=--B3"_s << 100.0;
    QTest::newRow("unary plus") << u"=+B3-1"_s << u"=+B3-1"_s << u"=+B3-1"_s << 99.0;
    // 0.01 * 12 + 100 = 100.12. The dollar signs do not change which cell is read, but each must
    // survive in its place.
    QTest::newRow("absolute references")
        << u"=$B$1*B$2+$B3"_s << u"=$B$1*B$2+$B3"_s << u"=$B$1*B$2+$B3"_s << 100.12;
    QTest::newRow("exponent notation")
        << u"=1E+20/1E-05"_s << u"=1E+20/1E-05"_s << u"=1E+20/1E-05"_s << 1e25;
    QTest::newRow("fraction below one") << u"=0.0025*B2"_s << u"=0,0025*B2"_s << u"=0.0025*B2"_s << 0.03;
    // XFD is column 16384. The cell is empty and counts as 0, hence 1. The rows for XFE1 and
    // A1048577 in parseErrorLeavesCellUnchanged_data() go one past each edge.
    QTest::newRow("farthest cell") << u"=XFD1048576+1"_s << u"=XFD1048576+1"_s << u"=XFD1048576+1"_s << 1.0;
}

void TestFormula::roundTrip()
{
    QFETCH(QString, english);
    QFETCH(QString, russianLocal);
    QFETCH(QString, englishLocal);
    QFETCH(double, value);
    const QString local = testsupport::currentDesktop() == u"ru_RU" ? russianLocal : englishLocal;

    // Both directions are checked in separate cells: C1 takes the English text, C2 the local one.
    // Each must give back both spellings, so C2 cannot pass on what the first half stored.
    rt::Object written = worksheet_.get("Range", "C1");
    written.set("Formula", english);
    QCOMPARE(written.get("Formula").value(), QVariant(english));
    QCOMPARE(written.get("FormulaLocal").value(), QVariant(local));
    // qFuzzyCompare works relative to the smaller magnitude, so a row expecting 0 would pass only
    // on an exact 0.
    QVERIFY(qFuzzyCompare(written.get("Value").value().toDouble(), value));

    rt::Object writtenLocal = worksheet_.get("Range", "C2");
    writtenLocal.set("FormulaLocal", local);
    QCOMPARE(writtenLocal.get("Formula").value(), QVariant(english));
    QCOMPARE(writtenLocal.get("FormulaLocal").value(), QVariant(local));
    QVERIFY(qFuzzyCompare(writtenLocal.get("Value").value().toDouble(), value));
}

// Each row is a spelling that differs from the stored form, with the English text it must be
// turned into.
void TestFormula::acceptedSpellings_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("english");

    // An empty desktop name lets the row run everywhere, since the skip below applies only to a
    // name that is set.
    const QString anyDesktop;
    QTest::newRow("Russian names in lower case")
        << u"FormulaLocal"_s << u"=пз(b1;b2;-b3)"_s << anyDesktop << u"=PV(B1,B2,-B3)"_s;
    // On an English desktop FormulaLocal takes Russian names and semicolons too. The reverse does
    // not hold: refusedSpellings_data() has PV refused on a Russian desktop.
    QTest::newRow("the program's formula on an English desktop")
        << u"FormulaLocal"_s << u"=ПЗ(B1;B2;-B3)"_s << u"en_US"_s << u"=PV(B1,B2,-B3)"_s;
    // The Russian name does not bring the decimal comma with it; the desktop decides, so 0.01
    // keeps its full stop.
    QTest::newRow("Russian name, semicolons and full stop on an English desktop")
        << u"FormulaLocal"_s << u"=ПЗ(0.01;12;-100)"_s << u"en_US"_s << u"=PV(0.01,12,-100)"_s;
    QTest::newRow("English local names in lower case on an English desktop")
        << u"FormulaLocal"_s << u"=pv(0.01,12,-100)"_s << u"en_US"_s << u"=PV(0.01,12,-100)"_s;
    QTest::newRow("commas and semicolons mixed on an English desktop")
        << u"FormulaLocal"_s << u"=PV(0.01;12,-100)"_s << u"en_US"_s << u"=PV(0.01,12,-100)"_s;
    // The comma belongs to the number here, which leaves the semicolon as the separator: 0,01 is
    // one argument, not two.
    QTest::newRow("decimal comma on a Russian desktop")
        << u"FormulaLocal"_s << u"=ПЗ(0,01;12;-100)"_s << u"ru_RU"_s << u"=PV(0.01,12,-100)"_s;
    QTest::newRow("fraction without a leading zero on a Russian desktop")
        << u"FormulaLocal"_s << u"=,5*B2"_s << u"ru_RU"_s << u"=0.5*B2"_s;
    QTest::newRow("English names in lower case")
        << u"Formula"_s << u"=pv(b1,b2,-b3)"_s << anyDesktop << u"=PV(B1,B2,-B3)"_s;
    // Blanks are dropped, not stored, including the no-break space U+00A0 and the one at the end.
    QTest::newRow("blanks between tokens")
        << u"Formula"_s << u"= PV( B1 , B2 ,\u00a0- B3 ) "_s << anyDesktop << u"=PV(B1,B2,-B3)"_s;
    QTest::newRow("fraction without a leading zero")
        << u"Formula"_s << u"=.5*B2"_s << anyDesktop << u"=0.5*B2"_s;
    QTest::newRow("trailing decimal point") << u"Formula"_s << u"=1.*B2"_s << anyDesktop << u"=1*B2"_s;
    QTest::newRow("trailing zeros") << u"Formula"_s << u"=1.500*B2"_s << anyDesktop << u"=1.5*B2"_s;
    // The read-back form follows from the number, not from how it was typed: 2e3 becomes 2000,
    // while 1E+20 in roundTrip_data() keeps its exponent.
    QTest::newRow("lower-case exponent") << u"Formula"_s << u"=2e3"_s << anyDesktop << u"=2000"_s;
}

void TestFormula::acceptedSpellings()
{
    QFETCH(QString, property);
    QFETCH(QString, written);
    QFETCH(QString, desktop);
    QFETCH(QString, english);
    if (!desktop.isEmpty() && desktop != testsupport::currentDesktop())
        QSKIP("a spelling of another desktop");

    rt::Object cell = worksheet_.get("Range", "C1");
    cell.set(property, written);
    QCOMPARE(cell.get("Formula").value(), QVariant(english));
}

// The reason column is the end of the message. Its position counts the characters of the written
// text, so a name right after the equals sign is at 2.
void TestFormula::refusedSpellings_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("reason");

    const QString anyDesktop;
    QTest::newRow("Russian name in Formula")
        << u"Formula"_s << u"=ПЗ(B1,B2,-B3)"_s << anyDesktop << u"неизвестная функция «ПЗ» (позиция 2)"_s;
    // Position 7 is the first semicolon: "=PV(B1" takes the six before it.
    QTest::newRow("semicolons in Formula")
        << u"Formula"_s << u"=PV(B1;B2;-B3)"_s << anyDesktop << u"недопустимый знак «;» (позиция 7)"_s;
    // A comma is a token of the English syntax, so it is not an illegal character. It fails
    // because an operator has to follow the 0 outside a call.
    QTest::newRow("decimal comma in Formula")
        << u"Formula"_s << u"=2*0,5"_s << anyDesktop << u"ожидался оператор вместо «,» (позиция 5)"_s;
    QTest::newRow("English name on a Russian desktop")
        << u"FormulaLocal"_s << u"=PV(B1;B2;-B3)"_s << u"ru_RU"_s << u"неизвестная функция «PV» (позиция 2)"_s;
    QTest::newRow("full stop on a Russian desktop")
        << u"FormulaLocal"_s << u"=ПЗ(0.01;12;-100)"_s << u"ru_RU"_s << u"недопустимый знак «.» (позиция 6)"_s;
    // The first letter of the name is the Cyrillic one that looks like a Latin B. The message
    // repeats the name as typed and points at it.
    QTest::newRow("Cyrillic letter in a cell name")
        << u"FormulaLocal"_s << u"=ПЗ(В1;B2;-B3)"_s << anyDesktop << u"неизвестное имя «В1» (позиция 5)"_s;
}

void TestFormula::refusedSpellings()
{
    QFETCH(QString, property);
    QFETCH(QString, written);
    QFETCH(QString, desktop);
    QFETCH(QString, reason);
    if (!desktop.isEmpty() && desktop != testsupport::currentDesktop())
        QSKIP("a spelling of another desktop");

    rt::Object cell = worksheet_.get("Range", "C1");
    const rt::RuntimeError error = failure([&] { cell.set(property, written); });
    QCOMPARE(error.number(), 1004);
    // Both texts go in with one arg() call, so a percent sign inside the written formula cannot be
    // taken for a place marker.
    QCOMPARE(error.description(), u"Ошибка в формуле «%1»: %2"_s.arg(written, reason));
    QCOMPARE(error.detail(), u"Свойство «%1»"_s.arg(property));
    // C1 held nothing before, and an invalid value shows that the refused text was not stored as a
    // constant either.
    QVERIFY(!cell.get("Value").value().isValid());
}

// Rows use Formula and the English syntax, so they hold on any desktop.
void TestFormula::parseErrorLeavesCellUnchanged_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("reason");

    QTest::newRow("nothing after the equals sign") << u"="_s << u"формула пуста"_s;
    QTest::newRow("only blanks") << u"=  "_s << u"формула пуста"_s;
    // Position 4 is one past the three characters written, the place where an operand was due.
    QTest::newRow("operator at the end") << u"=1+"_s << u"формула не закончена (позиция 4)"_s;
    QTest::newRow("operator first") << u"=*2"_s << u"ожидалось число, ссылка или функция вместо «*» (позиция 2)"_s;
    QTest::newRow("two operands in a row") << u"=1 2"_s << u"ожидался оператор вместо «2» (позиция 4)"_s;
    // An unclosed parenthesis is reported where it was opened, not at the end of the text; in the
    // call below that is position 4.
    QTest::newRow("unclosed parenthesis") << u"=(1+2"_s << u"не закрыта скобка (позиция 2)"_s;
    QTest::newRow("unclosed call") << u"=PV(1,2,3"_s << u"не закрыта скобка (позиция 4)"_s;
    QTest::newRow("extra closing parenthesis") << u"=1+2)"_s << u"лишняя закрывающая скобка (позиция 5)"_s;
    QTest::newRow("empty parentheses") << u"=()"_s << u"ожидалось число, ссылка или функция вместо «)» (позиция 3)"_s;
    QTest::newRow("empty argument")
        << u"=PV(1,,3)"_s << u"ожидалось число, ссылка или функция вместо «,» (позиция 7)"_s;
    QTest::newRow("unknown function") << u"=FOO(1)"_s << u"неизвестная функция «FOO» (позиция 2)"_s;
    // A wrong number of arguments is reported at the function's name, not at the argument that is
    // missing or too many.
    QTest::newRow("two arguments of three")
        << u"=PV(1,2)"_s << u"функция PV принимает от 3 до 5 аргументов, передано 2 (позиция 2)"_s;
    QTest::newRow("six arguments of five")
        << u"=pv(1,2,3,4,5,6)"_s << u"функция PV принимает от 3 до 5 аргументов, передано 6 (позиция 2)"_s;
    // Empty parentheses after a function are a call with 0 arguments and fail on the count, unlike
    // "=()" above, which fails for want of an operand.
    QTest::newRow("no arguments")
        << u"=PV()"_s << u"функция PV принимает от 3 до 5 аргументов, передано 0 (позиция 2)"_s;
    QTest::newRow("name that is no cell") << u"=Rate*2"_s << u"неизвестное имя «Rate» (позиция 2)"_s;
    QTest::newRow("row 0") << u"=A0"_s << u"неизвестное имя «A0» (позиция 2)"_s;
    QTest::newRow("column past XFD") << u"=XFE1"_s << u"неизвестное имя «XFE1» (позиция 2)"_s;
    QTest::newRow("row past the last") << u"=A1048577"_s << u"неизвестное имя «A1048577» (позиция 2)"_s;
    QTest::newRow("character of no token") << u"=1#2"_s << u"недопустимый знак «#» (позиция 3)"_s;
    QTest::newRow("percent sign") << u"=5%"_s << u"недопустимый знак «%» (позиция 3)"_s;
    // The largest double is about 1.8e308, so the number is refused instead of becoming infinite.
    QTest::newRow("number beyond double") << u"=1e400"_s << u"число «1e400» вне допустимого диапазона (позиция 2)"_s;
    QTest::newRow("reference followed by a parenthesis")
        << u"=$B$1(2)"_s << u"ожидался оператор вместо «(» (позиция 6)"_s;
}

// Here the description is given in full, because the quoted formula differs from the written one.
void TestFormula::invisibleCharactersSpelledByCode_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("description");

    // The code is set off by a blank when more text follows, so U+0000 and the 2 do not run
    // together. The positions still count the original characters.
    QTest::newRow("NUL") << u"=1"_s + QChar(0) + u"2"_s
                         << u"Ошибка в формуле «=1U+0000 2»: недопустимый знак «U+0000» (позиция 3)"_s;
    // The line feed passes as a blank and takes up position 4, so the error is the # at 5; the
    // quotation still spells it out.
    QTest::newRow("line feed before a bad sign") << u"=1+\n#"_s
                         << u"Ошибка в формуле «=1+U+000A #»: недопустимый знак «#» (позиция 5)"_s;
    QTest::newRow("lone surrogate") << u"=1"_s + QChar(0xD800)
                         << u"Ошибка в формуле «=1U+D800»: недопустимый знак «U+D800» (позиция 3)"_s;
    // The emoji is two UTF-16 units. They are reported together, while the half in the row above
    // is given by its code.
    QTest::newRow("emoji kept whole") << u"=1😀"_s
                         << u"Ошибка в формуле «=1😀»: недопустимый знак «😀» (позиция 3)"_s;
}

void TestFormula::invisibleCharactersSpelledByCode()
{
    QFETCH(QString, written);
    QFETCH(QString, description);

    rt::Object cell = worksheet_.get("Range", "C1");
    const rt::RuntimeError error = failure([&] { cell.set("Formula", written); });
    QCOMPARE(error.number(), 1004);
    QCOMPARE(error.description(), description);
    // A NUL kept in the message would end the text early wherever it is handled as a C string.
    QVERIFY(!error.message().contains(QChar(0)));
}

void TestFormula::parseErrorLeavesCellUnchanged()
{
    QFETCH(QString, written);
    QFETCH(QString, reason);

    // B4 starts with a working formula worth 12 * 2 = 24, so a refused text has something to
    // damage.
    rt::Object cell = worksheet_.get("Range", "B4");
    cell.set("Formula", u"=B2*2"_s);
    const rt::RuntimeError error = failure([&] { cell.set("Formula", written); });
    QCOMPARE(error.number(), 1004);
    QCOMPARE(error.description(), u"Ошибка в формуле «%1»: %2"_s.arg(written, reason));
    QCOMPARE(cell.get("Formula").value(), QVariant(u"=B2*2"_s));
    QCOMPARE(cell.get("Value").value(), QVariant(24.0));

    // Still linked to its precedent.
    worksheet_.get("Range", "B2").set("Value", 5);
    // 5 * 2 = 10; a value still at 24 would mean that the refused write had cut B4 off from B2.
    QCOMPARE(cell.get("Value").value(), QVariant(10.0));
}

void TestFormula::nestingLimit()
{
    rt::Object cell = worksheet_.get("Range", "C1");
    const auto nested = [](int depth) {
        return u"="_s + QString(depth, u'(') + u"1"_s + QString(depth, u')');
    };
    cell.set("Formula", nested(100));
    QCOMPARE(cell.get("Value").value(), QVariant(1.0));

    // The equals sign is position 1, so the 101st parenthesis, the first one too deep, is at 102.
    const rt::RuntimeError error = failure([&] { cell.set("Formula", nested(101)); });
    QCOMPARE(error.number(), 1004);
    QCOMPARE(error.description(),
             u"Ошибка в формуле %1: слишком глубокая вложенность (позиция 102)"_s.arg(rt::quoted(nested(101))));
    QCOMPARE(cell.get("Formula").value(), QVariant(nested(100)));

    // Signs count towards the depth just as parentheses do.
    const QString signs = u"="_s + QString(101, u'-') + u"1"_s;
    QCOMPARE(failure([&] { cell.set("Formula", signs); }).number(), 1004);
    // This text is also longer than the 8192 characters allowed, so only the number is compared.
    // What matters is an ordinary refusal, not a stack used up by recursion.
    const QString hugeNesting = u"="_s + QString(100000, u'(') + u"1"_s;
    QCOMPARE(failure([&] { cell.set("Formula", hugeNesting); }).number(), 1004);
}

void TestFormula::lengthLimit()
{
    // 2 + 2 * 4095 = 8192 characters, a sum of 4096 ones. A long sum is not a deep one, so the
    // nesting limit of 100 does not apply.
    const QString longest = u"=1"_s + QString(u"+1"_s).repeated(4095);
    QCOMPARE(longest.size(), 8192);
    rt::Object cell = worksheet_.get("Range", "C1");
    cell.set("Formula", longest);
    QCOMPARE(cell.get("Value").value(), QVariant(4096.0));

    // The added digit turns the last term into 11. The formula stays well formed, which leaves its
    // 8193 characters as the only ground for refusal.
    const QString tooLong = longest + u"1"_s;
    const rt::RuntimeError error = failure([&] { cell.set("Formula", tooLong); });
    QCOMPARE(error.number(), 1004);
    QCOMPARE(error.description(),
             u"Ошибка в формуле %1: формула длиннее 8192 знаков"_s.arg(rt::quoted(tooLong)));
    QCOMPARE(cell.get("Value").value(), QVariant(4096.0));
}

// A formula may fit as typed and still be too long in the form it is read back in; these rows lie
// on both sides of that limit.
void TestFormula::readBackLengthLimit_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("value");   // 0 where the formula is refused

    // ".5" reads back as "0.5" and "1e4" as "10000": short texts with long read-backs.
    const auto terms = [](const QString& term, int count) {
        return u"="_s + term + (u"+"_s + term).repeated(count - 1);
    };
    // Written, 2048 terms take 1 + 2048 * 2 + 2047 = 6144 characters; read back, 1 + 2048 * 3 +
    // 2047 = 8192.
    QTest::newRow("read back exactly at the limit") << terms(u".5"_s, 2048) << 1024.0;
    // One more term adds "+0.5", giving 8196.
    QTest::newRow("read back one term past the limit") << terms(u".5"_s, 2049) << 0.0;
    // 8000 characters as typed, but 1 + 2000 * 5 + 1999 = 12000 read back.
    QTest::newRow("exponents read back past the limit") << terms(u"1e4"_s, 2000) << 0.0;
}

// Whatever a cell takes reads back as a formula the cell takes again.
void TestFormula::readBackLengthLimit()
{
    QFETCH(QString, written);
    QFETCH(double, value);
    // Keeps a row from being refused for its typed length, which would give the other message.
    QVERIFY(written.size() <= 8192);
    rt::Object cell = worksheet_.get("Range", "C1");
    cell.set("Formula", u"=B2"_s);

    if (value == 0) {
        const rt::RuntimeError error = failure([&] { cell.set("Formula", written); });
        QCOMPARE(error.number(), 1004);
        QCOMPARE(error.description(),
                 u"Ошибка в формуле %1: формула в полной записи длиннее 8192 знаков"_s.arg(rt::quoted(written)));
        QCOMPARE(cell.get("Formula").value(), QVariant(u"=B2"_s));
        return;
    }
    cell.set("Formula", written);
    QCOMPARE(cell.get("Value").value(), QVariant(value));
    for (const char* property : {"Formula", "FormulaLocal"}) {
        const QString readBack = cell.get(property).value().toString();
        // Holds for both properties on any desktop, because a decimal comma takes as much room as
        // a full stop. A new accepted row must also read back at exactly 8192.
        QCOMPARE(readBack.size(), 8192);
        cell.set(property, readBack);
        QCOMPARE(cell.get(property).value(), QVariant(readBack));
    }
}

// Texts without a leading equals sign: what value the cell takes from them, and what Formula gives
// back.
void TestFormula::constants_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("english");

    const QString anyDesktop;
    QTest::newRow("number") << u"Formula"_s << u"12.5"_s << anyDesktop << QVariant(12.5) << u"12.5"_s;
    QTest::newRow("negative number") << u"Formula"_s << u"-7"_s << anyDesktop << QVariant(-7.0) << u"-7"_s;
    // The grouping comma is taken in a constant but not kept, whereas in a formula a comma
    // separates arguments.
    QTest::newRow("number with grouping")
        << u"Formula"_s << u"1,000.5"_s << anyDesktop << QVariant(1000.5) << u"1000.5"_s;
    QTest::newRow("regional number on a Russian desktop")
        << u"FormulaLocal"_s << u"1 000,5"_s << u"ru_RU"_s << QVariant(1000.5) << u"1000.5"_s;
    // Formula reads back the same for the text and the number 12.5, so only the value column tells
    // them apart.
    QTest::newRow("full stop is text on a Russian desktop")
        << u"FormulaLocal"_s << u"12.5"_s << u"ru_RU"_s << QVariant(u"12.5"_s) << u"12.5"_s;
    QTest::newRow("regional number on an English desktop")
        << u"FormulaLocal"_s << u"12.5"_s << u"en_US"_s << QVariant(12.5) << u"12.5"_s;
    QTest::newRow("text") << u"Formula"_s << u"Ставка"_s << anyDesktop << QVariant(u"Ставка"_s) << u"Ставка"_s;
    // Qt's own number conversion reads "inf" as infinity, which must not reach a cell as a number.
    QTest::newRow("infinity is text") << u"Formula"_s << u"inf"_s << anyDesktop << QVariant(u"inf"_s) << u"inf"_s;
    QTest::newRow("formula without equals sign is text")
        << u"Formula"_s << u"+1+2"_s << anyDesktop << QVariant(u"+1+2"_s) << u"+1+2"_s;
    QTest::newRow("TRUE") << u"Formula"_s << u"true"_s << anyDesktop << QVariant(true) << u"TRUE"_s;
    // Typed in the local language, read back through Formula in English.
    QTest::newRow("ЛОЖЬ on a Russian desktop")
        << u"FormulaLocal"_s << u"ложь"_s << u"ru_RU"_s << QVariant(false) << u"FALSE"_s;
    QTest::newRow("empty text clears") << u"Formula"_s << QString() << anyDesktop << QVariant() << QString();
}

void TestFormula::constants()
{
    QFETCH(QString, property);
    QFETCH(QString, written);
    QFETCH(QString, desktop);
    QFETCH(QVariant, value);
    QFETCH(QString, english);
    if (!desktop.isEmpty() && desktop != testsupport::currentDesktop())
        QSKIP("a spelling of another desktop");

    // B1 already holds 0.01 from init(), so the row with the empty text really has something to
    // clear.
    rt::Object cell = worksheet_.get("Range", "B1");
    cell.set(property, written);
    QCOMPARE(cell.get("Value").value(), value);
    QCOMPARE(cell.get("Formula").value(), QVariant(english));
}

void TestFormula::precedentsOnceInAddressOrder_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("precedents");
    QTest::newRow("none") << u"=1+2"_s << QStringList{};
    QTest::newRow("written backwards") << u"=C1+B1+A1"_s << QStringList{u"A1"_s, u"B1"_s, u"C1"_s};
    // The column is compared first and the row second: A2 comes before B1.
    QTest::newRow("rows before columns") << u"=B1+A2+A1"_s << QStringList{u"A1"_s, u"A2"_s, u"B1"_s};
    // $A$1 and A1 are the same cell here; the dollar signs do not make a second entry.
    QTest::newRow("repeated, apart") << u"=A1+B1*A1-$A$1"_s << QStringList{u"A1"_s, u"B1"_s};
    QTest::newRow("inside a call") << u"=PV(C3,B2,-A1)+C3"_s << QStringList{u"A1"_s, u"B2"_s, u"C3"_s};
}

// The cells a formula reads, each once, in address order (column, then row), however
// they are written.
void TestFormula::precedentsOnceInAddressOrder()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, precedents);
    const spreadsheet::Formula parsed = spreadsheet::Formula::parse(formula, spreadsheet::FormulaSyntax::english());
    QStringList found;
    // Collected in the order given, without sorting, so the comparison checks the order as well as
    // the cells.
    for (const spreadsheet::CellAddress& cell : parsed.precedents())
        found << cell.toString();
    QCOMPARE(found, precedents);
}

void TestFormula::partOfALongerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("formula");
    QTest::newRow("a blank after the part") << u"=B1 + B2"_s << 3 << u"=B1"_s;
    QTest::newRow("blanks after the part") << u"=1+2   *3"_s << 4 << u"=1+2"_s;
    // The part is "=B1 " with its blank. Skipping blanks without minding the end would run on to
    // B2 and report two operands in a row.
    QTest::newRow("the part ends in a blank") << u"=B1   B2"_s << 4 << u"=B1"_s;
}

// A formula read from the first characters of a longer text reads nothing past them.
void TestFormula::partOfALongerText()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, formula);
    const spreadsheet::FormulaSyntax english = spreadsheet::FormulaSyntax::english();
    // The view shares the buffer of the longer text and has no terminator after the part, so a
    // read past its end would meet real characters.
    QCOMPARE(spreadsheet::Formula::parse(QStringView(text).first(length), english).text(english), formula);
}

// No window system is needed. The moc file is included below because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
