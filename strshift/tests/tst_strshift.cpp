/*
 * Drives a live Form1 through clicks and keys and compares what its handlers write to Text2 with
 * tables of expected results. A test types into Text1, presses a button and reads Text2, while the
 * scripted dialogs record whether a box came up instead. The form and the dialogs are built anew
 * for each data row, so no text or logged box passes from one row to the next. Where a handler has
 * to leave Text2 alone, the test first puts a marker text there and checks that it is still there
 * afterwards.
 */
#include "strshift/form1.h"
#include "runtime/testing/modalanswer.h"
#include "runtime/testing/seenbox.h"
#include "runtime/testing/scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest runs the private slots in the order declared. A slot named with _data supplies the rows of
// the slot it is named after, so the two must be renamed together.
class StrshiftTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void tabOrder();
    void transformations_data();
    void transformations();
    void alphabetShift_data();
    void alphabetShift();
    void shortTextIsNotRotated_data();
    void shortTextIsNotRotated();
    void shortTextMessageIsARealBox();
    void enterReversesAndEscRotates_data();
    void enterReversesAndEscRotates();
    void acceleratorsPressTheirButtons_data();
    void acceleratorsPressTheirButtons();
    void repeatedPressShowsTheSameResult_data();
    void repeatedPressShowsTheSameResult();
    void lengthLimit_data();
    void lengthLimit();
    void reversalHasNoLengthLimit();

private:
    // The three finders go by object name, and findChild gives null for a name that is not there.
    // The tests use the result unchecked, so n must stay within the form's controls: 1 to 2 for
    // fields and labels, 1 to 3 for buttons.
    QLineEdit* text(int n) const { return form->findChild<QLineEdit*>(u"Text%1"_s.arg(n)); }
    QPushButton* command(int n) const { return form->findChild<QPushButton*>(u"Command%1"_s.arg(n)); }
    QLabel* label(int n) const { return form->findChild<QLabel*>(u"Label%1"_s.arg(n)); }

    // Declared before the form, so that even without cleanup() the form is destroyed first,
    // members going in reverse order.
    std::unique_ptr<rt::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
};

// Must match word for word the prompt in Form1::Command2_Click.
static const QString tooSmall = u"Слово слишком маленькое"_s;
// No row expects this as a result, so finding it in Text2 after a press shows that the handler
// wrote nothing.
static const QString untouched = u"прежний результат"_s;

// QTest calls this before every row of every test, not once for the class.
void StrshiftTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    // The tests expect this name as the title of each box, since Form1 passes no title to msgBox.
    QCoreApplication::setApplicationName(u"strshift"_s);
    // In place before the form starts, so that a box shown while it loads would be recorded too;
    // startState() checks that there is none.
    dialogs = std::make_unique<rt::testing::ScriptedDialogs>();
    form = std::make_unique<Form1>();
    form->start();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void StrshiftTest::cleanup()
{
    // The form goes while the scripted dialogs still stand in, so a box raised as it closes could
    // not wait on screen for a user.
    form.reset();
    dialogs.reset();
}

void StrshiftTest::startState()
{
    QCOMPARE(form->windowTitle(), u"Преобразование строк"_s);
    QCOMPARE(label(1)->text(), u"Первоначальная строка"_s);
    QCOMPARE(label(2)->text(), u"Преобразованная строка"_s);
    QCOMPARE(command(1)->text(), u"&Задом наперед"_s);
    QCOMPARE(command(2)->text(), u"&По кругу"_s);
    QCOMPARE(command(3)->text(), u"&Сдвиг по алфавиту"_s);
    QVERIFY(command(1)->property("Default").toBool());
    QVERIFY(!command(1)->property("Cancel").toBool());
    QVERIFY(command(2)->property("Cancel").toBool());
    QVERIFY(!command(2)->property("Default").toBool());
    QVERIFY(!command(3)->property("Default").toBool() && !command(3)->property("Cancel").toBool());
    QCOMPARE(text(1)->text(), QString());
    QCOMPARE(text(2)->text(), QString());
    QVERIFY(!text(1)->isReadOnly() && !text(2)->isReadOnly());
    // Text1 has tab position 0 in Form1's constructor, hence the first focus.
    QCOMPARE(form->focusWidget(), text(1));
    QVERIFY(dialogs->shown().isEmpty());
}

