/*
 * Drives the daycount form through its properties, mouse and keys under a clock the tests set, and
 * checks the clock hands, the day count and the calendar. Before each test a new form is built but
 * not started, so a test can first choose the locale and the moment. It then starts the form,
 * picks a day if it needs one, and raises the timer's signal itself. The form carries time and
 * picked date over to the hands and the label at a tick, so most checks follow one. Error dialogs
 * are collected in a log instead of being answered by hand.
 */
#include "components/calendar/tests/daycell.h"
#include "daycount/form1.h"
#include "runtime/lib/clock.h"
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Noon by default, so a test that cares only about the date stays far from midnight.
QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

const QDateTime Saturday = at(2024, 12, 21);  // 21 December 2024, noon

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the widget still paints while it is being counted.
        return false;
    }
};

} // namespace

// The private helpers look controls up by their names in the form on each call, so they stay right
// when a test replaces the form.
class DaycountTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void designCaptionUntilFirstTick();
    void hands_data();
    void hands();
    void clockReadThreeTimesATick();
    void handsDrawnInTheFormsUnits();
    void labelAtStart_data();
    void labelAtStart();
    void clickOnDay_data();
    void clickOnDay();
    void clickAtTheEndsOfTheScale_data();
    void clickAtTheEndsOfTheScale();
    void keyboardPick();
    void midnightTurnsLeftIntoPassed();
    void monthChangeRaisesNoClick();
    void calendarWithoutDateIsRejected();
    void quietTicksRepaintNothing();
    void countStaysOnOneLine_data();
    void countStaysOnOneLine();

private:
    // False if the window is not exposed in time. The wait runs the event loop, so the form's own
    // timer may tick before this returns. Tests that need a certain moment at that tick set the
    // clock first.
    [[nodiscard]] bool start();
    // Emits the timer's signal directly: the handler has run on return, with no wait for the
    // interval and even when the timer is stopped.
    [[nodiscard]] bool tick() { return QMetaObject::invokeMethod(timer(), "timeout"); }
    // The day need not be on the page shown at the time: clickOnDay asks for December 2024 while
    // the calendar starts at May 1960.
    void clickDay(QDate day)
    {
        QTest::mouseClick(calendartest::page(calendar())->viewport(), Qt::LeftButton, {},
                          calendartest::dayCell(calendar(), day));
    }
    QCalendarWidget* calendar() const { return form->findChild<QCalendarWidget*>(u"Calendar1"_s); }
    QTimer* timer() const { return form->findChild<QTimer*>(u"Timer1"_s); }
    QLabel* label() const { return form->findChild<QLabel*>(u"Label1"_s); }
    QObject* control(const QString& name) const { return form->findChild<QObject*>(name); }
    QString caption() const { return control(u"Label1"_s)->property("Caption").toString(); }
    // The free end of a hand in the form's own units, where the clock's centre is (0, 0) and y
    // grows downwards.
    QPointF handEnd(const QString& line) const
    {
        return {control(line)->property("X2").toDouble(), control(line)->property("Y2").toDouble()};
    }

    // Members are destroyed in reverse order, so the form goes before the clock and the dialogs it
    // uses. cleanup keeps the same order.
    std::unique_ptr<rt::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<rt::testing::FixedClock> clock;
    std::unique_ptr<Form1> form;
};

void DaycountTest::init()
{
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    // The failure logged in calendarWithoutDateIsRejected is expected under this name.
    QCoreApplication::setApplicationName(u"daycount"_s);
    dialogs = std::make_unique<rt::testing::ScriptedDialogs>();
    clock = std::make_unique<rt::testing::FixedClock>(Saturday);
    // Built but not started: start is left to the tests, which may set another clock or locale
    // before it.
    form = std::make_unique<Form1>();
}

void DaycountTest::cleanup()
{
    form.reset();
    clock.reset();
    // clockReadThreeTimesATick installs a function that refers to its own local variables. Setting
    // an empty clock drops it, so that it is not called once they are gone.
    rt::setClock({});
    dialogs.reset();
}

