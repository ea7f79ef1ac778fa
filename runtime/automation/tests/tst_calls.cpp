/*
 * Checks, against in-process test servers, how rt::Object reads, writes and calls members by name:
 * which values convert, which error each refusal raises, and when objects are let go. Qt Test runs
 * init(), one test function or one data row, then cleanup(), so the Russian regional settings are
 * in force before a value is converted, and the servers' alive counters are checked once the
 * test's handles are gone. Table-driven tests take their rows from the function of the same name
 * ending in _data. Expected failures go through failure(), which turns the thrown error into a
 * value to compare.
 */
#include "runtime/automation/object.h"
#include "runtime/lib/error.h"
#include "testservers.h"

#include <QDate>
#include <QLocale>
#include <QTest>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Runs a call that must fail and returns its error.
rt::RuntimeError failure(const std::function<void()>& call)
{
    // Other exception types pass through and fail the test. When nothing is thrown, the returned
    // error has number 0, so a caller comparing the number with 438, say, fails there instead of
    // passing by accident.
    try {
        call();
    } catch (const rt::RuntimeError& error) {
        return error;
    }
    return rt::RuntimeError(0, u"no error"_s);
}

} // namespace

// Qt Test finds the tests through the meta-object, so each must stay a private slot, and a _data
// slot must keep the exact name of its test plus the suffix. init and cleanup are also recognised
// by name and run around each data row, not once per table.
class TestCalls : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void propertyRoundTrip();
    void writeConverts_data();
    void writeConverts();
    void writeRefused_data();
    void writeRefused();
    void resultsCrossAsVariants();
    void memberNamesIgnoreCase();
    void propertyWithArgument_data();
    void propertyWithArgument();
    void namedArgumentsInAnyOrder_data();
    void namedArgumentsInAnyOrder();
    void optionalParameterLeftOut();
    void namedArgumentsRefused_data();
    void namedArgumentsRefused();
    void methodWithoutArguments();
    void qobjectMembersAreNotReachable();
    void serverErrorsCarryTheirDescription();
    void memberOfAPlainValue();
    void objectsTravelAsArguments();
    void copiesShareOneReference();
    void objectKeepsWhatItRefersTo();
    void assignmentDropsTheOldReference();
};