// Five Tabs from Text1 pass the other four controls and come back to it, which also shows that the
// order is a closed ring. The labels hold tab positions 2 and 3 but take no focus, so Command1 (1)
// is followed by Text2 (4).
void StrshiftTest::tabOrder()
{
    QStringList order{form->focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        order << form->focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{u"Text1"_s, u"Command1"_s, u"Text2"_s, u"Command2"_s, u"Command3"_s, u"Text1"_s}));
}

// A null `rotated` stands for the message box, with Text2 left as it was.
void StrshiftTest::transformations_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reversed");
    QTest::addColumn<QString>("rotated");
    QTest::addColumn<QString>("shifted");

    // Default-constructed and so null, which is what transformations() tests for; an empty but
    // non-null text would be compared as a rotation.
    const QString none;
    // Of 6 characters the rotation takes "ow" from position 5 and puts "wind", the first 4, after
    // it. The shift adds 2 to each code: w, 119, becomes y, 121.
    QTest::newRow("window") << u"window"_s << u"wodniw"_s << u"owwind"_s << u"ykpfqy"_s;
    QTest::newRow("abc") << u"abc"_s << u"cba"_s << u"bca"_s << u"cde"_s;
    QTest::newRow("строка") << u"строка"_s << u"акортс"_s << u"кастро"_s << u"уфтрмв"_s;
    QTest::newRow("ab rotates to itself") << u"ab"_s << u"ba"_s << u"ab"_s << u"cd"_s;
    QTest::newRow("one character") << u"a"_s << u"a"_s << none << u"c"_s;
    QTest::newRow("empty text") << QString() << QString() << none << QString();
    QTest::newRow("a, blank, b") << u"a b"_s << u"b a"_s << u" ba"_s << u"c d"_s;
    QTest::newRow("a, b, blank") << u"ab "_s << u" ba"_s << u"b a"_s << u"cd "_s;
    QTest::newRow("blanks only") << u"   "_s << u"   "_s << u"   "_s << u"   "_s;
    // The shift starts from a text of blanks and fills in letters only, so the comma and the blank
    // after it come out as two blanks, and the "!" as one more.
    QTest::newRow("Hello, World!") << u"Hello, World!"_s << u"!dlroW ,olleH"_s << u"d!Hello, Worl"_s
                                   << u"Jgnnq  Yqtnf "_s;
    // The last two letters wrap: y, 121, gives 2 + 97 - 123 + 121 = 97, an "a", and z gives "b".
    QTest::newRow("xyz") << u"xyz"_s << u"zyx"_s << u"yzx"_s << u"zab"_s;
    QTest::newRow("XYZ") << u"XYZ"_s << u"ZYX"_s << u"YZX"_s << u"ZAB"_s;
    QTest::newRow("Юля") << u"Юля"_s << u"ялЮ"_s << u"ляЮ"_s << u"Анб"_s;
    QTest::newRow("Ёлка") << u"Ёлка"_s << u"аклЁ"_s << u"каЁл"_s << u" нмв"_s;
    QTest::newRow("12") << u"12"_s << u"21"_s << u"12"_s << u"  "_s;
    QTest::newRow("wrap keeps the case") << u"Zz Яя"_s << u"яЯ zZ"_s << u"ЯяZz "_s << u"Bb Бб"_s;
    // An emoji is one character though it takes two code units: the text counts as 3, the rotation
    // moves the emoji whole and the shift gives it a single blank.
    QTest::newRow("emoji between letters") << u"a😀b"_s << u"b😀a"_s << u"😀ba"_s << u"c d"_s;
    QTest::newRow("ZWJ family sequence") << u"ok👨‍👩‍👧"_s << u"👨‍👩‍👧ko"_s << u"k👨‍👩‍👧o"_s << u"qm "_s;
    // Several code points joined into one character, so the count is 1 and the rotation is
    // refused.
    QTest::newRow("ZWJ sequence alone") << u"👩‍💻"_s << u"👩‍💻"_s << none << u" "_s;
    QTest::newRow("two flags") << u"🇷🇺🇺🇸"_s << u"🇺🇸🇷🇺"_s << u"🇷🇺🇺🇸"_s << u"  "_s;
    QTest::newRow("combining acute accent") << u"е\u0301ль"_s << u"ьле\u0301"_s << u"лье\u0301"_s << u" ню"_s;
    QTest::newRow("combining accent on a Latin letter") << u"xe\u0301y"_s << u"ye\u0301x"_s << u"e\u0301yx"_s
                                                        << u"z a"_s;
    QTest::newRow("skin tone modifier") << u"👍🏽да"_s << u"ад👍🏽"_s << u"да👍🏽"_s << u" жв"_s;
}

