/*
 * Checks the string functions of rt, which count from position 1 in whole characters (grapheme
 * clusters), not in code units. Where a test has a partner named with _data, that function fills a
 * table and Qt Test runs the test once for each row. The earlier tests cover results and refused
 * arguments. Later ones cover the segmentation that the functions hold between calls: they call
 * rt::length() first so that a result may be held, then change the text and ask again, so that
 * order matters. The sample texts and mixedText() supply characters of several units to both
 * groups.
 */
#include "raised.h"
#include "runtime/lib/strings.h"

#include <QTest>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

// Texts whose characters are more than one code unit or code point.
namespace {

const QString family = QStringLiteral("👨‍👩‍👧‍👦");     // four people joined by ZWJ
const QString thumbsUp = QStringLiteral("👍🏽");        // with a skin tone
const QString russianFlag = QStringLiteral("🇷🇺");      // two regional indicators
// A white flag and a rainbow joined by ZWJ into one character.
const QString rainbowFlag = QStringLiteral("🏳️‍🌈");
const QString accented = QStringLiteral("e\u0301");     // e and a combining acute accent
// Unicode's segmentation rules keep CR and LF together, so this is one character of two code
// units.
const QString crlf = QStringLiteral("\r\n");
const QString smiley = QStringLiteral("😀");            // one code point, a surrogate pair

// A long text of every kind of character, in a repeating pattern.
QString mixedText(int characters)
{
    // No two neighbours in this cycle join. The flag stands between a blank and a letter, so its
    // regional indicators can't pair with those of another flag, and no entry begins with a
    // combining mark. That makes mixedText(n) exactly n characters long, also across the wrap from
    // Ё back to a. For example, mixedText(100) is eleven full cycles and one more a.
    const QString pattern[] = {QStringLiteral("a"), QStringLiteral("ж"), family, accented, crlf,
                               thumbsUp, QStringLiteral(" "), russianFlag, QStringLiteral("Ё")};
    QString text;
    for (int i = 0; i < characters; ++i)
        text += pattern[i % std::size(pattern)];
    return text;
}

} // namespace

// Qt Test runs the private slots in the order declared here and in one process, so a segmentation
// held by one test may still be held when the next begins.
class StringsTest : public QObject {
    Q_OBJECT
private slots:
    void lengthAndReverse_data();
    void lengthAndReverse();
    void reverseKeepsEachCharacterWhole();
    void mid_data();
    void mid();
    void midToTheEnd();
    void badArguments_data();
    void badArguments();
    void spaces();
    void replaceMid_data();
    void replaceMid();
    void replaceMidRefusesAndChangesNothing_data();
    void replaceMidRefusesAndChangesNothing();
    void replaceMidWithItself();
    void replacementJoiningItsNeighbour_data();
    void replacementJoiningItsNeighbour();
    void loopOverALongText();
    void replaceMidWritesInPlace_data();
    void replaceMidWritesInPlace();
    void changedTextIsSegmentedAgain();
    void sharedTextsStayApart();
    void longTextIsHeldWithoutACopy();
    void rawBufferRewritten_data();
    void rawBufferRewritten();
    void equalTextsCountAlike_data();
    void equalTextsCountAlike();
};

