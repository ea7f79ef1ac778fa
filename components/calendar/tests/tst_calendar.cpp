/*
 * Drives the calendar control as a user and as program code would, and checks its value, its Click
 * signal, the page shown, the selection, what a screen reader gets and whether the texts can be
 * read. Each test starts from a fresh form with a calendar that holds 17 May 1960, so tests share
 * nothing but application-wide settings. A function ending in _data supplies rows, and Qt Test
 * runs the matching test once for each row, with init() and cleanup() around it. Clicks are aimed
 * with the helpers of daycell.h, which turn the page before they look for a cell.
 */
#include "components/calendar/calendar.h"
#include "components/calendar/tests/daycell.h"
#include "runtime/host/commandbutton.h"
#include "runtime/host/form.h"
#include "runtime/host/contrast.h"
#include "runtime/lib/error.h"
#include "runtime/testing/desktoppalettes.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

using Keys = QList<int>;

// Qt Test takes the private slots for tests, so a helper belongs in the plain private section
// below, or it would be run as a test itself.
class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void valueFromCode_data();
    void valueFromCode();
    void nullValueLeavesNoDate();
    void badValueRaisesAndChangesNothing_data();
    void badValueRaisesAndChangesNothing();
    void placedInTwipsByName();
    void clickOnDay_data();
    void clickOnDay();
    void keyboardPick_data();
    void keyboardPick();
    void turningThePageRaisesNoClick_data();
    void turningThePageRaisesNoClick();
    void withoutDate();
    void rangeEnds_data();
    void rangeEnds();
    void dayBeyondTheRangeWithoutDate();
    void pageStopsAtTheEnds_data();
    void pageStopsAtTheEnds();
    void compactLookIsLegible_data();
    void compactLookIsLegible();
    void yearByKeyboard_data();
    void yearByKeyboard();
    void typedTextOpensNothing();
    void selectedDayToAScreenReader();
    void textsReadOnEveryLook_data();
    void textsReadOnEveryLook();

private:
    // Mouse events go to the viewport, the widget that shows the cells; the tests send keys to the
    // page itself.
    QWidget* viewport() const { return calendartest::page(calendar)->viewport(); }
    // dayCell() turns the page to the day's month first, so a day of another month or year can be
    // clicked too.
    void clickDay(QDate day) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, calendartest::dayCell(calendar, day)); }

    // Owns the calendar through Qt's parent link; the plain pointer below is good from init() to
    // cleanup().
    std::unique_ptr<rt::Form> form;
    rt::Calendar* calendar = nullptr;
};

// A calendar made before any form: its page is still the runtime's table of days to a
// screen reader, six weeks of seven days without the row of weekday names.
void CalendarTest::initTestCase()
{
    // Qt Test calls this once before the first init(), so no form exists yet.
    rt::Calendar alone(nullptr);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(calendartest::page(&alone));
    QVERIFY(view && view->tableInterface());
    // Seven rows would mean that the weekday names are counted as a week.
    QCOMPARE(view->tableInterface()->rowCount(), 6);
    QCOMPARE(view->tableInterface()->columnCount(), 7);
}