void TestCalls::init()
{
    // Fixes the decimal comma whatever the machine's own settings are: the tables expect the text
    // "12,5" to read as 12.5 and the number 1.5 to be written as "1,5".
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestCalls::cleanup()
{
    // The test function has returned by now and its local handles are destroyed, so a count above
    // zero means some reference outlived them. Handles kept in statics or members of the test
    // class would break this check.
    QCOMPARE(Account::alive, 0);
    QCOMPARE(Statement::alive, 0);
}

void TestCalls::propertyRoundTrip()
{
    rt::Object account(makeAccount());
    account.set("Owner", u"Иванов"_s);
    account.set("Balance", 150.25);
    QCOMPARE(account.get("Owner").value(), QVariant(u"Иванов"_s));
    QCOMPARE(account.get("Balance").value(), QVariant(150.25));
    QCOMPARE(account.get("Number").value(), QVariant(1));
}

void TestCalls::writeConverts_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("read");

    QTest::newRow("double into double") << u"Balance"_s << QVariant(12.5) << QVariant(12.5);
    QTest::newRow("16-bit integer into double") << u"Balance"_s << QVariant(12) << QVariant(12.0);
    QTest::newRow("regional text into double") << u"Balance"_s << QVariant(u"12,5"_s) << QVariant(12.5);
    QTest::newRow("Empty into double") << u"Balance"_s << QVariant() << QVariant(0.0);
    // Halves go to the even neighbour: 2.5 gives 2 while 3.5 gives 4. The range applies to the
    // rounded number, so -32768.5 becomes -32768 and still fits.
    QTest::newRow("2.5 into 16-bit rounds to even") << u"Branch"_s << QVariant(2.5) << QVariant(2);
    QTest::newRow("3.5 into 16-bit rounds to even") << u"Branch"_s << QVariant(3.5) << QVariant(4);
    QTest::newRow("-32768.5 into 16-bit") << u"Branch"_s << QVariant(-32768.5) << QVariant(-32768);
    QTest::newRow("True into 16-bit is -1") << u"Branch"_s << QVariant(true) << QVariant(-1);
    QTest::newRow("number into text is regional") << u"Owner"_s << QVariant(1.5) << QVariant(u"1,5"_s);
    QTest::newRow("True into text") << u"Owner"_s << QVariant(true) << QVariant(u"True"_s);
    // Text is matched without regard to case or surrounding spaces. A number is compared with zero
    // as it stands: -0.5 is true, although rounding it to a whole number first would give 0 and so
    // false.
    QTest::newRow("zero into boolean") << u"Frozen"_s << QVariant(0) << QVariant(false);
    QTest::newRow("text True into boolean") << u"Frozen"_s << QVariant(u"true"_s) << QVariant(true);
    QTest::newRow("text False into boolean") << u"Frozen"_s << QVariant(u" FALSE "_s) << QVariant(false);
    QTest::newRow("nonzero into boolean") << u"Frozen"_s << QVariant(-0.5) << QVariant(true);
    QTest::newRow("any value into a variant property") << u"Note"_s << QVariant(u"x"_s) << QVariant(u"x"_s);
    // A double has 53 significant bits, so a large integer is accepted when its set bits fit in
    // them. 2^60 needs one bit; 2^64 - 2^11 is 53 ones followed by 11 zeros, which just fits.
    QTest::newRow("2^60 into double is exact")
        << u"Balance"_s << QVariant(qlonglong(1) << 60) << QVariant(0x1p60);
    QTest::newRow("2^64 - 2^11 into double is exact")
        << u"Balance"_s << QVariant(qulonglong(0xFFFFFFFFFFFFF800)) << QVariant(0x1p64 - 0x1p11);
    // uchar and long have metatypes of their own in QVariant, distinct from int and qlonglong, so
    // a conversion that looks at the metatype has to know them separately.
    QTest::newRow("unsigned 8-bit into 16-bit") << u"Branch"_s << QVariant::fromValue(uchar(250)) << QVariant(250);
    QTest::newRow("long into 16-bit") << u"Branch"_s << QVariant::fromValue(long(-32768)) << QVariant(-32768);
    // The text has to be made from the integer itself. By way of a double, 2^63 - 1 would round to
    // 2^63 and end in 808 instead of 807.
    QTest::newRow("2^63 - 1 into text keeps every digit")
        << u"Owner"_s << QVariant(std::numeric_limits<qlonglong>::max()) << QVariant(u"9223372036854775807"_s);
    QTest::newRow("2^64 - 1 into text keeps every digit")
        << u"Owner"_s << QVariant(std::numeric_limits<qulonglong>::max()) << QVariant(u"18446744073709551615"_s);
}

void TestCalls::writeConverts()
{
    QFETCH(QString, property);
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);

    rt::Object account(makeAccount());
    account.set(property, written);
    // QVariant compares numbers of different types by value, so this proves the value but not the
    // type that came back; resultsCrossAsVariants() checks the types.
    QCOMPARE(account.get(property).value(), read);
}