void StrshiftTest::transformations()
{
    QFETCH(QString, input);
    QFETCH(QString, reversed);
    QFETCH(QString, rotated);
    QFETCH(QString, shifted);
    text(1)->setText(input);

    command(1)->click();
    QCOMPARE(text(2)->text(), reversed);

    // The reversal has just filled Text2, so the marker is set only now.
    text(2)->setText(untouched);
    command(2)->click();
    if (rotated.isNull()) {
        QCOMPARE(dialogs->log(), QStringList{u"strshift|0|"_s + tooSmall});
        QCOMPARE(text(2)->text(), untouched);
    } else {
        QCOMPARE(dialogs->log(), QStringList());
        QCOMPARE(text(2)->text(), rotated);
    }

    // Drops the box that a short input has just caused; otherwise the check for an empty log after
    // the shift would fail.
    dialogs->clear();
    command(3)->click();
    QCOMPARE(text(2)->text(), shifted);
    QCOMPARE(dialogs->log(), QStringList());
    QCOMPARE(text(1)->text(), input);
}

void StrshiftTest::alphabetShift_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shifted");

    QTest::newRow("Latin capitals") << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s << u"CDEFGHIJKLMNOPQRSTUVWXYZAB"_s;
    QTest::newRow("Latin small letters") << u"abcdefghijklmnopqrstuvwxyz"_s << u"cdefghijklmnopqrstuvwxyzab"_s;
    // The 32 letters with codes 192 to 223 in CP1251; Ё is not among them and has a row of its
    // own.
    QTest::newRow("Russian capitals") << u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s
                                      << u"ВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯАБ"_s;
    QTest::newRow("Russian small letters") << u"абвгдежзийклмнопрстуфхцчшщъыьэюя"_s
                                           << u"вгдежзийклмнопрстуфхцчшщъыьэюяаб"_s;
    QTest::newRow("Ё and ё") << u"ЁёЁ"_s << u"   "_s;

    // Every printable ASCII character that is not a letter.
    QString ascii;
    // Stops at 126, as 127 is a control character. Of these 95 characters 52 are letters, which
    // leaves 43 to turn into blanks.
    for (char16_t code = 32; code < 127; ++code) {
        if (!QChar(code).isLetter())
            ascii += QChar(code);
    }
    QTest::newRow("ASCII digits and punctuation") << ascii << QString(ascii.size(), u' ');
    QTest::newRow("tab") << u"a\tb"_s << u"c d"_s;
    // These do have CP1251 codes, but between 128 and 191, below the Russian letters.
    QTest::newRow("CP1251 signs and Serbian letters") << u"«»№€§±ЂђЉљЎўІіЇїЄєҐґ"_s << QString(20, u' ');
    // The Unicode numbers of these letters lie between 192 and 255: é is 233, the CP1251 code of
    // й. Shifting by that number without converting it would turn them into Russian letters.
    QTest::newRow("letters outside CP1251") << u"éüßñçøÀ"_s << QString(7, u' ');
    QTest::newRow("Greek and CJK") << u"αβγ漢字"_s << u"     "_s;
    QTest::newRow("code 0x98 and controls") << u"\u0098\u0001\u007f"_s << u"   "_s;
    // Decomposed letters shift as their composed forms do; one character out for each in.
    QTest::newRow("й and Й composed") << u"йЙ"_s << u"лЛ"_s;
    QTest::newRow("й and Й decomposed") << u"и\u0306И\u0306"_s << u"лЛ"_s;
    QTest::newRow("word with a composed й") << u"мой"_s << u"орл"_s;
    QTest::newRow("word with a decomposed й") << u"мои\u0306"_s << u"орл"_s;
    QTest::newRow("ё decomposed is ё, a blank") << u"е\u0308ж"_s << u" и"_s;
    QTest::newRow("stress mark, no composed form: a blank") << u"ме\u0301л"_s << u"о н"_s;
    QTest::newRow("Latin é decomposed, not in CP1251: a blank") << u"e\u0301f"_s << u" h"_s;
}