void CalendarTest::init()
{
    // Set before the form and the calendar are made, and again for each row, because
    // compactLookIsLegible() changes the default.
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    form = std::make_unique<rt::Form>(6885, 3090);
    calendar = new rt::Calendar(form.get());
    calendar->setObjectName(u"Calendar1"_s);
    // The measures are twips, 15 to a pixel here: 4095 x 2175 makes 273 x 145 pixels.
    calendar->describe(QRectF(2520, 240, 4095, 2175), 1);
    // The tests rely on this day: unless they set another, it is the value they find and May 1960
    // the page they start on.
    calendar->setProperty("Value", QDate(1960, 5, 17));
    form->show();
    // Later steps click on cells and ask which widgets are visible, so the window has to be on the
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void CalendarTest::cleanup()
{
    // Deletes the calendar with its form; the pointer is cleared after it so that it does not
    // dangle between tests.
    form.reset();
    calendar = nullptr;
}

void CalendarTest::valueFromCode_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QDate>("day");
    QTest::newRow("a QDate") << QVariant(QDate(2024, 12, 21)) << QDate(2024, 12, 21);
    QTest::newRow("a QDateTime keeps its day") << QVariant(QDateTime(QDate(2024, 12, 21), QTime(23, 59, 59)))
                                               << QDate(2024, 12, 21);
    // Serials count days from 30 December 1899, which makes 22053 the 17th of May 1960. The
    // fraction is the time of day, .75 being 18:00, and must not move the date.
    QTest::newRow("date serial 22053") << QVariant(22053.0) << QDate(1960, 5, 17);
    QTest::newRow("serial with a time of day") << QVariant(22053.75) << QDate(1960, 5, 17);
    // A float holds whole numbers of this size exactly, so no day is lost to rounding.
    QTest::newRow("single-precision serial") << QVariant(45647.0f) << QDate(2024, 12, 21);
    QTest::newRow("regional text") << QVariant(u"21.12.2024"_s) << QDate(2024, 12, 21);
    // The two ends of the range as serials; the rows of bad values try the numbers one step beyond
    // them.
    QTest::newRow("first day of the range") << QVariant(-657434.0) << QDate(100, 1, 1);
    QTest::newRow("last day of the range") << QVariant(2958465.0) << QDate(9999, 12, 31);
}

void CalendarTest::valueFromCode()
{
    QFETCH(QVariant, value);
    QFETCH(QDate, day);
    // Watches from before the value is set: a value given by code must raise no Click.
    QSignalSpy click(calendar, &rt::Calendar::Click);
    QVERIFY(calendar->setProperty("Value", value));
    const QVariant read = calendar->property("Value");
    // Whatever type went in, a QDate comes out.
    QCOMPARE(read.metaType(), QMetaType::fromType<QDate>());
    QCOMPARE(read.toDate(), day);
    QCOMPARE(calendar->selectedDate(), day);
    QCOMPARE(calendar->yearShown(), day.year());
    QCOMPARE(calendar->monthShown(), day.month());
    QCOMPARE(click.count(), 0);
}

void CalendarTest::nullValueLeavesNoDate()
{
    QVERIFY(calendar->setProperty("Value", QVariant()));
    QVERIFY(calendar->property("Value").isNull());
    QVERIFY(calendartest::page(calendar)->selectionModel()->selectedIndexes().isEmpty());
    // Turning the page away and back must not bring a selected day or a date with it.
    calendar->showNextMonth();
    calendar->showPreviousMonth();
    QVERIFY(calendartest::page(calendar)->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(calendar->property("Value").isNull());

    // A date given after null is selected again, as one cell and no more.
    calendar->setProperty("Value", QDate(2024, 12, 21));
    QCOMPARE(calendar->property("Value").toDate(), QDate(2024, 12, 21));
    QCOMPARE(calendartest::page(calendar)->selectionModel()->selectedIndexes().size(), 1);

    // The day the page still has selected, given again, is its date again.
    calendar->setProperty("Value", QVariant());
    calendar->setProperty("Value", QDate(2024, 12, 21));
    QCOMPARE(calendar->property("Value").toDate(), QDate(2024, 12, 21));
    QCOMPARE(calendartest::page(calendar)->selectionModel()->selectedIndexes().size(), 1);
}

void CalendarTest::badValueRaisesAndChangesNothing_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    QTest::newRow("text that is no date")
        << QVariant(u"завтра"_s) << 13 << u"Ошибка выполнения 13: Несоответствие типа.\nТекст «завтра» не является датой"_s;
    // -1 marks the row that expects no error.
    QTest::newRow("a null QDate") << QVariant(QDate()) << -1 << QString();
    QTest::newRow("a boolean") << QVariant(true) << 13
                               << u"Ошибка выполнения 13: Несоответствие типа.\nЗначение типа bool не является датой"_s;
    // One more than 2958465, the serial of the last day in the range.
    QTest::newRow("serial past 31 December 9999")
        << QVariant(2958466.0) << 6
        << u"Ошибка выполнения 6: Переполнение.\nЧисло 2958466 вне диапазона дат от 1 января 100 до 31 декабря 9999 года"_s;
    // One less than -657434, the serial of the first day.
    QTest::newRow("serial before 1 January 100")
        << QVariant(-657435.0) << 6
        << u"Ошибка выполнения 6: Переполнение.\nЧисло -657435 вне диапазона дат от 1 января 100 до 31 декабря 9999 года"_s;
    // The range holds for a QDate as well as for a number, one day before 1 January 100.
    QTest::newRow("QDate 31 December 99")
        << QVariant(QDate(99, 12, 31)) << 6
        << u"Ошибка выполнения 6: Переполнение.\nДата 31 декабря 99 года вне диапазона дат от 1 января 100 до 31 декабря 9999 года"_s;
}