void TestCalls::writeRefused_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("detail");

    // Error 13 is for a value of the wrong kind, 6 for a number that the property's type cannot
    // hold. The detail quotes the value in regional form, except for a date, which is described by
    // its type name.
    QTest::newRow("text that is no number")
        << u"Balance"_s << QVariant(u"много"_s) << 13
        << u"Значение «много» не подходит для свойства «Balance»"_s;
    QTest::newRow("date into double")
        << u"Balance"_s << QVariant(QDate(2024, 1, 31)) << 13
        << u"Значение типа QDate не подходит для свойства «Balance»"_s;
    // The half rounds to the even 32768, one past the 16-bit maximum of 32767. Its counterpart
    // -32768.5 is accepted in writeConverts_data().
    QTest::newRow("32767.5 into 16-bit")
        << u"Branch"_s << QVariant(32767.5) << 6 << u"Значение «32767,5» не подходит для свойства «Branch»"_s;
    // Near 2^53 doubles are 2 apart at this size, so 9007199254740993 falls between ...992 and
    // ...994. It is refused rather than silently changed to a neighbour.
    QTest::newRow("2^53 + 1 into double")
        << u"Balance"_s << QVariant(qlonglong(9007199254740993)) << 6
        << u"Значение «9007199254740993» не подходит для свойства «Balance»"_s;
    QTest::newRow("2^64 - 1 into double")
        << u"Balance"_s << QVariant(std::numeric_limits<qulonglong>::max()) << 6
        << u"Значение «18446744073709551615» не подходит для свойства «Balance»"_s;
    // Cutting this value down to its low 16 bits would leave all ones, that is -1, so the range
    // has to be checked before narrowing.
    QTest::newRow("2^63 - 1 into 16-bit")
        << u"Branch"_s << QVariant(std::numeric_limits<qlonglong>::max()) << 6
        << u"Значение «9223372036854775807» не подходит для свойства «Branch»"_s;
    // The property exists, so the detail says it is read-only, yet the number is the same 438 as
    // for an unknown name. Callers can tell the two apart by the detail alone.
    QTest::newRow("read-only property")
        << u"Number"_s << QVariant(5) << 438 << u"Свойство «Number» доступно только для чтения"_s;
    QTest::newRow("unknown property")
        << u"Colour"_s << QVariant(5) << 438 << u"Объект не поддерживает свойство или метод «Colour»"_s;
    QTest::newRow("QObject's own property")
        << u"objectName"_s << QVariant(u"x"_s) << 438 << u"Объект не поддерживает свойство или метод «objectName»"_s;
    QTest::newRow("method written as a property")
        << u"Close"_s << QVariant(1) << 438 << u"Объект не поддерживает свойство или метод «Close»"_s;
}

void TestCalls::writeRefused()
{
    QFETCH(QString, property);
    QFETCH(QVariant, written);
    QFETCH(int, number);
    QFETCH(QString, detail);

    rt::Object account(makeAccount());
    // Known values are set first so that the checks at the end can show that a refused write
    // changed neither property.
    account.set("Balance", 7.0);
    account.set("Branch", 3);
    const rt::RuntimeError error = failure([&] { account.set(property, written); });
    QCOMPARE(error.number(), number);
    QCOMPARE(error.detail(), detail);
    // message() is built from the number, the standard description of that number and, on a second
    // line, the detail. A changed standard description is followed here automatically, a changed
    // layout is not.
    QCOMPARE(error.message(), u"Ошибка выполнения %1: %2.\n"_s.arg(number).arg(rt::RuntimeError::standardDescription(number))
                                  + detail);
    QCOMPARE(account.get("Balance").value(), QVariant(7.0));
    QCOMPARE(account.get("Branch").value(), QVariant(3));
}

void TestCalls::resultsCrossAsVariants()
{
    rt::Object account(makeAccount(4));
    account.set("Branch", 12);
    // Branch takes only 16-bit values, but it is read back as an int. The metatypes are compared
    // directly because comparing the values would let a different numeric type pass.
    QCOMPARE(account.get("Branch").value().metaType(), QMetaType::fromType<int>());
    QCOMPARE(account.get("Balance").value().metaType(), QMetaType::fromType<double>());
    QCOMPARE(account.get("Frozen").value().metaType(), QMetaType::fromType<bool>());
    QCOMPARE(account.get("Owner").value().metaType(), QMetaType::fromType<QString>());
    QVERIFY(account.get("Statement").isObject());
    QVERIFY(!account.get("Number").isObject());
    // An Empty variant property stays Empty.
    QVERIFY(!account.get("Note").value().isValid());
}

void TestCalls::memberNamesIgnoreCase()
{
    rt::Object account(makeAccount());
    account.set("OWNER", u"Петров"_s);
    QCOMPARE(account.get("owner").value(), QVariant(u"Петров"_s));
    QCOMPARE(account.get("entry", 5).value(), QVariant(u"запись 5"_s));
    // The balance has to cover the transfer of 4 below, since the server raises an error when
    // funds are short.
    account.set("balance", 10.0);
    QCOMPARE(account.call("transfer", {{"amount", 4.0}, {"TO", u"Сидоров"_s}}).value(),
             QVariant(u"4 → Сидоров"_s));
}

