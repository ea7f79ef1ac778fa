/*
 * Checks how the runtime library reads numbers and dates from texts, plain numbers and QVariant
 * values, how it writes them back as text, and which run-time error it raises for what it cannot
 * convert. Except for nonFiniteToText, the tests come in pairs: a _data slot fills a table, and
 * QtTest runs the slot of the same name once per row to call the library and compare the value, or
 * the error caught by raised(). main runs the whole object once per desktop, and init() makes that
 * desktop's locale the default, since the calls are given none. The rows are built for the same
 * desktop through russian() and decimal(), so inputs and expected texts change together.
 */
#include "desktops.h"
#include "raised.h"
#include "runtime/lib/conversion.h"

#include <QDate>
#include <QStringList>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>

// Conversions of texts and values, on the desktop locale given to the constructor.
class ConversionTest : public QObject {
    Q_OBJECT
public:
    explicit ConversionTest(const QLocale& desktop) : desktop_(desktop) {}

private slots:
    // QtTest fills a test's table before it calls init() for the rows, so the _data slots must
    // take the desktop from desktop_ and not from QLocale(). The default is set anew before each
    // row, so no row depends on what an earlier one left behind.
    void init() { QLocale::setDefault(desktop_); }

    void toDouble_data();
    void toDouble();
    void isNumeric_data() { toDouble_data(); }
    void isNumeric();
    void toInteger_data();
    void toInteger();
    void toLong_data();
    void toLong();
    void toIntegerFromText_data();
    void toIntegerFromText();
    void leadingNumber_data();
    void leadingNumber();
    void numberToText_data();
    void numberToText();
    void nonFiniteToText();
    void toDate_data();
    void toDate();
    void variantToDate_data();
    void variantToDate();
    void variantToDouble_data();
    void variantToDouble();
    void dateToText_data();
    void dateToText();

private:
    // Chooses between the two sets of rows. Whatever is not Russian gets the English texts, so a
    // third desktop in runOnDesktops would need its own branches in the data slots.
    bool russian() const { return desktop_.language() == QLocale::Russian; }
    // A decimal fraction written with this desktop's separator.
    QString decimal(const char* text) const
    {
        // Replaces every full stop, not just the first: pass only texts whose full stops are
        // decimal separators. "-3.25" becomes "-3,25" on the Russian desktop, and "." alone
        // becomes ",". Group separators are not translated, so grouped numbers are spelled out for
        // each desktop.
        return russian() ? QString::fromUtf8(text).replace(u'.', u',') : QString::fromUtf8(text);
    }

    // Set once by the constructor; init() and the data slots both read it, which keeps the rows
    // and the default locale in step.
    QLocale desktop_;
};

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

