/*
 * Checks what a calendar tells assistive technology as focus, keys and property writes reach it. A
 * handler installed in Qt's accessibility layer sorts incoming events into two file-level lists:
 * notifications shown, and list items that took focus. Every test starts on 26 May 1960 in a
 * Russian locale, with the focus in a neighbouring line edit, so arriving at the calendar is a
 * step the test takes itself. The tests then compare those lists, or query the page's accessible
 * interface directly. Announcements may come late, so checks either poll for them or wait briefly
 * before asserting that nothing came.
 */
#include "components/calendar/calendar.h"
#include "components/calendar/tests/daycell.h"
#include "runtime/host/form.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Names of the notifications shown, in order of arrival. The lists sit outside the test class
// because Qt takes the update handler as a plain function pointer, which carries no object.
QStringList spoken;
// The names of the cells the focus moved to, as a screen reader finds them from the event.
QStringList focused;

// Receives accessibility updates in place of Qt's own delivery while it is installed. Events that
// match neither test below are dropped.
void listen(QAccessibleEvent* event)
{
    // An event may have no interface behind it, hence the null checks below.
    QAccessibleInterface* view = event->accessibleInterface();
    if (view && view->role() == QAccessible::Notification && event->type() == QAccessible::ObjectShow)
        spoken.append(view->text(QAccessible::Name));
    if (view && view->role() == QAccessible::ListItem && event->type() == QAccessible::Focus)
        focused.append(view->text(QAccessible::Name));
}

// A null cell becomes "(none)", so a missing header shows up as a mismatch in the comparison
// instead of a crash.
QStringList names(const QList<QAccessibleInterface*>& cells)
{
    QStringList found;
    for (QAccessibleInterface* cell : cells)
        found << (cell ? cell->text(QAccessible::Name) : u"(none)"_s);
    return found;
}

} // namespace

