/*
 * Exercises the spin control rt::UpDown through the routes by which its value can move: direct
 * steps, property writes, mouse, keyboard, wheel and accessibility actions. Data-driven tests take
 * their rows from the function of the same name ending in _data, and QFETCH reads each column back
 * by its name. User routes are expected to raise Change once for a move, while writes from code
 * clamp silently. Later tests grab the control's picture and compare pixels, so they park the
 * pointer and set the focus before grabbing. A second test class, chosen at build time, checks
 * what accessibility clients are told and needs a live accessibility connection.
 */
#include "components/updown/updown.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOption>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

class UpDownTest : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void valueFromCodeIsClamped_data();
    void valueFromCodeIsClamped();
    void rangeFromCodeBringsTheValue();
    void userInput();
    void wheelStepsByNotches_data();
    void wheelStepsByNotches();
    void heldArrowRepeats();
    void heldArrowWaitsAsTheStyleSays();
    void heldKeyStepsAtTheStyleRate();
    void otherKeysGoOnToTheForm_data();
    void otherKeysGoOnToTheForm();
    void pressEndsWithoutItsRelease_data();
    void pressEndsWithoutItsRelease();
    void screenReaderView();
    void arrowsPointTheirWay();
    void arrowGreyedAtItsEnd_data();
    void arrowGreyedAtItsEnd();
    void pressedArrowSunken();
    void focusFrameWithinTheEdge();
    void arrowsInItsOwnColours();
    void repaintedWhenItsLookChanges_data();
    void repaintedWhenItsLookChanges();
    void otherButtonsGoOnToTheContainer_data();
    void otherButtonsGoOnToTheContainer();
};

using Steps = QList<int>;  // +1 up, -1 down

// Each row gives a range, a start value and a list of steps; values holds the expected value after
// every step, and changes counts the steps that really moved it.
void UpDownTest::steps_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Steps>("values");  // after each step
    QTest::addColumn<int>("changes");

    // Nine steps against a range of seven: the last two find the value already at 7, so the list
    // ends 7, 7, 7 and Change is raised seven times, not nine.
    QTest::newRow("up from 0 to 7 stops at 7") << 0 << 7 << 0 << Steps(9, +1) << Steps{1, 2, 3, 4, 5, 6, 7, 7, 7} << 7;
    QTest::newRow("down stops at Min") << 2 << 12 << 3 << Steps{-1, -1, -1} << Steps{2, 2, 2} << 1;
    // With Min 2 and Max 0 the control works between the smaller and the larger of the two. From 2
    // the first step up is refused, two steps down reach 0, the third is refused and the last goes
    // up to 1: three changes.
    QTest::newRow("Min above Max: up stays within both")
        << 2 << 0 << 2 << Steps{+1, -1, -1, -1, +1} << Steps{2, 1, 0, 0, 1} << 3;
    QTest::newRow("Min equal to Max: no step") << 5 << 5 << 5 << Steps{+1, -1} << Steps{5, 5} << 0;
    // The second step must be refused before anything is added, because 2147483647 + 1 overflows
    // int, which is undefined behaviour. step() compares with the end first for this reason.
    QTest::newRow("at the top of the int range") << 2147483646 << 2147483647 << 2147483646 << Steps{+1, +1}
                                                 << Steps{2147483647, 2147483647} << 1;
    // The lowest int is written as a subtraction because the literal 2147483648 does not fit in an
    // int before the minus sign is applied.
    QTest::newRow("at the bottom of the int range") << -2147483647 - 1 << -2147483647 << -2147483647
                                                    << Steps{-1, -1} << Steps{-2147483647 - 1, -2147483647 - 1} << 1;
}

void UpDownTest::steps()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(Steps, steps);
    QFETCH(Steps, values);
    QFETCH(int, changes);

    rt::UpDown spin(nullptr);
    // The range goes in before the value, since setValue clamps to whatever range holds at that
    // moment. The spy is attached after this setup and counts just the steps.
    spin.setMin(min);
    spin.setMax(max);
    spin.setValue(start);
    QSignalSpy change(&spin, &rt::UpDown::Change);
    Steps seen;
    for (int direction : steps) {
        direction > 0 ? spin.stepUp() : spin.stepDown();
        seen << spin.Value();
    }
    QCOMPARE(seen, values);
    QCOMPARE(change.count(), changes);
}

