/*
 * Tests the marginal rate form from its start state to its results and error reports. Each test
 * and data row gets a fresh, visible form and scripted dialogs that log message boxes as title,
 * style and prompt. Most calculations run against the real spreadsheet server; where the order of
 * calls, a refusal or a chosen read-back matters, a ServerScript is registered in its place. Such
 * a registration outlasts the test body, so the real server is put back afterwards. Tests of
 * failures plant texts in the result fields first, to tell "left alone" from "cleared".
 */
#include "marginrate/form1.h"
#include "recordingserver.h"

#include "components/spreadsheet/automation/server.h"
#include "runtime/automation/registry.h"
#include "runtime/lib/error.h"
#include "runtime/testing/modalanswer.h"
#include "runtime/testing/desktoppalettes.h"
#include "runtime/testing/scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The box title and the prompt of a failed seek, spelled as Command1_Click spells them.
const QString title = u"Маргинальная ставка"_s;
const QString noSolution = u"Не удалось найти маргинальную ставку"_s;

} // namespace

class MarginrateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void resultFieldsTakeTheFormColour_data();
    void resultFieldsTakeTheFormColour();
    void tabOrder();
    void enterAndEscapeClickNothing();
    void acceleratorsPressTheirButtons_data();
    void acceleratorsPressTheirButtons();
    void cancelEndsProgram();

    void numericTests_data();
    void numericTests();
    void shortfall_data();
    void shortfall();
    void calculation_data();
    void calculation();
    void resultsReplacedByTheNextCalculation();
    void rateNextToZero_data();
    void rateNextToZero();

    void callsToTheServerInOrder();
    void noSolutionKeepsResults_data();
    void noSolutionKeepsResults();
    void serverCannotBeCreated_data();
    void serverCannotBeCreated();
    void serverCallFails_data();
    void serverCallFails();
    void outside16BitsRejected_data();
    void outside16BitsRejected();
    void noWorkbookRemains();

    void realMessageBoxes_data();
    void realMessageBoxes();

    void typedRateFarFromTheMarginalRate_data();
    void typedRateFarFromTheMarginalRate();

private:
    // The controls are private to the form, so they are found by object name: text(1) is "Text1".
    // A wrong number gives a null pointer.
    QLineEdit* text(int n) const { return form->findChild<QLineEdit*>(u"Text%1"_s.arg(n)); }
    QLabel* label(int n) const { return form->findChild<QLabel*>(u"Label%1"_s.arg(n)); }
    QPushButton* command(int n) const { return form->findChild<QPushButton*>(u"Command%1"_s.arg(n)); }
    // Fills Text1 to Text4 in the order payments, loan, payment, rate. A missing entry leaves its
    // field empty, because value() returns an empty string past the end of the list.
    void fill(const QStringList& fields)
    {
        for (int n = 1; n <= 4; ++n)
            text(n)->setText(fields.value(n - 1));
    }
    // Plants two words that no calculation can produce, so a field that was rewritten or cleared
    // differs from one that was left alone.
    void showEarlierResults()
    {
        text(5)->setText(u"прежнее"_s);
        text(6)->setText(u"прежняя"_s);
    }
    // Returns the verdict instead of checking it here: a failed QVERIFY returns only from the
    // function it stands in, and the test would run on. Callers wrap the call in QVERIFY, and the
    // warning tells them what the fields held.
    [[nodiscard]] bool earlierResultsStay() const
    {
        if (text(5)->text() == u"прежнее"_s && text(6)->text() == u"прежняя"_s)
            return true;
        qWarning("Text5 and Text6 hold \"%s\" and \"%s\", not the earlier results",
                 qPrintable(text(5)->text()), qPrintable(text(6)->text()));
        return false;
    }

    // Declared before form, so that even without cleanup() the form would be destroyed first,
    // while the scripted dialogs still exist.
    std::unique_ptr<rt::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
};

void MarginrateTest::initTestCase()
{
    // The runtime's error reports carry this name as their title; the expected entries that begin
    // with "marginrate|16|" depend on it.
    QCoreApplication::setApplicationName(u"marginrate"_s);
}

// Runs before each data row as well. The scripted dialogs are in place before the form starts, so
// a box raised by Load would be logged instead of waiting for a user. The wait for exposure
// matters to the tests that read the focus or send keys.
void MarginrateTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    spreadsheet::registerServer();
    dialogs = std::make_unique<rt::testing::ScriptedDialogs>();
    form = std::make_unique<Form1>();
    form->start();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void MarginrateTest::cleanup()
{
    form.reset();
    dialogs.reset();
    // A failed check returns from the test at once and skips any re-registration at its end. Doing
    // it here too keeps a factory with a pointer to a finished test's ServerScript from reaching
    // the next test.
    spreadsheet::registerServer();
    // Checked after each test and row, so a leaked workbook is reported against the one that
    // leaked it.
    QCOMPARE(spreadsheet::liveWorkbooks(), 0);
}

