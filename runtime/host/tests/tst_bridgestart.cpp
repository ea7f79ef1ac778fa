#include "runtime/host/bridgestart.h"
#include "runtime/host/form.h"
#include "runtime/host/textbox.h"
#include "runtime/testing/waits.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using rt::testing::waitBoundMs;

namespace {

struct Told {
    QAccessible::Event type;
    QObject* object;
    bool active;  // the window's active state, as told
};

QList<Told> told;

void listen(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::StateChanged) {
        const auto* change = static_cast<QAccessibleStateChangeEvent*>(event);
        if (!change->changedStates().active)
            return;
    } else if (event->type() != QAccessible::Focus) {
        return;
    }
    QAccessibleInterface* view = event->accessibleInterface();
    told.append({event->type(), event->object(), view && view->state().active});
}

// Every event posted so far has been handled: a zero timer started now fires after them.
void turnEventLoop()
{
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    QTRY_VERIFY_WITH_TIMEOUT(turned, waitBoundMs);
}

} // namespace

class BridgeStartTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The bridge comes up once it reaches the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), waitBoundMs);
        told.clear();
    }
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    // A form active before the bridge came up is told active, then its focused field, once
    // the event loop turns: at the moment the bridge turns active it could tell nothing.
    void activeWindowToldOnceTheLoopTurns()
    {
        rt::Form form(4000, 2000);
        auto* field = new rt::TextBox(&form);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        field->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), field, waitBoundMs);
        turnEventLoop();

        QAccessible::installUpdateHandler(listen);
        rt::bridgeStarted();
        QVERIFY(told.isEmpty());
        turnEventLoop();
        QCOMPARE(told.size(), 2);
        QCOMPARE(told[0].type, QAccessible::StateChanged);
        QCOMPARE(told[0].object, &form);
        QVERIFY(told[0].active);
        QCOMPARE(told[1].type, QAccessible::Focus);
        QCOMPARE(told[1].object, field);
    }

    // With no window active as the bridge comes up, the activation is still to come, and
    // Qt's bridge tells it as it comes.
    void nothingToldWithoutAnActiveWindow()
    {
        rt::Form form(4000, 2000);
        new rt::TextBox(&form);
        QVERIFY(!QApplication::activeWindow());

        QAccessible::installUpdateHandler(listen);
        rt::bridgeStarted();
        turnEventLoop();
        QVERIFY(told.isEmpty());
    }
};

QTEST_MAIN(BridgeStartTest)
#include "tst_bridgestart.moc"
