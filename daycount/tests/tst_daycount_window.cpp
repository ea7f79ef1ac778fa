// daycount in a real window on an X server: the timer's own ticks drive the clock and the
// count, and a click of the mouse on a day moves the reference date.
#include "components/calendar/tests/daycell.h"
#include "daycount/form1.h"
#include "runtime/testing/fixedclock.h"
#include "runtime/testing/scripteddialogs.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

class DaycountWindowTest : public QObject {
    Q_OBJECT
private slots:
    void realWindow();
};

void DaycountWindowTest::realWindow()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    QLocale::setDefault(QLocale(u"ru_RU"_s));
    rt::testing::ScriptedDialogs dialogs;
    rt::testing::FixedClock clock(QDateTime(QDate(2024, 12, 21), QTime(15, 30, 45)));
    Form1 form;
    form.start();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), u"Счет дней"_s);

    auto* label = form.findChild<QLabel*>(u"Label1"_s);
    QTRY_COMPARE(label->text(), u"От 17.05.1960 до 21.12.2024 прошло 23594 дней"_s);
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QObject* secondHand = form.findChild<QObject*>(u"Line1"_s);
    QVERIFY(std::abs(secondHand->property("X2").toDouble() + 0.8) < 1e-6);

    auto* calendar = form.findChild<QCalendarWidget*>(u"Calendar1"_s);
    const QPoint tomorrow = calendartest::dayCell(calendar, QDate(2024, 12, 22));
    QTest::mouseClick(calendartest::page(calendar)->viewport(), Qt::LeftButton, {}, tomorrow);
    QTRY_COMPARE(label->text(), u"От 21.12.2024 до 22.12.2024 осталось 1 дней"_s);
    QVERIFY(dialogs.shown().isEmpty());
}

QTEST_MAIN(DaycountWindowTest)
#include "tst_daycount_window.moc"
