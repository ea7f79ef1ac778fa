/*
 * Checks when a text written to a control is spoken through a notification, and when it stays
 * silent. A listener records notification events into one shared list; the tests write texts as
 * handlers, ticks or plain code would, wait with spokenSoFar() until the event loop has caught up,
 * and count. One announcement gives two events, a show and a hide, so 2 means spoken once and 0
 * means silence. Defining SCREEN_READER picks the tests that need accessibility active; without
 * it, one test checks instead that an announcement leaves nothing behind.
 */
#include "runtime/host/announcement.h"
#include "runtime/host/dispatch.h"
#include "runtime/host/form.h"
#include "runtime/host/label.h"
#include "runtime/host/textbox.h"
#include "runtime/host/timer.h"
#include "runtime/testing/waits.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;
using rt::testing::waitBoundMs;

namespace {

// One notification event, copied while it is being delivered, so that a test can look at it later
// without the object behind it. `parent` serves only to compare addresses.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    bool invisible;
    QObject* parent;
};

// Shared by the listener, spokenSoFar() and the tests. init() empties it, so that counts start
// from zero in each test and each data row.
QList<Heard> heard;

void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* view = event->accessibleInterface();
    // Showing windows and moving the focus raise events of their own, which would upset the
    // counts.
    if (!view || view->role() != QAccessible::Notification)
        return;
    QAccessibleInterface* parent = view->parent();
    heard.append({event->type(), view->role(), view->text(QAccessible::Name),
                  bool(view->state().invisible), parent ? parent->object() : nullptr});
}

// Returns once everything announced so far has been spoken, so that a check that nothing was
// (or nothing more) can trust what was heard. An announcement is spoken at the event loop's
// next turn, after every one made before it: with a screen reader, one from a window of the
// test's own is heard, and taken out of what was heard again; without one, nothing is spoken,
// and a zero timer started now fires after the one that would have spoken.
bool spokenSoFar()
{
    if (QAccessible::isActive()) {
        QWidget markers;
        // Markers are known by their parent, the local window, not by their text, so whatever the
        // test itself announced stays in the list.
        const auto fromMarkers = [&](const Heard& each) { return each.parent == &markers; };
        rt::announce(&markers, u"marker"_s);
        const bool spoken = QTest::qWaitFor([&] { return std::any_of(heard.cbegin(), heard.cend(), fromMarkers); },
                                            waitBoundMs);
        // Left in, the marker's events would add to the counts that the tests compare.
        heard.removeIf(fromMarkers);
        return spoken;
    }
    bool passed = false;
    QTimer::singleShot(0, [&] { passed = true; });
    return QTest::qWaitFor([&] { return passed; }, waitBoundMs);
}

} // namespace

// Who writes the result: no handler, a handler of a control's event, the form's own
// Initialize or Load, a tick, a tick after an action that awaits its answer, or the handler
// of the written control's own event.
enum class Writer { NoHandler, ControlHandler, FormHandler, Tick, AwaitedTick, OwnHandler };
// Lets a Writer travel through the QVariant behind a test's data column.
Q_DECLARE_METATYPE(Writer)

class AnnouncementTest : public QObject {
    Q_OBJECT

    // Writes as `writer` would, into `control`.
    static void write(Writer writer, rt::Form& form, QWidget* button, const std::function<void()>& code, QWidget* control)
    {
        // Only the source of a dispatch: a tick is played by dispatching from this timer, with no
        // interval to wait for.
        rt::Timer tick(&form);
        switch (writer) {
        case Writer::NoHandler:
            code();
            break;
        case Writer::ControlHandler:
            rt::dispatch(button, code);
            break;
        case Writer::FormHandler:
            rt::dispatch(&form, code);
            break;
        case Writer::AwaitedTick:
            // Marks the button's action as awaiting its answer, then goes on as a plain tick; the
            // two cases differ in this call alone.
            rt::answerAwaited(button);
            [[fallthrough]];
        case Writer::Tick:
            rt::dispatch(&tick, code);
            break;
        case Writer::OwnHandler:
            rt::dispatch(control, code);
            break;
        }
    }

private slots:
    void init()
    {
        heard.clear();
        QAccessible::installUpdateHandler(listen);
    }
    // Takes the listener out, so that events raised between tests do not reach the list.
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

#ifdef SCREEN_READER
    void spokenOnceWithoutFocusOrPicture()
    {
        // The bridge comes up once it reaches the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitBoundMs);
        QWidget window;
        auto* result = new QLineEdit(&window);
        auto* field = new QLineEdit(&window);
        window.show();
        // The focus sits on the other field, so that an announcement which took it, or gave it to
        // its source, would be noticed below.
        field->setFocus();
        const QImage before = window.grab().toImage();

        rt::announce(result, u"1800,00"_s);
        // The call itself speaks nothing; the text waits for the event loop.
        QVERIFY(heard.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, waitBoundMs);
        QCOMPARE(heard[0].type, QAccessible::ObjectShow);
        QCOMPARE(heard[0].name, u"1800,00"_s);
        QVERIFY(!heard[0].invisible);  // shown as it appears
        // The notification hangs under the window, not under the field it speaks for.
        QCOMPARE(heard[0].parent, &window);
        QCOMPARE(heard[1].type, QAccessible::ObjectHide);
        QVERIFY(heard[1].invisible);
        QCOMPARE(window.focusWidget(), field);
        QCOMPARE(window.grab().toImage(), before);
        // A repeat could still be on its way when the count first reaches 2; waiting for the
        // marker lets it arrive before the count is checked again.
        QVERIFY(spokenSoFar());
        QCOMPARE(heard.size(), 2);
    }