// A null QDate is the null value: no date, no error (row number -1).
void CalendarTest::badValueRaisesAndChangesNothing()
{
    QFETCH(QVariant, value);
    QFETCH(int, number);
    QFETCH(QString, message);
    if (number < 0) {
        calendar->setValue(value);
        QVERIFY(calendar->property("Value").isNull());
        return;
    }
    try {
        // Called directly, not through setProperty() as in the other tests, with the error caught
        // right here as a C++ exception.
        calendar->setValue(value);
        // Reached only if nothing was thrown; QFAIL records the failure and returns.
        QFAIL("no run-time error");
    } catch (const rt::RuntimeError& error) {
        QCOMPARE(error.number(), number);
        QCOMPARE(error.message(), message);
    }
    // After the error the value and the page are still those that init() set.
    QCOMPARE(calendar->property("Value").toDate(), QDate(1960, 5, 17));
    QCOMPARE(calendar->monthShown(), 5);
}

void CalendarTest::placedInTwipsByName()
{
    // Only the place changes: 3000 / 15 = 200 pixels from the left and 0 from the top, while the
    // size has to read back as init() gave it.
    QVERIFY(calendar->setProperty("Top", 0.0f));
    QVERIFY(calendar->setProperty("Left", 3000.0f));
    QCOMPARE(calendar->property("Top").toDouble(), 0.0);
    QCOMPARE(calendar->property("Left").toDouble(), 3000.0);
    QCOMPARE(calendar->geometry(), QRect(200, 0, 273, 145));
    QCOMPARE(calendar->property("Width").toDouble(), 4095.0);
    QCOMPARE(calendar->property("Height").toDouble(), 2175.0);
}

void CalendarTest::clickOnDay_data()
{
    QTest::addColumn<QDate>("day");
    // A click on the day already held is still a pick and raises Click.
    QTest::newRow("the day it holds") << QDate(1960, 5, 17);
    QTest::newRow("first of the month") << QDate(1960, 5, 1);
    QTest::newRow("last of the month") << QDate(1960, 5, 31);
    // The page goes from May 1960 to December 2024 before the click, and that turn must not raise
    // a Click of its own.
    QTest::newRow("a day of another year") << QDate(2024, 12, 22);
    QTest::newRow("29 February of a leap year") << QDate(2024, 2, 29);
}

void CalendarTest::clickOnDay()
{
    QFETCH(QDate, day);
    QSignalSpy click(calendar, &rt::Calendar::Click);
    QList<QDate> seen;
    // Reads the value inside the handler: by the time Click is raised it must already be the new
    // day.
    connect(calendar, &rt::Calendar::Click, this, [&] { seen << calendar->property("Value").toDate(); });
    clickDay(day);
    // Equal lists also prove that Click came exactly once.
    QCOMPARE(seen, QList<QDate>{day});
    QCOMPARE(calendar->property("Value").toDate(), day);
}

void CalendarTest::keyboardPick_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Right then Enter") << Keys{Qt::Key_Right, Qt::Key_Return} << QDate(1960, 5, 18) << 1;
    // A week down is 17 + 7 = 24, and Space picks it as Enter does.
    QTest::newRow("Down then Space") << Keys{Qt::Key_Down, Qt::Key_Space} << QDate(1960, 5, 24) << 1;
    QTest::newRow("keypad Enter on the day it holds") << Keys{Qt::Key_Enter} << QDate(1960, 5, 17) << 1;
    // The value follows the arrows at once, 17 - 1 - 1 - 7 = 8, but moving is no pick, so no
    // Click.
    QTest::newRow("arrows alone") << Keys{Qt::Key_Left, Qt::Key_Left, Qt::Key_Up} << QDate(1960, 5, 8) << 0;
    // Each Enter is a pick of its own, even when the day has not changed.
    QTest::newRow("Enter twice") << Keys{Qt::Key_Return, Qt::Key_Return} << QDate(1960, 5, 17) << 2;
}

