#include "components/calendar/calendar.h"
#include "components/calendar/tests/daycell.h"
#include "runtime/host/form.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList spoken;

void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* view = event->accessibleInterface();
    if (view && view->role() == QAccessible::Notification && event->type() == QAccessible::ObjectShow)
        spoken.append(view->text(QAccessible::Name));
}

} // namespace

// What a screen reader is given to say beside the day under the focus.
class CalendarSpokenTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
        QLocale::setDefault(QLocale(u"ru_RU"_s));
        form = std::make_unique<rt::Form>(6885, 3090);
        other = new QLineEdit(form.get());
        calendar = new rt::Calendar(form.get());
        calendar->describe(QRectF(2520, 240, 4095, 2175), 1);
        calendar->setProperty("Value", QDate(1960, 5, 26));
        form->show();
        other->setFocus();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        spoken.clear();
        QAccessible::installUpdateHandler(listen);
    }
    void cleanup()
    {
        QAccessible::installUpdateHandler(nullptr);
        form.reset();
    }

    void dayHeldSaidOnComing()
    {
        calendartest::page(calendar)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(spoken, QStringList{QLocale().toString(QDate(1960, 5, 26), QLocale::LongFormat)});
    }

    void monthSaidWhenTheKeysTurnThePage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("next month") << int(Qt::Key_PageDown) << QStringList{u"июнь 1960"_s};
        QTest::newRow("previous month") << int(Qt::Key_PageUp) << QStringList{u"апрель 1960"_s};
        QTest::newRow("a day of the same month") << int(Qt::Key_Right) << QStringList{};
    }
    void monthSaidWhenTheKeysTurnThePage()
    {
        QFETCH(int, key);
        QFETCH(QStringList, said);
        calendartest::page(calendar)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(spoken.size(), 1);
        spoken.clear();
        QTest::keyClick(calendartest::page(calendar), Qt::Key(key));
        QTest::qWait(50);
        for (QString& each : spoken)
            each = each.toLower();
        QCOMPARE(spoken, said);
    }

    void pageTurnedByCodeSaysNothing()
    {
        calendar->setProperty("Value", QDate(1961, 1, 1));
        QTest::qWait(50);
        QVERIFY(spoken.isEmpty());
    }

private:
    std::unique_ptr<rt::Form> form;
    QLineEdit* other = nullptr;
    rt::Calendar* calendar = nullptr;
};

QTEST_MAIN(CalendarSpokenTest)
#include "tst_calendar_spoken.moc"