bool DaycountTest::start()
{
    form->start();
    return QTest::qWaitForWindowExposed(form.get());
}

void DaycountTest::startState()
{
    QVERIFY(start());
    QCOMPARE(form->objectName(), u"Form1"_s);
    QCOMPARE(form->windowTitle(), u"Счет дней"_s);
    QVERIFY(form->isVisible());
    QVERIFY(!form->property("MaxButton").toBool());
    // The outer size, to the whole pixel (15 twips) the window takes.
    QCOMPARE(form->frameGeometry().size(), QSize(467, 200));
    // 467 pixels are 7005 twips, 5 more than the 7000 asked for, so the check allows less than one
    // pixel of difference.
    QVERIFY(std::abs(form->property("Width").toDouble() - 7000) < 15);
    QVERIFY(std::abs(form->property("Height").toDouble() - 3000) < 15);

    QCOMPARE(timer()->property("Interval").toInt(), 100);
    QVERIFY(timer()->property("Enabled").toBool());
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->interval(), 100);

    // The calendar runs past the window's right edge, its right-hand strip cut off.
    QCOMPARE(calendar()->property("Top").toDouble(), 0.0);
    QCOMPARE(calendar()->property("Left").toDouble(), 3000.0);
    QCOMPARE(calendar()->geometry(), QRect(200, 0, 273, 145));
    // The calendar's last pixel column is 200 + 273 - 1 = 472, beyond a window that is 467 wide
    // even with its frame.
    QVERIFY(calendar()->geometry().right() >= form->width());
    QCOMPARE(calendar()->property("Value").toDate(), QDate(1960, 5, 17));
    QCOMPARE(calendar()->yearShown(), 1960);
    QCOMPARE(calendar()->monthShown(), 5);
    // The focus may sit on the calendar or on one of the widgets inside it; both count as the
    // calendar having it.
    QVERIFY(calendar()->isAncestorOf(form->focusWidget()) || form->focusWidget() == calendar());

    QCOMPARE(control(u"Label1"_s)->property("Top").toDouble(), 2200.0);
    QCOMPARE(control(u"Label1"_s)->property("Left").toDouble(), 3000.0);
    QCOMPARE(control(u"Label1"_s)->property("BorderStyle").toInt(), 1);
    // 2200 twips / 15 is 146.67, so the label's top lands on pixel 147.
    QCOMPARE(label()->geometry(), QRect(200, 147, 257, 25));

    // The form's own units: (-1, -1) at the client area's top-left, (10/3, 1) at its bottom-right.
    const double clientWidth = form->width() * 15.0;
    const double clientHeight = form->height() * 15.0;
    const rt::FormScale scale = form->scale();
    QCOMPARE(scale.toTwips(QPointF(-1, -1)).x(), 0.0);
    QCOMPARE(scale.toTwips(QPointF(-1, -1)).y(), 0.0);
    // These sides are not zero, so a relative comparison works. The two zeros above could not be
    // checked with qFuzzyCompare, which has no tolerance around 0.
    QVERIFY(qFuzzyCompare(scale.toTwips(QPointF(10.0 / 3, 1)).x(), clientWidth));
    QVERIFY(qFuzzyCompare(scale.toTwips(QPointF(10.0 / 3, 1)).y(), clientHeight));
    // The origin lies one unit from the left in a width of 13/3 units, which is 3/13 of the way
    // across. Vertically it is one unit of two, so half.
    QVERIFY(qFuzzyCompare(scale.toTwips(QPointF(0, 0)).x(), clientWidth * 3 / 13));
    QVERIFY(qFuzzyCompare(scale.toTwips(QPointF(0, 0)).y(), clientHeight / 2));

    QObject* face = control(u"Shape1"_s);
    QCOMPARE(face->property("Shape").toInt(), 2);
    QCOMPARE(face->property("BorderStyle").toInt(), 2);
    // Compared as floats, so that a difference in the last digits of the double does not fail the
    // test. The oval runs from -0.9 to 0.9 both ways, which centres it on the origin.
    QCOMPARE(float(face->property("Top").toDouble()), -0.9f);
    QCOMPARE(float(face->property("Left").toDouble()), -0.9f);
    QCOMPARE(float(face->property("Width").toDouble()), 1.8f);
    QCOMPARE(float(face->property("Height").toDouble()), 1.8f);

    QCOMPARE(control(u"Line1"_s)->property("BorderWidth").toInt(), 1);
    QCOMPARE(control(u"Line2"_s)->property("BorderWidth").toInt(), 2);
    QCOMPARE(control(u"Line3"_s)->property("BorderWidth").toInt(), 3);
    QVERIFY(dialogs->shown().isEmpty());
}