void StringsTest::lengthAndReverse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("reversed");

    QTest::newRow("ASCII") << "abc" << qsizetype(3) << "cba";
    QTest::newRow("empty text") << "" << qsizetype(0) << "";
    QTest::newRow("one character") << "a" << qsizetype(1) << "a";
    QTest::newRow("Russian") << QStringLiteral("строка") << qsizetype(6) << QStringLiteral("акортс");
    QTest::newRow("combining accent") << accented + "a" << qsizetype(2) << "a" + accented;
    QTest::newRow("family of four") << "x" + family + "y" << qsizetype(3) << "y" + family + "x";
    QTest::newRow("skin tone") << thumbsUp + "!" << qsizetype(2) << "!" + thumbsUp;
    // Four regional indicators in a row pair up from the left. Reversing code points instead of
    // characters would pair them differently and show two other flags.
    QTest::newRow("two flags") << russianFlag + QStringLiteral("🇺🇸") << qsizetype(2) << QStringLiteral("🇺🇸") + russianFlag;
    QTest::newRow("rainbow flag") << rainbowFlag + "z" << qsizetype(2) << "z" + rainbowFlag;
    QTest::newRow("CRLF is one character") << "a" + crlf + "b" << qsizetype(3) << "b" + crlf + "a";
    QTest::newRow("blanks count") << "a b" << qsizetype(3) << "b a";
    // A leading consonant and a vowel form one syllable, so two code points count as one character
    // and the x is the second.
    QTest::newRow("Hangul syllable of jamo") << QStringLiteral("\u1100\u1161x") << qsizetype(2) << QStringLiteral("x\u1100\u1161");
    // The empty last column means that no reversed text is given for this row; the test then
    // relies on its round trip.
    QTest::newRow("long mixed text") << mixedText(900) << qsizetype(900) << QString();
}

void StringsTest::lengthAndReverse()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, length);
    QFETCH(QString, reversed);
    QCOMPARE(rt::length(text), length);
    // An empty expectation is meant literally only when the text is empty too.
    if (!reversed.isEmpty() || text.isEmpty())
        QCOMPARE(rt::reverse(text), reversed);
    // Reversing twice restores the text only if characters move whole and none of them join at
    // their new borders, which holds for the rows above.
    QCOMPARE(rt::reverse(rt::reverse(text)), text);
    QCOMPARE(rt::length(rt::reverse(text)), length);
}

void StringsTest::reverseKeepsEachCharacterWhole()
{
    const QString text = mixedText(500);
    const QString reversed = rt::reverse(text);
    const qsizetype n = rt::length(text);
    // Character i of the text is character n - i + 1 of the reversed one. With n = 500 the last
    // step compares the first reversed character with the 500th of the text, a CRLF, since 499 % 9
    // is 4.
    for (qsizetype i = 1; i <= n; ++i)
        QCOMPARE(rt::mid(reversed, n - i + 1, 1), rt::mid(text, i, 1));
}

void StringsTest::mid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("middle character") << "abc" << qsizetype(2) << qsizetype(1) << "b";
    // Six characters are asked for from position 5, but only two are left, so the count is cut to
    // 2.
    QTest::newRow("last two of window") << "window" << qsizetype(5) << qsizetype(6) << "ow";
    QTest::newRow("first n - 2") << "window" << qsizetype(1) << qsizetype(4) << "wind";
    QTest::newRow("length 0") << "abc" << qsizetype(2) << qsizetype(0) << "";
    QTest::newRow("start just past the end") << "abc" << qsizetype(4) << qsizetype(1) << "";
    QTest::newRow("start far past the end") << "abc" << qsizetype(100) << qsizetype(1) << "";
    QTest::newRow("count past the end") << "abc" << qsizetype(2) << qsizetype(100) << "bc";
    // Here start + count would overflow qsizetype, so the limit has to come from the characters
    // left after start, not from the sum.
    QTest::newRow("huge count") << "abc" << qsizetype(2) << std::numeric_limits<qsizetype>::max() << "bc";
    QTest::newRow("empty text") << "" << qsizetype(1) << qsizetype(1) << "";
    QTest::newRow("an emoji whole") << "a" + family + "b" << qsizetype(2) << qsizetype(1) << family;
    QTest::newRow("letter with its accent") << "x" + accented << qsizetype(2) << qsizetype(1) << accented;
    // The boundary between the flags shows only when the indicators are paired from the start of
    // their run; a look at the two units around it is not enough.
    QTest::newRow("flag after a flag") << russianFlag + russianFlag << qsizetype(2) << qsizetype(1) << russianFlag;
    QTest::newRow("CRLF whole") << "a" + crlf << qsizetype(2) << qsizetype(1) << crlf;
    QTest::newRow("two Russian letters") << QStringLiteral("строка") << qsizetype(5) << qsizetype(6) << QStringLiteral("ка");

    // Positions after a character of two code units, and lengths one or two past the end:
    // whole characters, never half a surrogate pair or a mark without its letter.
    QTest::newRow("after a surrogate pair, one past the end") << smiley + "ab" << qsizetype(2) << qsizetype(3) << "ab";
    QTest::newRow("surrogate pair last, one past the end") << "ab" + smiley << qsizetype(3) << qsizetype(2) << smiley;
    QTest::newRow("surrogate pair in the middle, two past the end")
        << "a" + smiley + "b" << qsizetype(2) << qsizetype(4) << smiley + "b";
    QTest::newRow("after an accented letter, one past the end") << accented + "bc" << qsizetype(2) << qsizetype(3) << "bc";
    QTest::newRow("accented letter last, one past the end") << "ab" + accented << qsizetype(3) << qsizetype(2) << accented;
    // Counted in code units, position 3 would be the accented letter, because the smiley takes
    // two. Counted in characters, it is the x.
    QTest::newRow("after both, one past the end")
        << smiley + accented + "xy" << qsizetype(3) << qsizetype(3) << "xy";
    QTest::newRow("the first n + 1 of a text of pairs")
        << smiley + smiley + accented << qsizetype(1) << qsizetype(4) << smiley + smiley + accented;
    QTest::newRow("the last two of a text of pairs")
        << "a" + smiley + accented << qsizetype(2) << qsizetype(2) << smiley + accented;
    // Two characters fill four code units here, so position 3 is past the end although a unit
    // exists there.
    QTest::newRow("start just past the end of a text of pairs") << smiley + accented << qsizetype(3) << qsizetype(1) << "";
}