void TestCalls::propertyWithArgument_data()
{
    // A row with an empty detail expects success and its number is not looked at; any other row
    // expects failure and its result is ignored.
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("detail");

    QTest::newRow("whole number") << u"Entry"_s << QVariant(3) << QVariant(u"запись 3"_s) << 0 << QString();
    QTest::newRow("2.5 rounds to even") << u"Entry"_s << QVariant(2.5) << QVariant(u"запись 2"_s) << 0 << QString();
    QTest::newRow("numeric text") << u"Entry"_s << QVariant(u"7"_s) << QVariant(u"запись 7"_s) << 0 << QString();
    // The 8-bit types must arrive as numbers and not as characters, and keep their sign: 200 stays
    // 200 and -5 stays -5.
    QTest::newRow("unsigned 8-bit") << u"Entry"_s << QVariant::fromValue(uchar(200)) << QVariant(u"запись 200"_s)
                                    << 0 << QString();
    QTest::newRow("signed 8-bit") << u"Entry"_s << QVariant::fromValue<signed char>(-5)
                                  << QVariant(u"запись -5"_s) << 0 << QString();
    QTest::newRow("long") << u"Entry"_s << QVariant::fromValue(long(-70000)) << QVariant(u"запись -70000"_s)
                          << 0 << QString();
    QTest::newRow("unsigned long") << u"Entry"_s << QVariant::fromValue(ulong(70000)) << QVariant(u"запись 70000"_s)
                                   << 0 << QString();
    QTest::newRow("argument that does not convert")
        << u"Entry"_s << QVariant(u"B1"_s) << QVariant() << 13
        << u"Значение «B1» не подходит для аргумента «Index» метода «Entry»"_s;
    // 1e10 is beyond the 32-bit maximum of 2147483647. The detail writes it out in full, with
    // neither an exponent nor group separators.
    QTest::newRow("argument beyond 32-bit")
        << u"Entry"_s << QVariant(1e10) << QVariant() << 6
        << u"Значение «10000000000» не подходит для аргумента «Index» метода «Entry»"_s;
    // 2^63 is one more than a signed 64-bit integer can hold; reinterpreted as signed it would
    // turn negative, so the unsigned value must be compared as unsigned.
    QTest::newRow("2^63 as an argument")
        << u"Entry"_s << QVariant(qulonglong(1) << 63) << QVariant() << 6
        << u"Значение «9223372036854775808» не подходит для аргумента «Index» метода «Entry»"_s;
    // Owner exists but takes no argument, hence 450 for the count. The next row's name does not
    // exist at all, hence 438.
    QTest::newRow("argument to a property without one")
        << u"Owner"_s << QVariant(1) << QVariant() << 450
        << u"Неверное число аргументов свойства или метода «Owner»: 1"_s;
    QTest::newRow("unknown member")
        << u"Cell"_s << QVariant(1) << QVariant() << 438 << u"Объект не поддерживает свойство или метод «Cell»"_s;
}

void TestCalls::propertyWithArgument()
{
    QFETCH(QString, member);
    QFETCH(QVariant, argument);
    QFETCH(QVariant, result);
    QFETCH(int, number);
    QFETCH(QString, detail);

    rt::Object account(makeAccount());
    if (detail.isEmpty()) {
        QCOMPARE(account.get(member, argument).value(), result);
    } else {
        const rt::RuntimeError error = failure([&] { account.get(member, argument); });
        QCOMPARE(error.number(), number);
        QCOMPARE(error.detail(), detail);
    }
}

