/*
 * Exercises the depreciation form inside the test process, through its widgets: tests find
 * controls by object name, click or type, then compare field texts, enabled and hidden states,
 * properties such as Max and BackColor, and the messages caught in place of real dialogs. Before
 * each test, and each row of a data-driven one, init() builds a new dialog recorder and a started
 * form, and cleanup() takes them down. The _data slots hold the rows for the slot of the same
 * name. The process-wide locale, application name and palette outlive a form, so they are set or
 * put back explicitly.
 */
#include "deprecalc/form1.h"
#include "runtime/testing/desktoppalettes.h"
#include "runtime/testing/scripteddialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test finds the private slots through the meta-object, so a new test needs a slot here, and
// its rows need a slot of the same name ending in _data.
class DeprecalcTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void typedLifeSetsSpinMaximum();
    void lifeLeadingNumber_data();
    void lifeLeadingNumber();
    void lifeOutsideLongRangeIsRejected();
    void methodSwitching();
    void tabOrder();
    void multiplicityShownAfterClicks_data();
    void multiplicityShownAfterClicks();
    void resultFieldsTakeTheFormColour_data();
    void resultFieldsTakeTheFormColour();
    void spinWritesFactorField();
    void cancelEndsProgram_data();
    void cancelEndsProgram();
    void calculation_data();
    void calculation();
    void warnings_data();
    void warnings();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void enterCalculatesAndMethodChangeKeepsResult();
    void typedOverrideCannotReverseTheReport();

private:
    // The number completes the object name: text(5) looks for a QLineEdit called Text5. findChild
    // gives null when name or type does not match, and callers dereference the result at once, so
    // pass only numbers of controls the form has: 1 to 6 here, 1 to 3 for option() and 1 to 2 for
    // command().
    QLineEdit* text(int n) const { return form->findChild<QLineEdit*>(u"Text%1"_s.arg(n)); }
    QRadioButton* option(int n) const { return form->findChild<QRadioButton*>(u"Option%1"_s.arg(n)); }
    QPushButton* command(int n) const { return form->findChild<QPushButton*>(u"Command%1"_s.arg(n)); }
    // The spin is handled as a plain QObject for its properties and stepUp, which go through the
    // meta-object; spinWidget() gives the same control as a widget, for hiding, focus and keys.
    QObject* spin() const { return form->findChild<QObject*>(u"UpDown1"_s); }
    QWidget* spinWidget() const { return form->findChild<QWidget*>(u"UpDown1"_s); }
    // Takes the values in the order of Text1 to Text4. setText also works on the period field
    // while it is disabled, and setting the life changes the spin's Max, so a life beyond that
    // property's range raises a report before any calculation starts.
    void fill(const QString& cost, const QString& salvage, const QString& life, const QString& period)
    {
        text(1)->setText(cost);
        text(2)->setText(salvage);
        text(3)->setText(life);
        text(4)->setText(period);
    }

    // Declared before the form so that it is destroyed after it, even where cleanup() has not run.
    std::unique_ptr<rt::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
};