void CalendarTest::keyboardPick()
{
    QFETCH(Keys, keys);
    QFETCH(QDate, day);
    QFETCH(int, clicks);
    // The keys that pick a day are the calendar's: the form's default button stays up.
    auto* defaultButton = new rt::CommandButton(form.get());
    defaultButton->setDefault(true);
    defaultButton->show();
    // An Enter that the calendar let through to the form could press the default button, and this
    // spy would count it.
    QSignalSpy pressed(defaultButton, &QPushButton::clicked);
    QWidget* page = calendartest::page(calendar);
    page->setFocus();
    QSignalSpy click(calendar, &rt::Calendar::Click);
    // Key_Enter is the keypad's key, so it is sent with the modifier that a real press carries.
    for (int key : keys)
        QTest::keyClick(page, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(click.count(), clicks);
    QCOMPARE(calendar->property("Value").toDate(), day);
    QCOMPARE(pressed.count(), 0);
}

void CalendarTest::turningThePageRaisesNoClick_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("month");
    // From May, one page on is June and two pages back is March.
    QTest::newRow("next month") << u"qt_calendar_nextmonth"_s << 1 << 6;
    QTest::newRow("previous month twice") << u"qt_calendar_prevmonth"_s << 2 << 3;
}

void CalendarTest::turningThePageRaisesNoClick()
{
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(int, month);
    QSignalSpy click(calendar, &rt::Calendar::Click);
    auto* arrow = calendar->findChild<QToolButton*>(button);
    // The arrows are found by the object names that Qt gives them; without this check a missing
    // one would crash the test instead of failing it.
    QVERIFY(arrow);
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(calendar->monthShown(), month);
    QCOMPARE(click.count(), 0);
    // The month shown has moved and the date held has not.
    QCOMPARE(calendar->property("Value").toDate(), QDate(1960, 5, 17));
}

void CalendarTest::withoutDate()
{
    calendar->setProperty("Value", QVariant());
    QAbstractItemView* page = calendartest::page(calendar);
    page->setFocus();
    QSignalSpy click(calendar, &rt::Calendar::Click);
    QList<QVariant> seen;
    connect(calendar, &rt::Calendar::Click, this, [&] { seen << calendar->property("Value"); });

    // Enter raises Click even without a date, and the handler then reads a null value.
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen.first().isNull());

    // A click on a day ends the state without a date and selects that one day.
    clickDay(QDate(1960, 5, 20));
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last().toDate(), QDate(1960, 5, 20));
    QCOMPARE(page->selectionModel()->selectedIndexes().size(), 1);

    calendar->setProperty("Value", QVariant());
    // Clearing the value leaves the page's current day where it was, so Right goes from the 20th
    // to the 21st. An arrow raises no Click, and the count stays at the two from before.
    QTest::keyClick(page, Qt::Key_Right);
    QCOMPARE(click.count(), 2);
    QCOMPARE(calendar->property("Value").toDate(), QDate(1960, 5, 21));
}

void CalendarTest::rangeEnds_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("page");  // the month shown when the day is clicked
    QTest::addColumn<bool>("offered");
    QTest::newRow("1 January 100") << QDate(100, 1, 1) << QDate(100, 1, 1) << true;
    QTest::newRow("31 December 9999") << QDate(9999, 12, 31) << QDate(9999, 12, 1) << true;
    QTest::newRow("31 December 99, before the first day") << QDate(99, 12, 31) << QDate(100, 1, 1) << false;
    QTest::newRow("1 January 10000, after the last day") << QDate(10000, 1, 1) << QDate(9999, 12, 1) << false;
}