void UpDownTest::valueFromCodeIsClamped_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 0 << 10 << 4 << 4;
    QTest::newRow("above Max") << 0 << 10 << 11 << 10;
    QTest::newRow("below Min") << 2 << 10 << -5 << 2;
    QTest::newRow("Min above Max, between them") << 2 << 0 << 1 << 1;
    // The effective range is 0 to 2 whichever bound is larger, so 3 comes back as 2.
    QTest::newRow("Min above Max, above both") << 2 << 0 << 3 << 2;
}

void UpDownTest::valueFromCodeIsClamped()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, expected);
    rt::UpDown spin(nullptr);
    QSignalSpy change(&spin, &rt::UpDown::Change);
    // Writing by name goes through the meta-object to the setters. An undeclared name would become
    // a plain dynamic property and read back unclamped, so the clamped rows also prove that these
    // properties exist.
    spin.setProperty("Min", min);
    spin.setProperty("Max", max);
    spin.setProperty("Value", value);
    QCOMPARE(spin.property("Value").toInt(), expected);
    // The setters clamp and repaint but do not emit Change, which is kept for moves made by the
    // user or through the step functions.
    QCOMPARE(change.count(), 0);
}

// A range set after the value brings the value into it, raising no Change.
void UpDownTest::rangeFromCodeBringsTheValue()
{
    rt::UpDown spin(nullptr);
    spin.setMax(10);
    spin.setValue(3);
    QSignalSpy change(&spin, &rt::UpDown::Change);
    // Raising Min to 5 makes the range 5 to 10, so the stored 3 is moved up to 5.
    spin.setMin(5);
    QCOMPARE(spin.Value(), 5);
    // Now Min is 5 and Max is 4, giving a range of 4 to 5; the value 5 is its upper end and stays.
    spin.setMax(4);  // Min above Max: within both
    QCOMPARE(spin.Value(), 5);
    // This makes the range 0 to 4 and brings 5 down to 4; the Max of 2 that follows brings it to
    // 2. Each setter clamps at once, without waiting for the other bound.
    spin.setMin(0);
    spin.setMax(2);
    QCOMPARE(spin.Value(), 2);
    QCOMPARE(change.count(), 0);
}

void UpDownTest::userInput()
{
    rt::UpDown spin(nullptr);
    // At height 25 the split falls at 25 / 2 = 12: the upper arrow covers rows 0 to 11 and the
    // lower one rows 12 to 24. The clicks at y 4 and y 21 therefore land on different arrows.
    spin.resize(16, 25);
    spin.setMax(10);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    QSignalSpy change(&spin, &rt::UpDown::Change);

    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 4));
    QCOMPARE(spin.Value(), 1);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 21));
    QCOMPARE(spin.Value(), 0);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.Value(), 1);

    // A mouse wheel reports 120 for one notch, which is one step for the control; a positive
    // vertical delta goes up.
    QWheelEvent notch(QPointF(8, 12), spin.mapToGlobal(QPointF(8, 12)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&spin, &notch);
    QCOMPARE(spin.Value(), 2);
    // Two clicks, three key presses and one notch each moved the value, although it ended at just
    // 2.
    QCOMPARE(change.count(), 6);
}

// The control keeps the part of a notch left over between events, so rows can mix events smaller
// and larger than 120.
void UpDownTest::wheelStepsByNotches_data()
{
    QTest::addColumn<QList<int>>("deltas");  // eighths of a degree, one a wheel event
    QTest::addColumn<int>("value");           // from 5
    QTest::newRow("two notches up") << QList<int>{120, 120} << 7;
    QTest::newRow("two notches down") << QList<int>{-120, -120} << 3;
    QTest::newRow("a notch up and one back") << QList<int>{120, -120} << 5;
    // Four quarters add up to 120 and give one step; the fifth leaves 30 in the remainder, so 5
    // becomes 6.
    QTest::newRow("a touchpad's quarters of a notch") << QList<int>{30, 30, 30, 30, 30} << 6;
    // The remainder runs 60, 0, 60 and does not reach 120, so opposite movements cancel without a
    // step.
    QTest::newRow("half a notch each way") << QList<int>{60, -60, 60} << 5;
    // One event of -360 is worked off in a loop, 120 at a time, taking the value from 5 to 2.
    QTest::newRow("three notches in one event") << QList<int>{-360} << 2;
}