void ConversionTest::toDouble_data()
{
    // The error each text raises: 0 for none, 13 for no number, 6 for one out of range; and
    // whether the numeric test passes it: every number but a percentage.
    QTest::addColumn<QString>("text");
    // Columns are filled by position, so the << order in the helpers below must match this order.
    // In rows with an error the expected value is never compared; 0.0 only fills the column.
    QTest::addColumn<int>("error");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("numeric");

    const auto number = [](const char* name, const QString& text, double value) {
        QTest::newRow(name) << text << 0 << value << true;
    };
    const auto percentage = [](const char* name, const QString& text, double value) {
        QTest::newRow(name) << text << 0 << value << false;
    };
    const auto refused = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << 13 << 0.0 << false;
    };
    // The text is well formed but its value is beyond the largest double, so the error is 6 and
    // not 13. isNumeric has to answer false here as well.
    const auto overflow = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << 6 << 0.0 << false;
    };

    number("whole number", "12", 12);
    number("negative fraction", decimal("-3.25"), -3.25);
    number("plus sign", "+7", 7);
    number("blanks and a tab around", decimal("  42.5 \t"), 42.5);
    number("fraction without whole part", decimal(".5"), 0.5);
    number("decimal separator last", decimal("5."), 5);
    number("exponent", decimal("1.5E3"), 1500);
    number("small letter exponent with minus", "25e-1", 2.5);
    number("exponent with plus", "1e+2", 100);
    // All 17 digits are needed: with 15 the same value rounds up past the largest double, which is
    // the overflow row further down.
    number("largest double", decimal("1.7976931348623157e308"), DBL_MAX);
    // Too small is not an error, unlike too large: 1e-400 lies far below the smallest positive
    // double, about 4.9e-324, and reads as 0.
    number("underflow gives zero", "1e-400", 0);
    number("zero", "0", 0);
    number("many leading zeros", decimal("000000000000000000000000000001.5"), 1.5);
    number("sample number", decimal("4654646.544564"), 4654646.544564);
    if (russian()) {
        // The three rows write one number with different blanks between the groups (no-break,
        // typed, narrow no-break); all of them have to read as 1234567.5.
        number("no-break space groups", QStringLiteral("1\u00a0234\u00a0567,5"), 1234567.5);
        number("typed blanks for groups", "1 234 567,5", 1234567.5);
        number("narrow no-break spaces for groups", QStringLiteral("1\u202f234\u202f567,5"), 1234567.5);
        number("currency", QStringLiteral("4\u00a0654\u00a0646,54\u00a0₽"), 4654646.54);
        percentage("percentage", "2,92%", 0.0292);
        number("one group", "12 345", 12345);
        // Only the desktop's own separator counts. On the Russian desktop the full stop is neither
        // decimal nor group separator, so "1.5" is refused rather than guessed at.
        refused("full stop as decimal point", "1.5");
        refused("comma groups", "1,234,567");
    } else {
        number("comma groups", "1,234,567.5", 1234567.5);
        number("one group", "12,345", 12345);
        number("currency", "$4,654,646.54", 4654646.54);
        // Brackets around the amount stand for the minus sign, as in accounting.
        number("negative currency", "($4,654,646.54)", -4654646.54);
        percentage("percentage", "2.92%", 0.0292);
        // The comma is the group separator here and needs three digits after it. Reading "1,5" by
        // just dropping the comma would silently give 15, so it has to be refused.
        refused("comma as decimal separator", "1,5");
        refused("blank groups", "1 234");
        refused("group of two", "12,34");
        refused("group after the decimal point", "1.234,567");
    }
    // A field holds up to 2^20 characters: the exponent meets the scale of all the digits.
    const QString millionZeros(999'999, u'0');
    // The digit 1 stands at decimal place 1,000,000, after 999,999 zeros, so it is worth
    // 1e-1000000 and the exponent brings it back to exactly 1. A reader that judged the exponent
    // alone would report an overflow.
    number("a million zeros after the separator, then 1e1000000",
           decimal("0.") + millionZeros + QStringLiteral("1e1000000"), 1);
    // The mirror case: 1 followed by 999,999 zeros is 1e999999, and e-999999 brings it back to 1.
    // Judged alone, the exponent would give 0.
    number("a million digits, then e-999999", QStringLiteral("1") + millionZeros + QStringLiteral("e-999999"), 1);
    number("a million zeros after the separator, then 1e1000020",
           decimal("0.") + millionZeros + QStringLiteral("1e1000020"), 1e20);
    // 9007199254740993 is 2^53 + 1, midway between the neighbouring doubles 2^53 and 2^53 + 2. The
    // final 1, 5000 zeros later, lifts the text just above the midpoint, so the upper neighbour is
    // the nearest; without it, in the next row, the tie goes to the even one, 2^53.
    number("a digit far past a halfway point rounds up",
           decimal("9007199254740993.") + QString(5000, u'0') + QStringLiteral("1"), 9007199254740994.0);
    number("a halfway point rounds to even", decimal("9007199254740993.") + QString(5000, u'0'),
           9007199254740992.0);
    // The same scale as above, with 309 to spare: 1e-1000000 times 1e1000309 is 1e309, beyond the
    // largest double of about 1.8e308. Long digits and a huge exponent must not hide a real
    // overflow.
    overflow("a huge exponent past a million zeros overflows",
            decimal("0.") + millionZeros + QStringLiteral("1e1000309"));
    refused("empty text", "");
    refused("blanks only", "   ");
    refused("letters", "abc");
    refused("digits then letters", "12abc");
    // The text differs by desktop because the group separator does; what is refused is the same, a
    // group that has not three digits.
    refused("misplaced group separator", russian() ? "12 34" : "1,23,456");
    refused("group of four", russian() ? "1 2345" : "1,2345");
    overflow("overflow to infinity", "1e400");
    overflow("overflow to minus infinity", "-1E400");
    // Rounded to 15 digits, the largest double becomes 1.79769313486232E+308, which is more than
    // 1.7976931348623157E+308. So the text that toText writes for DBL_MAX, as numberToText_data
    // expects it, cannot be read back.
    overflow("the largest double shown to 15 digits", decimal("1.79769313486232E+308"));
    refused("inf", "inf");
    refused("nan", "nan");
    refused("two signs", "--1");
    refused("sign alone", "-");
    // Blanks are skipped around the number, but not between its sign and its digits.
    refused("blank between sign and digits", "- 1");
    refused("exponent without digits", "1e");
    refused("exponent sign without digits", "1e+");
    refused("decimal separator alone", decimal("."));
    refused("hexadecimal", "&H10");
    // Refused on both desktops: on the Russian one a blank may separate groups, but these groups
    // have one digit each.
    refused("two numbers", "1 2 3 4");
}

