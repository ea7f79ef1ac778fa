/*
 * Checks forms and their controls by running them: how they start, move focus, raise events,
 * print, scale, repaint, take a font and close. Most tests build a SampleForm, call start() so
 * that Initialize and Load run, act on a control by code or by a sent key, and then compare the
 * handler log, a property or the painted pixels. The log already holds the start entries after
 * start(), so tests that compare it whole clear it first. Places are in twips, 15 to a pixel here,
 * and tests that depend on painting or focus wait for the window first.
 */
#include "runtime/host/commandbutton.h"
#include "runtime/host/contrast.h"
#include "runtime/host/form.h"
#include "runtime/host/formfont.h"
#include "runtime/host/frame.h"
#include "runtime/host/label.h"
#include "runtime/host/line.h"
#include "runtime/host/optionbutton.h"
#include "runtime/host/printlayout.h"
#include "runtime/host/shape.h"
#include "runtime/host/textbox.h"
#include "runtime/host/timer.h"
#include "runtime/host/twips.h"
#include "runtime/lib/error.h"
#include "runtime/testing/desktoppalettes.h"
#include "runtime/testing/scripteddialogs.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QAccessible>
#include <QTest>

#include <cmath>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

// A form with one of each kind of control, and a log of its handlers.
class SampleForm : public rt::Form {
    Q_OBJECT
public:
    // touchInInitialize_ has to be stored here because it is read later, when start() raises
    // Initialize.
    explicit SampleForm(bool touchInInitialize) : rt::Form(4000, 3000), touchInInitialize_(touchInInitialize)
    {
        // The numbers are left, top, width and height in twips, then the tab index. The indexes of
        // the text boxes do not follow their order of creation, so a focus order taken from
        // creation would show up as wrong.
        Label1 = add<rt::Label>("Label1", 0, 0, 1000, 300, 0);
        Text1 = add<rt::TextBox>("Text1", 1200, 0, 1500, 375, 3);
        Text2 = add<rt::TextBox>("Text2", 1200, 400, 1500, 375, 1);
        Text3 = add<rt::TextBox>("Text3", 1200, 800, 1500, 375, 2);
        Frame1 = add<rt::Frame>("Frame1", 0, 1200, 1800, 1200, 4);
        // Passing Frame1 puts the button inside the frame: its place counts from the frame's
        // corner, and Option1 and Option2 make a group of their own. Option3 lies on the form
        // itself and belongs to another group.
        Option1 = add<rt::OptionButton>("Option1", Frame1, 120, 240, 1500, 300, 5);
        Option2 = add<rt::OptionButton>("Option2", Frame1, 120, 600, 1500, 300, 6);
        Option3 = add<rt::OptionButton>("Option3", 2000, 1300, 1500, 300, 7);
        Command1 = add<rt::CommandButton>("Command1", 2000, 1800, 1200, 400, 8);
        Command2 = add<rt::CommandButton>("Command2", 2000, 2300, 1200, 400, 9);
        Timer1 = addUnplaced<rt::Timer>("Timer1");
        // A line takes its two end points, X1, Y1, X2, Y2, instead of a place with a size. It has
        // no tab index.
        Line1 = addUnplaced<rt::Line>("Line1", 0.0, 0.0, 1500.0, 1500.0);

        // Handlers are connected after all the controls exist, and nothing is raised yet:
        // startOrder finds the log empty until start() is called.
        on(this, &SampleForm::Initialize, &SampleForm::Form_Initialize);
        on(this, &SampleForm::Load, &SampleForm::Form_Load);
        on(Text1, &rt::TextBox::Change, &SampleForm::Text1_Change);
        on(Option1, &rt::OptionButton::Click, &SampleForm::Option1_Click);
        on(Option3, &rt::OptionButton::Click, &SampleForm::Option3_Click);
        on(Command1, &rt::CommandButton::Click, &SampleForm::Command1_Click);
        on(Command2, &rt::CommandButton::Click, &SampleForm::Command2_Click);
    }

    // Handlers append here in the order they run, so one comparison checks which events came, how
    // often and in what order.
    QStringList log;
    // The controls are descendants of the form in Qt's object tree, as findChild shows in
    // automationNames, so they go with the form and these pointers must not outlive it.
    rt::Label* Label1;
    rt::TextBox *Text1, *Text2, *Text3;
    rt::Frame* Frame1;
    rt::OptionButton *Option1, *Option2, *Option3;
    rt::CommandButton *Command1, *Command2;
    rt::Timer* Timer1;
    rt::Line* Line1;

private:
    void Form_Initialize()
    {
        log << u"Initialize"_s;
        // Setting the caption is the first touch of the form. It runs Load before setCaption
        // returns, and Load calls Show(), so the line after it already finds the form visible.
        if (touchInInitialize_) {
            setCaption(u"Пример"_s);
            log << (isVisible() ? u"visible after the first touch"_s : u"hidden after the first touch"_s);
        }
    }
    void Form_Load()
    {
        log << u"Load"_s;
        // The letter after & is the button's accelerator. The one in Command2's caption is what
        // acceleratorWithAlt presses with Alt.
        Command1->setCaption(u"&Вычислить"_s);
        Command1->setDefault(true);
        Command2->setCaption(u"&Отмена"_s);
        Command2->setCancel(true);
        // Showing from inside Load is what makes the form visible to the rest of an Initialize
        // that touched it.
        Show();
    }
    void Text1_Change() { log << u"Text1_Change "_s + Text1->Text(); }
    void Option1_Click() { log << u"Option1_Click"_s; }
    void Option3_Click() { log << u"Option3_Click"_s; }
    void Command1_Click() { log << u"Command1_Click"_s; }
    void Command2_Click()
    {
        // Logged before the throw, so a test can see that the click arrived although the handler
        // ends in an error.
        log << u"Command2_Click"_s;
        throw rt::RuntimeError(rt::TypeMismatch, u"Текст «x» не является числом"_s);
    }

    bool touchInInitialize_;
};

namespace {

// Returns once every event posted so far, repaint requests included, has been delivered:
// a marker posted at the lowest priority arrives after them.
bool drainPostedEvents()
{
    // A local object serves as the receiver, so its event cannot be mistaken for one meant for the
    // form. If the wait runs out, QObject's destructor removes the event still queued for it.
    struct Marker : QObject {
        bool delivered = false;
        bool event(QEvent* event) override
        {
            // Other events keep QObject's own handling; the marker reacts to the User event posted
            // below.
            if (event->type() != QEvent::User)
                return QObject::event(event);
            delivered = true;
            return true;
        }
    } marker;
    // The event queue takes ownership of the event, so it must be allocated with new. Events of
    // equal priority keep their posting order and a lower priority goes behind them, hence a
    // normal priority would not do for requests queued at a lower one.
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
    // Gives false if the marker has not arrived within 30 seconds, so callers wrap the call in
    // QVERIFY.
    return QTest::qWaitFor([&] { return marker.delivered; }, 30000);
}

} // namespace