void StringsTest::mid()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, count);
    QFETCH(QString, expected);
    QCOMPARE(rt::mid(text, start, count), expected);
}

// Without a count, mid() takes the rest of the text. A start past the end gives an empty text and
// no error; QString equality treats null and empty alike, so either would pass.
void StringsTest::midToTheEnd()
{
    QCOMPARE(rt::mid(QStringLiteral("abc"), 2), QStringLiteral("bc"));
    QCOMPARE(rt::mid(thumbsUp + family + "z", 2), family + "z");
    QCOMPARE(rt::mid(QStringLiteral("abc"), 4), QString());
    QCOMPARE(rt::mid(smiley + accented + "z", 2), accented + "z");
    QCOMPARE(rt::mid(smiley + accented, 3), QString());
}

void StringsTest::badArguments_data()
{
    // The number selects a branch of the switch in badArguments(), so the rows and the branches
    // have to be kept in step.
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("detail");

    QTest::newRow("mid from 0") << 0 << QStringLiteral("Начальная позиция 0 меньше 1");
    QTest::newRow("mid of length -1") << 1 << QStringLiteral("Длина -1 меньше 0");
    QTest::newRow("mid to the end from -5") << 2 << QStringLiteral("Начальная позиция -5 меньше 1");
    QTest::newRow("spaces -1") << 3 << QStringLiteral("Число пробелов -1 меньше 0");
}

void StringsTest::badArguments()
{
    QFETCH(int, call);
    QFETCH(QString, detail);
    const QString text = QStringLiteral("abc");
    const auto error = raised([&] {
        switch (call) {
        case 0: rt::mid(text, 0, 1); break;
        case 1: rt::mid(text, 1, -1); break;
        case 2: rt::mid(text, -5); break;
        default: rt::spaces(-1); break;
        }
    });
    // QVERIFY leaves the test when it fails, so error is not dereferenced if the call raised
    // nothing.
    QVERIFY(error);
    QCOMPARE(error->number(), 5);
    QCOMPARE(error->detail(), detail);
}

void StringsTest::spaces()
{
    QCOMPARE(rt::spaces(0), QString());
    QCOMPARE(rt::spaces(3), QStringLiteral("   "));
    QCOMPARE(rt::length(rt::spaces(32767)), qsizetype(32767));
}