void MarginrateTest::startState()
{
    QCOMPARE(form->windowTitle(), u"Маргинальная процентная ставка"_s);
    const QStringList captions{u"Число выплат"_s, u"Размер ссуды"_s, u"Размер одной выплаты"_s,
                               u"Процентная ставка, %"_s, u"Текущий объем ссуды"_s,
                               u"Маргинальная процентная ставка, %"_s};
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(label(n)->property("Caption").toString(), captions[n - 1]);
    QCOMPARE(command(1)->property("Caption").toString(), u"&Вычислить"_s);
    QCOMPARE(command(2)->property("Caption").toString(), u"&Отмена"_s);
    for (int n = 1; n <= 2; ++n) {
        QVERIFY(!command(n)->property("Default").toBool());
        QVERIFY(!command(n)->property("Cancel").toBool());
    }
    QCOMPARE(form->property("StartUpPosition").toInt(), 3);

    for (int n = 1; n <= 6; ++n)
        QCOMPARE(text(n)->text(), QString());
    for (int n = 1; n <= 4; ++n)
        QVERIFY(text(n)->isEnabled());
    // The colour is compared twice, as the control's own property and as the Base colour of the
    // palette's Disabled group, which is what Qt paints a disabled field with.
    const QColor formColour = form->property("BackColor").value<QColor>();
    for (int n = 5; n <= 6; ++n) {
        QVERIFY(!text(n)->isEnabled());
        QCOMPARE(text(n)->property("BackColor").value<QColor>(), formColour);
        QCOMPARE(text(n)->palette().color(QPalette::Disabled, QPalette::Base), formColour);
    }
    // Label1 has the lowest tab index, but a label takes no focus, so the form starts in Text1.
    QCOMPARE(form->focusWidget(), text(1));
    QVERIFY(dialogs->shown().isEmpty());
}

void MarginrateTest::resultFieldsTakeTheFormColour_data()
{
    rt::testing::addDesktopPalettes();
}

// Form_Load copies the form's colour into the result fields once, so the form from init() is
// dropped and a new one is built after the palette has changed. The scope guard puts the old
// palette back even when a check fails and returns early.
void MarginrateTest::resultFieldsTakeTheFormColour()
{
    QFETCH(QPalette, desktop);
    form.reset();
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QApplication::setPalette(desktop);
    form = std::make_unique<Form1>();
    form->start();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    const QColor formColour = form->property("BackColor").value<QColor>();
    for (int n = 5; n <= 6; ++n)
        QVERIFY(rt::testing::fieldHasColour(*text(n), formColour));
}

// Six Tab presses from the starting field give seven names, the last of them Text1 again. Text5
// and Text6 must be missing from the round, as they are disabled. Each key goes to whichever
// widget has the focus at that moment.
void MarginrateTest::tabOrder()
{
    QStringList order{form->focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        order << form->focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Command1"_s, u"Command2"_s,
                                 u"Text1"_s}));
}

// The fields hold valid numbers, so a stray press of Command1 would fill Text5 and one of Command2
// would unload the form. Neither may happen for Return, the keypad's Enter or Escape in any of the
// four input fields.
void MarginrateTest::enterAndEscapeClickNothing()
{
    QSignalSpy ended(form.get(), &rt::Form::unloaded);
    fill({u"12"_s, u"1000"_s, u"100"_s, u"1"_s});
    for (int n = 1; n <= 4; ++n) {
        text(n)->setFocus();
        QTest::keyClick(text(n), Qt::Key_Return);
        QTest::keyClick(text(n), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(text(n), Qt::Key_Escape);
    }
    QVERIFY(dialogs->shown().isEmpty());
    QCOMPARE(text(5)->text(), QString());
    QCOMPARE(ended.count(), 0);
    QVERIFY(form->isVisible());
}

void MarginrateTest::acceleratorsPressTheirButtons_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("calculates");
    QTest::newRow("Alt+В calculates") << u"В"_s << true;
    QTest::newRow("Alt+О ends the program") << u"О"_s << false;
}

void MarginrateTest::acceleratorsPressTheirButtons()
{
    QFETCH(QString, letter);
    QFETCH(bool, calculates);
    QSignalSpy ended(form.get(), &rt::Form::unloaded);
    // Qt delivers a shortcut only within the active window, so the window is activated and waited
    // for before the key is sent.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    fill({u"12"_s, u"1000"_s, u"100"_s, u"1"_s});
    // The Cyrillic letter's own code serves as the key, to match the letter after the ampersand in
    // the caption.
    QTest::sendKeyEvent(QTest::Click, text(1), Qt::Key(letter.at(0).unicode()), letter.toLower(), Qt::AltModifier);
    if (calculates) {
        // Polled, because a Qt push button answers its shortcut with an animated click that ends a
        // moment later.
        QTRY_COMPARE(text(5)->text(), u"1125,51"_s);
        QCOMPARE(ended.count(), 0);
    } else {
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(text(5)->text(), QString());
    }
}

// Clicks with valid fields, so that an unwanted calculation could have succeeded. The form must be
// unloaded exactly once, be hidden, and ask nothing on the way.
void MarginrateTest::cancelEndsProgram()
{
    QSignalSpy ended(form.get(), &rt::Form::unloaded);
    fill({u"12"_s, u"1000"_s, u"100"_s, u"1"_s});
    QTest::mouseClick(command(2), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form->isVisible());
    QVERIFY(dialogs->shown().isEmpty());
}