// The days beyond the range show on the pages of its first and last months, but a click
// on one picks nothing: no Click, the day held stays, and it alone is highlighted.
void CalendarTest::rangeEnds()
{
    QFETCH(QDate, day);
    QFETCH(QDate, page);
    QFETCH(bool, offered);
    QCOMPARE(calendar->minimumDate(), QDate(100, 1, 1));
    QCOMPARE(calendar->maximumDate(), QDate(9999, 12, 31));
    // For a day that is not offered, the value held lies on the same page, 1 January 100 or 1
    // December 9999, so its highlight can be checked there. For an offered day it is a date
    // elsewhere, which the click must replace.
    const QDate held = offered ? QDate(1960, 5, 17) : page;
    calendar->setProperty("Value", held);
    QSignalSpy click(calendar, &rt::Calendar::Click);
    // The months differ only in the two rows beyond the range, where the cell has to be looked up
    // among the neighbouring month's days.
    const QPoint cell = page.month() == day.month() ? calendartest::dayCell(calendar, day)
                                                    : calendartest::neighbourCell(calendar, page.year(), page.month(), day);
    // A null point means that the cell was not found. mouseClick() would take it for the widget's
    // centre and press some other day.
    QVERIFY(!cell.isNull());
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(click.count(), offered ? 1 : 0);
    QCOMPARE(calendar->property("Value").toDate(), offered ? day : held);
    const QModelIndexList highlighted = calendartest::page(calendar)->selectionModel()->selectedIndexes();
    QCOMPARE(highlighted.size(), 1);
    // The number in the highlighted cell tells where the highlight is: 31 after the pick of 31
    // December 9999, but 1 after the refused click on 31 December 99.
    QCOMPARE(highlighted.first().data().toInt(), offered ? day.day() : held.day());
}

// Without a date, a press on a day the page does not offer gives the calendar no date.
void CalendarTest::dayBeyondTheRangeWithoutDate()
{
    // A date at the edge of the range first, then none, so the press meets a calendar that stands
    // at its first day without a value.
    calendar->setProperty("Value", QDate(100, 1, 1));
    calendar->setProperty("Value", QVariant());
    QSignalSpy click(calendar, &rt::Calendar::Click);
    const QPoint cell = calendartest::neighbourCell(calendar, 100, 1, QDate(99, 12, 31));
    // Makes sure that the press below really lands on 31 December 99 and not on the middle of the
    // page.
    QVERIFY(!cell.isNull());
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(click.count(), 0);
    QVERIFY(calendar->property("Value").isNull());
    QVERIFY(calendartest::page(calendar)->selectionModel()->selectedIndexes().isEmpty());
}

void CalendarTest::pageStopsAtTheEnds_data()
{
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("arrow");
    // Left would go back a day and Page Up a month; from the first day both lead out of the range.
    QTest::newRow("first day, Left") << QDate(100, 1, 1) << int(Qt::Key_Left) << u"qt_calendar_prevmonth"_s;
    QTest::newRow("first day, Page Up") << QDate(100, 1, 1) << int(Qt::Key_PageUp) << u"qt_calendar_prevmonth"_s;
    QTest::newRow("last day, Right") << QDate(9999, 12, 31) << int(Qt::Key_Right) << u"qt_calendar_nextmonth"_s;
    QTest::newRow("last day, Down") << QDate(9999, 12, 31) << int(Qt::Key_Down) << u"qt_calendar_nextmonth"_s;
}

// At either end neither the keys nor the month arrows go further.
void CalendarTest::pageStopsAtTheEnds()
{
    QFETCH(QDate, end);
    QFETCH(int, key);
    QFETCH(QString, arrow);
    calendar->setProperty("Value", end);
    QWidget* page = calendartest::page(calendar);
    page->setFocus();
    QSignalSpy click(calendar, &rt::Calendar::Click);
    QTest::keyClick(page, Qt::Key(key));
    // Enter picks the day on which the page stands after the key: one Click with the end itself
    // shows that the key did not move it.
    QTest::keyClick(page, Qt::Key_Return);
    QCOMPARE(click.count(), 1);
    QCOMPARE(calendar->property("Value").toDate(), end);
    auto* button = calendar->findChild<QToolButton*>(arrow);
    QVERIFY(button);
    // Whether the arrow is disabled or takes the press and does nothing, the page must not turn.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(calendar->yearShown(), end.year());
    QCOMPARE(calendar->monthShown(), end.month());
}

void CalendarTest::compactLookIsLegible_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString& locale : {u"ru_RU"_s, u"en_US"_s})
        QTest::newRow(qPrintable(locale)) << locale;
}

