/*
 * Drives a shown Form1 and checks the spin control's value and the label's text after it is
 * stepped. init builds a new form for each test function and data row, and cleanup destroys it, so
 * every run starts at 0. The tests reach the controls by object name and read them through
 * properties, as the form's own members are private. step hides which of three ways moves the
 * value.
 */
#include "weekspin/form1.h"
#include "runtime/testing/scripteddialogs.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

class WeekspinTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void everyValueUpAndDown_data();
    void everyValueUpAndDown();
    void everyStepRewritesTheLabel();
    void negativeNumberShowsDaysOff();

private:
    enum class Stepping { Slots, Keys, ArrowClicks };

    QLabel* label() const { return form->findChild<QLabel*>(u"Label1"_s); }
    QObject* spin() const { return form->findChild<QObject*>(u"UpDown1"_s); }
    QWidget* spinWidget() const { return form->findChild<QWidget*>(u"UpDown1"_s); }
    void step(Stepping stepping, bool up);

    // Declared before the form, so it is also destroyed after it, the same order cleanup uses.
    std::unique_ptr<rt::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<Form1> form;
};

void WeekspinTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    QCoreApplication::setApplicationName(u"weekspin"_s);
    // Must be in place before the form is created and started, so that it covers the whole life of
    // the form.
    dialogs = std::make_unique<rt::testing::ScriptedDialogs>();
    form = std::make_unique<Form1>();
    form->start();
    // The key and mouse steps need a window that is on the screen. A failure here makes Qt Test
    // skip the test function.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void WeekspinTest::cleanup()
{
    form.reset();
    dialogs.reset();
}

void WeekspinTest::step(Stepping stepping, bool up)
{
    switch (stepping) {
    case Stepping::Slots:
        // The slot is found by name and runs directly in the same thread, so the label is already
        // updated on return.
        QMetaObject::invokeMethod(spin(), up ? "stepUp" : "stepDown");
        break;
    case Stepping::Keys:
        QTest::keyClick(spinWidget(), up ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Stepping::ArrowClicks: {
        const QRect arrows = spinWidget()->rect();
        // Aims at the middle of the upper or the lower half: at a height of 40 the click lands at
        // y 10 for up and 30 for down.
        const QPoint at(arrows.center().x(), up ? arrows.height() / 4 : arrows.height() * 3 / 4);
        QTest::mouseClick(spinWidget(), Qt::LeftButton, Qt::NoModifier, at);
        break;
    }
    }
}

void WeekspinTest::startState()
{
    QCOMPARE(form->windowTitle(), u"Перечисленный тип"_s);
    QCOMPARE(label()->text(), u"Понедельник"_s);
    QCOMPARE(label()->property("BorderStyle").toInt(), 1);
    QCOMPARE(label()->frameShape(), QFrame::Box);
    QCOMPARE(label()->frameShadow(), QFrame::Plain);
    QCOMPARE(label()->lineWidth(), 1);
    QCOMPARE(spin()->property("Min").toInt(), 0);
    QCOMPARE(spin()->property("Max").toInt(), 7);
    QCOMPARE(spin()->property("Value").toInt(), 0);
    QCOMPARE(form->focusWidget(), spinWidget());
    QVERIFY(dialogs->shown().isEmpty());
}

void WeekspinTest::everyValueUpAndDown_data()
{
    QTest::addColumn<Stepping>("stepping");
    QTest::newRow("stepUp and stepDown slots") << Stepping::Slots;
    QTest::newRow("Up and Down keys") << Stepping::Keys;
    QTest::newRow("clicks on the arrows") << Stepping::ArrowClicks;
}

// From 0 one step past the top and back one step past the bottom: the control stops at
// each end, so the extra steps change nothing.
void WeekspinTest::everyValueUpAndDown()
{
    QFETCH(Stepping, stepping);
    const QString days = u"Выходные"_s;
    // Eight steps from 0 reach 7 at the seventh, and the eighth stays there, so the days-off name
    // stands for 5, 6, 7 and 7.
    const QStringList upwards{u"Вторник"_s, u"Среда"_s, u"Четверг"_s, u"Пятница"_s, days, days, days, days};
    const QStringList downwards{days, days, u"Пятница"_s, u"Четверг"_s, u"Среда"_s, u"Вторник"_s,
                                u"Понедельник"_s, u"Понедельник"_s};

    QStringList shown;
    QList<int> values;
    for (int i = 0; i < upwards.size(); ++i) {
        step(stepping, true);
        shown << label()->text();
        values << spin()->property("Value").toInt();
    }
    QCOMPARE(shown, upwards);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(values, (QList<int>{1, 2, 3, 4, 5, 6, 7, 7}));

    // The way down goes on from 7, so its first step already shows 6.
    shown.clear();
    values.clear();
    for (int i = 0; i < downwards.size(); ++i) {
        step(stepping, false);
        shown << label()->text();
        values << spin()->property("Value").toInt();
    }
    QCOMPARE(shown, downwards);
    QCOMPARE(values, (QList<int>{6, 5, 4, 3, 2, 1, 0, 0}));
    QVERIFY(dialogs->shown().isEmpty());
}

// The label is written on every step, not only when the name changes.
void WeekspinTest::everyStepRewritesTheLabel()
{
    // Both 5 and 6 have the same name, so only a fresh write can replace the foreign text set
    // next.
    spin()->setProperty("Value", 5);
    label()->setProperty("Caption", u"чужой текст"_s);
    QMetaObject::invokeMethod(spin(), "stepUp");
    QCOMPARE(label()->text(), u"Выходные"_s);
}

void WeekspinTest::negativeNumberShowsDaysOff()
{
    // The minimum is lowered first so that -1 lies within the range.
    spin()->setProperty("Min", -3);
    spin()->setProperty("Value", -1);
    QMetaObject::invokeMethod(spin(), "stepDown");
    QCOMPARE(spin()->property("Value").toInt(), -2);
    QCOMPARE(label()->text(), u"Выходные"_s);
    // Two steps lead from -2 over -1 to 0, where the first weekday's name returns.
    QMetaObject::invokeMethod(spin(), "stepUp");
    QMetaObject::invokeMethod(spin(), "stepUp");
    QCOMPARE(label()->text(), u"Понедельник"_s);
}

QTEST_MAIN(WeekspinTest)
#include "tst_weekspin.moc"