void DeprecalcTest::init()
{
    // The default locale belongs to the whole process and calculation() may leave it at en_US, so
    // each test starts by setting it again.
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    // Run-time error reports carry this name as their title, which the error tests compare.
    QCoreApplication::setApplicationName(u"deprecalc"_s);
    // The recorder has to exist before the form starts, so that a message raised during loading is
    // caught; startState() checks that there was none.
    dialogs = std::make_unique<rt::testing::ScriptedDialogs>();
    form = std::make_unique<Form1>();
    form->start();
    // A failure here makes Qt Test skip the test function, so no test works on a form that never
    // appeared.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void DeprecalcTest::cleanup()
{
    // The form goes first, while the recorder can still catch anything it shows on its way out.
    form.reset();
    dialogs.reset();
}

void DeprecalcTest::startState()
{
    QCOMPARE(form->windowTitle(), u"Расчет амортизации"_s);
    const QStringList captions{u"Начальная стоимость"_s, u"Остаточная стоимость"_s, u"Время полной амортизации"_s,
                               u"Период для которого рассчитывается амортизация"_s, u"Величина амортизации"_s,
                               u"Кратность метода"_s};
    // Captions are listed in label order: index 0 belongs to Label1, index 5 to Label6.
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(form->findChild<QObject*>(u"Label%1"_s.arg(i + 1))->property("Caption").toString(), captions[i]);
    QCOMPARE(form->findChild<QObject*>(u"Frame1"_s)->property("Caption").toString(), u"Тип амортизации"_s);
    QCOMPARE(option(1)->text(), u"Равномерный метод"_s);
    QCOMPARE(option(2)->text(), u"Стандартный метод"_s);
    QCOMPARE(option(3)->text(), u"Метод k-кратного учета"_s);
    QCOMPARE(command(1)->text(), u"&Вычислить"_s);
    QCOMPARE(command(2)->text(), u"&Отмена"_s);
    QVERIFY(command(1)->property("Default").toBool());
    QVERIFY(command(2)->property("Cancel").toBool());

    QCOMPARE(form->focusWidget(), text(1));
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(text(n)->text(), QString());
    // Straight-line is the starting method and uses no period, so the period field is disabled
    // just like the result field.
    QVERIFY(!text(4)->isEnabled());
    QVERIFY(!text(5)->isEnabled());
    QCOMPARE(text(4)->property("BackColor").value<QColor>(), form->property("BackColor").value<QColor>());
    QCOMPARE(text(5)->property("BackColor").value<QColor>(), form->property("BackColor").value<QColor>());
    // isHidden() asks whether the control itself was hidden, whatever the state of its parents,
    // which is what the form's code decides.
    QVERIFY(text(6)->isHidden());
    QVERIFY(form->findChild<QWidget*>(u"Label6"_s)->isHidden());
    QVERIFY(spinWidget()->isHidden());
    QVERIFY(option(1)->isChecked() && !option(2)->isChecked() && !option(3)->isChecked());
    QCOMPARE(spin()->property("Min").toInt(), 2);
    QCOMPARE(spin()->property("Value").toInt(), 2);
    // An empty life gives a Max of 0, below Min; Value stays at 2 all the same.
    QCOMPARE(spin()->property("Max").toInt(), 0);
    QVERIFY(dialogs->shown().isEmpty());
}

void DeprecalcTest::typedLifeSetsSpinMaximum()
{
    text(3)->setFocus();
    QList<int> maxima;
    // Max has to follow each keystroke, not the finished entry: after "1" it is 1, after "12" it
    // is 12.
    for (QChar digit : u"12"_s) {
        QTest::keyClick(text(3), digit.toLatin1());
        maxima << spin()->property("Max").toInt();
    }
    QCOMPARE(maxima, (QList<int>{1, 12}));
}

// The spin's Max comes from the number at the start of the text, with a full stop as decimal sign
// even on a Russian desktop: "7,5" gives 7, while "7.5" is rounded to 8 and "6.5" to 6. The
// calculation reads the same field by the regional rules instead.
void DeprecalcTest::lifeLeadingNumber_data()
{
    QTest::addColumn<QString>("life");
    QTest::addColumn<int>("max");
    QTest::newRow("7.5 rounds to even 8") << u"7.5"_s << 8;
    QTest::newRow("6.5 rounds to even 6") << u"6.5"_s << 6;
    QTest::newRow("7,5 stops at the comma") << u"7,5"_s << 7;
    QTest::newRow("letters alone") << u"лет"_s << 0;
    QTest::newRow("number then letters") << u"12 лет"_s << 12;
    QTest::newRow("negative") << u"-3"_s << -3;
}

void DeprecalcTest::lifeLeadingNumber()
{
    QFETCH(QString, life);
    QFETCH(int, max);
    // Starts from a Max of 99 that no row expects; otherwise the row expecting 0 would pass even
    // if the change did nothing.
    text(3)->setText(u"99"_s);
    text(3)->setText(life);
    QCOMPARE(spin()->property("Max").toInt(), max);
    text(3)->setText(QString());
    QCOMPARE(spin()->property("Max").toInt(), 0);
}

// 3000000000 is above 2147483647, the largest 32-bit signed value. The change is reported once,
// and Max keeps the 12 from the entry before it.
void DeprecalcTest::lifeOutsideLongRangeIsRejected()
{
    text(3)->setText(u"12"_s);
    text(3)->setText(u"3000000000"_s);
    QCOMPARE(dialogs->shown().size(), 1);
    QCOMPARE(dialogs->shown().first().style, 16);
    QCOMPARE(dialogs->shown().first().title, u"deprecalc"_s);
    // Only the start is compared, because a detail may follow the description.
    QVERIFY(dialogs->shown().first().prompt.startsWith(u"Ошибка выполнения 6: Переполнение"_s));
    QCOMPARE(spin()->property("Max").toInt(), 12);
}

void DeprecalcTest::methodSwitching()
{
    const QColor white(255, 255, 255);
    const QColor formColour = form->property("BackColor").value<QColor>();

    option(2)->click();
    QVERIFY(text(4)->isEnabled());
    QCOMPARE(text(4)->property("BackColor").value<QColor>(), white);
    QVERIFY(text(6)->isHidden() && spinWidget()->isHidden());

    option(3)->click();
    QVERIFY(text(4)->isEnabled());
    QVERIFY(!text(6)->isHidden() && !spinWidget()->isHidden());
    QVERIFY(!form->findChild<QWidget*>(u"Label6"_s)->isHidden());
    // Choosing the k-fold method writes the factor 2 into the field, so a test that wants another
    // factor must type it after this click.
    QCOMPARE(text(6)->text(), u"2"_s);

    // Going back to straight-line disables the period but leaves the factor controls as they were;
    // only the standard method hides them.
    option(1)->click();
    QVERIFY(!text(4)->isEnabled());
    QCOMPARE(text(4)->property("BackColor").value<QColor>(), formColour);
    QVERIFY2(!text(6)->isHidden() && !spinWidget()->isHidden(), "straight-line leaves the multiplicity on view");
}

// With the k-fold method chosen every field is on view: the focus goes down the fields,
// the factor's field and its spin, then the buttons and the chosen method.
void DeprecalcTest::tabOrder()
{
    option(3)->click();
    text(1)->setFocus();
    QStringList order{form->focusWidget()->objectName()};
    // Nine Tabs from Text1 visit nine stops and end on Text1 again, which proves the ring is
    // closed. Text5 is disabled and so passed over, and of the option buttons only the checked one
    // takes a Tab.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        order << form->focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text6"_s, u"UpDown1"_s,
                                 u"Command1"_s, u"Command2"_s, u"Option3"_s, u"Text1"_s}));
}