// Qt Test runs the private slots in turn and calls a slot once for each row of the slot with the
// same name and _data. The class has no fields: what a test needs it builds as locals, so the
// order of the tests does not matter to their forms.
class FormTest : public QObject {
    Q_OBJECT
private slots:
    void startOrder_data();
    void startOrder();
    void descriptionDoesNotLoad();
    void automationNames();
    void twipsGeometry();
    void firstFocusSkipsLabelsDisabledAndHidden();
    void tabFollowsTabIndex();
    void oneDefaultAndOneCancel_data();
    void oneDefaultAndOneCancel();
    void enterAndEscape_data();
    void enterAndEscape();
    void acceleratorWithAlt();
    void changeFromCode();
    void optionValueFromCode();
    void runtimeErrorIsReported();
    void printKeepsLines();
    void figuresReadBackAsSet_data();
    void figuresReadBackAsSet();
    void shapesAsDrawn_data();
    void shapesAsDrawn();
    void shapeRepaintsWhereItWasAndIs();
    void shapeRejectsBadBounds_data();
    void shapeRejectsBadBounds();
    void printTabsLineUpNamedFormats();
    void tabStopsFollowTheFont();
    void printedLinesReadAsText();
    void scaleMapsTheClientArea();
    void scaleRejectsBadCorners_data();
    void scaleRejectsBadCorners();
    void scaledFiguresFollowTheClientArea();
    void outerSizeReadsBackAsSet();
    void outerHeightBeforeAndAfterShow_data();
    void outerHeightBeforeAndAfterShow();
    void maximisedOnlyWithMaxButton_data();
    void maximisedOnlyWithMaxButton();
    void lineRepaintsOnlyOnChange();
    void unloadStopsTimersAndEnds();
    void formFontSize_data();
    void formFontSize();
    void formFontWhereFirstNeeded_data();
    void formFontWhereFirstNeeded();
    void timerFollowsEnabledAndInterval();
    void leastChangeThatReads_data();
    void leastChangeThatReads();
    void disabledTextReads();
    void textReadsOnBackColor_data();
    void textReadsOnBackColor();
};

void FormTest::startOrder_data()
{
    QTest::addColumn<bool>("touchInInitialize");
    QTest::addColumn<QStringList>("expected");
    // Load stands between the two entries Initialize writes, which proves that it ran during the
    // caption change and not after Initialize returned.
    QTest::newRow("Initialize touches the form: Load runs inside it")
        << true << QStringList{u"Initialize"_s, u"Load"_s, u"visible after the first touch"_s};
    QTest::newRow("Initialize touches nothing: Load runs after it")
        << false << QStringList{u"Initialize"_s, u"Load"_s};
}

void FormTest::startOrder()
{
    QFETCH(bool, touchInInitialize);
    QFETCH(QStringList, expected);
    SampleForm form(touchInInitialize);
    // Building the form must raise neither event, because a program sets its controls up before
    // start().
    QVERIFY(form.log.isEmpty());
    form.start();
    QCOMPARE(form.log, expected);
    // Holds for both rows, since Load calls Show() whether it runs inside Initialize or after it.
    QVERIFY(form.isVisible());
}

// Setting up a control before start() does not count as touching the form. Load alone is looked
// for in the log, so an entry from Text1's Change would not fail the test.
void FormTest::descriptionDoesNotLoad()
{
    SampleForm form(false);
    form.Text1->setText(u"before start"_s);
    QVERIFY(!form.isLoaded());
    QVERIFY(!form.log.contains(u"Load"_s));
}

void FormTest::automationNames()
{
    SampleForm form(false);
    form.start();
    // SampleForm sets no object name, so this one comes from rt::Form itself.
    QCOMPARE(form.objectName(), u"Form1"_s);
    QCOMPARE(form.findChild<QLineEdit*>(u"Text1"_s), form.Text1);
    QVERIFY(form.findChild<QTimer*>(u"Timer1"_s));
    // The caption reads back with its & in place, as code set it, not as the button shows it.
    QCOMPARE(form.Command1->property("Caption").toString(), u"&Вычислить"_s);
    // setProperty returns false for a name the class does not declare, so the check also proves
    // that Text is a real property and not one added on the fly.
    QVERIFY(form.Text1->setProperty("Text", u"abc"_s));
    QCOMPARE(form.Text1->text(), u"abc"_s);
    form.Text2->setProperty("Enabled", false);
    QVERIFY(!form.Text2->isEnabled());
    form.Text3->setProperty("Visible", false);
    QVERIFY(form.Text3->isHidden());
    form.Text2->setProperty("BackColor", QColor(Qt::red));
    // Text2 was disabled a few lines above, so the Disabled group is the one it is painted with;
    // the colour must have reached that group too.
    QCOMPARE(form.Text2->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::red));
    form.setProperty("BackColor", QColor(Qt::blue));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::blue));
    QCOMPARE(form.property("Caption").toString(), form.windowTitle());
}

void FormTest::twipsGeometry()
{
    SampleForm form(false);
    // 4000 / 15 is 266.67, rounded to 267 pixels, and 3000 / 15 is exactly 200.
    QCOMPARE(form.size(), QSize(267, 200));
    // 1200 / 15 = 80, 400 / 15 = 26.67 rounded to 27, 1500 / 15 = 100 and 375 / 15 = 25.
    QCOMPARE(form.Text2->geometry(), QRect(80, 27, 100, 25));
    QCOMPARE(form.Option1->parentWidget(), form.Frame1);
    // Counted from the frame's corner: 120 / 15 = 8 and 240 / 15 = 16, although the frame itself
    // lies 80 pixels down the form.
    QCOMPARE(form.Option1->geometry().topLeft(), QPoint(8, 16));
    form.start();
    form.Text2->setLeft(1500);
    // The property reads in twips as set, while the widget moves in pixels: 1500 / 15 = 100.
    QCOMPARE(form.Text2->property("Left").toDouble(), 1500.0);
    QCOMPARE(form.Text2->x(), 100);
}

