/*
 * Checks how typed text is prepared for an error report: cut to forty characters as a reader
 * counts them, with invisible codes spelled out, right-to-left text isolated, and the full count
 * added in agreeing Russian words. Qt Test runs each private slot, and a slot with a matching
 * _data slot gets one row of input and expected output at a time. The later slots check the helper
 * that adds no guillemets, then whole messages from a failed conversion and from an error built by
 * hand.
 */
#include "raised.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/error.h"

#include <QLocale>
#include <QTest>

// How a run-time error report quotes what the user typed.
class ErrorTest : public QObject {
    Q_OBJECT
private slots:
    void quoted_data();
    void quoted();
    void invisibleControls_data();
    void invisibleControls();
    void countAgrees_data();
    void countAgrees();
    void visibleTextSetsCodesApart();
    void reportOfTypedText();
    void message();
};

namespace {

QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

// Up to forty characters come back whole. Beyond that the first forty are kept, followed by an
// ellipsis and the full count.
void ErrorTest::quoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Four characters ten times make exactly forty, the longest text left uncut. The six
    // characters added two rows below make 46, and every marker must come through as typed.
    const QString forty = repeated(QStringLiteral("ab%1"), 10);
    QTest::newRow("short text with placeholders") << "x%1y%0z%2" << "«x%1y%0z%2»";
    QTest::newRow("exactly forty characters") << forty << "«" + forty + "»";
    QTest::newRow("long text with %1 and %0")
        << forty + QStringLiteral("%0%1%2") << "«" + forty + "…» (46 знаков)";
    // One family is three surrogate pairs and two joiners: eight UTF-16 units, but one character
    // to the reader. So 45 of them are 360 units counted as 45, and 30 of them, 240 units, stay
    // uncut.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("emoji sequences are whole characters")
        << repeated(family, 45) << "«" + repeated(family, 40) + "…» (45 знаков)";
    QTest::newRow("thirty emoji sequences are not cut") << repeated(family, 30) << "«" + repeated(family, 30) + "»";
    const QString shortI = QStringLiteral("\u0438\u0306");
    QTest::newRow("letters with marks are whole characters")
        << repeated(shortI, 50) << "«" + repeated(shortI, 40) + "…» (50 знаков)";
    // Two regional indicators form one flag, here the fortieth character. Counting code points
    // instead would cut between them and leave half a flag.
    const QString flag = QStringLiteral("\U0001F1F7\U0001F1FA");
    QTest::newRow("a flag after 39 letters is kept whole")
        << QString(39, u'a') + flag + QStringLiteral("bc") << "«" + QString(39, u'a') + flag + "…» (42 знака)";
}

void ErrorTest::quoted()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(rt::quoted(text), expected);
}