void StrshiftTest::alphabetShift()
{
    QFETCH(QString, input);
    QFETCH(QString, shifted);
    text(1)->setText(input);
    command(3)->click();
    QCOMPARE(text(2)->text(), shifted);
}

void StrshiftTest::shortTextIsNotRotated_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty text") << QString();
    QTest::newRow("one letter") << u"я"_s;
    QTest::newRow("one blank") << u" "_s;
    QTest::newRow("one emoji") << u"😀"_s;
    // Two code units but one character; a count of code units would let it through to be rotated.
    QTest::newRow("one letter with a combining accent") << u"и\u0306"_s;
}

void StrshiftTest::shortTextIsNotRotated()
{
    QFETCH(QString, input);
    text(1)->setText(input);
    text(2)->setText(untouched);
    command(2)->click();
    // Checked before first() is called, which needs a list that is not empty; a failed QCOMPARE
    // leaves the test here.
    QCOMPARE(dialogs->shown().size(), 1);
    QCOMPARE(dialogs->shown().first().prompt, tooSmall);
    QCOMPARE(dialogs->shown().first().style, 0);
    QCOMPARE(dialogs->shown().first().title, u"strshift"_s);
    QCOMPARE(text(2)->text(), untouched);
    QVERIFY(form->isVisible());
}

void StrshiftTest::shortTextMessageIsARealBox()
{
    dialogs.reset();
    text(1)->setText(u"я"_s);
    text(2)->setText(untouched);
    rt::testing::SeenBox seen;
    // The expected icon, NoIcon, is also SeenBox's default, so another value is set to show that
    // the box was really read.
    seen.icon = QMessageBox::Critical;
    // Arranged before the click, because the click does not return until the box is closed. A
    // QVERIFY that fails in here leaves only the lambda; the comparisons after the click then fail
    // on the unread values.
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        seen = rt::testing::readBox(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    command(2)->click();
    QCOMPARE(seen.title, u"strshift"_s);
    QCOMPARE(seen.text, tooSmall);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(text(2)->text(), untouched);
    QVERIFY(form->isVisible());
}

void StrshiftTest::enterReversesAndEscRotates_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("keys in Text1") << 1;
    QTest::newRow("keys in Text2") << 2;
}

void StrshiftTest::enterReversesAndEscRotates()
{
    QFETCH(int, field);
    text(1)->setText(u"строка"_s);
    text(field)->setFocus();
    // Return presses Command1 as the Default button and Escape presses Command2 as the Cancel
    // button, whichever field has the focus.
    QTest::keyClick(text(field), Qt::Key_Return);
    QCOMPARE(text(2)->text(), u"акортс"_s);
    QTest::keyClick(text(field), Qt::Key_Escape);
    // Rotated from Text1, not from the reversed text now in Text2, which would give "тсакор".
    QCOMPARE(text(2)->text(), u"кастро"_s);
    QVERIFY(form->isVisible());
    QVERIFY(!form->isUnloaded());
    // The keypad's Enter is a key code apart from Return and has to press the Default button as
    // well.
    QTest::keyClick(text(field), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(text(2)->text(), u"акортс"_s);
    QCOMPARE(dialogs->log(), QStringList());
}

void StrshiftTest::acceleratorsPressTheirButtons_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("result");
    QTest::newRow("Alt+З reverses") << u"З"_s << u"cba"_s;
    QTest::newRow("Alt+П rotates") << u"П"_s << u"bca"_s;
    QTest::newRow("Alt+С shifts") << u"С"_s << u"cde"_s;
}