void UpDownTest::wheelStepsByNotches()
{
    QFETCH(QList<int>, deltas);
    QFETCH(int, value);
    rt::UpDown spin(nullptr);
    spin.resize(16, 25);
    spin.setMax(10);
    spin.setValue(5);
    // The same control receives the whole list, because the remainder lives in it from one event
    // to the next.
    for (int delta : deltas) {
        QWheelEvent wheel(QPointF(8, 12), spin.mapToGlobal(QPointF(8, 12)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&spin, &wheel);
    }
    QCOMPARE(spin.Value(), value);
}

namespace {

// A window holding a spin control, driven through the window system as a user drives it,
// so that the application's idea of the held buttons follows the presses and releases.
struct SpinWindow {
    SpinWindow()
    {
        window.resize(120, 60);
        spin.setGeometry(10, 10, 16, 25);
        spin.setMax(100);
        spin.setValue(50);
        window.show();
        window.activateWindow();
    }
    QWindow* handle() { return window.windowHandle(); }
    // The arrow's point is given in the window's coordinates, since the mouse events go to the
    // window's handle: (8, 4) in the control is (18, 14) here.
    QPoint upArrow() const { return spin.mapTo(&window, QPoint(8, 4)); }
    // Finds the control's repeat timer as its child object. This relies on the timer being the one
    // QTimer below the control; a second one could be returned instead.
    QTimer* repeat() { return spin.findChild<QTimer*>(); }

    QWidget window;
    // Declared after window so that it is destroyed first and leaves the window's list of
    // children. In the other order the window's destructor would try to delete this member, which
    // was not allocated with new.
    rt::UpDown spin{&window};
};

} // namespace

void UpDownTest::heldArrowRepeats()
{
    SpinWindow held;
    QVERIFY(QTest::qWaitForWindowActive(&held.window));
    // A repeat steps only while the real pointer is over the pressed arrow, and reads
    // QCursor::pos() for that. The synthetic press does not move the pointer, so it has to be put
    // there.
    QCursor::setPos(held.spin.mapToGlobal(QPoint(8, 4)));
    QTest::mousePress(held.handle(), Qt::LeftButton, {}, held.upArrow());
    // The first step is taken inside the press handler, before the timer is started, so it can be
    // checked without waiting.
    QCOMPARE(held.spin.Value(), 51);
    // Checked as at least 54, because the timer goes on stepping while the test polls and may pass
    // the exact number.
    QTRY_VERIFY(held.spin.Value() >= 54);
    QTest::mouseRelease(held.handle(), Qt::LeftButton, {}, held.upArrow());
    QVERIFY(!held.repeat()->isActive());
}

void UpDownTest::heldArrowWaitsAsTheStyleSays()
{
    SpinWindow held;
    QVERIFY(QTest::qWaitForWindowActive(&held.window));
    QCursor::setPos(held.spin.mapToGlobal(QPoint(8, 4)));
    const QStyle* style = held.spin.style();
    QTest::mousePress(held.handle(), Qt::LeftButton, {}, held.upArrow());
    QVERIFY(held.repeat()->isActive());
    // The press starts the timer with the longer first delay; the repeat rate takes over at the
    // first timeout.
    QCOMPARE(held.repeat()->interval(), style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold));
    // repeatStep() rearms the timer at the repeat rate before it steps, so once the value shows 52
    // the interval must already be the new one.
    QTRY_VERIFY(held.spin.Value() >= 52);
    QCOMPARE(held.repeat()->interval(), style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate));
    QTest::mouseRelease(held.handle(), Qt::LeftButton, {}, held.upArrow());
}

// A keyboard that repeats far faster than the style's rate: the press steps, the
// repeats that follow at once do not, a repeat a rate later does.
void UpDownTest::heldKeyStepsAtTheStyleRate()
{
    rt::UpDown spin(nullptr);
    spin.setMax(100);
    const int rate = spin.style()->styleHint(QStyle::SH_SpinBox_KeyPressAutoRepeatRate);
    // The rate is a divisor below, and a rate of zero would put no limit on the repeats, leaving
    // nothing to test.
    QVERIFY(rate > 0);
    QSignalSpy change(&spin, &rt::UpDown::Change);
    // The event is built by hand because the test must set the auto-repeat flag, which separates a
    // held key from fresh presses.
    const auto press = [&](bool autoRepeat) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&spin, &event);
    };
    QElapsedTimer since;
    since.start();
    press(false);
    for (int i = 0; i < 20; ++i)
        press(true);
    // However slowly the repeats above went, no two steps came closer than the rate.
    QVERIFY(spin.Value() >= 1);
    // The clock was started before the first step, so it covers the whole burst. With a rate of 50
    // ms and 120 ms elapsed, for example, at most 1 + 2 = 3 steps are allowed, which keeps the
    // test valid on a slow machine.
    QVERIFY(spin.Value() <= 1 + since.elapsed() / rate);
    const int afterBurst = spin.Value();
    // Waiting one millisecond past the rate ensures that the time since the last step, wherever in
    // the burst it fell, is no longer below the limit.
    QTest::qWait(rate + 1);
    press(true);
    QCOMPARE(spin.Value(), afterBurst + 1);
    QCOMPARE(change.count(), afterBurst + 1);
}

