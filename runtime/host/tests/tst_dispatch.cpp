/*
 * Checks how rt::dispatch() runs an event handler: what follows it, what it drops and how it
 * reports a failure. The first test fires a timer's signal by hand and logs the order of handler
 * and follow-up. The second throws one of three exceptions and compares the box that results.
 * ScriptedDialogs records the boxes, so the reports can be read back as text.
 */
#include "runtime/host/dispatch.h"
#include "runtime/lib/error.h"
#include "runtime/testing/scripteddialogs.h"

#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

class DispatchTest : public QObject {
    Q_OBJECT
private slots:
    void followUpRunsAfterTheHandler_data();
    void followUpRunsAfterTheHandler();
    void failureIsReported_data();
    void failureIsReported();
};

void DispatchTest::followUpRunsAfterTheHandler_data()
{
    QTest::addColumn<bool>("followUpFirst");
    QTest::addColumn<bool>("handlerFails");
    QTest::addColumn<QStringList>("expected");
    const QStringList inOrder{u"handler"_s, u"follow-up"_s};
    QTest::newRow("registered after the handler's connection") << false << false << inOrder;
    QTest::newRow("registered before the handler's connection") << true << false << inOrder;
    QTest::newRow("after a handler ended by an error") << true << true << inOrder;
}

// A follow-up sees the handler's work done whichever was connected first; a tick dropped
// while a handler runs runs neither.
void DispatchTest::followUpRunsAfterTheHandler()
{
    QFETCH(bool, followUpFirst);
    QFETCH(bool, handlerFails);
    QFETCH(QStringList, expected);
    rt::testing::ScriptedDialogs dialogs;
    QTimer timer;
    QStringList log;
    const auto followUp = [&] { rt::afterHandler(&timer, this, [&] { log << u"follow-up"_s; }); };
    if (followUpFirst)
        followUp();
    // Connected either before or after the follow-up, as the row says, so that the order of
    // connection cannot explain the order in the log.
    connect(&timer, &QTimer::timeout, this, [&] {
        rt::dispatch(&timer, [&] {
            log << u"handler"_s;
            if (handlerFails)
                throw rt::RuntimeError(rt::TypeMismatch, u"x"_s);
        });
    });
    if (!followUpFirst)
        followUp();

    // Emits the signal directly, without starting the timer, so both entries are in the log when
    // the call returns.
    QVERIFY(QMetaObject::invokeMethod(&timer, "timeout"));
    QCOMPARE(log, expected);
    QCOMPARE(dialogs.shown().size(), handlerFails ? 1 : 0);

    log.clear();
    // The outer dispatch counts as a running handler, so the tick inside it is dropped along with
    // its follow-up, and the log stays empty.
    rt::dispatch(nullptr, [&] { QVERIFY(QMetaObject::invokeMethod(&timer, "timeout")); });
    QCOMPARE(log, QStringList());
}

void DispatchTest::failureIsReported_data()
{
    // The number picks the exception thrown in the test: bad_alloc is reported as error 7, and an
    // exception of another kind as error 51 with its what() text on the second line.
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("report");
    QTest::newRow("a run-time error") << 0 << u"sample|16|Ошибка выполнения 13: Несоответствие типа.\nТекст «x» не является числом"_s;
    QTest::newRow("memory run out") << 1 << u"sample|16|Ошибка выполнения 7: Недостаточно памяти"_s;
    QTest::newRow("any other exception") << 2 << u"sample|16|Ошибка выполнения 51: Внутренняя ошибка.\nbroken"_s;
}

// A handler that fails is ended with a report of its error number and text; the program
// goes on.
void DispatchTest::failureIsReported()
{
    QFETCH(int, failure);
    QFETCH(QString, report);
    rt::testing::ScriptedDialogs dialogs;
    QCoreApplication::setApplicationName(u"sample"_s);
    rt::dispatch(nullptr, [failure] {
        if (failure == 0)
            throw rt::RuntimeError(rt::TypeMismatch, u"Текст «x» не является числом"_s);
        if (failure == 1)
            throw std::bad_alloc();
        throw std::runtime_error("broken");
    });
    QCOMPARE(dialogs.log(), QStringList{report});
}

QTEST_MAIN(DispatchTest)
#include "tst_dispatch.moc"