void MarginrateTest::numericTests_data()
{
    QTest::addColumn<QStringList>("fields");  // payments, loan, payment, rate
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("focus");

    const QString payments = u"Ошибка в числе выплат"_s;
    const QString loan = u"Ошибка в размере ссуды"_s;
    const QString payment = u"Ошибка в размере одной выплаты"_s;
    const QString rate = u"Ошибка в процентной ставке"_s;
    QTest::newRow("letters in the number of payments") << QStringList{u"двенадцать"_s, u"1000"_s, u"100"_s, u"1"_s} << payments << 1;
    QTest::newRow("empty loan") << QStringList{u"12"_s, u""_s, u"100"_s, u"1"_s} << loan << 2;
    // With a Russian locale the decimal sign is a comma, so "1000.5" is no number there.
    QTest::newRow("full stop in the loan on a Russian desktop") << QStringList{u"12"_s, u"1000.5"_s, u"100"_s, u"1"_s} << loan << 2;
    QTest::newRow("Latin letters in the payment") << QStringList{u"12"_s, u"1000"_s, u"abc"_s, u"1"_s} << payment << 3;
    QTest::newRow("empty rate") << QStringList{u"12"_s, u"1000"_s, u"100"_s, u""_s} << rate << 4;
    QTest::newRow("percent sign in the rate") << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"1%"_s} << rate << 4;
    QTest::newRow("all four empty: only the first") << QStringList{u""_s, u""_s, u""_s, u""_s} << payments << 1;
    QTest::newRow("Text1 and Text3 bad: only Text1") << QStringList{u"x"_s, u"1000"_s, u"y"_s, u"1"_s} << payments << 1;
    // 12 x 100 is short of 1500, so this row would also meet the shortfall message; the expected
    // prompt shows that all four texts are checked first.
    QTest::newRow("rate checked before the shortfall") << QStringList{u"12"_s, u"1500"_s, u"100"_s, u"ставка"_s} << rate << 4;
    QTest::newRow("blank payment") << QStringList{u"12"_s, u"1000"_s, u"   "_s, u"1"_s} << payment << 3;
}

void MarginrateTest::numericTests()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, prompt);
    QFETCH(int, focus);

    showEarlierResults();
    fill(fields);
    // The focus is parked in a field other than the expected one, Text2 when Text1 is expected and
    // Text1 otherwise. Without this the focus check would pass even if the handler did not move
    // it.
    text(focus == 1 ? 2 : 1)->setFocus();
    command(1)->click();
    // 64 is the style of an information box. The log must hold this one entry, which also rules
    // out a second message for a second bad field.
    QCOMPARE(dialogs->log(), QStringList{title + u"|64|"_s + prompt});
    QCOMPARE(form->focusWidget(), text(focus));
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(text(n)->text(), fields[n - 1]);
    QVERIFY(earlierResultsStay());
}

void MarginrateTest::shortfall_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("difference");

    QTest::newRow("12 x 100 against 1500") << u"ru_RU"_s << QStringList{u"12"_s, u"1500"_s, u"100"_s, u"1"_s} << u"300,00"_s;
    QTest::newRow("12 x 100 against 1500, English desktop") << u"en_US"_s << QStringList{u"12"_s, u"1500"_s, u"100"_s, u"1"_s} << u"300.00"_s;
    QTest::newRow("payment 100,4 counts as 100") << u"ru_RU"_s << QStringList{u"12"_s, u"1201"_s, u"100,4"_s, u"1"_s} << u"1,00"_s;
    // Halves round to the even neighbour: 100,5 becomes 100, the total is 1200, and 1201 is 1
    // more. With the fraction kept, the total would be 1206 and there would be no message.
    QTest::newRow("payment 100,5 counts as 100") << u"ru_RU"_s << QStringList{u"12"_s, u"1201"_s, u"100,5"_s, u"1"_s} << u"1,00"_s;
    QTest::newRow("payment 1500,75 counts as 1501") << u"ru_RU"_s << QStringList{u"1"_s, u"1501,5"_s, u"1500,75"_s, u"1"_s} << u"0,50"_s;
    QTest::newRow("12,5 payments count as 12") << u"ru_RU"_s << QStringList{u"12,5"_s, u"1250"_s, u"100"_s, u"1"_s} << u"50,00"_s;
    // The comparison uses the unrounded loan, so a lack of 0.0006 still stops the calculation
    // although the message shows 0,00.
    QTest::newRow("far less than a cent short") << u"ru_RU"_s << QStringList{u"12"_s, u"1200,0006"_s, u"100"_s, u"1"_s} << u"0,00"_s;
    QTest::newRow("a cent short") << u"ru_RU"_s << QStringList{u"12"_s, u"1200,01"_s, u"100"_s, u"1"_s} << u"0,01"_s;
    // The total is -1200, so the difference is 1000 + 1200 = 2200.
    QTest::newRow("negative payment") << u"ru_RU"_s << QStringList{u"12"_s, u"1000"_s, u"-100"_s, u"1"_s} << u"2200,00"_s;
    QTest::newRow("negative number of payments") << u"ru_RU"_s << QStringList{u"-12"_s, u"100"_s, u"100"_s, u"1"_s} << u"1300,00"_s;
    QTest::newRow("no payments") << u"ru_RU"_s << QStringList{u"0"_s, u"1"_s, u"100"_s, u"1"_s} << u"1,00"_s;
    // -32768,5 rounds to the even -32768 and just fits 16 bits. The total is -3276800, and a loan
    // of 100 makes the difference 3276900.
    QTest::newRow("-32768,5 payments round to -32768") << u"ru_RU"_s << QStringList{u"-32768,5"_s, u"100"_s, u"100"_s, u"1"_s} << u"3276900,00"_s;
    // 32767 x 32767 is 1073676289, one less than the loan: the product is formed without a 16-bit
    // overflow. The rate of 32767 is converted before the comparison and has to fit as well.
    QTest::newRow("32767 payments of 32767 against a larger loan") << u"ru_RU"_s << QStringList{u"32767"_s, u"1073676290"_s, u"32767"_s, u"32767"_s} << u"1,00"_s;
}