// In the 273 x 145 pixels of the forms every day number and the whole month bar show
// unclipped, in the longest month name of the year.
void CalendarTest::compactLookIsLegible()
{
    QFETCH(QString, locale);
    // Set before the form and its calendar are made, so that they start out in the row's language.
    QLocale::setDefault(QLocale(locale));
    // A form of its own, as the calendar from init() was made under that function's locale.
    rt::Form host(6885, 3090);
    auto* shown = new rt::Calendar(&host);
    shown->describe(QRectF(3000, 0, 4095, 2175), 1);
    shown->setProperty("Value", QDate(2024, 9, 30));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(shown->size(), QSize(273, 145));

    auto* view = calendartest::page(shown);
    // The seven days of the week alone: no column of week numbers takes their room.
    QCOMPARE(view->model()->columnCount(), 7);
    const QFontMetrics metrics(view->font());
    // Starts at 1 because the model's row 0 holds the weekday names.
    for (int week = 1; week <= 6; ++week) {
        for (int day = 0; day < 7; ++day) {
            const QModelIndex cell = view->model()->index(week, day);
            const QRect box = view->visualRect(cell);
            QVERIFY2(box.height() >= metrics.height(), qPrintable(u"week %1 day %2"_s.arg(week).arg(day)));
            // The width asked for is that of a two-digit number.
            QVERIFY(box.width() >= metrics.horizontalAdvance(u"30"_s));
            QVERIFY(view->viewport()->rect().contains(box));
        }
    }
    for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        auto* button = shown->findChild<QToolButton*>(QLatin1String(name));
        QVERIFY(button->isVisible());
        QVERIFY2(button->width() >= button->sizeHint().width(), name);
        // geometry() is relative to the button's parent; adding the parent's position gives a
        // rectangle in the calendar's own coordinates.
        QVERIFY(shown->rect().contains(button->geometry().translated(button->parentWidget()->pos())));
    }
}

void CalendarTest::yearByKeyboard_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QDate>("to");
    const QKeySequence later(Qt::SHIFT | Qt::Key_PageDown);
    const QKeySequence before(Qt::SHIFT | Qt::Key_PageUp);
    QTest::newRow("a year later") << QDate(1960, 5, 17) << later << QDate(1961, 5, 17);
    QTest::newRow("a year before") << QDate(1960, 5, 17) << before << QDate(1959, 5, 17);
    // 1961 has no 29 February, so the day falls back to the 28th.
    QTest::newRow("29 February, a year later") << QDate(1960, 2, 29) << later << QDate(1961, 2, 28);
    // A year on would be 10000, past the range, so the date stays. The row after it does the same
    // at the first year.
    QTest::newRow("the last year, a year later") << QDate(9999, 12, 31) << later << QDate(9999, 12, 31);
    QTest::newRow("the first year, a year before") << QDate(100, 1, 1) << before << QDate(100, 1, 1);
    // The typed year replaces 1960 and the day and month stay. A QKeySequence holds four keys at
    // most, just enough for a year.
    QTest::newRow("a year typed") << QDate(1960, 5, 17) << QKeySequence(Qt::Key_2, Qt::Key_0, Qt::Key_2, Qt::Key_6)
                                  << QDate(2026, 5, 17);
    QTest::newRow("a year typed, 29 February") << QDate(1960, 2, 29)
                                               << QKeySequence(Qt::Key_2, Qt::Key_0, Qt::Key_2, Qt::Key_5) << QDate(2025, 2, 28);
    // 0099 is the year 99, below the first year of the range, so all four digits are taken without
    // effect.
    QTest::newRow("a year beyond the range") << QDate(1960, 5, 17)
                                             << QKeySequence(Qt::Key_0, Qt::Key_0, Qt::Key_9, Qt::Key_9) << QDate(1960, 5, 17);
    // Right still moves the day from 17 to 18, and the three digits around it set no year.
    QTest::newRow("digits broken by another key") << QDate(1960, 5, 17)
                                                  << QKeySequence(Qt::Key_2, Qt::Key_0, Qt::Key_Right, Qt::Key_2) << QDate(1960, 5, 18);
}