void FormTest::firstFocusSkipsLabelsDisabledAndHidden()
{
    SampleForm form(false);
    // Tab indexes: Label1 0, Text2 1, Text3 2, Text1 3.
    form.Text2->describe(QRectF(1200, 400, 1500, 375), 1);
    // Now each candidate before Text1 drops out for a different reason: Label1 is a label, Text2
    // is disabled and Text3 is hidden. All of it is done before start(), which picks the first
    // focus.
    form.Text2->setEnabled(false);
    form.Text3->setVisible(false);
    form.start();
    QCOMPARE(form.focusWidget(), form.Text1);
}

void FormTest::tabFollowsTabIndex()
{
    SampleForm form(false);
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Label1 has the lowest index, 0, but takes no focus, so the start falls to Text2 with index
    // 1.
    QCOMPARE(form.focusWidget(), form.Text2);
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        // The name is noted before the key is sent, so the list opens with the first focus and the
        // sixth Tab's result is not in it.
        visited << form.focusWidget()->objectName();
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    }
    // Frame1 takes no focus, and Option2 is passed over because Tab enters a group of option
    // buttons once. Option3 has its own stop, being in another group. Command2 would come seventh.
    QCOMPARE(visited, (QStringList{u"Text2"_s, u"Text3"_s, u"Text1"_s, u"Option1"_s, u"Option3"_s,
                                   u"Command1"_s}));
}

void FormTest::oneDefaultAndOneCancel_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::newRow("Default") << QByteArray("Default");
    QTest::newRow("Cancel") << QByteArray("Cancel");
}

// Setting Default (or Cancel) on one button clears it on every other button of the form,
// inside its frames too.
void FormTest::oneDefaultAndOneCancel()
{
    // The property is set by name so that one body serves both rows.
    QFETCH(QByteArray, setting);
    SampleForm form(false);
    form.start();
    // Made after start(), so Load has already given Default to Command1 and Cancel to Command2. In
    // either row the new button has to take the setting from another one. Frame1 owns it.
    auto* framed = new rt::CommandButton(form.Frame1);
    QVERIFY(framed->setProperty(setting.constData(), true));
    QVERIFY(!form.Command1->property(setting.constData()).toBool());
    QVERIFY(!form.Command2->property(setting.constData()).toBool());
    // The way back: a button on the form itself must clear the one inside the frame.
    QVERIFY(form.Command2->setProperty(setting.constData(), true));
    QVERIFY(!framed->property(setting.constData()).toBool());
    QVERIFY(form.Command2->property(setting.constData()).toBool());
}

void FormTest::enterAndEscape_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("Enter in a text box clicks the Default button") << u"Text1"_s << int(Qt::Key_Return) << u"Command1_Click"_s;
    QTest::newRow("keypad Enter in a text box") << u"Text3"_s << int(Qt::Key_Enter) << u"Command1_Click"_s;
    QTest::newRow("Enter on an option button") << u"Option1"_s << int(Qt::Key_Return) << u"Command1_Click"_s;
    // A focused button takes Enter before the Default button does; Command1 is the Default here
    // and must not be clicked.
    QTest::newRow("Enter on another button clicks that one") << u"Command2"_s << int(Qt::Key_Return) << u"Command2_Click"_s;
    QTest::newRow("Esc in a text box clicks the Cancel button") << u"Text1"_s << int(Qt::Key_Escape) << u"Command2_Click"_s;
    // Having the focus and being the Default does not make Esc click Command1.
    QTest::newRow("Esc on the Default button") << u"Command1"_s << int(Qt::Key_Escape) << u"Command2_Click"_s;
}

void FormTest::enterAndEscape()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, clicked);
    // Must exist before the key is sent: Command2_Click throws, and the error would otherwise be
    // reported in a real box that waits for an answer.
    rt::testing::ScriptedDialogs dialogs;
    SampleForm form(false);
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* target = form.findChild<QWidget*>(focus);
    target->setFocus();
    // Cleared after the focus is set, so the log holds neither the start entries nor anything that
    // moving the focus may raise.
    form.log.clear();
    // Qt tells the keypad's Enter apart by its own key code and by the keypad modifier, so both
    // are sent as a real key press would bring them.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // The whole log is compared, so a second click, or a click on the Default button as well,
    // fails too.
    QCOMPARE(form.log, QStringList{clicked});
}

void FormTest::acceleratorWithAlt()
{
    rt::testing::ScriptedDialogs dialogs;
    SampleForm form(false);
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Qt matches a shortcut against the active window, so without this the Alt key would find no
    // button.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.log.clear();
    // 0x41E is the Cyrillic capital О that follows & in Command2's caption. The text sent with it
    // is the small letter, as typed without Shift.
    QTest::sendKeyEvent(QTest::Click, &form, Qt::Key(0x41E), u"о"_s, Qt::AltModifier);
    // An accelerator presses the button and releases it a moment later, as a click does.
    QTRY_COMPARE(form.log, QStringList{u"Command2_Click"_s});
}

void FormTest::changeFromCode()
{
    SampleForm form(false);
    form.start();
    form.log.clear();
    form.Text1->setText(u"1"_s);
    // The same text again is no change: three calls leave two entries, "1" and the empty text.
    form.Text1->setText(u"1"_s);
    form.Text1->setText(QString());
    QCOMPARE(form.log, (QStringList{u"Text1_Change 1"_s, u"Text1_Change "_s}));
    QTest::keyClicks(form.Text1, u"ab"_s);
    // Typing into the box, now empty, raises Change once for each letter. mid(2) skips the two
    // entries made by code.
    QCOMPARE(form.log.mid(2), (QStringList{u"Text1_Change a"_s, u"Text1_Change ab"_s}));
}

void FormTest::optionValueFromCode()
{
    SampleForm form(false);
    form.start();
    // One button is switched on in each group first, so that the next change can be seen to clear
    // Option2 and leave Option3 alone.
    form.Option3->setValue(true);
    form.Option2->setValue(true);
    form.log.clear();
    form.Option1->setValue(true);
    QCOMPARE(form.log, QStringList{u"Option1_Click"_s});
    QVERIFY(form.Option1->Value());
    QVERIFY(!form.Option2->Value());
    QVERIFY2(form.Option3->Value(), "a button in another container keeps its value");
    // Code may leave a whole group switched off. A plain Qt radio button ignores being unchecked
    // while it is the checked one of its exclusive group, so this does not come free from Qt.
    form.Option1->setValue(false);
    QVERIFY(!form.Option1->Value());
    QVERIFY(!form.Option2->Value());
}