// Each row is a sequence of option clicks, since the outcome depends on history: 1 leaves the
// factor as it was, 2 hides it, 3 shows it. So 3, 1 ends with it shown and 3, 1, 2 with it hidden.
void DeprecalcTest::multiplicityShownAfterClicks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("shown");
    QTest::newRow("standard alone") << QList<int>{2} << false;
    QTest::newRow("declining") << QList<int>{3} << true;
    QTest::newRow("declining then standard hides it") << QList<int>{3, 2} << false;
    QTest::newRow("declining then straight-line leaves it") << QList<int>{3, 1} << true;
    QTest::newRow("declining, straight-line, standard") << QList<int>{3, 1, 2} << false;
    QTest::newRow("standard then declining") << QList<int>{2, 3} << true;
}

void DeprecalcTest::multiplicityShownAfterClicks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, shown);
    for (int n : clicks)
        option(n)->click();
    // Label, field and spin must change together; checking just one would miss a control left
    // behind.
    QCOMPARE(!form->findChild<QWidget*>(u"Label6"_s)->isHidden(), shown);
    QCOMPARE(!text(6)->isHidden(), shown);
    QCOMPARE(!spinWidget()->isHidden(), shown);
}

void DeprecalcTest::resultFieldsTakeTheFormColour_data()
{
    rt::testing::addDesktopPalettes();
}