void UpDownTest::otherKeysGoOnToTheForm_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return, for the default button") << int(Qt::Key_Return);
    QTest::newRow("Esc, for the cancel button") << int(Qt::Key_Escape);
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("a letter") << int(Qt::Key_A);
}

// Only Up and Down step; the control leaves every other key to the form around it.
void UpDownTest::otherKeysGoOnToTheForm()
{
    QFETCH(int, key);
    rt::UpDown spin(nullptr);
    spin.setMax(10);
    spin.setValue(5);
    // An event starts out accepted, so finding it unaccepted afterwards proves that the handler
    // passed it to the base class, which ignores it. That is what lets Qt offer the key to the
    // parent.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&spin, &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(spin.Value(), 5);
}

// Ways a press ends while the control never sees its release; one step, then no more.
enum class PressEnd { BoxTakesRelease, MenuTakesRelease, WindowDeactivated, FocusMoves, DisabledWithoutFocus };
// Lets the enum travel in a QVariant, which addColumn and QFETCH use to carry the test data.
Q_DECLARE_METATYPE(PressEnd)

void UpDownTest::pressEndsWithoutItsRelease_data()
{
    QTest::addColumn<PressEnd>("end");
    QTest::newRow("Change shows a box, which takes the release") << PressEnd::BoxTakesRelease;
    QTest::newRow("the control, without the focus, has Change pop up a menu, which takes the release")
        << PressEnd::MenuTakesRelease;
    QTest::newRow("another window is activated while the button is held") << PressEnd::WindowDeactivated;
    QTest::newRow("the focus moves to another control while the button is held") << PressEnd::FocusMoves;
    QTest::newRow("the control, without the focus, is disabled while the button is held")
        << PressEnd::DisabledWithoutFocus;
}