void TestCalls::namedArgumentsInAnyOrder_data()
{
    QTest::addColumn<QList<rt::NamedArgument>>("arguments");

    // The three rows must give one and the same result: arguments are placed by name, and the text
    // "30,0" is converted with the decimal comma to 30.
    QTest::newRow("in the parameters' order")
        << QList<rt::NamedArgument>{{u"Amount"_s, 30.0}, {u"To"_s, u"Сидоров"_s}};
    QTest::newRow("in reverse order")
        << QList<rt::NamedArgument>{{u"To"_s, u"Сидоров"_s}, {u"Amount"_s, 30.0}};
    QTest::newRow("amount as regional text")
        << QList<rt::NamedArgument>{{u"To"_s, u"Сидоров"_s}, {u"Amount"_s, u"30,0"_s}};
}

void TestCalls::namedArgumentsInAnyOrder()
{
    QFETCH(QList<rt::NamedArgument>, arguments);

    rt::Object account(makeAccount());
    account.set("Balance", 100.0);
    QCOMPARE(account.call("Transfer", arguments).value(), QVariant(u"30 → Сидоров"_s));
    // 100 - 30 = 70 shows that the amount reached the right parameter and that the method ran
    // exactly once.
    QCOMPARE(account.get("Balance").value(), QVariant(70.0));
}

void TestCalls::optionalParameterLeftOut()
{
    rt::Object account(makeAccount());
    account.set("Balance", 100.0);
    // Leaving Years out counts as one year: 100 * 0.05 = 5. Naming it as 3 gives 15, also when it
    // comes before Rate.
    QCOMPARE(account.call("Interest", {{"Rate", 0.05}}).value(), QVariant(5.0));
    QCOMPARE(account.call("Interest", {{"Years", 3}, {"Rate", 0.05}}).value().toDouble(), 15.0);
}

void TestCalls::namedArgumentsRefused_data()
{
    QTest::addColumn<QList<rt::NamedArgument>>("arguments");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("detail");

    QTest::newRow("unknown name")
        << QList<rt::NamedArgument>{{u"Sum"_s, 1.0}, {u"To"_s, u"Сидоров"_s}} << 448
        << u"У метода «Transfer» нет именованного аргумента «Sum»"_s;
    // An unknown name is reported as such even though the count is wrong too, so 448 takes
    // precedence over 450.
    QTest::newRow("one too many")
        << QList<rt::NamedArgument>{{u"Amount"_s, 1.0}, {u"To"_s, u"Сидоров"_s}, {u"Memo"_s, u"x"_s}} << 448
        << u"У метода «Transfer» нет именованного аргумента «Memo»"_s;
    QTest::newRow("one missing")
        << QList<rt::NamedArgument>{{u"Amount"_s, 1.0}} << 450
        << u"Методу «Transfer» не передан аргумент «To»"_s;
    // With several parameters missing, the first one in the method's own order is named.
    QTest::newRow("none at all")
        << QList<rt::NamedArgument>{} << 450
        << u"Методу «Transfer» не передан аргумент «Amount»"_s;
    // The two spellings differ only in case and so name one parameter. The duplicate is reported
    // ahead of the missing To, and the detail repeats the second spelling as the caller gave it.
    QTest::newRow("one given twice")
        << QList<rt::NamedArgument>{{u"Amount"_s, 1.0}, {u"amount"_s, 2.0}} << 450
        << u"Аргумент «amount» метода «Transfer» передан дважды"_s;
    QTest::newRow("value that does not convert")
        << QList<rt::NamedArgument>{{u"To"_s, u"Сидоров"_s}, {u"Amount"_s, u"много"_s}} << 13
        << u"Значение «много» не подходит для аргумента «Amount» метода «Transfer»"_s;
    // Three things are wrong here: Amount does not convert, Memo is unknown and To is missing. The
    // unknown name wins, so names are settled before any value's conversion is reported.
    QTest::newRow("unknown name beside a value that does not convert")
        << QList<rt::NamedArgument>{{u"Amount"_s, u"много"_s}, {u"Memo"_s, u"x"_s}} << 448
        << u"У метода «Transfer» нет именованного аргумента «Memo»"_s;
    QTest::newRow("integer a double cannot hold")
        << QList<rt::NamedArgument>{{u"To"_s, u"Сидоров"_s}, {u"Amount"_s, qlonglong(9007199254740993)}} << 6
        << u"Значение «9007199254740993» не подходит для аргумента «Amount» метода «Transfer»"_s;
}