void StrshiftTest::acceleratorsPressTheirButtons()
{
    QFETCH(QString, letter);
    QFETCH(QString, result);
    // Shortcuts are matched only in the active window, so being exposed is not enough here.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    text(1)->setText(u"abc"_s);
    text(1)->setFocus();
    // The key code is the Unicode number of the Cyrillic capital, U+0417 for З, while the text
    // sent with it is the small letter.
    QTest::sendKeyEvent(QTest::Click, text(1), Qt::Key(letter.at(0).unicode()), letter.toLower(), Qt::AltModifier);
    // The button is pressed at once and released a moment later, as a click is; the focus
    // stays in the field.
    QTRY_COMPARE(text(2)->text(), result);
    QCOMPARE(QApplication::focusWidget(), text(1));
}

void StrshiftTest::repeatedPressShowsTheSameResult_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("result");
    QTest::newRow("reverse twice") << 1 << u"акортс"_s;
    QTest::newRow("rotate twice") << 2 << u"кастро"_s;
    QTest::newRow("shift twice") << 3 << u"уфтрмв"_s;
}

// The handlers read Text1 and write Text2, so a second press changes nothing; working on Text2
// instead, two reversals would bring "строка" back.
void StrshiftTest::repeatedPressShowsTheSameResult()
{
    QFETCH(int, button);
    QFETCH(QString, result);
    text(1)->setText(u"строка"_s);
    command(button)->click();
    QCOMPARE(text(2)->text(), result);
    command(button)->click();
    QCOMPARE(text(2)->text(), result);
}

void StrshiftTest::lengthLimit_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("32767 letters") << u"a"_s << 32767 << true;
    QTest::newRow("32768 letters") << u"a"_s << 32768 << false;
    // The limit counts characters, not code units, so this text passes although it is twice as
    // long in storage.
    QTest::newRow("32767 emoji, 65534 code units") << u"😀"_s << 32767 << true;
    QTest::newRow("32768 emoji") << u"😀"_s << 32768 << false;
    QTest::newRow("100000 letters") << u"я"_s << 100000 << false;
}

void StrshiftTest::lengthLimit()
{
    QFETCH(QString, character);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    const QString input = character.repeated(count);
    text(1)->setText(input);
    // A QLineEdit cuts its text at 32767 code units unless told otherwise; a cut input would never
    // reach the limit being tested.
    QCOMPARE(text(1)->text().size(), input.size());

    for (int button : {2, 3}) {
        dialogs->clear();
        text(2)->setText(untouched);
        command(button)->click();
        if (accepted) {
            QCOMPARE(dialogs->log(), QStringList());
            // Rotation keeps every code unit, while the shift writes one for each character: 32767
            // emoji, 65534 units, become 32767 blanks.
            QCOMPARE(text(2)->text().size(), button == 2 ? input.size() : qsizetype(count));
        } else {
            QCOMPARE(dialogs->shown().size(), 1);
            QCOMPARE(dialogs->shown().first().style, 16);
            QCOMPARE(dialogs->shown().first().title, u"strshift"_s);
            const QString report = dialogs->shown().first().prompt;
            QVERIFY2(report.startsWith(u"Ошибка выполнения 6: Переполнение"_s), qPrintable(report));
            QVERIFY2(report.contains(u"Текст длиннее 32767 символов"_s), qPrintable(report));
            QVERIFY2(!report.contains(u"Число"_s), qPrintable(report));
            // lengthOf() throws before either handler writes to Text2.
            QCOMPARE(text(2)->text(), untouched);
        }
    }
    if (accepted) {
        command(3)->click();
        // Checks the content as well as the size: each "a" becomes "c", and each emoji, which has
        // no CP1251 code, a blank.
        QCOMPARE(text(2)->text(), QString(count, character == u"a"_s ? u'c' : u' '));
    }
}

void StrshiftTest::reversalHasNoLengthLimit()
{
    // 40000 characters, past the limit of the other two buttons; Command1_Click never calls
    // lengthOf().
    const QString input = u"аб"_s.repeated(20000);
    text(1)->setText(input);
    command(1)->click();
    QCOMPARE(text(2)->text(), u"ба"_s.repeated(20000));
    QCOMPARE(dialogs->log(), QStringList());
}

QTEST_MAIN(StrshiftTest)
#include "tst_strshift.moc"