void DeprecalcTest::resultFieldsTakeTheFormColour()
{
    QFETCH(QPalette, desktop);
    // The form from init() was built under the old palette, so it is dropped and a new one made
    // once the desktop palette is set.
    form.reset();
    const QPalette before = QApplication::palette();
    // QVERIFY and QCOMPARE return from the function on failure, so only a scope guard puts the
    // palette back on every way out.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QApplication::setPalette(desktop);
    form = std::make_unique<Form1>();
    form->start();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    const QColor formColour = form->property("BackColor").value<QColor>();
    // The result field and the unused period look like the form.
    for (int n : {4, 5})
        QVERIFY(rt::testing::fieldHasColour(*text(n), formColour));
    // Enabling turns the period field white; disabling it again must bring back the form's colour
    // in the Disabled group, the one painted in that state.
    option(2)->click();
    option(1)->click();
    QCOMPARE(text(4)->palette().color(QPalette::Disabled, QPalette::Base), formColour);
}

void DeprecalcTest::spinWritesFactorField()
{
    // A life of 10 gives the spin a Max of 10, room for the steps below; with the field empty Max
    // would be 0.
    text(3)->setText(u"10"_s);
    option(3)->click();
    for (int i = 0; i < 2; ++i)
        QMetaObject::invokeMethod(spin(), "stepUp");
    QCOMPARE(text(6)->text(), u"4"_s);
    // Choosing the k-fold method again resets the field's text to 2 but not the spin's Value,
    // which is still 4. The next Up therefore counts from 4 and writes 5, not 3.
    option(2)->click();
    option(3)->click();
    QCOMPARE(text(6)->text(), u"2"_s);
    QCOMPARE(spin()->property("Value").toInt(), 4);
    spinWidget()->setFocus();
    QTest::keyClick(spinWidget(), Qt::Key_Up);
    QCOMPARE(text(6)->text(), u"5"_s);
    QTest::keyClick(spinWidget(), Qt::Key_Down);
    QCOMPARE(text(6)->text(), u"4"_s);
}

void DeprecalcTest::cancelEndsProgram_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Esc in a text field") << true;
    QTest::newRow("click on Command2") << false;
}

void DeprecalcTest::cancelEndsProgram()
{
    QFETCH(bool, byEscape);
    QSignalSpy ended(form.get(), &rt::Form::unloaded);
    // Command2 has its Cancel property set, so Esc must reach it from whichever field has the
    // focus.
    if (byEscape)
        QTest::keyClick(text(1), Qt::Key_Escape);
    else
        QTest::mouseClick(command(2), Qt::LeftButton);
    // Exactly one signal: the form must not unload twice. The object itself lives on until
    // cleanup(), so its visibility can still be asked.
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form->isVisible());
}