    void textsOfOneTurnSpokenTogether()
    {
        // The bridge comes up once it reaches the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitBoundMs);
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        // The event loop does not turn between these calls, so both texts come out in one
        // notification, joined by a full stop and a blank: two events, not four.
        rt::announce(first, u"1125,51"_s);
        rt::announce(second, u"2,92%"_s);
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, waitBoundMs);
        QCOMPARE(heard[0].name, u"1125,51. 2,92%"_s);
    }

    // A window closed before the event loop turns takes its announcements with it.
    void closedWindowSaysNothing()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitBoundMs);
        auto* window = new QWidget;
        // The field is the window's child and dies with it while its announcement still waits.
        rt::announce(new QLineEdit(window), u"1125,51"_s);
        delete window;
        QVERIFY(spokenSoFar());
        QVERIFY(heard.isEmpty());
    }

    void resultFieldsHeard_data()
    {
        // A click's handler is heard even when it writes the old text again; a tick is heard only
        // when the text changes, or when an action awaits its answer. Silent are writes outside a
        // handler, in the form's own handlers and in the field's own handler, a cleared text and a
        // hidden field.
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");  // the field held "0" before
        QTest::addColumn<bool>("spoken");
        QTest::addColumn<bool>("shown");
        QTest::newRow("result written by a click's handler") << Writer::ControlHandler << false << u"1800,00"_s << true << true;
        QTest::newRow("the same result again by a click's handler") << Writer::ControlHandler << false << u"0"_s << true << true;
        QTest::newRow("result cleared by a handler") << Writer::ControlHandler << false << QString() << false << true;
        QTest::newRow("editable field written by a click's handler") << Writer::ControlHandler << true << u"1800,00"_s << true << true;
        QTest::newRow("the same again into an editable field") << Writer::ControlHandler << true << u"0"_s << true << true;
        QTest::newRow("result written outside a handler") << Writer::NoHandler << false << u"1800,00"_s << false << true;
        QTest::newRow("result written as the form starts") << Writer::FormHandler << false << u"1800,00"_s << false << true;
        QTest::newRow("hidden field written by a handler") << Writer::ControlHandler << false << u"1800,00"_s << false << false;
        QTest::newRow("result changed by a tick") << Writer::Tick << false << u"1800,00"_s << true << true;
        QTest::newRow("the same result again by a tick") << Writer::Tick << false << u"0"_s << false << true;
        QTest::newRow("the same result by the tick an action awaits") << Writer::AwaitedTick << false << u"0"_s << true << true;
        QTest::newRow("written back by the field's own handler") << Writer::OwnHandler << true << u"1800,00"_s << false << true;
    }
    void resultFieldsHeard()
    {
        QFETCH(Writer, writer);
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        QFETCH(bool, spoken);
        QFETCH(bool, shown);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitBoundMs);
        rt::Form form(4000, 2000);
        auto* result = new rt::TextBox(&form);
        auto* button = new QPushButton(&form);
        result->setAccessibleName(u"Величина амортизации"_s);
        // Written outside a handler, so silent in itself; the rows that write "0" again need it
        // here as the old text.
        result->setText(u"0"_s);
        result->setEnabled(enabled);
        // An explicit hide outlasts the showing of the parent, so form.show() below does not bring
        // the field back.
        result->setVisible(shown);
        form.show();
        write(writer, form, button, [&] { result->setText(text); }, result);
        QVERIFY(spokenSoFar());
        QCOMPARE(heard.size(), spoken ? 2 : 0);
        // The field's accessible name comes before the text, as in "Величина амортизации 1800,00",
        // so the listener learns which result it hears.
        if (spoken)
            QCOMPARE(heard[0].name, u"Величина амортизации "_s + text);
    }

    void rewrittenLabelsHeard_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("spoken");
        // The last caption is the one written under test, and one before it is set beforehand. Two
        // entries thus make a rewrite, and a single one a first fill, which is silent even from a
        // handler.
        const QStringList two{u"Вторник"_s, u"Среда"_s};
        const QStringList same{u"Выходные"_s, u"Выходные"_s};
        QTest::newRow("first caption, by a handler") << Writer::ControlHandler << QStringList{u"Вторник"_s} << false;
        QTest::newRow("caption rewritten by a handler") << Writer::ControlHandler << two << true;
        QTest::newRow("the same caption again by a handler") << Writer::ControlHandler << same << true;
        QTest::newRow("caption rewritten as the form starts") << Writer::FormHandler << two << false;
        QTest::newRow("caption rewritten outside a handler") << Writer::NoHandler << two << false;
        QTest::newRow("caption rewritten by a tick") << Writer::Tick << two << true;
        QTest::newRow("the same caption again by a tick") << Writer::Tick << same << false;
        QTest::newRow("the same caption by the tick an action awaits") << Writer::AwaitedTick << same << true;
    }
    void rewrittenLabelsHeard()
    {
        QFETCH(Writer, writer);
        QFETCH(QStringList, captions);
        QFETCH(bool, spoken);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitBoundMs);
        rt::Form form(4000, 2000);
        auto* label = new rt::Label(&form);
        auto* button = new QPushButton(&form);
        form.show();
        // The first caption fills the window in, as a form's Initialize does; the last is written.
        if (captions.size() > 1)
            label->setCaption(captions.first());
        // The label is passed as the written control, but no row here uses OwnHandler, the one
        // writer that needs it.
        write(writer, form, button, [&] { label->setCaption(captions.last()); }, label);
        QVERIFY(spokenSoFar());
        QCOMPARE(heard.size(), spoken ? 2 : 0);
        if (spoken)
            QCOMPARE(heard[0].name, captions.last());
    }

    void onceForTheAwaitedAnswer()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitBoundMs);
        rt::Form form(4000, 2000);
        auto* label = new rt::Label(&form);
        auto* button = new QPushButton(&form);
        rt::Timer tick(&form);
        form.show();
        // Fills the empty label outside a handler, so it is silent, yet it makes every later write
        // of the same caption a repeat.
        label->setCaption(u"прошло 5 дней"_s);
        // Answered by the action's own handler: the tick after it brings nothing new.
        rt::answerAwaited(button);
        // A handler's repeat is heard and also uses up the awaited answer; otherwise the tick on
        // the next line would speak and the count would be 4.
        rt::dispatch(button, [&] { label->setCaption(u"прошло 5 дней"_s); });
        rt::dispatch(&tick, [&] { label->setCaption(u"прошло 5 дней"_s); });
        QVERIFY(spokenSoFar());
        QCOMPARE(heard.size(), 2);
        // Answered by the tick: the one after it is quiet again.
        rt::answerAwaited(button);
        // The same caption once more, heard because the action awaits it. That spends the wait, so
        // the second tick is an ordinary repeat.
        rt::dispatch(&tick, [&] { label->setCaption(u"прошло 5 дней"_s); });
        rt::dispatch(&tick, [&] { label->setCaption(u"прошло 5 дней"_s); });
        QVERIFY(spokenSoFar());
        // The list is not emptied halfway: 2 events from the first part and 2 from this one.
        QCOMPARE(heard.size(), 4);
        // Index 2 is the show event of the second announcement; 0 and 1 belong to the first.
        QCOMPARE(heard[2].name, u"прошло 5 дней"_s);
    }