void FormTest::runtimeErrorIsReported()
{
    rt::testing::ScriptedDialogs dialogs;
    // The report uses the application's name as its title, the first part of the logged text
    // below. The name is global and stays set for the tests that follow.
    QCoreApplication::setApplicationName(u"sample"_s);
    SampleForm form(false);
    form.start();
    form.Command2->click();
    // The report joins the error's number and its general description with the message given where
    // it was thrown, on a line of its own.
    QCOMPARE(dialogs.log(), QStringList{u"sample|16|Ошибка выполнения 13: Несоответствие типа.\nТекст «x» не является числом"_s});
    form.log.clear();
    // The error ends the handler and not the program: the next click still reaches its own
    // handler.
    form.Command1->click();
    QCOMPARE(form.log, QStringList{u"Command1_Click"_s});
}

void FormTest::figuresReadBackAsSet_data()
{
    QTest::addColumn<bool>("line");  // else a shape
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");  // QVariant(): only the defaults read back
    QTest::newRow("shape's defaults") << false << QByteArray() << QVariant();
    QTest::newRow("line's defaults") << true << QByteArray() << QVariant();
    // 0.1 has no exact binary form, and its nearest float differs from its nearest double, so a
    // value kept in the other precision would be noticed.
    for (const char* property : {"Left", "Top", "Width", "Height"})
        QTest::addRow("shape's %s", property) << false << QByteArray(property) << QVariant(0.1);
    // The values here and below differ from the defaults (Shape 0, BorderStyle 1, BorderWidth 1,
    // Visible true), so a setter that did nothing could not pass.
    QTest::newRow("shape's Shape") << false << QByteArray("Shape") << QVariant(3);
    QTest::newRow("shape's BorderStyle") << false << QByteArray("BorderStyle") << QVariant(2);
    QTest::newRow("shape's BorderWidth") << false << QByteArray("BorderWidth") << QVariant(3);
    QTest::newRow("shape's Visible") << false << QByteArray("Visible") << QVariant(false);
    for (const char* property : {"X1", "Y1", "X2", "Y2"})
        QTest::addRow("line's %s", property) << true << QByteArray(property) << QVariant(0.1);
    QTest::newRow("line's BorderWidth") << true << QByteArray("BorderWidth") << QVariant(3);
    QTest::newRow("line's Visible") << true << QByteArray("Visible") << QVariant(false);
}

// Each property reads back as set, in single precision as the figures keep their places, and
// the others as they were.
void FormTest::figuresReadBackAsSet()
{
    QFETCH(bool, line);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    rt::Form form(4000, 3000);
    // The form owns the figure through its parent pointer. The cast gives both branches a common
    // type, as Line and Shape pointers do not convert to each other.
    QObject* figure = line ? static_cast<QObject*>(new rt::Line(&form, 100, 200, 300, 400))
                           : new rt::Shape(&form, 100, 200, 300, 400);
    // The same four numbers mean two end points for a line, but a corner and a size for a shape.
    QVariantMap expected = line ? QVariantMap{{u"X1"_s, 100.0}, {u"Y1"_s, 200.0}, {u"X2"_s, 300.0}, {u"Y2"_s, 400.0},
                                              {u"BorderWidth"_s, 1}, {u"Visible"_s, true}}
                                : QVariantMap{{u"Left"_s, 100.0}, {u"Top"_s, 200.0}, {u"Width"_s, 300.0},
                                              {u"Height"_s, 400.0}, {u"Shape"_s, 0}, {u"BorderStyle"_s, 1},
                                              {u"BorderWidth"_s, 1}, {u"Visible"_s, true}};
    if (!property.isEmpty()) {
        QVERIFY(figure->setProperty(property.constData(), value));
        // A double is expected as it comes back from a float: 0.1 reads as about 0.1000000015.
        // Integers and booleans are expected unchanged.
        expected[QString::fromLatin1(property)] = value.metaType() == QMetaType::fromType<double>()
                                                      ? QVariant(double(float(value.toDouble())))
                                                      : value;
    }
    // The full list is read and not just the property set, which catches a setter that disturbs
    // its neighbours.
    for (auto each = expected.cbegin(); each != expected.cend(); ++each)
        QCOMPARE(figure->property(each.key().toLatin1().constData()), each.value());
}