void ConversionTest::toDouble()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(double, expected);
    if (error == 0) {
        QCOMPARE(rt::toDouble(text), expected);
        return;
    }
    // raised() catches rt::RuntimeError and hands it back as an optional. QVERIFY leaves the
    // function when it is empty, so it has to stand before the first use of raisedError->.
    const auto raisedError = raised([&] { rt::toDouble(text); });
    QVERIFY(raisedError);
    QCOMPARE(raisedError->number(), error);
    if (error == 6) {
        // Both arguments go into one arg() call, so a percent sign inside the quoted text is not
        // taken for a place marker; %2 is filled in twice. The bound is expected with 17 digits,
        // since 15 would show a limit above the real one.
        QCOMPARE(raisedError->detail(), QStringLiteral("Число %1 вне диапазона от -%2 до %2")
                                             .arg(rt::quoted(text), decimal("1.7976931348623157E+308")));
    } else if (text.isEmpty()) {
        // Only the text without characters gets this message. A text of blanks takes the branch
        // below and is shown in quotes.
        QCOMPARE(raisedError->detail(), QStringLiteral("Пустая строка не является числом"));
    } else {
        QCOMPARE(raisedError->detail(), QStringLiteral("Текст %1 не является числом").arg(rt::quoted(text)));
    }
}

void ConversionTest::isNumeric()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(rt::isNumeric(text), numeric);
}

void ConversionTest::toInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<int>("expected");

    // Rounding comes before the range check, and halves go to the even neighbour. So 32767.5
    // becomes 32768 and is refused, while -32768.5 becomes -32768 and still fits.
    QTest::newRow("32767") << 32767.0 << true << 32767;
    QTest::newRow("32767.5 rounds to 32768") << 32767.5 << false << 0;
    QTest::newRow("32768") << 32768.0 << false << 0;
    QTest::newRow("-32768") << -32768.0 << true << -32768;
    QTest::newRow("-32768.5 rounds to even -32768") << -32768.5 << true << -32768;
    QTest::newRow("-32769") << -32769.0 << false << 0;
    QTest::newRow("2.5 rounds to even 2") << 2.5 << true << 2;
    QTest::newRow("3.5 rounds to even 4") << 3.5 << true << 4;
    QTest::newRow("-2.5 rounds to even -2") << -2.5 << true << -2;
    QTest::newRow("0.5 rounds to 0") << 0.5 << true << 0;
    // Just above the half there is no tie, so the nearest integer wins: 3, where 2.5 gives 2.
    QTest::newRow("2.5000001 rounds up") << 2.5000001 << true << 3;
    // NaN and the infinities have no integer value; they must raise the error instead of reaching
    // a cast to an integer type, which C++ leaves undefined for them.
    QTest::newRow("NaN") << notANumber << false << 0;
    QTest::newRow("infinity") << infinity << false << 0;
    QTest::newRow("minus infinity") << -infinity << false << 0;
}

void ConversionTest::toInteger()
{
    QFETCH(double, value);
    QFETCH(bool, inRange);
    QFETCH(int, expected);
    if (inRange) {
        QCOMPARE(rt::toInteger(value), int16_t(expected));
        return;
    }
    const auto error = raised([&] { rt::toInteger(value); });
    QVERIFY(error);
    QCOMPARE(error->number(), 6);
    // The message shows the value as given, not as rounded: 32767.5 stays 32767.5.
    // QByteArray::number writes a full stop in any locale, which decimal() turns into the
    // desktop's separator. A row with a value of 1E+15 or more would not fit this formula: 'g'
    // writes a small "e", where the library's number text has "E".
    const QString shown = std::isnan(value) ? QStringLiteral("NaN")
        : std::isinf(value)                 ? (value > 0 ? QStringLiteral("+∞") : QStringLiteral("-∞"))
                                            : decimal(QByteArray::number(value, 'g', 15).constData());
    QCOMPARE(error->detail(), QStringLiteral("Число %1 вне диапазона от -32768 до 32767").arg(shown));
}