// Until the first tick the caption and the hands stand as the form description has them.
void DaycountTest::designCaptionUntilFirstTick()
{
    // Not the start() helper: that one waits in the event loop, where the 100 ms timer could tick
    // and replace the very state being checked.
    form->start();
    QCOMPARE(caption(), u"Label1"_s);
    // Expected ends in twips, the first point being the same for all three hands.
    const struct {
        const char* name;
        double x1, y1, x2, y2;
    } lines[] = {{"Line3", 960, 1200, 1440, 1680}, {"Line2", 960, 1200, 1320, 480}, {"Line1", 960, 1200, 960, 240}};
    for (const auto& line : lines) {
        QObject* hand = control(QLatin1String(line.name));
        // The properties hold the form's units, so each point is turned back into twips before it
        // is compared.
        const QPointF p1 = form->scale().toTwips(QPointF(hand->property("X1").toDouble(), hand->property("Y1").toDouble()));
        const QPointF p2 = form->scale().toTwips(QPointF(hand->property("X2").toDouble(), hand->property("Y2").toDouble()));
        // Rounding takes up the small error of converting to the form's units and back.
        QCOMPARE(std::lround(p1.x()), std::lround(line.x1));
        QCOMPARE(std::lround(p1.y()), std::lround(line.y1));
        QCOMPARE(std::lround(p2.x()), std::lround(line.x2));
        QCOMPARE(std::lround(p2.y()), std::lround(line.y2));
    }
    QVERIFY(tick());
    QCOMPARE(caption(), u"От 17.05.1960 до 21.12.2024 прошло 23594 дней"_s);
}

// A hand of length r at angle a, clockwise from twelve, ends at (r sin a, -r cos a); the minus is
// there because y grows downwards. The lengths are 0.8 for seconds, 0.6 for minutes and 0.4 for
// hours.
void DaycountTest::hands_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QPointF>("seconds");
    QTest::addColumn<QPointF>("minutes");
    QTest::addColumn<QPointF>("hours");
    QTest::newRow("midnight: all straight up") << QTime(0, 0, 0) << QPointF(0, -0.8) << QPointF(0, -0.6)
                                               << QPointF(0, -0.4);
    // 7 × 30° is 210°: x is 0.4 × -0.5 = -0.2 and y is 0.4 × 0.866, about 0.346, below the centre.
    QTest::newRow("07:00:00: hour hand towards 7") << QTime(7, 0, 0) << QPointF(0, -0.8) << QPointF(0, -0.6)
                                                   << QPointF(-0.2, 0.4 * std::sqrt(3.0) / 2);
    // 45 s is 270° and 30 min is 180°. Hour 15 counts as 3, which is 90°.
    QTest::newRow("15:30:45: left, down, right") << QTime(15, 30, 45) << QPointF(-0.8, 0) << QPointF(0, 0.6)
                                                 << QPointF(0.4, 0);
    QTest::newRow("12:15:30: noon as midnight") << QTime(12, 15, 30) << QPointF(0, 0.8) << QPointF(0.6, 0)
                                                << QPointF(0, -0.4);
    // The 999 ms do not push the second hand on, nor do the 45 minutes move the hour hand from 9
    // towards 10.
    QTest::newRow("09:45:15: minutes ignore seconds") << QTime(9, 45, 15, 999) << QPointF(0.8, 0)
                                                      << QPointF(-0.6, 0) << QPointF(-0.4, 0);
    // 59 of 60 is 6° short of the top, π/30, for both longer hands. Hour 23 counts as 11, which is
    // 30° short, π/6. An hour hand that crept with the minutes would stand almost upright here.
    QTest::newRow("23:59:59: hour ignores minutes")
        << QTime(23, 59, 59) << QPointF(-0.8 * std::sin(M_PI / 30), -0.8 * std::cos(M_PI / 30))
        << QPointF(-0.6 * std::sin(M_PI / 30), -0.6 * std::cos(M_PI / 30))
        << QPointF(-0.4 * std::sin(M_PI / 6), -0.4 * std::cos(M_PI / 6));
}