namespace {

// Where a picture differs from its top-left pixel.
QRect inkBounds(const QImage& picture)
{
    // Grows from an empty rectangle by one pixel at a time. Ink at 70, 20 and at 169, 119 gives a
    // left top of 70, 20 and a size of 100 x 100. The top-left pixel must be bare background, and
    // a picture of one colour gives an empty rectangle.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

void FormTest::shapesAsDrawn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("drawn");  // in a place of 200 x 100 pixels at 20, 20
    QTest::addColumn<bool>("roundCorners");
    QTest::newRow("rectangle: the whole place") << int(rt::Shape::Rectangle) << QRect(20, 20, 200, 100) << false;
    // The side is the shorter one of the place, 100, and the spare width is shared out: 20 + (200
    // - 100) / 2 = 70.
    QTest::newRow("square: centred in it") << int(rt::Shape::Square) << QRect(70, 20, 100, 100) << false;
    QTest::newRow("rounded rectangle") << int(rt::Shape::RoundedRectangle) << QRect(20, 20, 200, 100) << true;
    QTest::newRow("rounded square: centred") << int(rt::Shape::RoundedSquare) << QRect(70, 20, 100, 100) << true;
    QTest::newRow("circle: centred") << int(rt::Shape::Circle) << QRect(70, 20, 100, 100) << true;
}

void FormTest::shapesAsDrawn()
{
    QFETCH(int, kind);
    QFETCH(QRect, drawn);
    QFETCH(bool, roundCorners);
    rt::Form form(4000, 3000);
    // 300 / 15 = 20, 3000 / 15 = 200 and 1500 / 15 = 100, the place in pixels that the rows count
    // from.
    rt::Shape shape(&form, 300, 300, 3000, 1500);
    shape.setShape(kind);
    shape.setBorderWidth(2);
    const QImage picture = form.grab().toImage();
    const QRect ink = inkBounds(picture);
    // Each side may be off by one pixel, which leaves room for the border's width and smoothing.
    // QRect's right and bottom are the last pixels inside: 20 + 200 - 1 = 219.
    QVERIFY2(std::abs(ink.left() - drawn.left()) <= 1 && std::abs(ink.top() - drawn.top()) <= 1
                 && std::abs(ink.right() - drawn.right()) <= 1 && std::abs(ink.bottom() - drawn.bottom()) <= 1,
             qPrintable(u"drawn at %1, %2, %3 x %4"_s.arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    // One pixel in from the corner, a square-cornered border has painted over the background,
    // while a rounded one or a circle has left it bare. So being equal to the background must
    // match roundCorners.
    const QPoint corner = drawn.topLeft() + QPoint(1, 1);
    QCOMPARE(picture.pixel(corner) == picture.pixel(0, 0), roundCorners);
}

// A moved shape is painted away from where it was, border and all, and where it is now.
void FormTest::shapeRepaintsWhereItWasAndIs()
{
    rt::Form form(4000, 3000);
    rt::Shape shape(&form, 300, 300, 1500, 750);  // 100 x 50 pixels at 20, 20
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The paints caused by showing the window have to be over before the filter is installed, or
    // they would cover the whole form and any move would pass.
    QVERIFY(drainPostedEvents());
    // Adds up the regions of the paint events, because the old and the new place may be repainted
    // in separate ones. Returning false lets the form handle each event as usual.
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } painted;
    form.installEventFilter(&painted);
    shape.setLeft(1500);  // to 100 pixels
    QTRY_VERIFY(!painted.region.isEmpty());
    // One pixel is added on each side for the border. What is left after taking away the painted
    // region must be empty; more may be painted, but not less.
    for (const QRect& figure : {QRect(20, 20, 100, 50), QRect(100, 20, 100, 50)})
        QVERIFY((QRegion(figure.adjusted(-1, -1, 1, 1)) - painted.region).isEmpty());
}

void FormTest::shapeRejectsBadBounds_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("number");
    const double infinity = std::numeric_limits<double>::infinity();
    for (const char* property : {"Left", "Top", "Width", "Height"}) {
        QTest::addRow("%s infinite", property) << QByteArray(property) << infinity << 6;
        QTest::addRow("%s not a number", property) << QByteArray(property) << std::nan("") << 6;
        // The largest float is about 3.4e38, so 1e39 is a sound double that cannot be kept as a
        // float.
        QTest::addRow("%s beyond single precision", property) << QByteArray(property) << 1e39 << 6;
    }
    // The rows for negative values cover the sizes alone, and their error number differs from the
    // one for values that do not fit.
    QTest::newRow("Width negative") << QByteArray("Width") << -1.0 << 5;
    QTest::newRow("Height negative") << QByteArray("Height") << -1.0 << 5;
}

// Each bound on its own: a bad one raises its error and the shape stays as it was.
void FormTest::shapeRejectsBadBounds()
{
    QFETCH(QByteArray, property);
    QFETCH(double, value);
    QFETCH(int, number);
    rt::Form form(4000, 3000);
    rt::Shape shape(&form, 100, 200, 300, 400);
    const QList<double> before{shape.Left(), shape.Top(), shape.Width(), shape.Height()};
    // Maps the row's name to the C++ setter, so the error thrown reaches the catch below directly
    // and not by way of Qt's property system.
    const std::map<QByteArray, void (rt::Shape::*)(double)> setters{
        {"Left", &rt::Shape::setLeft}, {"Top", &rt::Shape::setTop},
        {"Width", &rt::Shape::setWidth}, {"Height", &rt::Shape::setHeight}};
    try {
        (shape.*setters.at(property))(value);
        // Reached when the setter returned normally; QFAIL records the failure and leaves the
        // test.
        QFAIL("no error raised");
    } catch (const rt::RuntimeError& error) {
        QCOMPARE(error.number(), number);
    }
    // All four bounds are compared, so a setter that stored the value before refusing it, or
    // touched another bound, is caught.
    QCOMPARE((QList<double>{shape.Left(), shape.Top(), shape.Width(), shape.Height()}), before);
}

void FormTest::printKeepsLines()
{
    SampleForm form(false);
    form.start();
    // Taken with the controls in place, so that what differs later is the printed ink and not the
    // controls.
    const QImage blank = form.grab().toImage();
    form.Print(u"First\tone"_s);
    // The first line's ink lies on the form, within the line's own height from the top.
    const QImage first = form.grab().toImage();
    // Rows of pixels, top to bottom, with at least one changed pixel. The scan of a row stops at
    // the first, so a row is listed once and last() is the lowest ink.
    QList<int> inked;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) != blank.pixel(x, y)) {
                inked << y;
                break;
            }
        }
    }
    QVERIFY(!inked.isEmpty());
    QVERIFY2(inked.last() < QFontMetrics(form.font()).height(), qPrintable(QString::number(inked.last())));
    form.Print(u"Second\t\ttwo"_s);
    QCOMPARE(form.property("printedLines").toStringList(), (QStringList{u"First\tone"_s, u"Second\t\ttwo"_s}));
    const QImage once = form.grab().toImage();
    // The printed lines are kept and painted again, so a repaint must give the same picture, pixel
    // for pixel.
    form.repaint();
    QCOMPARE(form.grab().toImage(), once);
    QVERIFY(form.CurrentY() > 0);
    // Print ends its line: the place for the next one moves down and goes back to the left edge.
    QCOMPARE(form.CurrentX(), 0.0);
}

// A screen reader reads what the form printed as the form's text, a line at a time, each
// where it is shown.
void FormTest::printedLinesReadAsText()
{
    SampleForm form(false);
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Qt's accessibility cache owns the interface, so it is not deleted here.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&form);
    QAccessibleTextInterface* text = view->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 0);
    const QStringList lines{u"General Number\t1234,57"_s, u"Fixed\t\t1234,57"_s, u"Long Time\t12:00:00"_s};
    for (const QString& line : lines)
        form.Print(line);
    // Each tab reads as one space, so two tabs give two spaces, and a line break stands between
    // lines. This keeps one character for one character, so offsets into the text fit the printed
    // lines.
    QCOMPARE(text->text(0, text->characterCount()), u"General Number 1234,57\nFixed  1234,57\nLong Time 12:00:00"_s);
    QVERIFY(view->state().readOnly && view->state().multiLine);
    QCOMPARE(text->cursorPosition(), 0);  // a reader starts at the first line
    int offset = 0;
    int lastTop = -1;
    for (const QString& line : lines) {
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QString(line).replace(u'\t', u' '));
        // Each line must start where the one before ended, its line break counted. The first has
        // 22 characters, so the second starts at offset 23.
        QCOMPARE(start, offset);
        // The rectangle is in screen coordinates, which is why it is mapped back before it is
        // compared with the form's own area.
        const QRect first = text->characterRect(offset);
        QVERIFY(first.top() > lastTop);
        QVERIFY(form.rect().contains(form.mapFromGlobal(first.center())));
        // The way back from place to offset, as a reader needs to find the text under the pointer.
        QCOMPARE(text->offsetAtPoint(first.center()), offset);
        lastTop = first.top();
        offset = end;
    }
}

