// The clock as a screen reader reads it: one object, named, whose value is the time the
// hands show, and which says nothing on the ticks that move no hand.
#include "daycount/form1.h"
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Searches depth first, the node itself before its children, and joins the lists of the subtrees.
// The node is dereferenced at once, so it must not be null.
QList<QAccessibleInterface*> clocksIn(QAccessibleInterface* node)
{
    QList<QAccessibleInterface*> found;
    if (node->role() == QAccessible::Clock)
        found << node;
    for (int i = 0; i < node->childCount(); ++i)
        found << clocksIn(node->child(i));
    return found;
}

// The accessibility events raised for one object.
QObject* watchedObject = nullptr;
// Shared by all rows of valueFollowsTheHands, which empties it before it records.
QList<QAccessible::Event> seenEvents;
// The update handler is a plain function pointer with no room for context, so the watched object
// and the list stand at file level. Events of other objects, such as the day count, are dropped.
void recordEvent(QAccessibleEvent* event)
{
    if (event->object() == watchedObject)
        seenEvents << event->type();
}

} // namespace

class ClockFaceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oneNamedClock();
    void valueFollowsTheHands_data();
    void valueFollowsTheHands();

private:
    // Emits the timer's signal by name. The connected handler has run by the time this returns, so
    // a test can check the result on the next line.
    [[nodiscard]] bool tick() { return QMetaObject::invokeMethod(form->findChild<QTimer*>(u"Timer1"_s), "timeout"); }
    QAccessibleInterface* clock() const
    {
        // Null stands for no clock as well as for several, so a test that verifies the pointer
        // also verifies that the clock is the sole one in the tree.
        const auto clocks = clocksIn(QAccessible::queryAccessibleInterface(form.get()));
        return clocks.size() == 1 ? clocks.first() : nullptr;
    }

    std::unique_ptr<rt::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::testing::FixedClock> fixed;
    std::unique_ptr<Form1> form;
};

void ClockFaceTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    dialogs = std::make_unique<rt::testing::ScriptedDialogs>();
    // The time moves only when a test calls advance, so the expected texts can be exact.
    fixed = std::make_unique<rt::testing::FixedClock>(QDateTime(QDate(2024, 12, 21), QTime(15, 30, 45)));
    form = std::make_unique<Form1>();
    form->start();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->findChild<QTimer*>(u"Timer1"_s)->stop();  // the test's own ticks only
}

void ClockFaceTest::cleanup()
{
    // The recorder goes first, so that events raised while the form is torn down are not recorded.
    QAccessible::installUpdateHandler(nullptr);
    form.reset();
    fixed.reset();
    dialogs.reset();
}

void ClockFaceTest::oneNamedClock()
{
    QAccessibleInterface* face = clock();
    QVERIFY(face);
    // The timer ran while the window was being exposed, so a tick may or may not have come
    // already. Only the start of the name is sure until the test ticks itself.
    QVERIFY(face->text(QAccessible::Name).startsWith(u"Часы"_s));
    QVERIFY(face->state().readOnly);
    QVERIFY(!face->state().focusable);
    QVERIFY(tick());
    QCOMPARE(face->text(QAccessible::Name), u"Часы, 15:30:45"_s);
    QCOMPARE(face->text(QAccessible::Value), u"15:30:45"_s);
    QCOMPARE(face->text(QAccessible::Description), u"15:30:45"_s);
    // The face lies over the drawn oval: one unit in from the left, halfway down.
    const QRect area = face->rect();
    // The form is 13/3 units wide, from -1 to 10/3, so one unit is 3/13 of its width.
    const QPoint centre = form->mapToGlobal(QPoint(form->width() * 3 / 13, form->height() / 2));
    QVERIFY2(qAbs(area.center().x() - centre.x()) <= 2 && qAbs(area.center().y() - centre.y()) <= 2,
             qPrintable(u"face %1,%2 centre %3,%4"_s.arg(area.center().x()).arg(area.center().y())
                            .arg(centre.x()).arg(centre.y())));
    // The day count beside it is read as text.
    QAccessibleInterface* count = QAccessible::queryAccessibleInterface(form->findChild<QObject*>(u"Label1"_s));
    QCOMPARE(count->role(), QAccessible::StaticText);
    QCOMPARE(count->text(QAccessible::Name), u"От 17.05.1960 до 21.12.2024 прошло 23594 дней"_s);
}

void ClockFaceTest::valueFollowsTheHands_data()
{
    QTest::addColumn<int>("step");  // ms between ticks
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    // 9 × 100 ms is 900 ms, still inside the second that began at 15:30:45.000.
    QTest::newRow("nine ticks within one second") << 100 << 9 << u"15:30:45"_s << 0;
    QTest::newRow("three seconds, ten ticks each") << 100 << 30 << u"15:30:48"_s << 3;
    // Half an hour moves the minute and hour hands together, yet it is one tick and so one change.
    QTest::newRow("over the hour") << 1000 * 60 * 30 << 1 << u"16:00:45"_s << 1;
}

void ClockFaceTest::valueFollowsTheHands()
{
    QFETCH(int, step);
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    // Brings the clock to 15:30:45 before recording starts. Otherwise the step away from the
    // design state could count as a change.
    QVERIFY(tick());
    QAccessibleInterface* face = clock();
    QVERIFY(face);
    // Accessibility may become active some time after start-up, hence the wait. Without it no
    // events could be counted.
    QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bus");
    watchedObject = face->object();
    seenEvents.clear();
    QAccessible::installUpdateHandler(recordEvent);
    for (int i = 0; i < ticks; ++i) {
        fixed->advance(step);
        QVERIFY(tick());
    }
    QCOMPARE(face->text(QAccessible::Value), shown);
    QCOMPARE(seenEvents.count(QAccessible::ValueChanged), changes);
    QCOMPARE(seenEvents.count(QAccessible::DescriptionChanged), changes);
    QCOMPARE(seenEvents.count(QAccessible::NameChanged), changes);
}

QTEST_MAIN(ClockFaceTest)
#include "tst_clockface.moc"