void DeprecalcTest::calculation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("fields");  // cost, salvage, life, period [, factor]
    QTest::addColumn<QString>("result");

    // Straight-line spreads cost less salvage evenly over the life: (10000 - 1000) / 5 = 1800.
    QTest::newRow("straight-line") << u"ru_RU"_s << 1 << QStringList{u"10000"_s, u"1000"_s, u"5"_s, u""_s} << u"1800,00"_s;
    QTest::newRow("straight-line ignores letters in the period") << u"ru_RU"_s << 1 << QStringList{u"10000"_s, u"1000"_s, u"5"_s, u"abc"_s} << u"1800,00"_s;
    QTest::newRow("straight-line, salvage equal to cost") << u"ru_RU"_s << 1 << QStringList{u"500"_s, u"500"_s, u"4"_s, u""_s} << u"0,00"_s;
    QTest::newRow("straight-line, regional decimals") << u"ru_RU"_s << 1 << QStringList{u"1000,5"_s, u"0,5"_s, u"4"_s, u""_s} << u"250,00"_s;
    // With a life of 5 the years' digits add up to 15. The first period takes 5/15 of the 9000 to
    // be written off, which is 3000, and the fifth takes 1/15, which is 600.
    QTest::newRow("sum of years, first period") << u"ru_RU"_s << 2 << QStringList{u"10000"_s, u"1000"_s, u"5"_s, u"1"_s} << u"3000,00"_s;
    QTest::newRow("sum of years, life equal to period") << u"ru_RU"_s << 2 << QStringList{u"10000"_s, u"1000"_s, u"5"_s, u"5"_s} << u"600,00"_s;
    // Life is rounded to a whole number, halves to the even one. 4,5 becomes 4, the digits add up
    // to 10 and period 4 takes 1/10 of 10000; a life of 5 would give 1333,33. In the next row 5,5
    // becomes 6, so period 6 takes 1/21 of 2100.
    QTest::newRow("sum of years, life 4,5 taken as 4") << u"ru_RU"_s << 2 << QStringList{u"10000"_s, u"0"_s, u"4,5"_s, u"4"_s} << u"1000,00"_s;
    QTest::newRow("sum of years, life 5,5 taken as 6") << u"ru_RU"_s << 2 << QStringList{u"2100"_s, u"0"_s, u"5,5"_s, u"6"_s} << u"100,00"_s;
    // No factor is given, so the 2 written by the option click applies and each period takes 2/5
    // of what is left: 10000, 6000, 3600, then 2160, of which 2/5 is 864.
    QTest::newRow("double-declining, fourth period") << u"ru_RU"_s << 3 << QStringList{u"10000"_s, u"1000"_s, u"5"_s, u"4"_s} << u"864,00"_s;
    QTest::newRow("declining, typed factor 3") << u"ru_RU"_s << 3 << QStringList{u"10000"_s, u"1000"_s, u"5"_s, u"1"_s, u"3"_s} << u"6000,00"_s;
    QTest::newRow("straight-line far below a cent") << u"ru_RU"_s << 1 << QStringList{u"0,0012"_s, u"0"_s, u"2"_s, u""_s} << u"0,00"_s;
    QTest::newRow("sum of years far below a cent") << u"ru_RU"_s << 2 << QStringList{u"0,001"_s, u"0"_s, u"5"_s, u"5"_s} << u"0,00"_s;
    // 1E+23 has no exact double; the nearest one is 99999999999999991611392, and the result must
    // show its digits rather than a row of zeros.
    QTest::newRow("straight-line of 1E+23 shows the double's digits") << u"ru_RU"_s << 1 << QStringList{u"1E+23"_s, u"0"_s, u"1"_s, u""_s} << u"99999999999999991611392,00"_s;
    QTest::newRow("English desktop, full stop") << u"en_US"_s << 1 << QStringList{u"1,000.5"_s, u"0.5"_s, u"4"_s, u""_s} << u"250.00"_s;
    QTest::newRow("English desktop, life 4.5 taken as 4") << u"en_US"_s << 2 << QStringList{u"10000"_s, u"0"_s, u"4.5"_s, u"4"_s} << u"1000.00"_s;
}

void DeprecalcTest::calculation()
{
    QFETCH(QString, locale);
    QFETCH(int, method);
    QFETCH(QStringList, fields);
    QFETCH(QString, result);
    // Set before the fields are filled and the button clicked, so that both reading the numbers
    // and printing the result follow the row's locale.
    QLocale::setDefault(QLocale(locale));

    option(method)->click();
    fill(fields[0], fields[1], fields[2], fields[3]);
    // Must follow the option click, which would overwrite the factor with 2.
    if (fields.size() > 4)
        text(6)->setText(fields[4]);
    command(1)->click();
    // Checked before the result so that a failing row prints the message the form gave instead of
    // just an unexpected text.
    QCOMPARE(dialogs->log(), QStringList());
    QCOMPARE(text(5)->text(), result);
}