// Each case starts with the same press, which steps from 50 to 51, and then takes the release, the
// focus, the activation or the enabled state away. The repeat timer must stop in all of them, with
// the value still at 51.
void UpDownTest::pressEndsWithoutItsRelease()
{
    QFETCH(PressEnd, end);
    SpinWindow held;
    QLineEdit field(&held.window);
    field.setGeometry(40, 10, 60, 25);
    field.show();
    QWidget other;
    other.setGeometry(400, 400, 100, 100);
    other.show();
    // Showing the second window may have made it the active one, so the first is activated again
    // and waited for before the press.
    held.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&held.window));
    QCursor::setPos(held.spin.mapToGlobal(QPoint(8, 4)));

    // Without a focus policy the press does not give the control the focus, so no focus-out event
    // reaches it later. The press must then end by another route: the disabling itself, or a
    // timeout that finds the button up.
    if (end == PressEnd::DisabledWithoutFocus || end == PressEnd::MenuTakesRelease) {
        held.spin.setFocusPolicy(Qt::NoFocus);
        field.setFocus();
    }
    int boxes = 0;
    const bool showsBox = end == PressEnd::BoxTakesRelease || end == PressEnd::MenuTakesRelease;
    if (end == PressEnd::BoxTakesRelease) {
        QObject::connect(&held.spin, &rt::UpDown::Change, &held.spin, [&] {
            ++boxes;
            QMessageBox box(QMessageBox::Information, u"t"_qs, u"шаг"_qs, QMessageBox::Ok, &held.window);
            // The timer fires inside the event loop that exec() runs, while the Change handler is
            // still on the stack. The button is let go and the box closed there, so when control
            // returns to the press handler it finds the button no longer held and does not start
            // repeating.
            QTimer::singleShot(0, &box, [&] {
                QTest::mouseRelease(held.handle(), Qt::LeftButton, {}, held.upArrow());
                box.accept();
            });
            box.exec();
        });
    }
    QMenu menu;
    if (end == PressEnd::MenuTakesRelease) {
        menu.addAction(u"шаг"_qs);
        QObject::connect(&held.spin, &rt::UpDown::Change, &held.spin, [&] {
            ++boxes;
            // Unlike exec(), popup() returns at once. The press handler therefore finishes with
            // the button still down and starts the repeat timer, and the release comes while the
            // menu is open.
            menu.popup(held.spin.mapToGlobal(QPoint(30, 30)));
        });
    }
    QTest::mousePress(held.handle(), Qt::LeftButton, {}, held.upArrow());
    if (end == PressEnd::WindowDeactivated) {
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    if (end == PressEnd::FocusMoves) {
        QCOMPARE(QApplication::focusWidget(), &held.spin);
        field.setFocus();
    }
    if (end == PressEnd::DisabledWithoutFocus) {
        QVERIFY(!held.spin.hasFocus());
        held.spin.setEnabled(false);
    }
    if (end == PressEnd::MenuTakesRelease) {
        QVERIFY(menu.isVisible());
        // The point lies outside the menu, so the release chooses no action, yet it still updates
        // the application's record of the held buttons.
        QTest::mouseRelease(menu.windowHandle(), Qt::LeftButton, {}, QPoint(-5, -5));
    }

    // Polled because in the menu case the timer stops only at its next timeout, when repeatStep()
    // sees that the button is up.
    QTRY_VERIFY(!held.repeat()->isActive());
    QCOMPARE(held.spin.Value(), 51);
    QCOMPARE(boxes, showsBox ? 1 : 0);
    // The cases without a box or menu still have the button down. It is released here so that the
    // application's button state does not leak into the next test.
    if (!showsBox)
        QTest::mouseRelease(held.handle(), Qt::LeftButton, {}, held.upArrow());
}

// The bounds are given in reverse to check that the interface reports them in order, as 2 and 7.
void UpDownTest::screenReaderView()
{
    rt::UpDown spin(nullptr);
    spin.setMax(2);
    spin.setMin(7);
    spin.setValue(3);
    spin.setAccessibleName(u"Кратность метода"_qs);
    QSignalSpy change(&spin, &rt::UpDown::Change);

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&spin);
    QVERIFY(view);
    QCOMPARE(view->role(), QAccessible::SpinBox);
    QCOMPARE(view->text(QAccessible::Name), u"Кратность метода"_qs);
    QCOMPARE(view->text(QAccessible::Value), u"3"_qs);
    // The value interface is obtained through the accessible object's interface_cast, which has to
    // name it expressly; otherwise this pointer would be null.
    QAccessibleValueInterface* value = view->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 2);
    QCOMPARE(value->maximumValue().toInt(), 7);

    view->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(spin.Value(), 4);
    // Values chosen here take the user's path: 9 is clamped to 7 and Change is raised, the second
    // time after the step from 3 to 4.
    value->setCurrentValue(9);
    QCOMPARE(value->currentValue().toInt(), 7);
    QCOMPARE(change.count(), 2);
    value->setCurrentValue(-2147483647 - 1);  // one choice, one Change, however far
    QCOMPARE(value->currentValue().toInt(), 2);
    QCOMPARE(change.count(), 3);
}

// The upper half shows an arrow pointing up, the lower one down: an arrow's widest row of
// ink is at its base.
void UpDownTest::arrowsPointTheirWay()
{
    rt::UpDown spin(nullptr);
    spin.resize(32, 50);
    spin.setMax(10);
    spin.setValue(5);
    const QImage image = spin.grab().toImage();
    // Returns, from top to bottom, the number of ink pixels in each row that has any. Ink is a
    // pixel whose grey level differs from the background by more than 40.
    const auto widths = [&](QRect half) {
        // Four pixels are cut from every side so that the bevel's edge is not counted, and the
        // corner that remains serves as the background sample.
        const QRect inside = half.adjusted(4, 4, -4, -4);
        const int background = qGray(image.pixel(inside.topLeft()));
        QList<int> rows;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            int ink = 0;
            for (int x = inside.left(); x <= inside.right(); ++x)
                ink += std::abs(qGray(image.pixel(x, y)) - background) > 40;
            if (ink)
                rows << ink;
        }
        return rows;
    };
    const QList<int> up = widths(QRect(0, 0, 32, 25));
    const QList<int> down = widths(QRect(0, 25, 32, 25));
    // At least two inked rows are needed to speak of a direction; an arrow pointing up starts
    // narrow and ends wide.
    QVERIFY2(up.size() >= 2 && up.first() < up.last(), qPrintable(u"up %1"_qs.arg(up.size())));
    QVERIFY2(down.size() >= 2 && down.first() > down.last(), qPrintable(u"down %1"_qs.arg(down.size())));
}