void DaycountTest::hands()
{
    QFETCH(QTime, time);
    QFETCH(QPointF, seconds);
    QFETCH(QPointF, minutes);
    QFETCH(QPointF, hours);
    // Set before the start, so that ticks of the form's own timer during the wait see this time
    // too.
    clock->set(QDateTime(Saturday.date(), time));
    QVERIFY(start());
    QVERIFY(tick());
    // The tolerance is absolute because many expected coordinates are 0, while a sine or cosine
    // computed there gives a tiny non-zero number.
    const auto near = [](QPointF actual, QPointF expected) {
        return std::abs(actual.x() - expected.x()) < 1e-6 && std::abs(actual.y() - expected.y()) < 1e-6;
    };
    const QPointF ends[] = {handEnd(u"Line1"_s), handEnd(u"Line2"_s), handEnd(u"Line3"_s)};
    QVERIFY2(near(ends[0], seconds), qPrintable(u"seconds at %1, %2"_s.arg(ends[0].x()).arg(ends[0].y())));
    QVERIFY2(near(ends[1], minutes), qPrintable(u"minutes at %1, %2"_s.arg(ends[1].x()).arg(ends[1].y())));
    QVERIFY2(near(ends[2], hours), qPrintable(u"hours at %1, %2"_s.arg(ends[2].x()).arg(ends[2].y())));
    // The other end of each hand has to stay on the centre after the tick has moved the free one.
    for (const QString& line : {u"Line1"_s, u"Line2"_s, u"Line3"_s}) {
        QVERIFY(std::abs(control(line)->property("X1").toDouble()) < 1e-6);
        QVERIFY(std::abs(control(line)->property("Y1").toDouble()) < 1e-6);
    }
}

// Each part of the time comes from a reading of its own: a tick that falls on the turn of
// an hour can take 59 seconds from before it and the new minute and hour from after it.
void DaycountTest::clockReadThreeTimesATick()
{
    QVERIFY(start());
    QDateTime moment = at(2024, 12, 21, 10, 59, 59, 999);
    int readings = 0;
    // Every reading moves the time on by 1 ms, so successive readings within one tick differ. The
    // first gives 10:59:59.999, the second 11:00:00.000 and the third 11:00:00.001.
    rt::setClock([&] {
        ++readings;
        const QDateTime now = moment;
        moment = moment.addMSecs(1);
        return now;
    });
    // The handler runs inside this call, and the event loop does not run between installing the
    // clock and the count below, so the timer's own ticks add no readings.
    QVERIFY(tick());
    QCOMPARE(readings, 6);  // three for the hands, three for the day count
    // Second 59, from the first reading, is 6° short of the top. Minute 0, from the second, points
    // straight up.
    const double up = -0.8 * std::cos(M_PI / 30), left = -0.8 * std::sin(M_PI / 30);
    QVERIFY(std::abs(handEnd(u"Line1"_s).x() - left) < 1e-6 && std::abs(handEnd(u"Line1"_s).y() - up) < 1e-6);
    QVERIFY(std::abs(handEnd(u"Line2"_s).x()) < 1e-6 && std::abs(handEnd(u"Line2"_s).y() + 0.6) < 1e-6);
    // 11 o'clock gives x = -0.4 × sin 30° = -0.2, where 10 o'clock would give about -0.35.
    QVERIFY(std::abs(handEnd(u"Line3"_s).x() + 0.2) < 1e-6);  // 11 o'clock, not 10
}