void DeprecalcTest::warnings_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("focus");

    QTest::newRow("salvage above cost") << 1 << QStringList{u"100"_s, u"200"_s, u"5"_s, u""_s}
                                        << u"Остаток больше начальной стоимости"_s << u"Text1"_s;
    QTest::newRow("life below period") << 2 << QStringList{u"1000"_s, u"100"_s, u"5"_s, u"6"_s}
                                       << u"Время полной амортизации меньше периода"_s << u"Text3"_s;
    QTest::newRow("both: only the first") << 3 << QStringList{u"100"_s, u"200"_s, u"5"_s, u"6"_s}
                                          << u"Остаток больше начальной стоимости"_s << u"Text1"_s;
    // The life check applies to straight-line too, though the typed period does not count there:
    // letters in it are ignored, and a life of 0 gets past this check to be refused later as an
    // invalid argument.
    QTest::newRow("straight-line with a negative life") << 1 << QStringList{u"1000"_s, u"100"_s, u"-1"_s, u"7"_s}
                                                        << u"Время полной амортизации меньше периода"_s << u"Text3"_s;
    QTest::newRow("declining: checks come before the factor") << 3 << QStringList{u"1000"_s, u"100"_s, u"2"_s, u"3"_s}
                                                              << u"Время полной амортизации меньше периода"_s << u"Text3"_s;
}

void DeprecalcTest::warnings()
{
    QFETCH(int, method);
    QFETCH(QStringList, fields);
    QFETCH(QString, prompt);
    QFETCH(QString, focus);

    option(method)->click();
    // Letters in the factor would be a type mismatch if they were read, so the k-fold rows prove
    // that both checks come earlier. The option click must come first, since it writes 2 here.
    text(6)->setText(u"буквы"_s);
    text(5)->setText(u"старое"_s);
    fill(fields[0], fields[1], fields[2], fields[3]);
    // The focus starts in a field that no row expects, so a warning that fails to move it is
    // noticed.
    text(2)->setFocus();
    command(1)->click();
    QCOMPARE(dialogs->log(), QStringList{u"Амортизация|48|"_s + prompt});
    QCOMPARE(form->focusWidget()->objectName(), focus);
    QCOMPARE(text(5)->text(), u"старое"_s);
}

void DeprecalcTest::badInputChangesNothing_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("fields");  // cost, salvage, life, period, factor
    QTest::addColumn<QString>("report");

    const QString mismatch = u"Ошибка выполнения 13: Несоответствие типа"_s;
    const QString overflow = u"Ошибка выполнения 6: Переполнение"_s;
    const QString invalid = u"Ошибка выполнения 5: Недопустимый вызов процедуры или аргумент"_s;
    QTest::newRow("empty cost") << 1 << QStringList{u""_s, u"1"_s, u"5"_s, u""_s, u"2"_s} << mismatch;
    QTest::newRow("letters in the salvage") << 1 << QStringList{u"10"_s, u"abc"_s, u"5"_s, u""_s, u"2"_s} << mismatch;
    QTest::newRow("Cyrillic in the life") << 1 << QStringList{u"10"_s, u"1"_s, u"пять"_s, u""_s, u"2"_s} << mismatch;
    // On a Russian desktop the calculation does not take a full stop as decimal sign, although the
    // spin's Max does for the life.
    QTest::newRow("full stop on a Russian desktop") << 1 << QStringList{u"10.5"_s, u"1"_s, u"5"_s, u""_s, u"2"_s} << mismatch;
    // 40000 is too large for 16 bits but fits the spin's Max, so filling the field raises nothing
    // and the calculation's report is the only one. In the next row 32767,5 rounds to the even
    // 32768, one past the limit.
    QTest::newRow("life outside 16 bits") << 1 << QStringList{u"10"_s, u"1"_s, u"40000"_s, u""_s, u"2"_s} << overflow;
    QTest::newRow("life 32767,5 rounds outside 16 bits") << 1 << QStringList{u"10"_s, u"1"_s, u"32767,5"_s, u""_s, u"2"_s} << overflow;
    QTest::newRow("empty period under sum of years") << 2 << QStringList{u"10"_s, u"1"_s, u"5"_s, u""_s, u"2"_s} << mismatch;
    QTest::newRow("letters in the factor") << 3 << QStringList{u"10"_s, u"1"_s, u"5"_s, u"1"_s, u"abc"_s} << mismatch;
    QTest::newRow("life 0 under straight-line") << 1 << QStringList{u"10"_s, u"1"_s, u"0"_s, u""_s, u"2"_s} << invalid;
    QTest::newRow("period 0 under sum of years") << 2 << QStringList{u"10"_s, u"1"_s, u"5"_s, u"0"_s, u"2"_s} << invalid;
    QTest::newRow("factor 0 under declining balance") << 3 << QStringList{u"10"_s, u"1"_s, u"5"_s, u"1"_s, u"0"_s} << invalid;
    // The salvage of -20 is below the cost of -10, so the salvage warning stays silent and the
    // negative cost gets as far as the calculation.
    QTest::newRow("negative cost under declining balance") << 3 << QStringList{u"-10"_s, u"-20"_s, u"5"_s, u"1"_s, u"2"_s} << invalid;
}