void MarginrateTest::shortfall()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, fields);
    QFETCH(QString, difference);
    // The form has already loaded under ru_RU. The typed numbers and the amount in the message
    // follow the locale that is the default at the click.
    QLocale::setDefault(QLocale(locale));

    showEarlierResults();
    fill(fields);
    text(3)->setFocus();
    command(1)->click();
    QCOMPARE(dialogs->log(), QStringList{title + u"|48|Возвращается на "_s + difference + u" меньше размера ссуды"_s});
    QCOMPARE(form->focusWidget(), text(1));
    QVERIFY(earlierResultsStay());
    // The shortfall is found before the server object is created, so there is no workbook even for
    // a moment afterwards.
    QCOMPARE(spreadsheet::liveWorkbooks(), 0);
}

void MarginrateTest::calculation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("presentValue");
    QTest::addColumn<QString>("marginalRate");

    QTest::newRow("12 x 100 against 1000 at 1 %") << u"ru_RU"_s << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"1"_s} << u"1125,51"_s << u"2,92%"_s;
    QTest::newRow("12 x 100 against 1000 at 1 %, English desktop") << u"en_US"_s << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"1"_s} << u"1125.51"_s << u"2.92%"_s;
    // Payments that just repay the loan carry no interest, so the seek has to end at 0, shown
    // without a minus sign.
    QTest::newRow("total equal to the loan") << u"ru_RU"_s << QStringList{u"12"_s, u"1200"_s, u"100"_s, u"1"_s} << u"1125,51"_s << u"0,00%"_s;
    QTest::newRow("total equal to the loan, English desktop") << u"en_US"_s << QStringList{u"12"_s, u"1200"_s, u"100"_s, u"1"_s} << u"1125.51"_s << u"0.00%"_s;
    // At a rate of 0 the present value is the plain sum, 12 x 100 = 1200. The usual formula would
    // divide by the rate.
    QTest::newRow("typed rate of 0") << u"ru_RU"_s << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"0"_s} << u"1200,00"_s << u"2,92%"_s;
    QTest::newRow("rate 7,5 counts as 8 %") << u"ru_RU"_s << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"7,5"_s} << u"753,61"_s << u"2,92%"_s;
    // Together with the row above, this pins rounding to the even neighbour: 7,5 goes up to 8,
    // while 6,5 goes down to 6. The marginal rate stays at 2,92% because it does not depend on the
    // typed one.
    QTest::newRow("rate 6,5 counts as 6 %") << u"ru_RU"_s << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"6,5"_s} << u"838,38"_s << u"2,92%"_s;
    QTest::newRow("rate 7.5 counts as 8 %, English desktop") << u"en_US"_s << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"7.5"_s} << u"753.61"_s << u"2.92%"_s;
    QTest::newRow("payment 100,4 counts as 100") << u"ru_RU"_s << QStringList{u"12"_s, u"1000"_s, u"100,4"_s, u"1"_s} << u"1125,51"_s << u"2,92%"_s;
    QTest::newRow("12,5 payments count as 12") << u"ru_RU"_s << QStringList{u"12,5"_s, u"1000"_s, u"100"_s, u"1"_s} << u"1125,51"_s << u"2,92%"_s;
    QTest::newRow("24 x 500 against 10000 at 5 %") << u"ru_RU"_s << QStringList{u"24"_s, u"10000"_s, u"500"_s, u"5"_s} << u"6899,32"_s << u"1,51%"_s;
    // In the English locale the comma groups digits, so "10,000" is ten thousand and the results
    // equal those of the Russian row above.
    QTest::newRow("grouped loan, English desktop") << u"en_US"_s << QStringList{u"24"_s, u"10,000"_s, u"500"_s, u"5"_s} << u"6899.32"_s << u"1.51%"_s;
    QTest::newRow("blanks around the numbers") << u"ru_RU"_s << QStringList{u" 12 "_s, u" 1000"_s, u"100 "_s, u" 1"_s} << u"1125,51"_s << u"2,92%"_s;
    // This one can be checked by hand: 100 / 1.1 is 90.91, and 100 / (1 + r) = 50 gives r = 1,
    // which is 100 %.
    QTest::newRow("one payment of 100 against 50") << u"ru_RU"_s << QStringList{u"1"_s, u"50"_s, u"100"_s, u"10"_s} << u"90,91"_s << u"100,00%"_s;
}