void ConversionTest::toLong_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<qint64>("expected");

    // The same rule at the 32-bit limits: 2147483647.5 goes to the even 2147483648 and is refused,
    // 2147483646.5 goes down to 2147483646 and passes.
    QTest::newRow("2147483647") << 2147483647.0 << true << qint64(2147483647);
    QTest::newRow("2147483647.5 rounds to 2147483648") << 2147483647.5 << false << qint64(0);
    QTest::newRow("2147483646.5 rounds to even 2147483646") << 2147483646.5 << true << qint64(2147483646);
    QTest::newRow("2147483648") << 2147483648.0 << false << qint64(0);
    QTest::newRow("-2147483648.5 rounds to even -2147483648") << -2147483648.5 << true << qint64(-2147483648LL);
    QTest::newRow("-2147483649") << -2147483649.0 << false << qint64(0);
    QTest::newRow("40000 fits 32 bits") << 40000.0 << true << qint64(40000);
    QTest::newRow("NaN") << notANumber << false << qint64(0);
}

void ConversionTest::toLong()
{
    QFETCH(double, value);
    QFETCH(bool, inRange);
    QFETCH(qint64, expected);
    if (inRange) {
        QCOMPARE(rt::toLong(value), int32_t(expected));
        return;
    }
    const auto error = raised([&] { rt::toLong(value); });
    QVERIFY(error);
    QCOMPARE(error->number(), 6);
    // Only the end of the detail is compared, that is the range; how the value in front is written
    // is checked in toInteger().
    QVERIFY2(error->detail().endsWith(QStringLiteral(" вне диапазона от -2147483648 до 2147483647")),
             qPrintable(error->detail()));
}

void ConversionTest::toIntegerFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("detail");

    // The text is read as a double first and rounded after that, so "6.5" gives 6 and "7.5" gives
    // 8, as with plain numbers. The error shows which step refused: «abc» and «1e400» are quoted
    // as text, while 40000 appears as a bare number with the 16-bit range.
    QTest::newRow("whole number") << "12" << 12 << 0 << QString();
    QTest::newRow("half rounds to even") << decimal("6.5") << 6 << 0 << QString();
    QTest::newRow("half rounds up to even") << decimal("7.5") << 8 << 0 << QString();
    QTest::newRow("40000 overflows")
        << "40000" << 0 << 6 << QStringLiteral("Число 40000 вне диапазона от -32768 до 32767");
    QTest::newRow("32767.5 overflows")
        << decimal("32767.5") << 0 << 6
        << QStringLiteral("Число %1 вне диапазона от -32768 до 32767").arg(decimal("32767.5"));
    QTest::newRow("letters are no number")
        << "abc" << 0 << 13 << QStringLiteral("Текст «abc» не является числом");
    QTest::newRow("empty text is no number")
        << "" << 0 << 13 << QStringLiteral("Пустая строка не является числом");
    QTest::newRow("1e400 overflows")
        << "1e400" << 0 << 6
        << QStringLiteral("Число «1e400» вне диапазона от -%1 до %1").arg(decimal("1.7976931348623157E+308"));
}

void ConversionTest::toIntegerFromText()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(int, errorNumber);
    QFETCH(QString, detail);
    if (errorNumber == 0) {
        QCOMPARE(rt::toInteger(text), int16_t(expected));
        // Accepted rows are read by toLong too and must give the same value. The error rows below
        // go through toInteger alone: "40000", for example, fits 32 bits.
        QCOMPARE(rt::toLong(text), int32_t(expected));
        return;
    }
    const auto error = raised([&] { rt::toInteger(text); });
    QVERIFY(error);
    QCOMPARE(error->number(), errorNumber);
    QCOMPARE(error->detail(), detail);
}

void ConversionTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // leadingNumber reads as far as the text makes a number, drops the rest and gives 0 if there
    // is none; the test expects no error for any row. The full stop is the decimal separator on
    // both desktops, so the rows do without decimal(), and "7,5" gives 7.
    QTest::newRow("whole number") << "12" << 12.0;
    QTest::newRow("full stop fraction") << "7.5" << 7.5;
    QTest::newRow("comma ends the number") << "7,5" << 7.0;
    QTest::newRow("blanks, sign, exponent, then letters") << "  -3.25e2xyz" << -325.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty text") << "" << 0.0;
    QTest::newRow("fraction without whole part") << ".5" << 0.5;
    // An exponent counts only with at least one digit. Without it the number ends before the
    // letter, so "1e" and "1e+" give 1.
    QTest::newRow("exponent letter without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("two minus signs") << "--1" << 0.0;
    QTest::newRow("tab, line feed and carriage return skipped") << "\t\n\r 12" << 12.0;
    QTest::newRow("second full stop ends the number") << "1.5.6" << 1.5;
    QTest::newRow("blank ends the number") << "12 34" << 12.0;
    QTest::newRow("negative exponent") << "1E-2" << 0.01;
    QTest::newRow("plus sign and fraction") << "+.5" << 0.5;
    QTest::newRow("full stop alone") << "." << 0.0;
    QTest::newRow("huge exponent gives infinity") << "1e999" << infinity;
    QTest::newRow("huge negative exponent gives minus infinity") << "-1e999" << -infinity;
    QTest::newRow("tiny exponent gives zero") << "1e-999" << 0.0;
    QTest::newRow("a million zeros after the full stop, then 1e1000000")
        << QStringLiteral("0.") + QString(999'999, u'0') + QStringLiteral("1e1000000") << 1.0;
    // 1 followed by 1,000,000 zeros is 1e1000000, and the exponent scales it back to 1. The .5
    // shrinks to 0.5e-1000000, far too little to change the double, and the letters after the
    // exponent are dropped.
    QTest::newRow("a million zeros before the full stop, then e-1000000")
        << QStringLiteral("1") + QString(1'000'000, u'0') + QStringLiteral(".5e-1000000xyz") << 1.0;
    QTest::newRow("no-break space is not skipped") << QStringLiteral("\u00a012") << 0.0;
    // A text that ends inside a longer buffer: what lies past its end is never read.
    const auto within = [](const char16_t* buffer, qsizetype size) {
        // fromRawData does not copy: the QString refers to the buffer, which has more characters
        // after the given size. The buffers are string literals, which live as long as the
        // program, so the rows stay valid after this function returns.
        return QString::fromRawData(reinterpret_cast<const QChar*>(buffer), size);
    };
    // The text is "1e", with a 5 behind its end. A reader that ran on would find 1e5 and return
    // 100000 instead of 1. In the next row, likewise, "2e1" must give 20 and not 2e15.
    QTest::newRow("exponent letter at the end of the text, a digit past it")
        << within(u"1e5", 2) << 1.0;
    QTest::newRow("exponent digits at the end of the text, a digit past it")
        << within(u"2e15", 3) << 20.0;
    QTest::newRow("exponent sign at the end of the text, a digit past it")
        << within(u"3e-1", 3) << 3.0;
}

void ConversionTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(rt::leadingNumber(text), expected);
}

void ConversionTest::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole number") << 2.0 << "2";
    QTest::newRow("negative fraction") << -0.5 << decimal("-0.5");
    QTest::newRow("large value") << 1e20 << "1E+20";
    QTest::newRow("tiny value") << 1e-20 << "1E-20";
    // 0.1 + 0.2 is the double 0.30000000000000004; rounded to 15 significant digits it is 0.3.
    QTest::newRow("sum with binary error") << 0.1 + 0.2 << decimal("0.3");
    QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
    // The 16 digits do not fit into 15, so the last ones are rounded, 3456 to 346, and the number
    // goes over to exponent form; the 15-digit number above is still written out.
    QTest::newRow("sixteen digits") << 1234567890123456.0 << decimal("1.23456789012346E+15");
    QTest::newRow("one third") << 1.0 / 3 << decimal("0.333333333333333");
    QTest::newRow("sample number") << 4654646.544564 << decimal("4654646.544564");
    // The minus of a negative zero must not show.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("one ten-thousandth") << 0.0001 << decimal("0.0001");
    // Where the exponent form begins: 0.0001 is still written out, the next power of ten down is
    // not. The exponent has at least two digits.
    QTest::newRow("one hundred-thousandth") << 0.00001 << "1E-05";
    QTest::newRow("large with fraction") << 1.5e300 << decimal("1.5E+300");
    QTest::newRow("the largest double, past itself at 15 digits")
        << std::numeric_limits<double>::max() << decimal("1.79769313486232E+308");
    QTest::newRow("the lowest double") << std::numeric_limits<double>::lowest() << decimal("-1.79769313486232E+308");
    QTest::newRow("no grouping") << 1234567.0 << "1234567";
}

void ConversionTest::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(rt::toText(value), expected);
}

void ConversionTest::nonFiniteToText()
{
    const auto error = raised([] { rt::toText(notANumber); });
    QVERIFY(error);
    QCOMPARE(error->number(), 6);
    QCOMPARE(error->detail(), QStringLiteral("Число NaN нельзя записать текстом"));
    // A date value outside the calendar has no text either.
    const auto beyond = raised([] { rt::toText(rt::DateValue(rt::DateValue::maximumSerial + 1)); });
    QVERIFY(beyond);
    QCOMPARE(beyond->number(), 6);
}