// Any year in a few keys: Shift+Page Up and Down move by a year, four digits typed to that year.
void CalendarTest::yearByKeyboard()
{
    QFETCH(QDate, from);
    QFETCH(QKeySequence, keys);
    QFETCH(QDate, to);
    QSignalSpy click(calendar, SIGNAL(Click()));
    // Set after the spy is in place, so a Click raised by the value itself would fail the test
    // too.
    calendar->setProperty("Value", from);
    QWidget* page = calendartest::page(calendar);
    page->setFocus();
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(page, keys[i].key(), keys[i].keyboardModifiers());
    QCOMPARE(calendar->property("Value").toDate(), to);
    QCOMPARE(calendar->yearShown(), to.year());
    QCOMPARE(calendar->monthShown(), to.month());
    // Going by years is like going by arrows: the value follows, but nothing has been picked.
    QCOMPARE(click.size(), 0);
}

// The page offers no date typed as text: other printable keys open no editor over it.
void CalendarTest::typedTextOpensNothing()
{
    QWidget* page = calendartest::page(calendar);
    page->setFocus();
    // Lists each child widget by class and name if visible and as an empty string if hidden, so a
    // widget newly made or newly shown changes the list.
    const auto shown = [this] {
        QStringList names;
        for (const QWidget* each : calendar->findChildren<QWidget*>())
            names << (each->isVisible() ? each->metaObject()->className() + u' ' + each->objectName() : QString());
        return names;
    };
    const QStringList before = shown();
    for (Qt::Key key : {Qt::Key_Period, Qt::Key_A, Qt::Key_Slash})
        QTest::keyClick(page, key);
    QCOMPARE(shown(), before);
    // An editor that took the focus would be noticed here, even if the list had missed it.
    QCOMPARE(QApplication::focusWidget(), page);
    QCOMPARE(calendar->property("Value").toDate(), QDate(1960, 5, 17));
}

// One day is selected, the one held; never a whole week or weekday, which a screen reader
// would read as a selected row or column.
void CalendarTest::selectedDayToAScreenReader()
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(calendartest::page(calendar));
    QAccessibleTableInterface* table = view->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->selectedCellCount(), 1);
    // Kept to the end of the test: a cell reads the live selection, so this same object must
    // report the change once the value is cleared.
    QAccessibleInterface* held = table->selectedCells().first();
    QCOMPARE(held->text(QAccessible::Name), QLocale().toString(QDate(1960, 5, 17), QLocale::LongFormat));
    QVERIFY(held->state().selected);
    // The fourth day of the third week, 12 May when weeks start on Monday, and so not the day
    // held.
    QVERIFY(!table->cellAt(2, 3)->state().selected);
    QCOMPARE(table->selectedColumnCount(), 0);
    QCOMPARE(table->selectedRowCount(), 0);
    QVERIFY(table->selectedColumns().isEmpty());
    QVERIFY(table->selectedRows().isEmpty());
    // The refused calls must leave no trace; the selected count and the value are compared again
    // after them.
    QVERIFY(!table->selectRow(2));
    QVERIFY(!table->selectColumn(2));
    QCOMPARE(table->selectedCellCount(), 1);
    QCOMPARE(calendar->property("Value").toDate(), QDate(1960, 5, 17));

    calendar->setProperty("Value", QVariant());
    QCOMPARE(table->selectedCellCount(), 0);
    QVERIFY(!held->state().selected);

    // The places of the page's hidden headers, numbered as its focus events count, are
    // children no screen reader shows; the days are shown.
    for (int slot : {0, 1, 8})
        QVERIFY2(view->child(slot)->state().invisible, qPrintable(QString::number(slot)));
    QVERIFY(!table->cellAt(2, 3)->state().invisible);
}

namespace {

// The text of a part of a picture drawn without antialiasing: its most common colour is
// the background; the text is the colour of some pixels that stands out most against it.
double textContrast(const QImage& picture)
{
    // A colour found in fewer pixels is left out, so that a stray dot can't pass for text.
    constexpr int glyphPixels = 3;
    QHash<QRgb, int> count;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++count[picture.pixel(x, y)];
    }
    QList<std::pair<int, QRgb>> byCount;
    for (auto each = count.constBegin(); each != count.constEnd(); ++each)
        byCount.append({each.value(), each.key()});
    // Sorting through reverse iterators puts the largest count first, which makes byCount[0] the
    // background.
    std::sort(byCount.rbegin(), byCount.rend());
    // Two equal colours have a contrast of 1, the lowest there is; an empty picture gives this
    // value too.
    double most = 1;
    for (const auto& [pixels, colour] : byCount) {
        if (pixels >= glyphPixels)
            most = std::max(most, rt::contrastRatio(QColor(byCount[0].second), QColor(colour)));
    }
    return most;
}

} // namespace