// The hands are drawn from the centre one unit in from the left edge and halfway down.
void DaycountTest::handsDrawnInTheFormsUnits()
{
    clock->set(QDateTime(Saturday.date(), QTime(15, 30, 45)));
    QVERIFY(start());
    QVERIFY(tick());
    const QImage image = form->grab().toImage();
    // The centre is one unit from the left and from the top, so the numbers for centre and unit
    // coincide. They are kept apart because one is a position and the other a length.
    const double centreX = form->width() * 3.0 / 13, centreY = form->height() / 2.0;
    const double unitX = form->width() * 3.0 / 13, unitY = form->height() / 2.0;
    // A thin line drawn smooth greys the pixels beside it; one of them is dark.
    const auto inked = [&](double x, double y) {
        const QPoint centre = QPointF(x, y).toPoint();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (image.pixelColor(centre + QPoint(dx, dy)).lightness() < 140)
                    return true;
            }
        }
        return false;
    };
    // Each sample lies short of its hand's tip: 0.5 on the second hand of 0.8, 0.3 on the hour
    // hand of 0.4, and 0.5 on the minute hand of 0.6.
    QVERIFY(inked(centreX - 0.5 * unitX, centreY));  // second hand, to the left
    QVERIFY(inked(centreX + 0.3 * unitX, centreY));  // hour hand, to the right
    QVERIFY(inked(centreX, centreY + 0.5 * unitY));  // minute hand, down
    // Shows that the dark pixels found above come from the hands and not from a dark background.
    // The oval's edge, at 0.9, is too far away to be hit.
    QVERIFY(!inked(centreX, centreY - 0.5 * unitY)); // nothing points up
}

// The earlier date comes first in the text. "прошло" goes with a reference date that is today or
// past, "осталось" with one still to come.
void DaycountTest::labelAtStart_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    QTest::newRow("ru_RU, 21 December 2024") << u"ru_RU"_s << Saturday
                                             << u"От 17.05.1960 до 21.12.2024 прошло 23594 дней"_s;
    QTest::newRow("en_US, 21 December 2024") << u"en_US"_s << Saturday
                                             << u"От 5/17/1960 до 12/21/2024 прошло 23594 дней"_s;
    QTest::newRow("ru_RU, the reference day itself")
        << u"ru_RU"_s << at(1960, 5, 17, 0, 0, 0) << u"От 17.05.1960 до 17.05.1960 прошло 0 дней"_s;
    // One millisecond before the reference day still counts as a full day: calendar dates are
    // subtracted, not moments.
    QTest::newRow("ru_RU, the day before the reference day")
        << u"ru_RU"_s << at(1960, 5, 16, 23, 59, 59, 999) << u"От 16.05.1960 до 17.05.1960 осталось 1 дней"_s;
    // 366 and not 365, because 29 February 1960 lies between the two dates.
    QTest::newRow("en_US, a year before the reference day")
        << u"en_US"_s << at(1959, 5, 17) << u"От 5/17/1959 до 5/17/1960 осталось 366 дней"_s;
    // 23594 days to 21 December 2024 and 2912818 from there to the end of 9999 add up to 2936412.
    QTest::newRow("ru_RU, the last day of the range")
        << u"ru_RU"_s << at(9999, 12, 31, 23, 59, 59) << u"От 17.05.1960 до 31.12.9999 прошло 2936412 дней"_s;
}

void DaycountTest::labelAtStart()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    // Comes after the form was built in init, but before the start and the tick that writes the
    // dates.
    QLocale::setDefault(QLocale(locale));
    clock->set(moment);
    QVERIFY(start());
    QVERIFY(tick());
    QCOMPARE(caption(), text);
    // The Caption property and the text the widget really shows are checked separately.
    QCOMPARE(label()->text(), text);
    QVERIFY(dialogs->shown().isEmpty());
}