void ConversionTest::toDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("serial");

    const auto date = [](const char* name, const QString& text, double serial) {
        QTest::newRow(name) << text << true << serial;
    };
    const auto refused = [](const char* name, const QString& text) {
        QTest::newRow(name) << text << false << 0.0;
    };
    // A time is a fraction of a day: 15:30:45 is 55845 of 86400 seconds, about 0.6464.
    constexpr double afternoon = (15 * 3600 + 30 * 60 + 45) / 86400.0;

    if (russian()) {
        date("short date", "21.12.2024", 45647);
        date("two-digit year", "21.12.24", 45647);
        date("one-digit day and month", "1.2.2024", 45323);
        date("date and time", "21.12.2024 15:30:45", 45647 + afternoon);
        date("reference date", "17.05.1960", 22053);
        date("month by name", QStringLiteral("21 декабря 2024"), 45647);
        // Before the epoch the whole part counts days back, but the time still runs forward and
        // adds to the magnitude: 29.12.1899 is -1, and 06:00, a quarter of a day, makes it -1.25,
        // not -0.75.
        date("day before the epoch with a time", "29.12.1899 06:00", -1.25);
        refused("month and day swapped", "12/21/2024");
    } else {
        date("short date", "12/21/2024", 45647);
        date("two-digit year", "12/21/24", 45647);
        date("date and time", "12/21/2024 3:30:45 PM", 45647 + afternoon);
        date("reference date", "5/17/1960", 22053);
        date("month by name", "December 21, 2024", 45647);
        date("day before the epoch with a time", "12/29/1899 6:00 AM", -1.25);
        refused("day and month swapped", "21.12.2024");
    }
    // Year, month, day is read on both desktops, whatever the field order of their short date.
    date("year first", "2024-12-21", 45647);
    // The two rows mark the edge of the window for two-digit years: 29 is the last year read as
    // 20xx, 30 the first read as 19xx.
    date("two-digit year 29 is 2029", russian() ? "1.1.29" : "1/1/29", 47119);
    date("two-digit year 30 is 1930", russian() ? "1.1.30" : "1/1/30", 10959);
    date("time alone", "15:30:45", afternoon);
    date("time with PM", "3:30:45 PM", afternoon);
    // 12 AM is hour 0, not hour 12, so the serial is 0.
    date("midnight with AM", "12:00 AM", 0);
    date("blanks around", "  15:30:45 ", afternoon);
    refused("29 February of a common year", russian() ? "29.02.2023" : "2/29/2023");
    refused("31 April", russian() ? "31.04.2024" : "4/31/2024");
    refused("letters", "abc");
    refused("empty text", "");
    refused("hour 25", "25:00");
    refused("minute 60", "10:60");
    refused("date then letters", russian() ? "21.12.2024 abc" : "12/21/2024 abc");
    refused("time without blank", russian() ? "21.12.202415:30" : "12/21/202415:30");
    refused("two fields", russian() ? "21.12" : "12/21");
    refused("year before 100", "0099-01-01");
    // Digits alone are no date as text, although a QVariant holding a number is taken as a serial
    // in variantToDate_data.
    refused("number", "45647");
    refused("no minutes after the colon", "10:");
    refused("three-digit minutes", "10:300");
    refused("two months by name", russian() ? QStringLiteral("декабря января 2024") : "December January 2024");

    // Years below 1000, and the year as a user types it digit by digit: one or two digits
    // are this century or the last, three or four are the year itself.
    const auto firstOfFebruary = [&](const char* digits) {
        return russian() ? QStringLiteral("1.2.%1").arg(QLatin1String(digits))
                         : QStringLiteral("2/1/%1").arg(QLatin1String(digits));
    };
    // Days from the epoch, 30 December 1899, negative before it. Rows with a time in such years
    // subtract the fraction: 6:00 on 1 February 101 is the day's serial minus 0.25.
    const auto serialOf = [](int year, int month, int day) {
        return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
    };
    date("year typed as 1", firstOfFebruary("1"), serialOf(2001, 2, 1));
    date("year typed as 10", firstOfFebruary("10"), serialOf(2010, 2, 1));
    date("year typed as 100", firstOfFebruary("100"), serialOf(100, 2, 1));
    date("year typed as 1000", firstOfFebruary("1000"), serialOf(1000, 2, 1));
    date("year typed as 0", firstOfFebruary("0"), serialOf(2000, 2, 1));
    date("year typed as 01", firstOfFebruary("01"), serialOf(2001, 2, 1));
    date("year typed as 99", firstOfFebruary("99"), serialOf(1999, 2, 1));
    date("three-digit year 999", russian() ? "31.12.999" : "12/31/999", serialOf(999, 12, 31));
    date("three-digit year 101 with a time", russian() ? "1.2.101 6:00" : "2/1/101 6:00 AM",
         serialOf(101, 2, 1) - 0.25);
    date("four-digit year 0100", firstOfFebruary("0100"), serialOf(100, 2, 1));
    date("short date as written, year 0999", russian() ? "31.12.0999" : "12/31/0999", serialOf(999, 12, 31));
    date("three-digit year first", "100-02-01", serialOf(100, 2, 1));
    date("three-digit year first with a time", "999-12-31 12:00", serialOf(999, 12, 31) - 0.5);
    // A third digit makes it a literal year, so "099" means the year 99, below the first accepted
    // year 100, and is refused, while "99" means 1999.
    refused("three digits for year 99", firstOfFebruary("099"));
    refused("three digits for year 10", firstOfFebruary("010"));
    refused("three zeros", firstOfFebruary("000"));
    refused("four digits for year 99", firstOfFebruary("0099"));
    refused("five-digit year", firstOfFebruary("10000"));
    refused("three-digit year first, below 100", "099-02-01");
    refused("five digits for year 2024", firstOfFebruary("02024"));

    // A month by its short name, with or without its full stop.
    if (russian()) {
        date("short month name", QStringLiteral("21 дек 2024"), 45647);
        date("short month name with a full stop", QStringLiteral("21 дек. 2024"), 45647);
        date("short month name in capitals", QStringLiteral("21 ДЕК 2024"), 45647);
    } else {
        date("short month name", "Dec 21, 2024", 45647);
        date("short month name with a full stop", "Dec. 21, 2024", 45647);
        date("short month name in capitals", "DEC 21, 2024", 45647);
    }
    // Times as typed: one-digit hours and seconds; a colon needs digits after it.
    constexpr double morning = (6 * 3600 + 5 * 60 + 9) / 86400.0;
    date("one-digit hour with seconds", russian() ? "6:05:09" : "6:05:09 AM", morning);
    date("one-digit seconds", russian() ? "6:05:9" : "6:05:9 AM", morning);
    refused("no seconds after the second colon", russian() ? "10:30:" : "10:30: AM");
    refused("three-digit minutes before seconds", russian() ? "10:030:45" : "10:030:45 AM");
}