void UpDownTest::arrowGreyedAtItsEnd_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("upGreyed");
    QTest::addColumn<bool>("downGreyed");
    QTest::newRow("at the top") << 10 << true << false;
    QTest::newRow("at the bottom") << 0 << false << true;
}

// An arrow that can step no further is drawn greyed, the other as in the middle.
void UpDownTest::arrowGreyedAtItsEnd()
{
    QFETCH(int, value);
    QFETCH(bool, upGreyed);
    QFETCH(bool, downGreyed);
    // The pointer is parked far off, because an arrow under it may be drawn highlighted and the
    // pictures would then differ for that reason.
    QCursor::setPos(QPoint(-1000, -1000));
    rt::UpDown spin(nullptr);
    spin.resize(32, 50);
    spin.setMax(10);
    spin.setValue(5);
    spin.grab();
    const QImage middle = spin.grab().toImage();
    spin.setValue(value);
    const QImage atEnd = spin.grab().toImage();
    const QRect up(0, 0, 32, 25);
    const QRect down(0, 25, 32, 25);
    // The picture must differ from the middle one exactly when greying is expected, so an arrow
    // that changes at the wrong end fails as well.
    QCOMPARE(atEnd.copy(up) != middle.copy(up), upGreyed);
    QCOMPARE(atEnd.copy(down) != middle.copy(down), downGreyed);
}

// At rest both arrows are drawn as raised buttons; held, the one pressed is sunken.
void UpDownTest::pressedArrowSunken()
{
    SpinWindow held;
    QVERIFY(QTest::qWaitForWindowActive(&held.window));
    QCursor::setPos(QPoint(-1000, -1000));
    // These follow the control's own split: 25 rows give 12 to the upper arrow and the remaining
    // 13 to the lower.
    const QRect up(0, 0, held.spin.width(), held.spin.height() / 2);
    const QRect down(0, up.height(), held.spin.width(), held.spin.height() - up.height());
    // The pixels of a bevel outside its arrow, which is drawn 2 pixels in from it.
    const auto ring = [](const QImage& image) {
        QList<QRgb> pixels;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2)
                    pixels << image.pixel(x, y);
        return pixels;
    };
    // Draws the expected bevel straight through the style, in the state asked for, so the test
    // compares with whatever style is in use and not with stored pictures.
    const auto bevel = [&](QSize size, QStyle::State state) {
        QStyleOptionButton panel;
        panel.initFrom(&held.spin);
        panel.rect = QRect(QPoint(0, 0), size);
        panel.state = (panel.state | state) & ~QStyle::State_MouseOver & ~QStyle::State_HasFocus;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Pixels that the bevel leaves unpainted show the window colour in the control too, so the
        // reference starts from the same background.
        image.fill(held.spin.palette().color(QPalette::Window));
        QPainter painter(&image);
        held.spin.style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, &held.spin);
        return ring(image);
    };
    const auto arrows = [&] {
        const QImage image = held.spin.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return std::pair{ring(image.copy(up)), ring(image.copy(down))};
    };
    // Each arrow needs its own reference because their heights differ by a row.
    const auto raised = std::pair{bevel(up.size(), QStyle::State_Raised), bevel(down.size(), QStyle::State_Raised)};
    const auto sunken = std::pair{bevel(up.size(), QStyle::State_Sunken), bevel(down.size(), QStyle::State_Sunken)};
    // In such a style the comparison could not tell a pressed arrow from a resting one.
    if (raised.first == sunken.first)
        QSKIP("the style draws raised and sunken bevels alike");
    QCOMPARE(arrows(), raised);
    QTest::mousePress(held.handle(), Qt::LeftButton, {}, held.upArrow());
    // Moving the pointer away removes the hover look and holds back repeat steps. The arrow stays
    // sunken all the same, as it follows the held button and not the pointer.
    QCursor::setPos(QPoint(-1000, -1000));
    QCOMPARE(arrows(), std::pair(sunken.first, raised.second));
    QTest::mouseRelease(held.handle(), Qt::LeftButton, {}, held.upArrow());
}