void DaycountTest::clickOnDay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("offset");  // days from today
    QTest::addColumn<QString>("text");
    QTest::newRow("today") << u"ru_RU"_s << 0 << u"От 21.12.2024 до 21.12.2024 прошло 0 дней"_s;
    QTest::newRow("tomorrow") << u"ru_RU"_s << 1 << u"От 21.12.2024 до 22.12.2024 осталось 1 дней"_s;
    QTest::newRow("yesterday") << u"ru_RU"_s << -1 << u"От 20.12.2024 до 21.12.2024 прошло 1 дней"_s;
    QTest::newRow("tomorrow on en_US") << u"en_US"_s << 1 << u"От 12/21/2024 до 12/22/2024 осталось 1 дней"_s;
    // Ten days are left in December after the 21st, and one more reaches 1 January, so month and
    // year both turn.
    QTest::newRow("first of next month") << u"ru_RU"_s << 11 << u"От 21.12.2024 до 01.01.2025 осталось 11 дней"_s;
}

// The label follows a click at the next tick, not at the click itself.
void DaycountTest::clickOnDay()
{
    QFETCH(QString, locale);
    QFETCH(int, offset);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(start());
    QVERIFY(tick());
    const QString before = caption();
    clickDay(Saturday.date().addDays(offset));
    // The calendar has its new value straight after the click, while the caption still shows the
    // old count.
    QCOMPARE(calendar()->property("Value").toDate(), Saturday.date().addDays(offset));
    QCOMPARE(caption(), before);
    QVERIFY(tick());
    QCOMPARE(caption(), text);
    QVERIFY(dialogs->shown().isEmpty());
}

// A row's day lies on the page named beside it or in a month next to that page, where the calendar
// shows it among the neighbouring days.
void DaycountTest::clickAtTheEndsOfTheScale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("page");  // the month the calendar shows
    QTest::addColumn<QString>("text");
    const QString atStart = u"От 17.05.1960 до 21.12.2024 прошло 23594 дней"_s;
    QTest::newRow("30 December 1899, the first day of the scale")
        << u"ru_RU"_s << QDate(1899, 12, 30) << QDate(1899, 12, 1) << u"От 30.12.1899 до 21.12.2024 прошло 45647 дней"_s;
    QTest::newRow("30 December 1899 on en_US")
        << u"en_US"_s << QDate(1899, 12, 30) << QDate(1899, 12, 1) << u"От 12/30/1899 до 12/21/2024 прошло 45647 дней"_s;
    // One day later than the row for 30 December 1899, so the count is one less: 45646 after
    // 45647.
    QTest::newRow("31 December 1899")
        << u"ru_RU"_s << QDate(1899, 12, 31) << QDate(1899, 12, 1) << u"От 31.12.1899 до 21.12.2024 прошло 45646 дней"_s;
    QTest::newRow("1 January 100, the first day offered")
        << u"ru_RU"_s << QDate(100, 1, 1) << QDate(100, 1, 1) << u"От 01.01.0100 до 21.12.2024 прошло 703081 дней"_s;
    QTest::newRow("31 December 9999, the last day offered")
        << u"ru_RU"_s << QDate(9999, 12, 31) << QDate(9999, 12, 1) << u"От 21.12.2024 до 31.12.9999 осталось 2912818 дней"_s;
    // The day appears on the page of January 100 as a neighbour, but clicking it must leave the
    // count from the start, 23594.
    QTest::newRow("31 December 99 is not offered") << u"ru_RU"_s << QDate(99, 12, 31) << QDate(100, 1, 1) << atStart;
    QTest::newRow("1 January 10000 is not offered") << u"ru_RU"_s << QDate(10000, 1, 1) << QDate(9999, 12, 1) << atStart;
}

