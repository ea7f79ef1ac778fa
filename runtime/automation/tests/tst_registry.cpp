/*
 * Checks how names registered with a factory are turned into objects. initTestCase() registers
 * three factories once for all slots: one that works, one that returns a null reference and one
 * that throws. The tests then create objects under different spellings, compare the error for each
 * way of failing, and replace a registration. cleanup() checks after each test that the created
 * accounts are gone.
 */
#include "runtime/automation/registry.h"
#include "runtime/lib/error.h"
#include "testservers.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void createsANewObjectEachTime();
    void progIdIgnoresCase_data();
    void progIdIgnoresCase();
    void cannotCreate_data();
    void cannotCreate();
    void registeringAgainReplaces();
};

void TestRegistry::initTestCase()
{
    // Static, so the lambda needs no capture and the count goes on between tests. The numbers a
    // test gets therefore depend on what ran before it.
    static int next = 0;
    rt::registerClass(u"Test.Account"_s, [] { return makeAccount(++next); });
    rt::registerClass(u"Test.Empty"_s, [] { return rt::ObjectRef(); });
    rt::registerClass(u"Test.Broken"_s, []() -> rt::ObjectRef {
        throw rt::RuntimeError(rt::ApplicationDefined, u"Нет лицензии"_s, QString());
    });
}

void TestRegistry::cleanup()
{
    QCOMPARE(Account::alive, 0);
}

void TestRegistry::createsANewObjectEachTime()
{
    rt::Object first = rt::createObject(u"Test.Account"_s);
    rt::Object second = rt::createObject(u"Test.Account"_s);
    QVERIFY(first.isObject());
    QVERIFY(second.isObject());
    QVERIFY(first.object() != second.object());
    QCOMPARE(Account::alive, 2);
    // Only the difference is fixed, not the numbers themselves: each creation has to call the
    // factory exactly once.
    QCOMPARE(second.get("Number").value().toInt() - first.get("Number").value().toInt(), 1);
}

void TestRegistry::progIdIgnoresCase_data()
{
    QTest::addColumn<QString>("progId");
    QTest::newRow("as registered") << u"Test.Account"_s;
    QTest::newRow("lower case") << u"test.account"_s;
    QTest::newRow("upper case") << u"TEST.ACCOUNT"_s;
}

void TestRegistry::progIdIgnoresCase()
{
    QFETCH(QString, progId);
    QVERIFY(rt::isClassRegistered(progId));
    QVERIFY(rt::createObject(progId).isObject());
}

void TestRegistry::cannotCreate_data()
{
    QTest::addColumn<QString>("progId");
    QTest::addColumn<QString>("detail");

    QTest::newRow("unknown ProgID")
        << u"Spreadsheet.Shet"_s
        << u"Объект «Spreadsheet.Shet» не создан: такой программный идентификатор не зарегистрирован"_s;
    QTest::newRow("empty ProgID")
        << QString() << u"Объект «» не создан: такой программный идентификатор не зарегистрирован"_s;
    QTest::newRow("server returns no object")
        << u"Test.Empty"_s << u"Объект «Test.Empty» не создан: сервер не вернул объект"_s;
    // The number the factory throws is replaced by 429, and its description becomes the end of the
    // detail.
    QTest::newRow("server fails")
        << u"Test.Broken"_s << u"Объект «Test.Broken» не создан: Нет лицензии"_s;
}

void TestRegistry::cannotCreate()
{
    QFETCH(QString, progId);
    QFETCH(QString, detail);

    try {
        rt::createObject(progId);
        // Reached only if createObject() did not throw; QFAIL records the failure and leaves the
        // function.
        QFAIL("created");
    } catch (const rt::RuntimeError& error) {
        QCOMPARE(error.number(), 429);
        QCOMPARE(error.detail(), detail);
        QCOMPARE(error.message(), u"Ошибка выполнения 429: Невозможно создать объект.\n"_s + detail);
    }
}

void TestRegistry::registeringAgainReplaces()
{
    rt::registerClass(u"Test.Replaced"_s, [] { return makeAccount(1); });
    // The name differs only in case, so this factory takes the place of the first one and the
    // account created below is number 2.
    rt::registerClass(u"test.replaced"_s, [] { return makeAccount(2); });
    QCOMPARE(rt::createObject(u"Test.Replaced"_s).get("Number").value(), QVariant(2));
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