// What a screen reader is given to say beside the day under the focus.
class CalendarSpokenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no row sees a date or
    // first weekday set by another.
    void init()
    {
        // Qt widgets skip many accessibility events while accessibility is inactive, and
        // activation can take time, so the tests would otherwise record nothing.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
        // Set before the widgets are built; the expected dates, weekdays and months are Russian,
        // and QLocale() in the tests reads this default.
        QLocale::setDefault(QLocale(u"ru_RU"_s));
        form = std::make_unique<rt::Form>(6885, 3090);
        other = new QLineEdit(form.get());
        calendar = new rt::Calendar(form.get());
        calendar->describe(QRectF(2520, 240, 4095, 2175), 1);
        calendar->setProperty("Value", QDate(1960, 5, 26));
        form->show();
        // Focus starts outside the calendar, so that moving to its page later is a real focus
        // change.
        other->setFocus();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Emptied before the handler goes in: names left by the previous test are gone, and events
        // from building the form are not recorded.
        spoken.clear();
        focused.clear();
        QAccessible::installUpdateHandler(listen);
    }
    void cleanup()
    {
        // Removed before the form is destroyed, so events raised during teardown do not reach
        // listen.
        QAccessible::installUpdateHandler(nullptr);
        form.reset();
    }

    // Coming to the page, the focus is on the day it holds, which the reader says and
    // where-am-I finds; how to move is the page's description.
    void dayHeldSaidOnComing()
    {
        calendartest::page(calendar)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focused, QStringList{QLocale().toString(QDate(1960, 5, 26), QLocale::LongFormat)});
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(calendartest::page(calendar));
        QAccessibleInterface* day = page->focusChild();
        QCOMPARE(day->text(QAccessible::Name), focused.last());
        // The day come to tells how to move, and the days moved to do not.
        for (const QString& told : {page->text(QAccessible::Description), day->text(QAccessible::Description)}) {
            QVERIFY(told.contains(u"Shift+Page Up и Shift+Page Down: год"_s));
            QVERIFY(told.contains(u"четыре цифры года"_s));
        }
        // Gives a late notification time to arrive. Coming to the page must not announce the
        // month, only the day.
        QTest::qWait(50);
        QVERIFY(spoken.isEmpty());
        QTest::keyClick(calendartest::page(calendar), Qt::Key_Right);
        QCOMPARE(page->focusChild()->text(QAccessible::Description), QString());
        QCOMPARE(day->text(QAccessible::Description), QString());
    }

    // A page the focus only passes through says no day.
    void dayUnsaidWhenTheFocusMovesOn()
    {
        // Both focus changes happen without returning to the event loop. A calendar that announced
        // its day straight from the focus change would already have put a name in the list.
        calendartest::page(calendar)->setFocus(Qt::TabFocusReason);
        other->setFocus(Qt::TabFocusReason);
        QTest::qWait(50);
        QVERIFY(focused.isEmpty());
    }

    void monthSaidWhenTheKeysTurnThePage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("next month") << int(Qt::Key_PageDown) << QStringList{u"июнь 1960"_s};
        QTest::newRow("previous month") << int(Qt::Key_PageUp) << QStringList{u"апрель 1960"_s};
        // 26 May plus 7 days is 2 June, so an arrow key turns the page too.
        QTest::newRow("a week after, in the next month") << int(Qt::Key_Down) << QStringList{u"июнь 1960"_s};
        QTest::newRow("a day of the same month") << int(Qt::Key_Right) << QStringList{};
    }
    void monthSaidWhenTheKeysTurnThePage()
    {
        QFETCH(int, key);
        QFETCH(QStringList, said);
        calendartest::page(calendar)->setFocus(Qt::TabFocusReason);
        // Waits out the arrival announcement, so the key is pressed on a page that has settled.
        QTRY_COMPARE(focused.size(), 1);
        QTest::keyClick(calendartest::page(calendar), Qt::Key(key));
        QTest::qWait(50);
        // Lower-cased so that the month's capitalisation does not matter: "Июнь 1960" and "июнь
        // 1960" both pass.
        for (QString& each : spoken)
            each = each.toLower();
        QCOMPARE(spoken, said);
    }

    void daysNamedByDateUnderTheirWeekdays_data()
    {
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QDate>("day");
        // With weeks from Monday the page begins on 25 April, as 1 May 1960 is a Sunday. Row 4,
        // column 3 is 4 * 7 + 3 = 31 days on: 26 May.
        QTest::newRow("a day of the month") << int(Qt::Monday) << 4 << 3 << u"четверг"_s << QDate(1960, 5, 26);
        QTest::newRow("the month before, in the first week") << int(Qt::Monday) << 0 << 0 << u"понедельник"_s << QDate(1960, 4, 25);
        QTest::newRow("the month after, in the last week") << int(Qt::Monday) << 5 << 6 << u"воскресенье"_s << QDate(1960, 6, 5);
        // With weeks from Sunday, 1 May would fit the first column, yet the page still leads with
        // a whole week of April. It begins on 24 April, and 4 * 7 + 4 = 32 days on is 26 May.
        QTest::newRow("weeks starting on Sunday") << int(Qt::Sunday) << 4 << 4 << u"четверг"_s << QDate(1960, 5, 26);
    }
    void daysNamedByDateUnderTheirWeekdays()
    {
        QFETCH(int, firstDay);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, weekday);
        QFETCH(QDate, day);
        calendar->setFirstDayOfWeek(Qt::DayOfWeek(firstDay));
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(calendartest::page(calendar));
        QAccessibleTableInterface* table = page->tableInterface();
        QVERIFY(table);
        QCOMPARE(page->role(), QAccessible::Table);
        // Six weeks of seven days; the weekday headings are not counted as a row.
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->columnCount(), 7);
        QAccessibleInterface* cell = table->cellAt(row, column);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QCOMPARE(cell->text(QAccessible::Name), QLocale().toString(day, QLocale::LongFormat));
        QCOMPARE(names(cell->tableCellInterface()->columnHeaderCells()), QStringList{weekday});
        QCOMPARE(table->columnDescription(column), weekday);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
        QCOMPARE(cell->parent(), page);
        // Index and child must be inverses, so a reader walking the children meets the same cell
        // the table gives.
        QCOMPARE(page->child(page->indexOfChild(cell)), cell);
        // The cell lies where the page draws the day.
        const QPoint centre = cell->rect().center();
        // Accessible rectangles are in screen coordinates, so the centre is mapped back to the
        // viewport here, while childAt below takes it unmapped.
        QVERIFY(calendartest::page(calendar)->viewport()->rect().contains(
            calendartest::page(calendar)->viewport()->mapFromGlobal(centre)));
        QCOMPARE(page->childAt(centre.x(), centre.y()), cell);
    }

    // A column off the page has no weekday, whatever day the weeks start on.
    void noWeekdayOffThePage_data()
    {
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("column");
        // Several starts matter because simple addition can land on a real day: column -1 from
        // Monday (1) gives 0, but from Tuesday (2) gives 1, which is Monday.
        for (const int first : {int(Qt::Monday), int(Qt::Tuesday), int(Qt::Sunday)}) {
            QTest::addRow("column -1, weeks from day %d", first) << first << -1;
            QTest::addRow("column 7, weeks from day %d", first) << first << 7;
        }
    }
    void noWeekdayOffThePage()
    {
        QFETCH(int, firstDay);
        QFETCH(int, column);
        calendar->setFirstDayOfWeek(Qt::DayOfWeek(firstDay));
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(calendartest::page(calendar));
        QCOMPARE(page->tableInterface()->columnDescription(column), QString());
        QCOMPARE(page->tableInterface()->cellAt(0, column), nullptr);
    }

    // The days of a page out of sight are invisible to a screen reader, and visible again
    // when it is shown.
    void daysInvisibleWhileThePageIsHidden()
    {
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(calendartest::page(calendar));
        // The same interface is kept through hiding and showing, so its state must be worked out
        // when asked. The calendar is what gets hidden, and the day must follow it.
        QAccessibleInterface* day = page->tableInterface()->cellAt(4, 3);
        QVERIFY(day);
        QVERIFY(!day->state().invisible);
        calendar->hide();
        QVERIFY(day->state().invisible);
        calendar->show();
        QVERIFY(!day->state().invisible);
    }

    void keysMoveTheFocusToTheDayNamed_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("months");  // said once each
        QTest::newRow("next day") << QKeySequence(Qt::Key_Right) << QDate(1960, 5, 27) << QStringList{};
        QTest::newRow("a week before") << QKeySequence(Qt::Key_Up) << QDate(1960, 5, 19) << QStringList{};
        QTest::newRow("a week after") << QKeySequence(Qt::Key_Down) << QDate(1960, 6, 2) << QStringList{u"июнь 1960"_s};
        QTest::newRow("next month, the page turned") << QKeySequence(Qt::Key_PageDown) << QDate(1960, 6, 26)
                                                     << QStringList{u"июнь 1960"_s};
        QTest::newRow("the same day a year later") << QKeySequence(Qt::SHIFT | Qt::Key_PageDown) << QDate(1961, 5, 26)
                                                   << QStringList{u"май 1961"_s};
        QTest::newRow("the same day a year before") << QKeySequence(Qt::SHIFT | Qt::Key_PageUp) << QDate(1959, 5, 26)
                                                    << QStringList{u"май 1959"_s};
        // A key sequence holds at most four keys, just enough for the year. One month expected
        // means the first three digits announce nothing.
        QTest::newRow("a year typed") << QKeySequence(Qt::Key_2, Qt::Key_0, Qt::Key_2, Qt::Key_6) << QDate(2026, 5, 26)
                                      << QStringList{u"май 2026"_s};
    }
    void keysMoveTheFocusToTheDayNamed()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QDate, day);
        QFETCH(QStringList, months);
        calendartest::page(calendar)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focused.size(), 1);
        // Drops the day named on arrival, leaving only what the keys cause.
        focused.clear();
        for (int i = 0; i < keys.count(); ++i)
            QTest::keyClick(calendartest::page(calendar), keys[i].key(), keys[i].keyboardModifiers());
        // The view says a turned page's day twice; each time by the new date.
        QTRY_VERIFY(!focused.isEmpty());
        // Only repeats are removed; a stop on any other date would stay in the list and fail the
        // comparison.
        focused.removeDuplicates();
        QCOMPARE(focused, QStringList{QLocale().toString(day, QLocale::LongFormat)});
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(calendartest::page(calendar));
        QAccessibleInterface* now = page->focusChild();
        QVERIFY(now);
        QVERIFY(now->state().focused);
        QVERIFY(now->state().selected);
        QCOMPARE(now->text(QAccessible::Name), focused.last());
        QCOMPARE(calendar->property("Value").toDate(), day);
        QTest::qWait(50);
        for (QString& each : spoken)
            each = each.toLower();
        QCOMPARE(spoken, months);
    }

    // The focus stays in the line edit while the value moves from May 1960 to January 1961, so the
    // page turns without a key press.
    void pageTurnedByCodeSaysNothing()
    {
        calendar->setProperty("Value", QDate(1961, 1, 1));
        QTest::qWait(50);
        QVERIFY(spoken.isEmpty());
    }

private:
    // Owns the two widgets below as their Qt parent; those pointers are valid only from init until
    // cleanup resets the form.
    std::unique_ptr<rt::Form> form;
    QLineEdit* other = nullptr;
    rt::Calendar* calendar = nullptr;
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(CalendarSpokenTest)
#include "tst_calendar_spoken.moc"