// A successful calculation shows no box, leaves the typed texts as they were and keeps the focus
// where it was, here in Text2.
void MarginrateTest::calculation()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, fields);
    QFETCH(QString, presentValue);
    QFETCH(QString, marginalRate);
    QLocale::setDefault(QLocale(locale));

    fill(fields);
    text(2)->setFocus();
    command(1)->click();
    QCOMPARE(dialogs->log(), QStringList());
    QCOMPARE(text(5)->text(), presentValue);
    QCOMPARE(text(6)->text(), marginalRate);
    QCOMPARE(form->focusWidget(), text(2));
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(text(n)->text(), fields[n - 1]);
}

void MarginrateTest::rateNextToZero_data()
{
    QTest::addColumn<double>("marginalRate");
    QTest::addColumn<QString>("shown");

    // The display has two decimals of a percent: 6e-6 is 0.0006 % and rounds to zero, while 6e-5
    // is 0.006 % and rounds up to 0,01%. A negative rate that rounds to zero has to lose its sign.
    QTest::newRow("6e-6 shows 0,00%") << 6e-6 << u"0,00%"_s;
    QTest::newRow("-6e-6 shows 0,00% without a minus") << -6e-6 << u"0,00%"_s;
    QTest::newRow("-1e-12 shows 0,00% without a minus") << -1e-12 << u"0,00%"_s;
    QTest::newRow("6e-5 shows 0,01%") << 6e-5 << u"0,01%"_s;
}

// The seek of a loan the payments just repay stops next to a rate of 0.
void MarginrateTest::rateNextToZero()
{
    QFETCH(double, marginalRate);
    QFETCH(QString, shown);
    {
        // The real seek decides for itself where it stops; the script lets the test choose the
        // rate that is read back.
        ServerScript server;
        server.marginalRate = marginalRate;
        server.registerAsServer();
        fill({u"12"_s, u"1200"_s, u"100"_s, u"1"_s});
        command(1)->click();
        QCOMPARE(dialogs->log(), QStringList());
        QCOMPARE(text(6)->text(), shown);
    }
    // The script ended with the block above, and its factory still points to it, so the real
    // server is registered at once.
    spreadsheet::registerServer();
}

// Runs two calculations on one form, with no clearing in between, so the second pair of results
// has to replace the first.
void MarginrateTest::resultsReplacedByTheNextCalculation()
{
    fill({u"12"_s, u"1000"_s, u"100"_s, u"1"_s});
    command(1)->click();
    QCOMPARE(text(5)->text(), u"1125,51"_s);
    fill({u"24"_s, u"10000"_s, u"500"_s, u"5"_s});
    command(1)->click();
    QCOMPARE(dialogs->log(), QStringList());
    QCOMPARE(text(5)->text(), u"6899,32"_s);
    QCOMPARE(text(6)->text(), u"1,51%"_s);
    // A failed check keeps what the last calculation showed.
    text(2)->setText(u"1000000"_s);
    command(1)->click();
    QCOMPARE(text(5)->text(), u"6899,32"_s);
    QCOMPARE(text(6)->text(), u"1,51%"_s);
}

// Compares the whole exchange with the server, including value types and the moment each object is
// dropped. The server is a local of the test, and the factory reads it through a pointer, so the
// rate set after registration still counts.
void MarginrateTest::callsToTheServerInOrder()
{
    ServerScript server;
    server.registerAsServer();
    server.marginalRate = 0.0292285407691337;
    // Writes to the result fields go into the same list as the server calls. That is how the test
    // proves that the worksheet and the last ranges are dropped before Text5 and Text6 change.
    connect(text(5), &QLineEdit::textChanged, this, [&](const QString& shown) { server.log << u"Text5 = "_s + shown; });
    connect(text(6), &QLineEdit::textChanged, this, [&](const QString& shown) { server.log << u"Text6 = "_s + shown; });

    // The fractions show what is converted before it is sent: 100,4 arrives as 100 and 7,5 as
    // 0.08. The payment is a double although it was rounded, while the number of payments stays a
    // short.
    fill({u"12"_s, u"1000"_s, u"100,4"_s, u"7,5"_s});
    command(1)->click();
    QCOMPARE(dialogs->log(), QStringList());
    // A temporary object is dropped at the end of its statement, so each step of the chain
    // outlives only the next call. The changing cell, the target and the worksheet have names in
    // the handler; they last to the end of its block and go in reverse order: B4, B1, worksheet.
    const QStringList expected{
        u"Application"_s, u"drop created object"_s,
        u"ActiveWorkbook"_s, u"drop application"_s,
        u"ActiveSheet"_s, u"drop workbook"_s,
        u"Range(B1)"_s, u"B1.Value = double 0.08"_s, u"drop range B1"_s,
        u"Range(B2)"_s, u"B2.Value = short 12"_s, u"drop range B2"_s,
        u"Range(B3)"_s, u"B3.Value = double 100"_s, u"drop range B3"_s,
        u"Range(B4)"_s, u"B4.FormulaLocal = =ПЗ(B1;B2;-B3)"_s, u"drop range B4"_s,
        u"Range(B1)"_s,
        u"Range(B4)"_s,
        u"B4.GoalSeek(Goal = double 1000, ChangingCell = B1)"_s,
        u"Range(B1)"_s, u"B1.Value"_s, u"drop range B1"_s,
        u"drop range B4"_s, u"drop range B1"_s, u"drop worksheet"_s,
        u"Text5 = 753,61"_s, u"Text6 = 2,92%"_s};
    QCOMPARE(server.log, expected);
    QCOMPARE(server.alive, 0);
}

