/*
 * Pins the mapping between the codes 0 to 255 and the characters of CP1251 in both directions. One
 * test walks the whole range and feeds each character from ansiChar back into ansiCode, which
 * shows that the two agree; the tables then fix chosen pairs, so that the two cannot be wrong
 * there in the same way. The rest covers text whose first character has no code, which gives 63,
 * and the arguments refused with error 5, which raised() catches.
 */
#include "raised.h"
#include "runtime/lib/codepage.h"

#include <QTest>

class CodePageTest : public QObject {
    Q_OBJECT
private slots:
    void everyCodeRoundTrips();
    void codes_data();
    void codes();
    void characters_data();
    void characters();
    void undefinedCode();
    void emptyTextRefused();
    void codesOutOfRangeRefused_data();
    void codesOutOfRangeRefused();
};

void CodePageTest::everyCodeRoundTrips()
{
    for (int code = 0; code <= 255; ++code) {
        const QString character = rt::ansiChar(code);
        // Code 0 must give a string that holds one null character, not an empty string, which
        // ansiCode would refuse.
        QCOMPARE(character.size(), qsizetype(1));
        QCOMPARE(rt::ansiCode(character), code);
    }
}

void CodePageTest::codes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    QTest::newRow("capital Ё") << QStringLiteral("Ё") << 168;
    QTest::newRow("small ё") << QStringLiteral("ё") << 184;
    QTest::newRow("capital А") << QStringLiteral("А") << 192;
    QTest::newRow("capital Я") << QStringLiteral("Я") << 223;
    QTest::newRow("small а") << QStringLiteral("а") << 224;
    QTest::newRow("small я") << QStringLiteral("я") << 255;
    QTest::newRow("euro sign") << QStringLiteral("€") << 136;
    QTest::newRow("capital A") << QStringLiteral("A") << 65;
    QTest::newRow("small z") << QStringLiteral("z") << 122;
    QTest::newRow("blank") << QStringLiteral(" ") << 32;
    QTest::newRow("no-break space") << QStringLiteral("\u00a0") << 160;
    // Only the first character counts: Hello gives 72 for its H, and the text after it is ignored.
    QTest::newRow("first character of a word") << QStringLiteral("Hello") << 72;
    QTest::newRow("Russian word") << QStringLiteral("Юля") << 222;
    QTest::newRow("emoji") << QStringLiteral("😀") << 63;
    // The joined emoji are one character of many code units, with x after it. CP1251 has no such
    // character, so the code is 63, that of a question mark.
    QTest::newRow("family emoji sequence") << QStringLiteral("👨‍👩‍👧‍👦x") << 63;
    QTest::newRow("e with a combining accent") << QStringLiteral("e\u0301") << 63;
    QTest::newRow("precomposed é, not in CP1251") << QStringLiteral("é") << 63;
    QTest::newRow("Chinese") << QStringLiteral("中") << 63;
    // The pair is read as a single character, so its code is not 13; in the next row the carriage
    // return stands alone before a letter and does give 13.
    QTest::newRow("CRLF is one character of two code points") << QStringLiteral("\r\n") << 63;
    QTest::newRow("carriage return alone") << QStringLiteral("\rx") << 13;
    QTest::newRow("lone surrogate") << QString(QChar(0xd83d)) << 63;
    // A character is read in its composed form; one with no composed form has no code.
    QTest::newRow("й composed") << QStringLiteral("й") << 233;
    QTest::newRow("й as и and a combining breve") << QStringLiteral("и\u0306") << 233;
    QTest::newRow("Й composed") << QStringLiteral("Й") << 201;
    QTest::newRow("Й as И and a combining breve") << QStringLiteral("И\u0306") << 201;
    QTest::newRow("ё as е and a combining diaeresis") << QStringLiteral("е\u0308") << 184;
    QTest::newRow("Ў as У and a combining breve") << QStringLiteral("У\u0306") << 161;
    QTest::newRow("decomposed й, then more text") << QStringLiteral("и\u0306ка") << 233;
    QTest::newRow("е with a stress mark has no composed form") << QStringLiteral("е\u0301") << 63;
    // The letter and the breve alone would compose to й and give 233. The second mark belongs to
    // the same character, which then has no form of one code point.
    QTest::newRow("й with a stress mark has none either") << QStringLiteral("и\u0306\u0301") << 63;
    // Composition replaces U+212A by its canonical equivalent, the Latin K, so a sign that CP1251
    // lacks still gets a code.
    QTest::newRow("Kelvin sign is the letter K") << QStringLiteral("\u212a") << 75;
}

void CodePageTest::codes()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(rt::ansiCode(text), code);
}

void CodePageTest::characters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("character");

    QTest::newRow("65") << 65 << QStringLiteral("A");
    QTest::newRow("136, euro sign") << 136 << QStringLiteral("€");
    QTest::newRow("168, Ё") << 168 << QStringLiteral("Ё");
    QTest::newRow("194, В") << 194 << QStringLiteral("В");
    QTest::newRow("255, я") << 255 << QStringLiteral("я");
    QTest::newRow("9, tab") << 9 << QStringLiteral("\t");
    QTest::newRow("0") << 0 << QString(QChar(0));
}

void CodePageTest::characters()
{
    QFETCH(int, code);
    QFETCH(QString, character);
    QCOMPARE(rt::ansiChar(code), character);
}

void CodePageTest::undefinedCode()
{
    // CP1251 leaves 0x98 undefined; it stands for the C1 control of that number.
    QCOMPARE(rt::ansiChar(0x98), QString(QChar(0x98)));
    QCOMPARE(rt::ansiCode(QString(QChar(0x98))), 0x98);
}

void CodePageTest::emptyTextRefused()
{
    const auto error = raised([] { rt::ansiCode(QString()); });
    // QVERIFY leaves the test function when nothing was raised, so the lines below do not read an
    // empty optional.
    QVERIFY(error);
    QCOMPARE(error->number(), 5);
    QCOMPARE(error->detail(), QStringLiteral("Пустой текст не имеет кода символа"));
}

void CodePageTest::codesOutOfRangeRefused_data()
{
    QTest::addColumn<int>("code");

    QTest::newRow("-1") << -1;
    QTest::newRow("256") << 256;
    // The letter U+0410 has the code 192 in CP1251: ansiChar takes numbers of the code page, not
    // of Unicode.
    QTest::newRow("1040, the Unicode А") << 1040;
}

void CodePageTest::codesOutOfRangeRefused()
{
    QFETCH(int, code);
    const auto error = raised([&] { rt::ansiChar(code); });
    QVERIFY(error);
    QCOMPARE(error->number(), 5);
    QCOMPARE(error->detail(), QStringLiteral("Код %1 вне диапазона от 0 до 255").arg(code));
}

QTEST_APPLESS_MAIN(CodePageTest)
#include "tst_codepage.moc"