// A click on a day at either end of the date scale, or just beyond it: the label reads
// both dates alike, and a day the calendar does not offer changes nothing.
void DaycountTest::clickAtTheEndsOfTheScale()
{
    QFETCH(QString, locale);
    QFETCH(QDate, day);
    QFETCH(QDate, page);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(start());
    QVERIFY(tick());
    // Comparing months is enough, since day and page are at most one month apart. For 31 December
    // 99 on the page of January 100, 12 differs from 1, so the cell is sought among the
    // neighbours.
    const QPoint cell = page.month() == day.month()
                            ? calendartest::dayCell(calendar(), day)
                            : calendartest::neighbourCell(calendar(), page.year(), page.month(), day);
    // A null point would mean no cell was found, and the click below would then test nothing.
    QVERIFY(!cell.isNull());
    QTest::mouseClick(calendartest::page(calendar())->viewport(), Qt::LeftButton, {}, cell);
    QVERIFY(tick());
    QCOMPARE(caption(), text);
    QVERIFY(dialogs->shown().isEmpty());
}

void DaycountTest::keyboardPick()
{
    QVERIFY(start());
    // Puts the calendar on today without a click; Return then picks that day.
    calendar()->setProperty("Value", Saturday.date());
    QWidget* page = calendartest::page(calendar());
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Return);
    QVERIFY(tick());
    QCOMPARE(caption(), u"От 21.12.2024 до 21.12.2024 прошло 0 дней"_s);
    // Down moves the highlight one week, from the 21st to the 28th, but does not pick it, so the
    // count stays until Space is pressed.
    QTest::keyClick(page, Qt::Key_Down);
    QVERIFY(tick());
    QCOMPARE(caption(), u"От 21.12.2024 до 21.12.2024 прошло 0 дней"_s);
    QTest::keyClick(page, Qt::Key_Space);
    QVERIFY(tick());
    QCOMPARE(caption(), u"От 21.12.2024 до 28.12.2024 осталось 7 дней"_s);
}

void DaycountTest::midnightTurnsLeftIntoPassed()
{
    // 100 ms before midnight. The two steps below, 99 ms and 1 ms, stop first on the last
    // millisecond of the day and then exactly on the next.
    clock->set(at(2024, 12, 21, 23, 59, 59, 900));
    QVERIFY(start());
    clickDay(QDate(2024, 12, 22));
    QVERIFY(tick());
    QCOMPARE(caption(), u"От 21.12.2024 до 22.12.2024 осталось 1 дней"_s);
    clock->advance(99);
    QVERIFY(tick());
    QCOMPARE(caption(), u"От 21.12.2024 до 22.12.2024 осталось 1 дней"_s);
    clock->advance(1);
    QVERIFY(tick());
    // Today has reached the picked day, so the wording turns to passed with 0 days, although only
    // 100 ms have gone by since the start.
    QCOMPARE(caption(), u"От 22.12.2024 до 22.12.2024 прошло 0 дней"_s);
    clock->set(at(2024, 12, 23, 0, 0, 0));
    QVERIFY(tick());
    QCOMPARE(caption(), u"От 22.12.2024 до 23.12.2024 прошло 1 дней"_s);
}

// Turning the calendar's page changes no reference date; the next day clicked does.
void DaycountTest::monthChangeRaisesNoClick()
{
    QVERIFY(start());
    QVERIFY(tick());
    const QString atStart = caption();
    // The signal is named as a string because calendar() returns a plain QCalendarWidget, a type
    // that declares no Click; it is looked up on the real object at run time.
    QSignalSpy click(calendar(), SIGNAL(Click()));
    auto* next = calendar()->findChild<QToolButton*>(u"qt_calendar_nextmonth"_s);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    // Two pages on from May. This proves that the buttons worked, so the missing click below means
    // something.
    QCOMPARE(calendar()->monthShown(), 7);
    QVERIFY(tick());
    QCOMPARE(click.count(), 0);
    QCOMPARE(caption(), atStart);

    clickDay(QDate(1960, 7, 1));
    QVERIFY(tick());
    QCOMPARE(click.count(), 1);
    // From 17 May to 1 July is 14 + 30 + 1 = 45 days, and 23594 - 45 is 23549.
    QCOMPARE(caption(), u"От 01.07.1960 до 21.12.2024 прошло 23549 дней"_s);
}