#else
    void quietWithoutScreenReader()
    {
        // With accessibility active the checks below would not hold, so the test stops here if it
        // is.
        QVERIFY(!QAccessible::isActive());
        QWidget window;
        auto* result = new QLineEdit(&window);
        window.show();
        // Counted before and after, to show that an announcement nobody can hear adds no object to
        // the window, not even a silent one.
        const qsizetype objects = window.findChildren<QObject*>().size();
        rt::announce(result, u"1800,00"_s);
        QVERIFY(spokenSoFar());
        QVERIFY(heard.isEmpty());
        QCOMPARE(window.findChildren<QObject*>().size(), objects);
    }
#endif

    void blankTextsAndMissingSourcesSayNothing()
    {
        // Built with and without SCREEN_READER, as spokenSoFar() chooses its way by whether
        // accessibility is active. An empty text, one of blanks alone and a null source must each
        // be accepted and lead to no event.
        QWidget window;
        rt::announce(&window, QString());
        rt::announce(&window, u"  "_s);
        rt::announce(nullptr, u"1800,00"_s);
        QVERIFY(spokenSoFar());
        QVERIFY(heard.isEmpty());
    }
};

// A class with Q_OBJECT defined in a .cpp needs its moc output included after it, as done below.
QTEST_MAIN(AnnouncementTest)
#include "tst_announcement.moc"