void FormTest::printTabsLineUpNamedFormats()
{
    SampleForm form(false);
    form.start();
    const QFontMetricsF metrics(form.font());
    // The short names, such as Fixed and On/Off, are followed by two tabs and the longer ones by
    // one, so that the figures after them stand in one column.
    const QStringList lines{u"General Number\t1"_s, u"Currency\t1"_s,   u"Fixed\t\t1"_s,      u"Standard\t1"_s,
                            u"Percent\t\t1"_s,      u"Scientific\t1"_s, u"Yes/No\t\t1"_s,     u"True/False\t1"_s,
                            u"On/Off\t\t1"_s,       u"General Date\t1"_s, u"Long Date\t1"_s, u"Medium Date\t1"_s,
                            u"Short Date\t1"_s,     u"Long Time\t1"_s,  u"Medium Time\t1"_s,  u"Short Time\t1"_s};
    // last() is the piece after the tabs, the 1, and its x in the first line sets the column the
    // other lines must meet.
    const double column = rt::layoutPrintedLine(lines.first(), 0, metrics, form.tabStopWidth()).last().x;
    for (const QString& line : lines)
        QCOMPARE(rt::layoutPrintedLine(line, 0, metrics, form.tabStopWidth()).last().x, column);
}

// The tab stops are measured in the form's font, again when it changes.
void FormTest::tabStopsFollowTheFont()
{
    SampleForm form(false);
    form.start();
    form.Print(u"Fixed\t1"_s);
    const double before = form.tabStopWidth();
    QFont larger = form.font();
    // pixelSize() is -1 for a font whose size was set in points, so a fixed 20 takes the place of
    // the doubled size then.
    larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 2 : 20);
    form.setFont(larger);
    QCOMPARE(form.tabStopWidth(), rt::tabStopWidth(QFontMetricsF(larger)));
    QVERIFY(form.tabStopWidth() > before);
}

void FormTest::scaleMapsTheClientArea()
{
    SampleForm form(false);
    form.start();
    // The first pair is the client area's top left corner and the second its bottom right, so x
    // runs over 13/3 units and y over 2.
    form.Scale(-1, -1, 10.0 / 3, 1);
    const rt::FormScale scale = form.scale();
    QCOMPARE(scale.toTwips(QPointF(-1, 1)).x(), 0.0);
    // The bottom edge in twips: 200 pixels x 15 = 3000.
    QCOMPARE(scale.toTwips(QPointF(-1, 1)).y(), form.height() * 15.0);
    // 10/3 is not exact in binary, so the right edge, 267 x 15 = 4005, is compared with a
    // tolerance.
    QVERIFY(qFuzzyCompare(scale.toTwips(QPointF(10.0 / 3, 1)).x(), form.width() * 15.0));
    // The line stays at 1500 twips and reads in the new units: 1500 / 4005 of 13/3, less 1, is
    // about 0.623. It is rounded to float because figures keep their places so.
    QCOMPARE(form.Line1->X2(), float(scale.toUnits(QPointF(1500, 0)).x()));
    form.Line1->setX2(0.5);
    QCOMPARE(form.Line1->X2(), 0.5);
    QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, form.Scale(0, 0, 0, 1));
}

void FormTest::scaleRejectsBadCorners_data()
{
    QTest::addColumn<QList<double>>("corners");  // x1, y1, x2, y2
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // Each row spoils one corner value or one extent and leaves the rest usable, so no check can
    // hide behind another.
    QTest::newRow("x1 infinite") << QList<double>{-infinity, 0, 1, 1};
    QTest::newRow("y1 not a number") << QList<double>{0, nan, 1, 1};
    QTest::newRow("x2 not a number") << QList<double>{0, 0, nan, 1};
    QTest::newRow("y2 infinite") << QList<double>{0, 0, 1, infinity};
    QTest::newRow("no width") << QList<double>{1, 0, 1, 1};
    QTest::newRow("no height") << QList<double>{0, 1, 1, 1};
}

// Corners that make no area raise an error and leave the units as they were.
void FormTest::scaleRejectsBadCorners()
{
    QFETCH(QList<double>, corners);
    SampleForm form(false);
    form.start();
    const double x2 = form.Line1->X2();
    QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, form.Scale(corners[0], corners[1], corners[2], corners[3]));
    QCOMPARE(form.Line1->X2(), x2);
    // A form starts with twips as its units, so 1500 maps to itself if the failed call changed
    // nothing.
    QCOMPARE(form.scale().toTwips(QPointF(1500, 0)).x(), 1500.0);
}

void FormTest::scaledFiguresFollowTheClientArea()
{
    SampleForm form(false);
    form.start();
    // The end point is taken in twips, which do not depend on the units, so it can be compared
    // across the change of scale.
    const QPointF before = form.scale().toTwips(QPointF(form.Line1->X2(), form.Line1->Y2()));
    // From here a unit is the whole width or height, and a coordinate is a fraction of the client
    // area.
    form.Scale(0, 0, 1, 1);
    // The line stays where it was, to within single precision.
    const QPointF after = form.scale().toTwips(QPointF(form.Line1->X2(), form.Line1->Y2()));
    QVERIFY(qAbs(after.x() - before.x()) < 0.01);
    QVERIFY(qAbs(after.y() - before.y()) < 0.01);
    form.Line1->setX2(0.5);
    form.Line1->setY2(0.25);
    form.resize(400, 300);
    // Resizing changes what a unit is worth and not the figure's coordinates: 0.5 of 400 pixels is
    // 200, and 0.25 of 300 is 75.
    QCOMPARE(form.Line1->X2(), 0.5);
    QCOMPARE(form.scale().toTwips(QPointF(0.5, 0.25)).x(), 200 * 15.0);
    QCOMPARE(form.scale().toTwips(QPointF(0.5, 0.25)).y(), 75 * 15.0);
}

void FormTest::outerSizeReadsBackAsSet()
{
    SampleForm form(false);
    form.start();
    form.setWidth(6000);  // on its own
    // Width covers the window's frame as well, so it is the frame geometry that must come to 6000
    // / 15 = 400.
    QCOMPARE(form.frameGeometry().width(), 400);
    QCOMPARE(form.Width(), 6000.0);
    form.setWidth(7000);
    form.setHeight(3000);
    // Read after the height was set, since setting one side must not put the other back or round
    // it.
    QCOMPARE(form.Width(), 7000.0);
    QCOMPARE(form.Height(), 3000.0);
    // 7000 / 15 = 466.67 gives 467 pixels, or 7005 twips, yet Width reads 7000: the value set is
    // remembered, not worked out from the pixels.
    QCOMPARE(form.frameGeometry().width(), 467);
}