// The number of characters replaced is the least of count, the length of the replacement and what
// is left of the text from start. For "abc" from 3 with count 5 and "XYZ" that is min(5, 1, 3) =
// 1, which gives "abX".
void StringsTest::replaceMid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one letter") << "abc" << qsizetype(2) << qsizetype(1) << "X" << "aXc";
    QTest::newRow("blank by a letter") << "   " << qsizetype(3) << qsizetype(1) << "J" << "  J";
    QTest::newRow("count limits the replacement") << "abcd" << qsizetype(2) << qsizetype(1) << "XYZ" << "aXcd";
    QTest::newRow("replacement limits the count") << "abcd" << qsizetype(2) << qsizetype(3) << "XY" << "aXYd";
    QTest::newRow("never past the end") << "abc" << qsizetype(3) << qsizetype(5) << "XYZ" << "abX";
    QTest::newRow("count 0 changes nothing") << "abc" << qsizetype(2) << qsizetype(0) << "X" << "abc";
    QTest::newRow("empty replacement changes nothing") << "abc" << qsizetype(2) << qsizetype(1) << "" << "abc";
    QTest::newRow("emoji by a letter") << "a" + thumbsUp + "c" << qsizetype(2) << qsizetype(1) << "b" << "abc";
    // One character replaces one, yet the text grows from 3 code units to 13, so the units after
    // the edit move.
    QTest::newRow("letter by an emoji") << "abc" << qsizetype(2) << qsizetype(1) << family << "a" + family + "c";
    QTest::newRow("accented letter by a plain one") << accented + "x" << qsizetype(1) << qsizetype(1) << "e" << "ex";
    QTest::newRow("CRLF by a blank") << "a" + crlf + "b" << qsizetype(2) << qsizetype(1) << " " << "a b";
    QTest::newRow("Russian letter") << QStringLiteral("Юля") << qsizetype(1) << qsizetype(1) << QStringLiteral("А")
                                    << QStringLiteral("Аля");
    QTest::newRow("whole emoji of the replacement")
        << "abc" << qsizetype(1) << qsizetype(2) << family + thumbsUp + "z" << family + thumbsUp + "c";
}

void StringsTest::replaceMid()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, count);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    const qsizetype before = rt::length(text);
    rt::replaceMid(text, start, count, replacement);
    QCOMPARE(text, expected);
    // Replacing characters one for one keeps the count in these rows;
    // replacementJoiningItsNeighbour() has the cases where a neighbour changes it.
    QCOMPARE(rt::length(text), before);
}

void StringsTest::replaceMidRefusesAndChangesNothing_data()
{
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("detail");

    QTest::newRow("start 0") << qsizetype(0) << qsizetype(1) << QStringLiteral("Начальная позиция 0 меньше 1");
    // The error speaks of characters: the text of this test has 3 of them in 13 code units, so
    // start 4 is already refused.
    QTest::newRow("start past the end") << qsizetype(4) << qsizetype(1)
                                        << QStringLiteral("Начальная позиция 4 за концом текста длиной 3");
    QTest::newRow("negative count") << qsizetype(1) << qsizetype(-1) << QStringLiteral("Длина -1 меньше 0");
}

void StringsTest::replaceMidRefusesAndChangesNothing()
{
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, count);
    QFETCH(QString, detail);
    QString text = "a" + family + "c";
    const auto error = raised([&] { rt::replaceMid(text, start, count, QStringLiteral("X")); });
    QVERIFY(error);
    QCOMPARE(error->number(), 5);
    QCOMPARE(error->detail(), detail);
    QCOMPARE(text, "a" + family + "c");

    // Position 1 is past the end of an empty text as well. mid() answers such a start with an
    // empty text, while replaceMid() raises an error.
    QString empty;
    QVERIFY(raised([&] { rt::replaceMid(empty, 1, 1, QStringLiteral("X")); }));
    QCOMPARE(empty, QString());
}

void StringsTest::replaceMidWithItself()
{
    QString text = mixedText(40);
    const QString original = text;
    // The replacement is the very text being changed, so it must be read as it was before the
    // call. Characters 2 to 4 become the old 1 to 3: a, ж, family, accented letter, CRLF turns
    // into a, a, ж, family, CRLF.
    rt::replaceMid(text, 2, 3, text);
    QCOMPARE(text, rt::mid(original, 1, 1) + rt::mid(original, 1, 3) + rt::mid(original, 5));
}