void DeprecalcTest::badInputChangesNothing()
{
    QFETCH(int, method);
    QFETCH(QStringList, fields);
    QFETCH(QString, report);

    option(method)->click();
    fill(fields[0], fields[1], fields[2], fields[3]);
    text(6)->setText(fields[4]);
    text(5)->setText(u"старое"_s);
    text(2)->setFocus();
    command(1)->click();
    QCOMPARE(dialogs->shown().size(), 1);
    QCOMPARE(dialogs->shown().first().style, 16);
    QCOMPARE(dialogs->shown().first().title, u"deprecalc"_s);
    QVERIFY2(dialogs->shown().first().prompt.startsWith(report), qPrintable(dialogs->shown().first().prompt));
    QCOMPARE(text(5)->text(), u"старое"_s);
    // Unlike the two warnings, a run-time error leaves the focus where it was.
    QCOMPARE(form->focusWidget(), text(2));

    // After a failed calculation the form must still work: the same window then computes (10000 -
    // 1000) / 5.
    dialogs->clear();
    option(1)->click();
    fill(u"10000"_s, u"1000"_s, u"5"_s, QString());
    command(1)->click();
    QCOMPARE(text(5)->text(), u"1800,00"_s);
}

void DeprecalcTest::enterCalculatesAndMethodChangeKeepsResult()
{
    fill(u"10000"_s, u"1000"_s, u"5"_s, QString());
    text(3)->setFocus();
    // Return in a text field presses Command1, which has its Default property set.
    QTest::keyClick(text(3), Qt::Key_Return);
    QCOMPARE(text(5)->text(), u"1800,00"_s);
    option(3)->click();
    QCOMPARE(text(5)->text(), u"1800,00"_s);
    text(4)->setText(u"1"_s);
    // The keypad's Enter has a key code of its own and must work as well. The k-fold click enabled
    // the period and set the factor to 2, so period 1 takes 10000 * 2/5 = 4000.
    QTest::keyClick(text(4), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(text(5)->text(), u"4000,00"_s);
}

// U+202E makes the text after it display from right to left, so quoting it raw would scramble the
// report. It must be spelled out as its code instead.
void DeprecalcTest::typedOverrideCannotReverseTheReport()
{
    fill(QString(), u"1000"_s, u"5"_s, QString());
    text(5)->setText(u"старое"_s);
    text(1)->setFocus();
    // The character is outside Latin-1, which the char form of keyClick takes, so the key event is
    // sent with its text given directly.
    QTest::sendKeyEvent(QTest::Click, text(1), Qt::Key_unknown, QString(QChar(0x202E)), Qt::NoModifier);
    QTest::keyClicks(text(1), "abc");
    QTest::keyClick(text(1), Qt::Key_Return);
    QCOMPARE(dialogs->shown().size(), 1);
    const QString report = dialogs->shown().first().prompt;
    QVERIFY2(report.endsWith(u".\nТекст «U+202E abc» не является числом"_s), qPrintable(report));
    QVERIFY2(!report.contains(QChar(0x202E)), qPrintable(report));
    QCOMPARE(text(5)->text(), u"старое"_s);
}

QTEST_MAIN(DeprecalcTest)
#include "tst_deprecalc.moc"