void FormTest::outerHeightBeforeAndAfterShow_data()
{
    QTest::addColumn<double>("height");  // set by code before the show; NaN: not set
    QTest::addColumn<bool>("setAgainShown");
    QTest::addColumn<double>("before");  // read before the first show
    QTest::addColumn<double>("shown");   // read while shown
    QTest::addColumn<int>("pixels");     // the window's outer height shown
    // NaN can stand for no height because it is not a height that code could set here.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const int frame = 4;  // the offscreen platform's, top and bottom
    // 200 pixels of client area read as 3000 before the show; with 4 pixels of frame it is 204 x
    // 15 = 3060.
    QTest::newRow("not set: the client area, then the frame around it")
        << none << false << 3000.0 << (200 + frame) * 15.0 << 200 + frame;
    QTest::newRow("a whole number of pixels") << 4500.0 << false << 4500.0 << 4500.0 << 300;
    // 4505 / 15 = 300.33 and 4495 / 15 = 299.67 both round to 300 pixels, or 4500 twips, but the
    // height must read as it was set.
    QTest::newRow("a third of a pixel over") << 4505.0 << false << 4505.0 << 4505.0 << 300;
    QTest::newRow("a third of a pixel under") << 4495.0 << false << 4495.0 << 4495.0 << 300;
    QTest::newRow("a third of a pixel over, set again while shown") << 4505.0 << true << 4505.0 << 4505.0 << 300;
}

// Before the first show the window has no frame yet: the height reads as set, or as the
// client area when code has set none. Shown, the frame is part of it.
void FormTest::outerHeightBeforeAndAfterShow()
{
    QFETCH(double, height);
    QFETCH(bool, setAgainShown);
    QFETCH(double, before);
    QFETCH(double, shown);
    QFETCH(int, pixels);
    rt::Form form(4000, 3000);
    // NaN compares unequal even to itself, so == could not find it.
    if (!std::isnan(height))
        form.setHeight(height);
    QCOMPARE(form.Height(), before);
    // No row sets the width, so it reads from the client area in whole pixels: 4000 twips became
    // 267, and 267 x 15 = 4005.
    QCOMPARE(form.Width(), 4005.0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (setAgainShown)
        form.setHeight(height);
    // The window gets its frame when it is shown, and its outer size may settle a little later,
    // hence the wait.
    QTRY_COMPARE(form.frameGeometry().height(), pixels);
    QCOMPARE(form.Height(), shown);
}

void FormTest::maximisedOnlyWithMaxButton_data()
{
    QTest::addColumn<bool>("maxButton");
    QTest::newRow("MaxButton True: maximised when asked") << true;
    QTest::newRow("MaxButton False: back to its size") << false;
}

void FormTest::maximisedOnlyWithMaxButton()
{
    QFETCH(bool, maxButton);
    SampleForm form(false);
    form.start();
    form.setMaxButton(maxButton);
    const QSize before = form.size();
    // Asks for the state directly, without the button, so the form itself has to refuse it when
    // MaxButton is False.
    form.setWindowState(Qt::WindowMaximized);
    // Gives the form time to undo the state in both rows. Without it the True row could pass
    // before a wrong undoing had been carried out.
    QVERIFY(drainPostedEvents());
    QTRY_COMPARE(bool(form.windowState() & Qt::WindowMaximized), maxButton);
    if (!maxButton)
        QTRY_COMPARE(form.size(), before);
}

void FormTest::lineRepaintsOnlyOnChange()
{
    SampleForm form(false);
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Paints left over from showing the window would otherwise be counted as the line's.
    QVERIFY(drainPostedEvents());
    int paints = 0;
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    form.installEventFilter(&counter);
    // These four are the values the line was made with, so each call sets what is already there.
    form.Line1->setX1(0);
    form.Line1->setY1(0);
    form.Line1->setX2(1500);
    form.Line1->setY2(1500);
    // A repaint request is posted and handled later, so a count of 0 means something once the
    // queue has been emptied.
    QVERIFY(drainPostedEvents());
    QCOMPARE(paints, 0);
    form.Line1->setX2(900);
    QTRY_VERIFY(paints > 0);
}

void FormTest::unloadStopsTimersAndEnds()
{
    SampleForm form(false);
    form.start();
    form.Timer1->setInterval(100);
    // Setting an interval is enough to start the timer; the test does not set Enabled.
    QVERIFY(form.Timer1->isActive());
    // Must be listening before close(), which emits unloaded before it returns.
    QSignalSpy ended(&form, &rt::Form::unloaded);
    form.close();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(form.isUnloaded());
}

void FormTest::formFontSize_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixels");
    QTest::newRow("DejaVu Sans") << u"DejaVu Sans"_s << false << 10;
    QTest::newRow("Liberation Sans") << u"Liberation Sans"_s << false << 10;
    QTest::newRow("PT Sans, a line too tall at 10 px") << u"PT Sans"_s << false << 9;
    QTest::newRow("Nimbus Sans") << u"Nimbus Sans"_s << false << 9;
    QTest::newRow("URW Bookman") << u"URW Bookman"_s << false << 9;
    QTest::newRow("DejaVu Sans bold, letters too wide at 10 px") << u"DejaVu Sans"_s << true << 9;
    QTest::newRow("URW Bookman bold") << u"URW Bookman"_s << true << 8;
}

// The size a desktop font gives forms, which their layouts under that font depend on.
void FormTest::formFontSize()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(int, pixels);
    // Every row uses 11 points, so the differences in pixels come from the family and the weight.
    QFont desktop(family, 11);
    desktop.setBold(bold);
    // Qt quietly puts another font in place of a missing one, and the size would then be that
    // font's. Only the beginning is compared, as the matched name may be longer than the one asked
    // for.
    QVERIFY2(QFontInfo(desktop).family().startsWith(family),
             qPrintable(u"%1 is not installed (tools/deps.sh installs it)"_s.arg(family)));
    const QFont font = rt::formFont(desktop);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.family(), desktop.family());
    // Asked again for the same font, the answer must be the same.
    QCOMPARE(rt::formFont(desktop).pixelSize(), pixels);
}

void FormTest::formFontWhereFirstNeeded_data()
{
    QTest::addColumn<bool>("boxFirst");
    QTest::addColumn<bool>("printFirst");
    QTest::newRow("shown at once") << false << false;
    QTest::newRow("shown after a box, the event loop turning while the form is hidden") << true << false;
    QTest::newRow("printed on before it is shown") << false << true;
    QTest::newRow("printed on while a box shows") << true << true;
}