void StringsTest::replacementJoiningItsNeighbour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qsizetype>("length");

    // A new character can join its neighbour into one: the text then loses a character,
    // and its length must say so.
    const QString tail = mixedText(30);
    // The text begins as an indicator, an x and the 30 characters of tail, 32 in all. Once the x
    // is an indicator too, the first two form one flag and 31 remain.
    QTest::newRow("lone regional indicator makes a flag")
        << QStringLiteral("🇷x") + tail << qsizetype(2) << QStringLiteral("🇺") << russianFlag + tail << qsizetype(31);
    QTest::newRow("lone accent joins the letter before it")
        << "ab" + tail << qsizetype(2) << QStringLiteral("\u0301") << "a\u0301" + tail << qsizetype(31);
    // Nothing stands before this accent for it to join, and the b after it begins a character of
    // its own, so the count stays 32.
    QTest::newRow("lone accent at the start stands alone")
        << "ab" + tail << qsizetype(1) << QStringLiteral("\u0301") << "\u0301b" + tail << qsizetype(32);
    QTest::newRow("letter parts a flag")
        << russianFlag + tail << qsizetype(1) << QStringLiteral("x") << "x" + tail << qsizetype(31);
    // U+0201 and the sign after it are one character, so position 5 is the third U+FFFF. The new
    // sign joins the second U+FFFF, and 36 characters become 35.
    QTest::newRow("Devanagari sign joins a noncharacter")
        << QStringLiteral("\u0201\u0902\u4403\uffff\uffff\uffff\u04ff") + tail << qsizetype(5)
        << QStringLiteral("\u0902") << QStringLiteral("\u0201\u0902\u4403\uffff\uffff\u0902\u04ff") + tail
        << qsizetype(35);
}

void StringsTest::replacementJoiningItsNeighbour()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, start);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QFETCH(qsizetype, length);
    QVERIFY(rt::length(text) > 0);  // the text's segmentation is now held
    rt::replaceMid(text, start, 1, replacement);
    QCOMPARE(text, expected);
    QCOMPARE(rt::length(text), length);
    // Putting the text together again from single characters shows that the boundaries leave no
    // gap and no overlap, which the right length alone would not prove.
    QString joined;
    for (qsizetype i = 1; i <= length; ++i)
        joined += rt::mid(text, i, 1);
    QCOMPARE(joined, expected);
}

void StringsTest::loopOverALongText()
{
    // The loops of the string programs: read each character, write each character.
    const QString text = mixedText(32767);
    const qsizetype n = rt::length(text);
    QCOMPARE(n, qsizetype(32767));
    QString output = rt::spaces(n);
    // The loop reads one long text and writes another by turns. A blank of one unit may give way
    // to a character of 11, which moves the boundaries after it, and the next step depends on them
    // being right.
    for (qsizetype i = 1; i <= n; ++i)
        rt::replaceMid(output, i, 1, rt::mid(text, n - i + 1, 1));
    QCOMPARE(output, rt::reverse(text));
    QCOMPARE(rt::length(output), n);
}

void StringsTest::replaceMidWritesInPlace_data()
{
    QTest::addColumn<qsizetype>("length");

    // Texts up to 16 units are never held by the cache, longer ones are held shared.
    QTest::newRow("16 units, never held") << qsizetype(16);
    QTest::newRow("17 units, held") << qsizetype(17);
    QTest::newRow("1000 units") << qsizetype(1000);
}

void StringsTest::replaceMidWritesInPlace()
{
    QFETCH(qsizetype, length);
    QString output = rt::spaces(length);
    QCOMPARE(rt::length(output), length);
    // constData() does not detach, so taking the address leaves the sharing of the buffer as it
    // is.
    const QChar* buffer = output.constData();
    for (qsizetype i = 1; i <= length; ++i) {
        // A blank and ж are one code unit each, so the size can't force a new buffer. What could
        // is a second owner: if a held reference still stood during the write, Qt's copy on write
        // would move the text and the address would change.
        rt::replaceMid(output, i, 1, QStringLiteral("ж"));
        QCOMPARE(output.constData(), buffer);
    }
    QCOMPARE(output, QString(length, QChar(u'ж')));
}