void MarginrateTest::noSolutionKeepsResults_data()
{
    QTest::addColumn<QStringList>("fields");
    // These loans pass the shortfall test, as 1200 is not less than 0 or a negative amount, and so
    // they reach the seek. Payments of 100 have a positive value at any rate above -100 %, so none
    // there fits.
    QTest::newRow("loan of 0") << QStringList{u"12"_s, u"0"_s, u"100"_s, u"1"_s};
    QTest::newRow("negative loan") << QStringList{u"12"_s, u"-100"_s, u"100"_s, u"1"_s};
    QTest::newRow("negative loan from a rate of 0") << QStringList{u"12"_s, u"-1000"_s, u"100"_s, u"0"_s};
}

// A good calculation comes first, so the fields hold genuine results that the failed seek must
// leave in place. The message for a failed seek moves no focus, which is why Text3 is still
// expected to have it.
void MarginrateTest::noSolutionKeepsResults()
{
    QFETCH(QStringList, fields);

    fill({u"12"_s, u"1000"_s, u"100"_s, u"1"_s});
    command(1)->click();
    QCOMPARE(text(5)->text(), u"1125,51"_s);
    QCOMPARE(text(6)->text(), u"2,92%"_s);

    fill(fields);
    text(3)->setFocus();
    command(1)->click();
    QCOMPARE(dialogs->log(), QStringList{title + u"|48|"_s + noSolution});
    QCOMPARE(text(5)->text(), u"1125,51"_s);
    QCOMPARE(text(6)->text(), u"2,92%"_s);
    QCOMPARE(form->focusWidget(), text(3));
}

// The number selects the factory that the test registers: 0 throws, 1 returns a null reference,
// and 2 is an empty factory, reported like an identifier that was not registered. All three
// reports share the text of error 429 and differ in the reason after it.
void MarginrateTest::serverCannotBeCreated_data()
{
    QTest::addColumn<int>("factory");
    QTest::addColumn<QString>("report");

    const QString head = u"Ошибка выполнения 429: Невозможно создать объект.\nОбъект «Spreadsheet.Sheet» не создан: "_s;
    QTest::newRow("the server raises") << 0 << head + u"сервер не запущен"_s;
    QTest::newRow("the server makes no object") << 1 << head + u"сервер не вернул объект"_s;
    QTest::newRow("no server registered") << 2 << head + u"такой программный идентификатор не зарегистрирован"_s;
}

void MarginrateTest::serverCannotBeCreated()
{
    QFETCH(int, factory);
    QFETCH(QString, report);

    switch (factory) {
    // Throws a standard exception instead of a runtime error; its text has to turn up as the
    // reason in the report.
    case 0: rt::registerClass(spreadsheet::progId, []() -> rt::ObjectRef { throw std::runtime_error("сервер не запущен"); }); break;
    case 1: rt::registerClass(spreadsheet::progId, [] { return rt::ObjectRef(); }); break;
    case 2: rt::registerClass(spreadsheet::progId, rt::ObjectFactory()); break;
    }
    showEarlierResults();
    fill({u"12"_s, u"1000"_s, u"100"_s, u"1"_s});
    text(4)->setFocus();
    command(1)->click();
    // The entry's title is the application's name and its style is 16, unlike the handler's own
    // messages: this box comes from the runtime, which caught the error that left the click
    // handler.
    QCOMPARE(dialogs->log(), QStringList{u"marginrate|16|"_s + report});
    QVERIFY(earlierResultsStay());
    QCOMPARE(form->focusWidget(), text(4));
}

void MarginrateTest::serverCallFails_data()
{
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QVariant>("marginalRate");
    QTest::addColumn<QString>("report");

    const QString refusal = u"Ошибка выполнения 1004: Сервер отказал"_s;
    const QVariant rate(0.05);
    // Each string is a log entry of the recording server and has to match it to the letter, types
    // included. The values follow from the fields the test types: a rate of 1 is sent as 0.01.
    // Range(B1) and Range(B4) occur more than once in a full run, and the first occurrence is the
    // one refused.
    for (const QString& call : {u"Application"_s, u"ActiveWorkbook"_s, u"ActiveSheet"_s, u"Range(B1)"_s,
                                u"B1.Value = double 0.01"_s, u"B2.Value = short 12"_s, u"B3.Value = double 100"_s,
                                u"B4.FormulaLocal = =ПЗ(B1;B2;-B3)"_s, u"Range(B4)"_s,
                                u"B4.GoalSeek(Goal = double 1000, ChangingCell = B1)"_s, u"B1.Value"_s})
        QTest::newRow(qPrintable(u"refused: "_s + call)) << call << rate << refusal;
    // In these three rows no call is refused and the seek succeeds. The value read back from B1 is
    // no number, so its conversion raises the type mismatch.
    QTest::newRow("B1 reads back a text") << QString() << QVariant(u"много"_s)
                                          << u"Ошибка выполнения 13: Несоответствие типа"_s;
    QTest::newRow("B1 reads back Empty") << QString() << QVariant()
                                         << u"Ошибка выполнения 13: Несоответствие типа"_s;
    QTest::newRow("B1 reads back an object") << QString() << QVariant::fromValue(rt::ObjectRef(new QObject))
                                             << u"Ошибка выполнения 13: Несоответствие типа"_s;
}