// Come to by Tab, the control shows a focus frame, drawn within its edge so that the outer
// rows and columns of the arrows' bevels stay as they are.
void UpDownTest::focusFrameWithinTheEdge()
{
    SpinWindow held;
    QLineEdit field(&held.window);
    field.setGeometry(40, 10, 60, 25);
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&held.window));
    QCursor::setPos(QPoint(-1000, -1000));
    field.setFocus();
    const QImage unfocused = held.spin.grab().toImage();
    // The focus is moved with a real Tab key because some styles draw the frame only after
    // keyboard navigation; a plain setFocus() might show nothing.
    QTest::keyClick(&field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &held.spin);
    const QImage focused = held.spin.grab().toImage();
    // Shows that a frame was drawn at all; without this the edge comparison would pass on two
    // equal pictures.
    QVERIFY(focused != unfocused);
    const auto edge = [](const QImage& image) {
        QList<QRgb> pixels;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1)
                    pixels << image.pixel(x, y);
        return pixels;
    };
    QCOMPARE(edge(focused), edge(unfocused));
}

// The arrows are buttons in the control's palette, as a program or the desktop sets it.
void UpDownTest::arrowsInItsOwnColours()
{
    rt::UpDown spin(nullptr);
    spin.resize(32, 50);
    spin.setMax(10);
    spin.setValue(5);
    QPalette red = spin.palette();
    red.setColor(QPalette::Button, QColor(200, 0, 0));
    spin.setPalette(red);
    const QImage image = spin.grab().toImage();
    // Both points are at mid-height of their halves, rows 0 to 24 and 25 to 49, and near the left
    // side, clear of the arrow in the centre.
    for (const QPoint at : {QPoint(5, 12), QPoint(5, 37)}) {
        const QRgb pixel = image.pixel(at);
        // Tests for clear redness while leaving room for the style's shading: (200, 0, 0) passes
        // as 200 > 40, whereas a grey of 200 fails as 200 is not above 440.
        QVERIFY2(qRed(pixel) > 2 * qGreen(pixel) + 40, qPrintable(QColor(pixel).name()));
    }
}