void ConversionTest::toDate()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, serial);
    if (accepted) {
        double read = 0;
        // The value is stored from inside the call, so one call yields both the result and the
        // refusal. The check for an empty refusal in the message is needed because QVERIFY2 can
        // evaluate its message on success too.
        const auto refusal = raised([&] { read = rt::toDate(text).serial; });
        QVERIFY2(!refusal, qPrintable(refusal ? refusal->detail() : QString()));
        // QCOMPARE allows doubles a relative difference of about 1e-12, some milliseconds at
        // serial 45647, so the time fractions need not match to the last bit. Against 0 there is
        // no such margin: midnight must be exactly 0.
        QCOMPARE(read, serial);
        return;
    }
    const auto error = raised([&] { rt::toDate(text); });
    QVERIFY(error);
    // A refused text gives 13, never 6, even if it looks like a date outside the calendar, such as
    // "0099-01-01".
    QCOMPARE(error->number(), 13);
    QCOMPARE(error->detail(), text.isEmpty() ? QStringLiteral("Пустая строка не является датой")
                                             : QStringLiteral("Текст «%1» не является датой").arg(text));
}

void ConversionTest::variantToDate_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("serial");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("detail");

    QTest::newRow("QDate") << QVariant(QDate(2024, 12, 21)) << 45647.0 << 0 << QString();
    QTest::newRow("QDateTime") << QVariant(QDateTime(QDate(1899, 12, 30), QTime(12, 0))) << 0.5 << 0 << QString();
    // Numbers are taken as serials unchanged, fraction and sign included, so 22053 is 17 May 1960.
    QTest::newRow("whole number") << QVariant(22053) << 22053.0 << 0 << QString();
    QTest::newRow("double") << QVariant(-1.25) << -1.25 << 0 << QString();
    QTest::newRow("text") << QVariant(russian() ? QStringLiteral("21.12.2024") : QStringLiteral("12/21/2024"))
                          << 45647.0 << 0 << QString();
    QTest::newRow("invalid variant") << QVariant() << 0.0 << 13 << QStringLiteral("Пустое значение не является датой");
    QTest::newRow("null date") << QVariant(QDate()) << 0.0 << 13 << QStringLiteral("Пустое значение не является датой");
    QTest::newRow("boolean") << QVariant(true) << 0.0 << 13 << QStringLiteral("Значение типа bool не является датой");
    QTest::newRow("text that is no date") << QVariant(QStringLiteral("abc")) << 0.0 << 13
                                          << QStringLiteral("Текст «abc» не является датой");
    // 2958465 is 31 December 9999. One day more is still a number but no date, so the error is 6
    // with the calendar's range, not 13.
    QTest::newRow("serial after 9999")
        << QVariant(2958466.0) << 0.0 << 6
        << QStringLiteral("Число 2958466 вне диапазона дат от 1 января 100 до 31 декабря 9999 года");
}