void MarginrateTest::serverCallFails()
{
    QFETCH(QString, refused);
    QFETCH(QVariant, marginalRate);
    QFETCH(QString, report);

    {
        ServerScript server;
        server.refuse = refused;
        server.marginalRate = marginalRate;
        server.registerAsServer();
        showEarlierResults();
        fill({u"12"_s, u"1000"_s, u"100"_s, u"1"_s});
        command(1)->click();
        QCOMPARE(dialogs->shown().size(), 1);
        QCOMPARE(dialogs->shown().first().style, 16);
        QCOMPARE(dialogs->shown().first().title, u"marginrate"_s);
        // Only the beginning is compared, because the report may go on after the error's own text.
        QVERIFY2(dialogs->shown().first().prompt.startsWith(report), qPrintable(dialogs->shown().first().prompt));
        QVERIFY(earlierResultsStay());
        // The handler goes no further than the refused call: only drops follow it.
        const qsizetype last = refused.isEmpty() ? server.log.indexOf(u"B1.Value"_s) : server.log.indexOf(refused);
        QVERIFY(last >= 0);
        for (const QString& entry : server.log.mid(last + 1))
            QVERIFY2(entry.startsWith(u"drop "_s), qPrintable(entry));
        // The error leaves the handler in the middle of its block, and unwinding has to release
        // the objects it held by then.
        QCOMPARE(server.alive, 0);
    }
    spreadsheet::registerServer();
}

void MarginrateTest::outside16BitsRejected_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("number");  // as the report shows it

    QTest::newRow("40000 payments") << QStringList{u"40000"_s, u"1000"_s, u"100"_s, u"1"_s} << u"40000"_s;
    // The limit applies to the rounded number: 32767,5 goes to the even 32768, one too many. The
    // report still names the number as it was typed.
    QTest::newRow("32767,5 payments round to 32768") << QStringList{u"32767,5"_s, u"1000"_s, u"100"_s, u"1"_s} << u"32767,5"_s;
    QTest::newRow("-32769 payments") << QStringList{u"-32769"_s, u"1000"_s, u"100"_s, u"1"_s} << u"-32769"_s;
    QTest::newRow("payment of 40000") << QStringList{u"12"_s, u"1000"_s, u"40000"_s, u"1"_s} << u"40000"_s;
    // The field accepts exponent notation, but the report writes the number out in full.
    QTest::newRow("payment of 1E10") << QStringList{u"12"_s, u"1000"_s, u"1E10"_s, u"1"_s} << u"10000000000"_s;
    QTest::newRow("rate of 32768 %") << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"32768"_s} << u"32768"_s;
    QTest::newRow("rate of -32769,5 % rounds to -32770") << QStringList{u"12"_s, u"1000"_s, u"100"_s, u"-32769,5"_s} << u"-32769,5"_s;
}

void MarginrateTest::outside16BitsRejected()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, number);

    // Registered only to be left alone: its log must stay empty, since the conversions come before
    // the server object is created.
    ServerScript server;
    server.registerAsServer();
    showEarlierResults();
    fill(fields);
    text(2)->setFocus();
    command(1)->click();
    QCOMPARE(dialogs->log(), QStringList{u"marginrate|16|Ошибка выполнения 6: Переполнение.\nЧисло %1 вне диапазона от -32768 до 32767"_s.arg(number)});
    QCOMPARE(server.log, QStringList());
    QVERIFY(earlierResultsStay());
    QCOMPARE(form->focusWidget(), text(2));
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(text(n)->text(), fields[n - 1]);
    spreadsheet::registerServer();
}

// Loans run from 1000 to 1199, so 12 x 100 covers each of them and no shortfall message interrupts
// the 200 rounds.
void MarginrateTest::noWorkbookRemains()
{
    QList<int> aliveWhenShown;
    // textChanged fires only when the text differs from the old one. The rate goes through 0 to 9
    // and changes in each round, so the present value does too, and exactly 200 counts are
    // collected. Each must be 0: the workbook is gone before the result is shown.
    connect(text(5), &QLineEdit::textChanged, this, [&] { aliveWhenShown << spreadsheet::liveWorkbooks(); });
    for (int i = 0; i < 200; ++i) {
        fill({u"12"_s, QString::number(1000 + i), u"100"_s, QString::number(i % 10)});
        command(1)->click();
        QCOMPARE(spreadsheet::liveWorkbooks(), 0);
    }
    QCOMPARE(dialogs->log(), QStringList());
    QCOMPARE(aliveWhenShown.size(), 200);
    QCOMPARE(aliveWhenShown.count(0), 200);
}