// In these rows a spelled code is followed by a blank unless the shown text ends right after it.
void ErrorTest::invisibleControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const struct {
        char16_t code;
        const char* name;
    } controls[] = {
        {0x200E, "left-to-right mark"}, {0x200F, "right-to-left mark"}, {0x061C, "Arabic letter mark"},
        {0x202A, "left-to-right embedding"}, {0x202B, "right-to-left embedding"},
        {0x202C, "pop directional formatting"}, {0x202D, "left-to-right override"},
        {0x202E, "right-to-left override"}, {0x2066, "left-to-right isolate"},
        {0x2067, "right-to-left isolate"}, {0x2068, "first strong isolate"},
        {0x2069, "pop directional isolate"}, {0x200B, "zero-width space"},
        {0x200C, "zero-width non-joiner"}, {0x200D, "zero-width joiner after a letter"},
        {0x2060, "word joiner"}, {0xFEFF, "zero-width no-break space"},
        {0x0009, "tab"}, {0x000A, "line feed"}, {0x0000, "NUL"},
    };
    for (const auto& control : controls) {
        // Pads to four digits, so 0x0009 gives U+0009; toUpper then turns U+200e into U+200E.
        const QString spelled = QStringLiteral("U+%1").arg(uint(control.code), 4, 16, QLatin1Char('0')).toUpper();
        QTest::newRow(control.name) << QStringLiteral("ab") + QChar(control.code) + QStringLiteral("c")
                                     << QStringLiteral("«ab") + spelled + QStringLiteral(" c»");
    }

    QTest::newRow("an override that is never closed") << QStringLiteral("\u202Eabc") << QStringLiteral("«U+202E abc»");
    QTest::newRow("an isolate already present")
        << QStringLiteral("\u2068abc\u2069") << QStringLiteral("«U+2068 abcU+2069»");
    // Only the U+2069 that the quote adds itself may stay raw. A raw typed one would end the
    // isolate early and let the Hebrew letters reorder the text around the quote.
    QTest::newRow("a typed pop isolate cannot close the quote's isolate")
        << QStringLiteral("\u2069\u05E9\u05DC\u05D5\u05DD")
        << QStringLiteral("«\u2068U+2069 \u05E9\u05DC\u05D5\u05DD\u2069»");
    QTest::newRow("a lone surrogate") << QStringLiteral("a") + QChar(0xD800) << QStringLiteral("«aU+D800»");
    // Between two emoji the joiner builds one character and stays raw. After the finished sequence
    // it joins nothing, so the same code is spelled out.
    const QString technologist = QStringLiteral("\U0001F469\u200D\U0001F4BB");
    QTest::newRow("a zero-width joiner inside an emoji sequence stays") << technologist << "«" + technologist + "»";
    QTest::newRow("a zero-width joiner after an emoji sequence is shown")
        << technologist + QStringLiteral("\u200D") << "«" + technologist + "U+200D»";

    // A spelled code is set apart from what follows, never read on into it.
    QTest::newRow("a code before digits") << QStringLiteral("\u202E12") << QStringLiteral("«U+202E 12»");
    // Two blanks are expected: the separator and the one that was typed.
    QTest::newRow("a code before a typed blank") << QStringLiteral("\u202E 1") << QStringLiteral("«U+202E  1»");
    QTest::newRow("two codes in a row") << QStringLiteral("\r\n") << QStringLiteral("«U+000D U+000A»");
    QTest::newRow("a code at the end") << QStringLiteral("1000\n") << QStringLiteral("«1000U+000A»");

    // U+2068 takes its direction from the first strong character after it and U+2069 ends its
    // reach, so the guillemets and the report keep their own order.
    const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    QTest::newRow("Hebrew is isolated inside the guillemets") << hebrew << "«\u2068" + hebrew + "\u2069»";
    QTest::newRow("a Hebrew letter first, then Latin, is isolated")
        << QStringLiteral("\u05D0bc") << QStringLiteral("«\u2068\u05D0bc\u2069»");
    QTest::newRow("Arabic-Indic digits are isolated")
        << QStringLiteral("\u0661\u0662\u0663") << QStringLiteral("«\u2068\u0661\u0662\u0663\u2069»");
    QTest::newRow("Latin and Cyrillic letters and digits are not isolated")
        << QStringLiteral("abc 12,5 руб.") << QStringLiteral("«abc 12,5 руб.»");
    QTest::newRow("a long Hebrew text is cut inside the isolate")
        << QString(45, QChar(0x05D0)) << "«\u2068" + QString(40, QChar(0x05D0)) + "…\u2069» (45 знаков)";
    // The override is the fortieth character, although its spelling takes six places. The two
    // letters after it bring the count to 42.
    QTest::newRow("a spelled control is one character and never cut")
        << QString(39, u'a') + QStringLiteral("\u202Ebc") << "«" + QString(39, u'a') + "U+202E…» (42 знака)";
    QTest::newRow("a control after the fortieth character is not shown")
        << QString(40, u'a') + QStringLiteral("\u202E") << "«" + QString(40, u'a') + "…» (41 знак)";
}

void ErrorTest::invisibleControls()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(rt::quoted(text), expected);
}

// The noun follows the last digit: 1 takes знак, 2 to 4 take знака, the rest знаков. Endings 11 to
// 14 are exceptions, hence 111 знаков beside 121 знак.
void ErrorTest::countAgrees_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("count");
    const struct {
        int length;
        const char* count;
    } rows[] = {
        {41, "41 знак"}, {42, "42 знака"}, {44, "44 знака"}, {45, "45 знаков"}, {50, "50 знаков"},
        {51, "51 знак"}, {52, "52 знака"}, {55, "55 знаков"}, {111, "111 знаков"}, {112, "112 знаков"},
        {114, "114 знаков"}, {121, "121 знак"}, {1000, "1000 знаков"}, {1001, "1001 знак"},
    };
    for (const auto& row : rows)
        QTest::addRow("%d", row.length) << row.length << QString::fromUtf8(row.count);
}

void ErrorTest::countAgrees()
{
    QFETCH(int, length);
    QFETCH(QString, count);
    // Every length in the rows exceeds forty, since a shorter text would show no count.
    QCOMPARE(rt::quoted(QString(length, u'x')), "«" + QString(40, u'x') + "…» (" + count + ")");
}

void ErrorTest::visibleTextSetsCodesApart()
{
    // The explicit length makes the view reach past the embedded NUL, which would otherwise look
    // like the end of the text.
    QCOMPARE(rt::visibleText(QStringView(u"=1\u00002", 4)), QStringLiteral("=1U+0000 2"));
    QCOMPARE(rt::visibleText(QStringView(u"\u0000", 1)), QStringLiteral("U+0000"));
}

void ErrorTest::reportOfTypedText()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Two marker characters and fifty letters make 52, so the forty shown are %1 and 38 letters.
    const QString typed = QStringLiteral("%1") + QString(50, u'x');
    const auto error = raised([&] { rt::toDouble(typed); });
    QVERIFY(error);
    QCOMPARE(error->message(),
             QStringLiteral("Ошибка выполнения 13: Несоответствие типа.\nТекст «%1")
                 + QString(38, u'x') + QStringLiteral("…» (52 знака) не является числом"));
}

// Markers inside the description or detail must survive assembly; chained arg() calls could take
// them for their own and fill them.
void ErrorTest::message()
{
    const rt::RuntimeError error(1004, QStringLiteral("Сервер: %1 и %0"), QStringLiteral("%2"));
    QCOMPARE(error.message(), QStringLiteral("Ошибка выполнения 1004: Сервер: %1 и %0.\n%2"));
}

QTEST_APPLESS_MAIN(ErrorTest)
#include "tst_error.moc"