void CalendarTest::textsReadOnEveryLook_data()
{
    QTest::addColumn<QPalette>("look");
    QTest::addColumn<QDate>("day");       // the cell measured, on the page of 17 May 1960
    QTest::addColumn<double>("minimum");  // its contrast
    for (const rt::testing::Look& look : rt::testing::looks()) {
        // In May 1960 the 18th is a Wednesday, the 21st a Saturday and the 22nd a Sunday. Weekends
        // are measured apart because Qt's calendar gives them a text colour of their own.
        QTest::addRow("%s, a weekday", look.name) << look.palette << QDate(1960, 5, 18) << rt::TextContrast;
        QTest::addRow("%s, a Saturday", look.name) << look.palette << QDate(1960, 5, 21) << rt::TextContrast;
        QTest::addRow("%s, a Sunday", look.name) << look.palette << QDate(1960, 5, 22) << rt::TextContrast;
        QTest::addRow("%s, the selected day", look.name) << look.palette << QDate(1960, 5, 17) << rt::TextContrast;
        // 30 April and 2 June appear on the page of May and are held to the limit for greyed text.
        QTest::addRow("%s, the month before", look.name) << look.palette << QDate(1960, 4, 30) << rt::GreyedContrast;
        QTest::addRow("%s, the month after", look.name) << look.palette << QDate(1960, 6, 2) << rt::GreyedContrast;
        // The month bar.
        QTest::addRow("%s, the month's name", look.name) << look.palette << QDate() << rt::TextContrast;
    }
}

// What the calendar paints, grabbed in a font without antialiasing so that each text is one
// colour, on the light, dark and high-contrast desktops.
void CalendarTest::textsReadOnEveryLook()
{
    QFETCH(QPalette, look);
    QFETCH(QDate, day);
    QFETCH(double, minimum);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(look);
    // Lets the widgets handle the new palette before they are painted.
    QCoreApplication::processEvents();
    QFont sharp = calendar->font();
    sharp.setStyleStrategy(QFont::NoAntialias);
    calendar->setFont(sharp);
    calendar->setCurrentPage(1960, 5);
    QRect area;
    // A row without a day measures the month's button in the bar.
    if (day.isValid()) {
        // Days of April and June are looked up among the neighbours, which keeps May on show;
        // dayCell() would turn the page to their own month.
        const QPoint centre = day.month() == 5 ? calendartest::dayCell(calendar, day)
                                               : calendartest::neighbourCell(calendar, 1960, 5, day);
        const QRect cell = calendartest::page(calendar)->visualRect(calendartest::page(calendar)->indexAt(centre));
        // Moves the cell from the viewport's coordinates to the calendar's, which grab() expects,
        // and trims a pixel from each side to keep lines at the edge out of the colour count.
        area = QRect(viewport()->mapTo(calendar, cell.topLeft()), cell.size()).adjusted(1, 1, -1, -1);
    } else {
        auto* month = calendar->findChild<QToolButton*>(u"qt_calendar_monthbutton"_s);
        area = QRect(month->mapTo(calendar, QPoint(0, 0)), month->size()).adjusted(2, 2, -2, -2);
    }
    const QImage part = calendar->grab(area).toImage();
    // Put back before the check: QVERIFY2 returns at once when it fails, and later tests would
    // inherit this palette.
    QApplication::setPalette(before);
    QCoreApplication::processEvents();
    const double contrast = textContrast(part);
    QVERIFY2(contrast >= minimum, qPrintable(u"%1"_s.arg(contrast, 0, 'f', 2)));
}

// Makes the QApplication and runs the tests. The .moc file is included below because the Q_OBJECT
// class is declared in a source file, not in a header.
QTEST_MAIN(CalendarTest)
#include "tst_calendar.moc"