void StringsTest::changedTextIsSegmentedAgain()
{
    QString text = mixedText(100);
    QCOMPARE(rt::length(text), qsizetype(100));
    // QString makes these edits itself and the string functions are not told of them, so a
    // segmentation held from the call before must not answer for the changed text.
    text.append(QChar(0x301));  // joins the last character
    QCOMPARE(rt::length(text), qsizetype(100));
    text.append(QStringLiteral("ab"));
    QCOMPARE(rt::length(text), qsizetype(102));
    // Only the first unit changes, from a to an accent, so the count stays 102; chop() then
    // removes the final b and leaves 101.
    text[0] = QChar(0x301);  // a lone accent at the start is a character of its own
    QCOMPARE(rt::mid(text, 1, 1), QString(QChar(0x301)));
    text.chop(1);
    QCOMPARE(rt::length(text), qsizetype(101));
}

void StringsTest::equalTextsCountAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("starts");
    QTest::addColumn<QStringList>("pieces");  // written at the starts; null: the character there

    // Qt tailors the clusters of a whole run of these scripts, so a character written back
    // unchanged can still be segmented differently from its neighbours' point of view.
    const QChar nul(0);
    const QString tamilSupplement = QString::fromUcs4(U"\U00011FD7");
    const QString tail = u"\uFFFD\uFFFD\u000F"_s + nul + u"\uFFFD"_s + nul + nul + tamilSupplement + u"\uFFFD\uFFFD"_s;
    QTest::newRow("Tamil Supplement sign, beyond the BMP, far from the edit")
        << u"\uFFFD\uFFFD\uFFFD\U0001F468"_s + nul + tail << QList<qsizetype>{1} << QStringList{QString()};
    // In such a run Qt even parts a surrogate pair: the first edit writes over half of one.
    QTest::newRow("pair parted in a tailored run, then written over")
        << u"\U0001F1F8\U0001FA11"_s + nul + u"\uFFFD\uFFFD,\u000F"_s + nul + u"\uFFFD"_s + nul + nul + tamilSupplement
               + u"\uFFFD\uFFFD"_s
        << QList<qsizetype>{1, 1}
        << QStringList{u"\uFFFD"_s, nul + u"\u000F"_s};
    QTest::newRow("Devanagari in the BMP, far from the edit")
        << mixedText(20) + QStringLiteral("\u0915\u094D\u0937") << QList<qsizetype>{2} << QStringList{QString()};
    QTest::newRow("Brahmi, beyond the BMP, far from the edit")
        << mixedText(20) + QString::fromUcs4(U"\U00011013\U00011046\U00011013") << QList<qsizetype>{2}
        << QStringList{QString()};
}

// A text edited by replaceMid and an equal fresh copy give the same characters after each
// edit, and both agree with Qt's own segmentation.
void StringsTest::equalTextsCountAlike()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, starts);
    QFETCH(QStringList, pieces);
    QString edited = text;
    // Without this, edited would still share the buffer of text, and the first edit would have to
    // copy it.
    edited.detach();
    QVERIFY(rt::length(edited) > 0);  // the edited text's segmentation is now held
    for (qsizetype k = 0; k < starts.size(); ++k) {
        // A null piece stands for the character now at that position, read through the held
        // segmentation before the edit. A longer piece gives only its first character, because the
        // count below is 1.
        const QString piece = pieces[k].isNull() ? rt::mid(edited, starts[k], 1) : pieces[k];
        rt::replaceMid(edited, starts[k], 1, piece);
        // A new finder is needed after each edit. It starts at position 0 and returns -1 after the
        // last boundary, so each positive result closes one cluster.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, edited);
        qsizetype clusters = 0;
        while (finder.toNextBoundary() > 0)
            ++clusters;
        // This constructor copies the characters into a new buffer. A plain copy would share the
        // buffer of edited, and with it whatever is held for that buffer.
        const QString fresh(edited.constData(), edited.size());
        QCOMPARE(rt::length(edited), clusters);
        QCOMPARE(rt::length(fresh), clusters);
        QCOMPARE(rt::reverse(edited), rt::reverse(fresh));
        for (qsizetype i = 1; i <= clusters; ++i)
            QCOMPARE(rt::mid(edited, i, 1), rt::mid(fresh, i, 1));
    }
    // A character written back over itself must leave the text the same, unit for unit.
    if (pieces == QStringList{QString()})
        QCOMPARE(edited, text);
}