namespace {

struct PaintCounter : QObject {
    int paints = 0;
    // Counts paint events on their way to the control; returning false lets them through, so the
    // control still draws itself.
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

enum class LookChange { Release, FocusOut, PressAtAnEnd };
Q_DECLARE_METATYPE(LookChange)

void UpDownTest::repaintedWhenItsLookChanges_data()
{
    QTest::addColumn<LookChange>("change");
    QTest::newRow("the pressed arrow comes back up on release") << LookChange::Release;
    QTest::newRow("the focus frame goes with the focus") << LookChange::FocusOut;
    QTest::newRow("the arrow pressed at an end goes down, the value staying") << LookChange::PressAtAnEnd;
}

void UpDownTest::repaintedWhenItsLookChanges()
{
    QFETCH(LookChange, change);
    SpinWindow held;
    QLineEdit field(&held.window);
    field.setGeometry(40, 10, 60, 25);
    field.show();
    QVERIFY(QTest::qWaitForWindowActive(&held.window));
    QCursor::setPos(held.spin.mapToGlobal(QPoint(8, 4)));
    held.spin.setFocus();
    // At Max the press cannot move the value, so a repaint can come only from the change in the
    // arrow's look and not from a new value.
    if (change == LookChange::PressAtAnEnd)
        held.spin.setValue(100);
    if (change == LookChange::Release)
        QTest::mousePress(held.handle(), Qt::LeftButton, {}, held.upArrow());
    PaintCounter counter;
    held.spin.installEventFilter(&counter);
    // The paints already due from showing, focusing or pressing are awaited first, and a quiet
    // spell of 20 ms then confirms that none is left. A paint seen after that belongs to the
    // change under test.
    QTRY_VERIFY(counter.paints > 0);
    counter.paints = 0;
    QTest::qWait(20);
    QCOMPARE(counter.paints, 0);
    switch (change) {
    case LookChange::Release:
        QTest::mouseRelease(held.handle(), Qt::LeftButton, {}, held.upArrow());
        break;
    case LookChange::FocusOut:
        field.setFocus();
        break;
    case LookChange::PressAtAnEnd:
        QTest::mousePress(held.handle(), Qt::LeftButton, {}, held.upArrow());
        break;
    }
    // Polled because update() merely schedules a paint, which arrives when the event loop next
    // runs.
    QTRY_VERIFY(counter.paints > 0);
    if (change == LookChange::PressAtAnEnd) {
        QCOMPARE(held.spin.Value(), 100);
        QTest::mouseRelease(held.handle(), Qt::LeftButton, {}, held.upArrow());
    }
}

// The buttons the control has no use for go on to its container, pressed and released.
void UpDownTest::otherButtonsGoOnToTheContainer_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("right button") << int(Qt::RightButton);
    QTest::newRow("middle button") << int(Qt::MiddleButton);
}

void UpDownTest::otherButtonsGoOnToTheContainer()
{
    QFETCH(int, button);
    // Records the mouse events that reach the parent. The handlers do not ignore them, so they
    // travel no further.
    struct Container : QWidget {
        QList<QEvent::Type> seen;
        void mousePressEvent(QMouseEvent*) override { seen << QEvent::MouseButtonPress; }
        void mouseReleaseEvent(QMouseEvent*) override { seen << QEvent::MouseButtonRelease; }
    } container;
    container.resize(60, 60);
    rt::UpDown spin(&container);
    spin.setGeometry(10, 10, 16, 25);
    spin.setMax(10);
    spin.setValue(5);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QSignalSpy change(&spin, &rt::UpDown::Change);
    // The click is sent to the control itself; it reaches the container because the base class
    // handlers leave the event ignored and Qt then offers it to the parent.
    QTest::mouseClick(&spin, Qt::MouseButton(button), {}, QPoint(8, 4));
    QCOMPARE(container.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
    QCOMPARE(spin.Value(), 5);
    QCOMPARE(change.count(), 0);
}

// What a screen reader on the accessibility bus is told (tst_updown_spoken).
class UpDownSpokenTest : public QObject {
    Q_OBJECT
private slots:
    void valueChangesTold_data();
    void valueChangesTold();
};

namespace {

// Kept outside the test because the update handler is a plain function pointer and cannot capture
// anything.
QList<int> toldValues;  // of the value changes a screen reader is told of

// The type is checked before the cast, since the event is a QAccessibleValueChangeEvent only when
// its type is ValueChanged.
void listen(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::ValueChanged)
        toldValues << static_cast<QAccessibleValueChangeEvent*>(event)->value().toInt();
}

} // namespace

// Every row starts from the value 3 with Max 7. Setting Max to 2 therefore tells 2 and setting Min
// to 5 tells 5, while writes that leave 3 in place tell nothing.
void UpDownSpokenTest::valueChangesTold_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("set");
    QTest::addColumn<QList<int>>("told");
    QTest::newRow("Value moved") << QByteArray("Value") << 4 << QList<int>{4};
    QTest::newRow("Value as it is") << QByteArray("Value") << 3 << QList<int>{};
    QTest::newRow("Value past Max, brought to it") << QByteArray("Value") << 12 << QList<int>{7};
    QTest::newRow("Max below the value moves it") << QByteArray("Max") << 2 << QList<int>{2};
    QTest::newRow("Max above the value") << QByteArray("Max") << 9 << QList<int>{};
    QTest::newRow("Min above the value moves it") << QByteArray("Min") << 5 << QList<int>{5};
}

// A value that code moves is told once, with the value it came to; one left as it was is
// not told.
void UpDownSpokenTest::valueChangesTold()
{
    QFETCH(QByteArray, property);
    QFETCH(int, set);
    QFETCH(QList<int>, told);
    // The bridge comes up once it reaches the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    rt::UpDown spin(nullptr);
    spin.setMax(7);
    spin.setValue(3);
    // The list is shared by all rows, so it is emptied here, and the handler is installed around
    // the one write under test to keep the setup above out of it.
    toldValues.clear();
    QAccessible::installUpdateHandler(listen);
    spin.setProperty(property.constData(), set);
    // Removes the handler before the comparison, so a failed check cannot leave it installed for
    // the following row.
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(toldValues, told);
}

#ifdef SCREEN_READER
// Each build has a single main and runs one of the two classes; defining SCREEN_READER selects the
// one that needs the accessibility connection.
QTEST_MAIN(UpDownSpokenTest)
#else
QTEST_MAIN(UpDownTest)
#endif
#include "tst_updown.moc"
