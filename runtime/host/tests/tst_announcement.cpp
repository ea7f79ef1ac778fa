#include "runtime/host/announcement.h"
#include "runtime/host/dispatch.h"
#include "runtime/host/textbox.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    bool invisible;
    QObject* parent;
};

QList<Heard> heard;

void listen(QAccessibleEvent* event)
{
    QAccessibleInterface* view = event->accessibleInterface();
    if (!view || view->role() != QAccessible::Notification)
        return;
    QAccessibleInterface* parent = view->parent();
    heard.append({event->type(), view->role(), view->text(QAccessible::Name),
                  bool(view->state().invisible), parent ? parent->object() : nullptr});
}

} // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        heard.clear();
        QAccessible::installUpdateHandler(listen);
    }
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

#ifdef SCREEN_READER
    void spokenOnceWithoutFocusOrPicture()
    {
        // The bridge comes up once it reaches the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
        QWidget window;
        auto* result = new QLineEdit(&window);
        auto* field = new QLineEdit(&window);
        window.show();
        field->setFocus();
        const QImage before = window.grab().toImage();

        rt::announce(result, u"1800,00"_s);
        QVERIFY(heard.isEmpty());
        QTRY_COMPARE(heard.size(), 2);
        QCOMPARE(heard[0].type, QAccessible::ObjectShow);
        QCOMPARE(heard[0].name, u"1800,00"_s);
        QCOMPARE(heard[0].parent, &window);
        QCOMPARE(heard[1].type, QAccessible::ObjectHide);
        QVERIFY(heard[1].invisible);
        QCOMPARE(window.focusWidget(), field);
        QCOMPARE(window.grab().toImage(), before);
        QTest::qWait(50);
        QCOMPARE(heard.size(), 2);
    }

    void textsOfOneTurnSpokenTogether()
    {
        // The bridge comes up once it reaches the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        rt::announce(first, u"1125,51"_s);
        rt::announce(second, u"2,92%"_s);
        QTRY_COMPARE(heard.size(), 2);
        QCOMPARE(heard[0].name, u"1125,51. 2,92%"_s);
    }

    void resultFieldsHeard_data()
    {
        QTest::addColumn<bool>("byHandler");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spoken");
        QTest::newRow("result written by a handler") << true << false << u"1800,00"_s << true;
        QTest::newRow("result cleared by a handler") << true << false << QString() << false;
        QTest::newRow("field the user types in") << true << true << u"1800,00"_s << false;
        QTest::newRow("result written outside a handler") << false << false << u"1800,00"_s << false;
    }
    void resultFieldsHeard()
    {
        QFETCH(bool, byHandler);
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        QFETCH(bool, spoken);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
        QWidget window;
        auto* result = new rt::TextBox(&window);
        result->setAccessibleName(u"Величина амортизации"_s);
        result->setText(u"0"_s);
        result->setEnabled(enabled);
        window.show();
        if (byHandler)
            rt::dispatch(nullptr, [&] { result->setText(text); });
        else
            result->setText(text);
        QTest::qWait(50);
        QCOMPARE(heard.size(), spoken ? 2 : 0);
        if (spoken)
            QCOMPARE(heard[0].name, u"Величина амортизации "_s + text);
    }
#else
    void quietWithoutScreenReader()
    {
        QVERIFY(!QAccessible::isActive());
        QWidget window;
        auto* result = new QLineEdit(&window);
        window.show();
        const qsizetype objects = window.findChildren<QObject*>().size();
        rt::announce(result, u"1800,00"_s);
        QTest::qWait(50);
        QVERIFY(heard.isEmpty());
        QCOMPARE(window.findChildren<QObject*>().size(), objects);
    }
#endif

    void blankTextsAndMissingSourcesSayNothing()
    {
        QWidget window;
        rt::announce(&window, QString());
        rt::announce(&window, u"  "_s);
        rt::announce(nullptr, u"1800,00"_s);
        QTest::qWait(50);
        QVERIFY(heard.isEmpty());
    }
};

QTEST_MAIN(AnnouncementTest)
#include "tst_announcement.moc"