// A calendar that holds no date raises Click on Enter; the handler's conversion fails,
// the failure is reported, and the reference date stays.
void DaycountTest::calendarWithoutDateIsRejected()
{
    QVERIFY(start());
    // Picks a date other than the one at the start, so the last caption can tell a kept reference
    // date from one that went back to its first value.
    clickDay(QDate(2024, 12, 20));
    QVERIFY(tick());
    calendar()->setProperty("Value", QVariant());
    QVERIFY(calendar()->property("Value").isNull());
    QWidget* page = calendartest::page(calendar());
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Return);
    // Comparing the whole log also checks that the failure was reported exactly once.
    QCOMPARE(dialogs->log(), QStringList{u"daycount|16|Ошибка выполнения 13: Несоответствие типа.\n"
                                         u"Пустое значение не является датой"_s});
    QVERIFY(tick());
    QCOMPARE(caption(), u"От 20.12.2024 до 21.12.2024 прошло 1 дней"_s);
    // The failure in the click handler must not stop the ticks.
    QVERIFY(timer()->isActive());
}

// A tick within the same second sets every coordinate and the caption to what they are,
// and the form repaints nothing; a new second repaints it.
void DaycountTest::quietTicksRepaintNothing()
{
    QVERIFY(start());
    timer()->stop();  // the test's own ticks only
    // Brings hands and caption to 12:00:00 first, since leaving the design state does cause a
    // repaint.
    QVERIFY(tick());
    // Repaints are posted events: a few rounds of the event loop deliver every one due.
    const auto flush = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    // Repaints still due from the start are delivered before the counter is installed, so they are
    // not counted.
    flush();
    PaintCounter counter;
    form->installEventFilter(&counter);
    // Nine steps of 100 ms end at 12:00:00.900. Flushing in every round lets a repaint show up if
    // one was asked for.
    for (int i = 0; i < 9; ++i) {
        clock->advance(100);
        QVERIFY(tick());
        flush();
    }
    QCOMPARE(counter.paints, 0);
    clock->advance(100);  // 12:00:01
    QVERIFY(tick());
    // The repaint is posted and not made at once, so the check waits for it.
    QTRY_VERIFY(counter.paints > 0);
}

void DaycountTest::countStaysOnOneLine_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QDate>("reference");
    QTest::newRow("ru_RU, the count at start") << u"ru_RU"_s << Saturday << QDate(1960, 5, 17);
    QTest::newRow("en_US, the count at start") << u"en_US"_s << Saturday << QDate(1960, 5, 17);
    // From the first day offered to the last: 703081 days to 21 December 2024 and 2912818 after it
    // make 3615899.
    QTest::newRow("ru_RU, the longest count left") << u"ru_RU"_s << at(100, 1, 1) << QDate(9999, 12, 31);
    QTest::newRow("en_US, the longest count left") << u"en_US"_s << at(100, 1, 1) << QDate(9999, 12, 31);
}

// The label is one line high: a count that wrapped would lose its last words.
void DaycountTest::countStaysOnOneLine()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QDate, reference);
    QLocale::setDefault(QLocale(locale));
    // init built its form under ru_RU; this one replaces it, so that the row's locale holds from
    // construction on.
    form = std::make_unique<Form1>();
    clock->set(moment);
    QVERIFY(start());
    // Sets the date directly and picks it with Return, which spares finding a cell on a far page.
    calendar()->setProperty("Value", reference);
    QTest::keyClick(calendartest::page(calendar()), Qt::Key_Return);
    QVERIFY(tick());
    // The last word must be in the caption before its height means anything.
    QVERIFY(caption().endsWith(u" дней"_s));
    // heightForWidth gives the height the text needs at the label's present width; a second line
    // would push it above the label's own height.
    QVERIFY2(label()->heightForWidth(label()->width()) <= label()->height(), qPrintable(caption()));
    // The text has to fit at the form's font size, not by being made smaller.
    QVERIFY(label()->font().pointSizeF() == form->font().pointSizeF());
}

QTEST_MAIN(DaycountTest)
#include "tst_daycount.moc"