// The form's font is chosen when it is first polished or printed on, not as it is made; its
// controls and its printed lines are in it however the program starts.
void FormTest::formFontWhereFirstNeeded()
{
    QFETCH(bool, boxFirst);
    QFETCH(bool, printFirst);
    // The expected font, worked out from the application's font before any form exists.
    const QFont chosen = rt::formFont(QApplication::font());
    SampleForm form(false);
    // Emptying the event queue while the form is still hidden stands in for the box the row speaks
    // of; no box is opened.
    if (boxFirst)
        QVERIFY(drainPostedEvents());
    if (printFirst) {
        form.Print(u"One"_s);
        form.Print(u"Two"_s);
    }
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.font().pixelSize(), chosen.pixelSize());
    // A label and a button are checked besides the form, since the font chosen has to reach
    // controls that were made before it was.
    QCOMPARE(form.Label1->font().pixelSize(), chosen.pixelSize());
    QCOMPARE(form.Command1->font().pixelSize(), chosen.pixelSize());
    // Two lines move CurrentY by two line spacings of the chosen font. Had the first been laid out
    // in another font, the sum would be off.
    if (printFirst)
        QCOMPARE(form.CurrentY(), 2 * rt::pixelsToTwips(QFontMetricsF(chosen).lineSpacing()));
}

void FormTest::timerFollowsEnabledAndInterval()
{
    SampleForm form(false);
    form.start();
    form.Timer1->setInterval(100);
    QVERIFY(form.Timer1->isActive());
    // A change between two intervals above 0 keeps the timer running and takes effect on it at
    // once.
    form.Timer1->setInterval(50);
    QVERIFY(form.Timer1->isActive());
    QCOMPARE(form.Timer1->interval(), 50);
    form.Timer1->setEnabled(false);
    QVERIFY(!form.Timer1->isActive());
    form.Timer1->setEnabled(true);
    QVERIFY2(form.Timer1->isActive(), "enabled again at the same interval");
    // An interval of 0 stops the timer even though it is still enabled.
    form.Timer1->setInterval(0);
    QVERIFY(!form.Timer1->isActive());
    form.Timer1->setInterval(50);
    QVERIFY2(form.Timer1->isActive(), "an interval again at the one it had");
}

void FormTest::leastChangeThatReads_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<bool>("kept");  // the colour reads as it is
    QTest::newRow("red on white, darkened") << QColor(Qt::red) << QColor(Qt::white) << 4.5 << false;
    QTest::newRow("light grey on white, darkened") << QColor(0xaa, 0xaa, 0xaa) << QColor(Qt::white) << 3.0 << false;
    QTest::newRow("dark blue on a dark window, lightened") << QColor(0, 0, 0x80) << QColor(49, 54, 59) << 4.5 << false;
    QTest::newRow("black on white, kept") << QColor(Qt::black) << QColor(Qt::white) << 4.5 << true;
    QTest::newRow("yellow on black, kept") << QColor(Qt::yellow) << QColor(Qt::black) << 4.5 << true;
}

// A colour that does not read on its background goes towards black or white, not much further
// than it must (it rounds to 8-bit channels): a third of the change undone falls short.
void FormTest::leastChangeThatReads()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(double, minimum);
    QFETCH(bool, kept);
    const QColor readable = rt::keepContrast(colour, background, minimum);
    // Asked for in every row, kept or not: the minimum is a floor for the result.
    QVERIFY(rt::contrastRatio(readable, background) >= minimum);
    if (kept) {
        QCOMPARE(readable, colour);
        return;
    }
    // Takes a channel a third of the way back to where it started: from 255 to 225, it gives 225 +
    // 30 / 3 = 235. The division drops the remainder, so a change of less than 3 gives nothing
    // back.
    const auto back = [&](int channel, int from) { return channel + (from - channel) / 3; };
    const QColor shorter(back(readable.red(), colour.red()), back(readable.green(), colour.green()),
                         back(readable.blue(), colour.blue()));
    // The colour a third closer to the original must miss the minimum, which shows that the change
    // was not much larger than needed.
    QVERIFY2(rt::contrastRatio(shorter, background) < minimum, qPrintable(readable.name()));
}

// A disabled text box still shows a result to read: its text keeps a contrast of 4.5 on its
// field on every desktop, whatever faint grey the style gives disabled text.
void FormTest::disabledTextReads()
{
    for (const rt::testing::Look& look : rt::testing::looks()) {
        QWidget window;
        // The text box inherits the desktop's palette from its window, so the palette is set
        // before the box is made.
        window.setPalette(look.palette);
        rt::TextBox box(&window);
        box.setEnabled(false);
        // Both colours come from the Disabled group, the one a disabled box is painted with.
        const double contrast = rt::contrastRatio(box.palette().color(QPalette::Disabled, QPalette::Text),
                                                  box.palette().color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(contrast >= rt::TextContrast, qPrintable(u"%1: %2"_s.arg(QLatin1String(look.name)).arg(contrast)));
    }
}

void FormTest::textReadsOnBackColor_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");  // invalid: the desktop's own
    QPalette light, dark;
    // Picks the light and the dark desktop by name out of the shared list of looks; the rows below
    // need just these two.
    for (const rt::testing::Look& look : rt::testing::looks()) {
        if (look.name == "light"_L1)
            light = look.palette;
        if (look.name == "dark"_L1)
            dark = look.palette;
    }
    QTest::newRow("light desktop, white field: its own text") << light << QColor(Qt::white) << QColor();
    QTest::newRow("light desktop, black field: white") << light << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("dark desktop, white field: black") << dark << QColor(Qt::white) << QColor(Qt::black);
    // The dark desktop's own text colour reads on navy, so it is kept and not replaced by pure
    // white.
    QTest::newRow("dark desktop, navy field: its own text") << dark << QColor(0, 0, 128) << QColor();
}

// A text box's BackColor keeps its text readable: the desktop's text colour where it reads
// on it, else black or white, whichever reads better.
void FormTest::textReadsOnBackColor()
{
    QFETCH(QPalette, desktop);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QWidget window;
    window.setPalette(desktop);
    rt::TextBox box(&window);
    box.setBackColor(back);
    QVERIFY(rt::testing::fieldHasColour(box, back));
    // Checked for the active and the inactive window, as the text must not change colour when the
    // user turns to another window. An invalid colour in the row means the desktop's own for that
    // group.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        QCOMPARE(box.palette().color(group, QPalette::Text), text.isValid() ? text : desktop.color(group, QPalette::Text));
}

// Writes a main() with a QApplication, which widgets need. The moc file is included after it
// because the classes with Q_OBJECT are declared in this source and not in a header.
QTEST_MAIN(FormTest)
#include "tst_form.moc"