void ConversionTest::variantToDate()
{
    QFETCH(QVariant, value);
    QFETCH(double, serial);
    QFETCH(int, errorNumber);
    QFETCH(QString, detail);
    if (errorNumber == 0) {
        QCOMPARE(rt::toDate(value).serial, serial);
        return;
    }
    const auto error = raised([&] { rt::toDate(value); });
    QVERIFY(error);
    QCOMPARE(error->number(), errorNumber);
    QCOMPARE(error->detail(), detail);
}

void ConversionTest::variantToDouble_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("detail");

    QTest::newRow("int") << QVariant(5) << 5.0 << QString();
    QTest::newRow("double") << QVariant(2.5) << 2.5 << QString();
    QTest::newRow("numeric text") << QVariant(decimal("1.5")) << 1.5 << QString();
    // True is -1 and not 1, as in Basic.
    QTest::newRow("True") << QVariant(true) << -1.0 << QString();
    QTest::newRow("False") << QVariant(false) << 0.0 << QString();
    QTest::newRow("QDate") << QVariant(QDate(2024, 12, 21)) << 45647.0 << QString();
    QTest::newRow("QDateTime") << QVariant(QDateTime(QDate(2024, 12, 21), QTime(6, 0))) << 45647.25 << QString();
    QTest::newRow("text that is no number") << QVariant(QStringLiteral("abc")) << 0.0
                                            << QStringLiteral("Текст «abc» не является числом");
    QTest::newRow("invalid variant") << QVariant() << 0.0 << QStringLiteral("Пустое значение не является числом");
    QTest::newRow("string list") << QVariant(QStringList{"1"}) << 0.0
                                 << QStringLiteral("Значение типа QStringList не является числом");
}

void ConversionTest::variantToDouble()
{
    QFETCH(QVariant, value);
    QFETCH(double, expected);
    QFETCH(QString, detail);
    // An empty detail marks a row that must succeed, so each error row needs its message. All of
    // these errors carry number 13.
    if (detail.isEmpty()) {
        QCOMPARE(rt::toDouble(value), expected);
        return;
    }
    const auto error = raised([&] { rt::toDouble(value); });
    QVERIFY(error);
    QCOMPARE(error->number(), 13);
    QCOMPARE(error->detail(), detail);
}

void ConversionTest::dateToText_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<QString>("expected");

    constexpr double afternoon = (15 * 3600 + 30 * 60 + 45) / 86400.0;
    const bool ru = russian();
    // The parts shown depend on the serial: a whole number shows the date alone, a day part of 0
    // the time alone, anything else both. Serial 0.0 is therefore written as midnight, not as 30
    // December 1899.
    QTest::newRow("date alone") << 45647.0 << (ru ? "21.12.2024" : "12/21/2024");
    QTest::newRow("date and time") << 45647 + afternoon << (ru ? "21.12.2024 15:30:45" : "12/21/2024 3:30:45 PM");
    QTest::newRow("time alone") << 0.25 << (ru ? "06:00:00" : "6:00:00 AM");
    QTest::newRow("the epoch itself") << 0.0 << (ru ? "00:00:00" : "12:00:00 AM");
    // The reverse of the reading rule: -1.25 is day -1 with a quarter of a day after midnight, so
    // 06:00 on 29 December and not 18:00 on the 28th.
    QTest::newRow("day before the epoch, morning") << -1.25 << (ru ? "29.12.1899 06:00:00" : "12/29/1899 6:00:00 AM");
    // Years have four digits on both desktops, padded with zeros. Without them year 100 would show
    // as 1/1/100, and a two-digit year could not tell 1924 from 2024.
    QTest::newRow("first day") << -657434.0 << (ru ? "01.01.0100" : "1/1/0100");
    QTest::newRow("three-digit year") << -328717.0 << (ru ? "31.12.0999" : "12/31/0999");
}

void ConversionTest::dateToText()
{
    QFETCH(double, serial);
    QFETCH(QString, expected);
    QCOMPARE(rt::toText(rt::DateValue(serial)), expected);
}

// The exit code is the sum of the failures on both desktops, so 0 means that the Russian and the
// English run both passed.
int main(int argc, char** argv)
{
    return runOnDesktops<ConversionTest>(argc, argv);
}

#include "tst_conversion.moc"