void TestCalls::namedArgumentsRefused()
{
    QFETCH(QList<rt::NamedArgument>, arguments);
    QFETCH(int, number);
    QFETCH(QString, detail);

    rt::Object account(makeAccount());
    account.set("Balance", 100.0);
    const rt::RuntimeError error = failure([&] { account.call("Transfer", arguments); });
    QCOMPARE(error.number(), number);
    // description() has to be the bare text, without the "Ошибка выполнения" prefix that message()
    // puts in front.
    QVERIFY(!error.description().startsWith(u"Ошибка "_s));
    QCOMPARE(error.detail(), detail);
    // A completed transfer would have lowered the balance, so 100 shows that the refusal came
    // before the method took effect.
    QCOMPARE(account.get("Balance").value(), QVariant(100.0));
}

void TestCalls::methodWithoutArguments()
{
    rt::Object account(makeAccount(9));
    QCOMPARE(account.call("Close").value(), QVariant(9));
    // get() on a method's name runs the method, so reading a member by name can change the object:
    // after Close, Frozen is true.
    QCOMPARE(account.get("Close").value(), QVariant(9));
    QCOMPARE(account.get("Frozen").value(), QVariant(true));
    // A property reached with call() reads it, as a call statement does.
    QCOMPARE(account.call("Number").value(), QVariant(9));
    const rt::RuntimeError error = failure([&] { account.get("Close", 1); });
    QCOMPARE(error.number(), 450);
    QCOMPARE(error.detail(), u"Неверное число аргументов свойства или метода «Close»: 1"_s);
}

void TestCalls::qobjectMembersAreNotReachable()
{
    rt::Object account(makeAccount());
    for (const char* member : {"deleteLater", "destroyed", "changed"}) {
        // These names get the same number and wording as a name that does not exist, although
        // QObject itself declares deleteLater and destroyed.
        const rt::RuntimeError error = failure([&] { account.call(member); });
        QCOMPARE(error.number(), 438);
        QCOMPARE(error.detail(), u"Объект не поддерживает свойство или метод «%1»"_s.arg(QLatin1String(member)));
    }
    QCOMPARE(Account::alive, 1);
    QCOMPARE(account.get("Number").value(), QVariant(1));
}

void TestCalls::serverErrorsCarryTheirDescription()
{
    rt::Object account(makeAccount());
    account.set("Balance", 10.0);

    // 25 exceeds the balance of 10, so the server raises the error itself. Its description is kept
    // under number 1004, and the detail starts with the member that was called.
    const rt::RuntimeError transfer = failure([&] {
        account.call("Transfer", {{"Amount", 25.0}, {"To", u"Сидоров"_s}});
    });
    QCOMPARE(transfer.number(), 1004);
    QCOMPARE(transfer.description(), u"Недостаточно средств на счёте"_s);
    QCOMPARE(transfer.detail(), u"Метод «Transfer»: остаток 10"_s);
    QCOMPARE(transfer.message(),
             u"Ошибка выполнения 1004: Недостаточно средств на счёте.\nМетод «Transfer»: остаток 10"_s);

    // The write fails inside the server, with nothing after the property's name in the detail. The
    // balance must still be 10 afterwards.
    const rt::RuntimeError write = failure([&] { account.set("Balance", -5.0); });
    QCOMPARE(write.number(), 1004);
    QCOMPARE(write.description(), u"Остаток не может быть отрицательным"_s);
    QCOMPARE(write.detail(), u"Свойство «Balance»"_s);
    QCOMPARE(account.get("Balance").value(), QVariant(10.0));
}

void TestCalls::memberOfAPlainValue()
{
    // The last of the three carries the ObjectRef type but a null pointer, so testing the type
    // alone is not enough: Nothing has to raise 424 just like Empty and a number.
    for (const rt::Object& value : {rt::Object(), rt::Object(1.5), rt::Object(rt::ObjectRef())}) {
        const rt::RuntimeError error = failure([&] { value.get("Value"); });
        QCOMPARE(error.number(), 424);
        QCOMPARE(error.description(), u"Требуется объект"_s);
        QCOMPARE(error.detail(), u"Обращение к «Value» у значения, которое не является объектом"_s);
    }
}