void MarginrateTest::realMessageBoxes_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("focus");  // 0: where it was
    QTest::addColumn<int>("answer"); // 0 click OK, 1 Enter, 2 Esc

    // The rows cover an information, a warning and a critical box, and between them the three ways
    // to close one.
    QTest::newRow("numeric test, OK clicked") << QStringList{u"12"_s, u"ссуда"_s, u"100"_s, u"1"_s} << title
                                              << u"Ошибка в размере ссуды"_s << int(QMessageBox::Information) << 2 << 0;
    QTest::newRow("shortfall, Enter pressed") << QStringList{u"12"_s, u"1500"_s, u"100"_s, u"1"_s} << title
                                              << u"Возвращается на 300,00 меньше размера ссуды"_s
                                              << int(QMessageBox::Warning) << 1 << 1;
    QTest::newRow("no solution, Esc pressed") << QStringList{u"12"_s, u"0"_s, u"100"_s, u"1"_s} << title
                                              << noSolution << int(QMessageBox::Warning) << 0 << 2;
    QTest::newRow("overflow report, OK clicked") << QStringList{u"40000"_s, u"1000"_s, u"100"_s, u"1"_s}
                                                 << u"marginrate"_s << u"Ошибка выполнения 6: Переполнение"_s
                                                 << int(QMessageBox::Critical) << 0 << 0;
}

void MarginrateTest::realMessageBoxes()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, boxTitle);
    QFETCH(QString, prompt);
    QFETCH(int, icon);
    QFETCH(int, focus);
    QFETCH(int, answer);

    // Removes the scripted dialogs, so that the form opens real message boxes for this test.
    dialogs.reset();
    fill(fields);
    // None of the rows expects the focus to move to Text4, so a move by the handler can be told
    // from a focus that stayed.
    text(4)->setFocus();
    struct Seen {
        QString title, text;
        int icon = -1;
        QMessageBox::StandardButtons buttons;
    } seen;
    int boxes = 0;
    // Installed before the click, because click() does not return until the box has been closed
    // from inside its own event loop.
    rt::testing::whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        ++boxes;
        seen = {box->windowTitle(), box->text(), int(box->icon()), box->standardButtons()};
        switch (answer) {
        case 0: box->button(QMessageBox::Ok)->click(); break;
        case 1: QTest::keyClick(box, Qt::Key_Return); break;
        // Qt treats the only button of a message box as its escape button, so Esc closes a box
        // that has just OK.
        case 2: QTest::keyClick(box, Qt::Key_Escape); break;
        }
    });
    command(1)->click();
    QCOMPARE(boxes, 1);
    QCOMPARE(seen.title, boxTitle);
    QVERIFY2(seen.text.startsWith(prompt), qPrintable(seen.text));
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(form->focusWidget(), text(focus == 0 ? 4 : focus));
    QCOMPARE(text(5)->text(), QString());
    QCOMPARE(text(6)->text(), QString());
}

void MarginrateTest::typedRateFarFromTheMarginalRate_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("marginalRate");

    QTest::newRow("12 x 100 against 1200 from -150 %") << QStringList{u"12"_s, u"1200"_s, u"100"_s, u"-150"_s}
                                                        << u"0,00%"_s;
    // The rates below -100 start the seek on the far side of the pole, where 1 + rate is negative.
    // Those of 20000 and more start where twelve payments are worth next to nothing. The same
    // 2,92% has to come out of all of them.
    for (const char* rate : {"-101", "-150", "-178", "-199", "-80", "-50", "20000", "32767"})
        QTest::addRow("12 x 100 against 1000 from %s %%", rate)
            << QStringList{u"12"_s, u"1000"_s, u"100"_s, QLatin1String(rate)} << u"2,92%"_s;
    QTest::newRow("360 x 1000 against 150000 from -50 %")
        << QStringList{u"360"_s, u"150000"_s, u"1000"_s, u"-50"_s} << u"0,59%"_s;
    // Over so many periods the value of the payments is close to 1 / rate, and 1 / 0.001 is 1000,
    // hence 0,10%.
    QTest::newRow("32767 x 1 against 1000 from 1 %")
        << QStringList{u"32767"_s, u"1000"_s, u"1"_s, u"1"_s} << u"0,10%"_s;
}

// The marginal rate shown is the one above -100 %, from any typed rate, never a root on
// the far side of the pole at -100 %.
void MarginrateTest::typedRateFarFromTheMarginalRate()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, marginalRate);

    fill(fields);
    command(1)->click();
    QCOMPARE(dialogs->log(), QStringList());
    QCOMPARE(text(6)->text(), marginalRate);
    // The rows give no expected present value, so the check is only that one was shown.
    QVERIFY(!text(5)->text().isEmpty());
}

// The test class is declared in this source file, so its generated meta-object code is included
// below; without it the class would not link.
QTEST_MAIN(MarginrateTest)
#include "tst_marginrate.moc"