void StringsTest::sharedTextsStayApart()
{
    QString first = mixedText(50);
    const QString copy = first;
    // first and copy share one buffer up to here, so the edit has to detach first before it
    // writes.
    rt::replaceMid(first, 1, 1, family);
    QCOMPARE(copy, mixedText(50));
    QCOMPARE(rt::mid(copy, 1, 1), QStringLiteral("a"));
    QCOMPARE(rt::mid(first, 1, 1), family);
    // Several long texts in turn, more than are ever kept at once.
    QString texts[6];
    // The lengths run from 40 to 45, so an answer held for one text would be noticed if it were
    // given for another. The later rounds ask again for texts that may have been pushed out
    // meanwhile.
    for (int i = 0; i < 6; ++i)
        texts[i] = mixedText(40 + i);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 6; ++i)
            QCOMPARE(rt::length(texts[i]), qsizetype(40 + i));
    }
}

// The cache holds a long text that owns its buffer by sharing that buffer: a loop over a
// long text keeps one copy of it, and a lookup compares no characters.
void StringsTest::longTextIsHeldWithoutACopy()
{
    const QString text = mixedText(1000);
    // isDetached() is true while a string is the sole owner of its buffer, so its change to false
    // after the call shows the second reference.
    QVERIFY(text.isDetached());
    QCOMPARE(rt::length(text), qsizetype(1000));
    QVERIFY(!text.isDetached());
}

void StringsTest::rawBufferRewritten_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");  // as long as before, in code units
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("second");  // the second character after the rewrite

    // Nine accented letters and eighteen plain ones both take 18 code units, above the 16 up to
    // which nothing is held.
    QString accentedLetters;
    for (int i = 0; i < 9; ++i)
        accentedLetters += accented;
    const QString letters = QStringLiteral("абвгдеёжзийклмнопр");
    QTest::newRow("accented letters rewritten as plain ones") << accentedLetters << letters << qsizetype(18)
                                                             << QStringLiteral("б");
    QTest::newRow("plain letters rewritten as accented ones") << letters << accentedLetters << qsizetype(9)
                                                             << accented;
    QTest::newRow("rewritten with the same text") << letters << letters << qsizetype(18) << QStringLiteral("б");
}

// A string over a buffer that its owner rewrites: the same address and size, other text.
void StringsTest::rawBufferRewritten()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(qsizetype, length);
    QFETCH(QString, second);
    // The copy below writes after.size() units into the buffer, so a longer text would run past
    // its end.
    QCOMPARE(after.size(), before.size());
    std::vector<QChar> buffer(before.cbegin(), before.cend());
    // fromRawData() copies nothing: the string reads the memory of the vector, which therefore has
    // to outlive it. The vector is declared before both strings over it and so is destroyed after
    // them.
    const QString text = QString::fromRawData(buffer.data(), qsizetype(buffer.size()));
    QCOMPARE(rt::length(text), rt::length(before));
    // Writing through the vector does not detach the string or alter its address or size, so only
    // the characters themselves can show that a held segmentation is out of date.
    std::copy(after.cbegin(), after.cend(), buffer.begin());
    QCOMPARE(rt::length(text), length);
    QCOMPARE(rt::mid(text, 2, 1), second);
    const QString again = QString::fromRawData(buffer.data(), qsizetype(buffer.size()));
    QCOMPARE(rt::length(again), length);
    // Reversing rearranges code units but neither adds nor drops any.
    QCOMPARE(rt::reverse(again).size(), after.size());
}

// No application object is created, as nothing in these tests needs one.
QTEST_APPLESS_MAIN(StringsTest)
#include "tst_strings.moc"