void TestCalls::objectsTravelAsArguments()
{
    rt::Object account(makeAccount());
    rt::Object other(makeAccount(2));
    QCOMPARE(account.call("Matches", {{"Other", account}}).value(), QVariant(true));
    QCOMPARE(account.call("Matches", {{"Other", other}}).value(), QVariant(false));

    // The account now holds a counted reference to the other one. Storing account in its own Note
    // would instead form a cycle that reference counting never frees, and cleanup() would find it
    // alive.
    account.set("Note", other);
    // Comparing the pointers shows that the very same object comes back, not a copy of it.
    QCOMPARE(account.get("Note").object(), other.object());

    const rt::RuntimeError number = failure([&] { account.call("Matches", {{"Other", 1.0}}); });
    QCOMPARE(number.number(), 13);
    QCOMPARE(number.detail(), u"Значение «1» не подходит для аргумента «Other» метода «Matches»"_s);

    // An object has no text to quote, so the detail uses a plain word in place of the quoted
    // value. The error is 13, as for other values of the wrong kind.
    const rt::RuntimeError object = failure([&] {
        account.call("Transfer", {{"Amount", other}, {"To", u"Сидоров"_s}});
    });
    QCOMPARE(object.number(), 13);
    QCOMPARE(object.detail(), u"Значение объект не подходит для аргумента «Amount» метода «Transfer»"_s);
}

void TestCalls::copiesShareOneReference()
{
    {
        rt::Object first(makeAccount());
        QCOMPARE(Account::alive, 1);
        {
            // The copy adds a reference, not an account: the counter stays at 1, and a write
            // through one handle is seen through the other.
            rt::Object second = first;
            QCOMPARE(Account::alive, 1);
            second.set("Owner", u"Иванов"_s);
            QCOMPARE(first.get("Owner").value(), QVariant(u"Иванов"_s));
        }
        QCOMPARE(Account::alive, 1);
        QCOMPARE(first.get("Number").value(), QVariant(1));
    }
    QCOMPARE(Account::alive, 0);
}

void TestCalls::objectKeepsWhatItRefersTo()
{
    // Declared outside the inner block so that it outlives the account's handle. Afterwards the
    // account is kept alive by the statement alone, which still reads the balance of 42 from it.
    rt::Object statement;
    {
        rt::Object account(makeAccount());
        account.set("Balance", 42.0);
        statement = account.get("Statement");
    }
    QCOMPARE(Account::alive, 1);
    QCOMPARE(Statement::alive, 1);
    QCOMPARE(statement.get("Balance").value(), QVariant(42.0));
    // Dropping the statement releases its reference to the account, so both counters reach zero.
    // This works only while the account holds no counted reference back to the statement.
    statement = rt::Object();
    QCOMPARE(Statement::alive, 0);
    QCOMPARE(Account::alive, 0);
}

void TestCalls::assignmentDropsTheOldReference()
{
    rt::Object handle(makeAccount(1));
    // The second account exists before the first is released, so the counter passes through 2 and
    // is back at 1 once the assignment is done.
    handle = rt::Object(makeAccount(2));
    QCOMPARE(Account::alive, 1);
    QCOMPARE(handle.get("Number").value(), QVariant(2));
    // The right side is evaluated first, so the statement already holds the account when the
    // handle lets go of its own reference. In the opposite order the account would be destroyed
    // while still in use.
    handle = handle.get("Statement");
    QCOMPARE(Account::alive, 1);
    QCOMPARE(Statement::alive, 1);
    // Overwriting with a plain value also drops the reference: the statement goes, and the account
    // it was holding goes with it.
    handle = rt::Object(0.0);
    QCOMPARE(Statement::alive, 0);
    QCOMPARE(Account::alive, 0);
}



// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCalls)
#include "tst_calls.moc"
