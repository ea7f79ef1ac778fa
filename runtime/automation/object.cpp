/*
 * Carries out late-bound member access for Object. Reading, writing and calling follow one path:
 * hold a reference to the target, look the member up in its metaobject, convert incoming values to
 * the declared types, then run the member through metacall and wrap a result in a new Object.
 * Positional calls choose an overload by argument count, named calls by the set of parameter
 * names. Lookup and conversion finish before the member is run, so when either fails the member is
 * not entered.
 */
#include "runtime/automation/object.h"

#include "runtime/automation/memberlookup.h"
#include "runtime/automation/metacall.h"
#include "runtime/automation/valueconversion.h"
#include "runtime/lib/error.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {

[[noreturn]] void noSuchMember(const QString& detail)
{
    throw RuntimeError(NoSuchMember, detail);
}

[[noreturn]] void unknownMember(const QString& member)
{
    noSuchMember(QStringLiteral("Объект не поддерживает свойство или метод %1").arg(quoted(member)));
}

[[noreturn]] void wrongArguments(const QString& detail)
{
    throw RuntimeError(WrongArgumentCount,
                       QStringLiteral("Неверное число аргументов или недопустимое присваивание свойству"),
                       detail);
}

[[noreturn]] void wrongArgumentCount(const QString& member, qsizetype count)
{
    wrongArguments(QStringLiteral("Неверное число аргументов свойства или метода %1: %2")
                       .arg(quoted(member), QString::number(count)));
}

[[noreturn]] void unknownNamedArgument(const QString& member, const QString& argument)
{
    throw RuntimeError(NamedArgumentNotFound, QStringLiteral("Именованный аргумент не найден"),
                       QStringLiteral("У метода %1 нет именованного аргумента %2")
                           .arg(quoted(member), quoted(argument)));
}

// 6 for a number out of the target's range, 13 for a value of the wrong kind.
[[noreturn]] void notConverted(automation::ConversionFailure failure, const QString& detail)
{
    throw RuntimeError(failure == automation::ConversionFailure::Overflow ? Overflow : TypeMismatch, detail);
}

// Shared by positional and named calls; the parameter and member names serve the error text alone.
QVariant convertArgument(const QVariant& value, QMetaType type, const QString& parameter,
                         const QString& member)
{
    automation::Conversion converted = automation::convertValue(value, type);
    if (!converted.value)
        notConverted(converted.failure,
                     QStringLiteral("Значение %1 не подходит для аргумента %2 метода %3")
                         .arg(automation::describeValue(value), quoted(parameter), quoted(member)));
    return *std::move(converted.value);
}

QString parameterName(const QMetaMethod& method, int index)
{
    return QString::fromLatin1(method.parameterNames().value(index));
}

// The position of the parameter of that name, in any case; -1 when there is none.
int parameterIndex(const QMetaMethod& method, const QString& name)
{
    for (int p = 0; p < method.parameterCount(); ++p)
        if (parameterName(method, p).compare(name, Qt::CaseInsensitive) == 0)
            return p;
    return -1;
}

// The first overload with the right number of parameters wins, in metaobject order, which puts
// base classes first. Argument types play no part in the choice: with f(int) declared before
// f(QString), a text argument is converted to int or raises an error.
Object invokePositional(QObject* target, const QString& member, const QVariantList& arguments)
{
    const QList<QMetaMethod> methods = automation::findMethods(target->metaObject(), member);
    const auto method = std::find_if(methods.begin(), methods.end(), [&](const QMetaMethod& m) {
        return m.parameterCount() == arguments.size();
    });
    if (method == methods.end()) {
        // A name that exists as a property but cannot take these arguments is a wrong argument
        // count, 450, and not an unknown member, 438. When get without an argument comes here, it
        // has already ruled a property out.
        if (methods.isEmpty() && !automation::findProperty(target->metaObject(), member))
            unknownMember(member);
        wrongArgumentCount(member, arguments.size());
    }
    QVariantList converted;
    for (int i = 0; i < int(arguments.size()); ++i)
        converted.append(convertArgument(arguments[i], method->parameterMetaType(i),
                                         parameterName(*method, i), member));
    return Object(automation::crossingResult(automation::invokeMethod(target, *method, converted)));
}

// The overload whose parameters are exactly the named arguments, in the parameters'
// order; raises 448 naming an argument no parameter has, 450 for a missing or doubled
// one, 13 or 6 for a value that does not convert.
std::pair<QMetaMethod, QVariantList> matchNamed(const QList<QMetaMethod>& methods,
                                                const QString& member,
                                                const QList<NamedArgument>& arguments)
{
    // Must come before the matching below, which compares sizes: for f(a, b) called with a and A,
    // both names would map to index 0, two indices would look like a full match, and b would be
    // left an invalid QVariant.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (arguments[i].name.compare(arguments[j].name, Qt::CaseInsensitive) == 0)
                wrongArguments(QStringLiteral("Аргумент %1 метода %2 передан дважды")
                                 .arg(quoted(arguments[i].name), quoted(member)));

    // Needs a non-empty list, which call checks beforehand. The overload with the most parameters
    // is used just for explaining a failed match.
    const QMetaMethod* fullest = &methods.front();
    for (const QMetaMethod& method : methods) {
        if (method.parameterCount() > fullest->parameterCount())
            fullest = &method;
        if (method.parameterCount() != arguments.size())
            continue;
        // Every name must match before any value is converted: a name the method does
        // not have is reported as such, whatever the values.
        QList<int> indices;
        for (const NamedArgument& argument : arguments) {
            const int index = parameterIndex(method, argument.name);
            if (index < 0)
                break;
            indices.append(index);
        }
        // A short list means that some name was not found. With equal counts and no doubled names,
        // a full list fills each parameter once.
        if (indices.size() != arguments.size())
            continue;
        // Sized up front because values arrive in the caller's order. For f(a, b) called with b =
        // 2, a = 1 the indices are 1, 0 and the list becomes 1, 2. A value that does not convert
        // raises at once; later overloads are not tried.
        QVariantList ordered(arguments.size());
        for (qsizetype i = 0; i < arguments.size(); ++i)
            ordered[indices[i]] = convertArgument(arguments[i].value, method.parameterMetaType(indices[i]),
                                                  parameterName(method, indices[i]), member);
        return {method, ordered};
    }

    // No overload fits, so the error is worked out against the fullest one, unknown names before
    // missing ones. With f(a) and f(a, b, c) called with a and b, both names are known and c is
    // reported as missing.
    const QList<QByteArray> known = fullest->parameterNames();
    for (const NamedArgument& argument : arguments) {
        const bool found = std::any_of(known.begin(), known.end(), [&](const QByteArray& name) {
            return QString::fromLatin1(name).compare(argument.name, Qt::CaseInsensitive) == 0;
        });
        if (!found)
            unknownNamedArgument(member, argument.name);
    }
    for (const QByteArray& name : known) {
        const bool given = std::any_of(arguments.begin(), arguments.end(), [&](const NamedArgument& a) {
            return a.name.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0;
        });
        if (!given)
            wrongArguments(QStringLiteral("Методу %1 не передан аргумент %2")
                             .arg(quoted(member), quoted(QString::fromLatin1(name))));
    }
    // If the fullest overload's parameter names are distinct, one of the loops above has already
    // raised; this call ensures that no path ends without a return value.
    wrongArgumentCount(member, arguments.size());
}

} // namespace

Object::Object(QVariant value) : value_(std::move(value)) {}

// A null reference is stored as well: such a handle still has the ObjectRef type but isObject is
// false, which makes it Nothing.
Object::Object(ObjectRef object) : value_(QVariant::fromValue(std::move(object))) {}

bool Object::isObject() const
{
    return !objectOf(value_).isNull();
}

// The pointer is borrowed. It stays valid while this handle, or another reference, keeps the
// object.
QObject* Object::object() const
{
    return objectOf(value_).data();
}

QObject* Object::requireObject(const QString& member) const
{
    QObject* target = object();
    if (!target)
        throw RuntimeError(ObjectRequired, QStringLiteral("Требуется объект"),
                           QStringLiteral("Обращение к %1 у значения, которое не является объектом")
                               .arg(quoted(member)));
    return target;
}

Object Object::get(QAnyStringView name) &&
{
    // The member is fetched before value_ is cleared, since the lookup needs the object. Without
    // the clearing, a temporary in a.get(x).get(y) would hold its object until the end of the
    // whole expression.
    Object member = std::as_const(*this).get(name);
    value_ = QVariant();
    return member;
}

Object Object::get(QAnyStringView name) const&
{
    const QString member = name.toString();
    // The reference keeps the object alive while its member runs, even if the member
    // drops the last other handle to it.
    const ObjectRef keep = objectOf(value_);
    QObject* target = requireObject(member);
    // A property takes precedence over a method of the same name; a method without parameters is
    // tried when there is no such property.
    if (const auto property = automation::findProperty(target->metaObject(), member)) {
        if (!property->isReadable())
            noSuchMember(QStringLiteral("Свойство %1 доступно только для записи").arg(quoted(member)));
        return Object(automation::crossingResult(automation::readProperty(target, *property)));
    }
    return invokePositional(target, member, {});
}

// Goes straight to the methods, so a property of that name is never read and then indexed: if no
// method shares its name, the result is error 450.
Object Object::get(QAnyStringView name, const QVariant& argument) const
{
    const QString member = name.toString();
    const ObjectRef keep = objectOf(value_);
    return invokePositional(requireObject(member), member, {argument});
}

void Object::set(QAnyStringView name, const QVariant& value) const
{
    const QString member = name.toString();
    const ObjectRef keep = objectOf(value_);
    QObject* target = requireObject(member);
    // Assignment looks at properties alone; the name of a method raises 438 here.
    const auto property = automation::findProperty(target->metaObject(), member);
    if (!property)
        unknownMember(member);
    if (!property->isWritable())
        noSuchMember(QStringLiteral("Свойство %1 доступно только для чтения").arg(quoted(member)));
    const automation::Conversion converted = automation::convertValue(value, property->metaType());
    if (!converted.value)
        notConverted(converted.failure, QStringLiteral("Значение %1 не подходит для свойства %2")
                                            .arg(automation::describeValue(value), quoted(member)));
    automation::writeProperty(target, *property, *converted.value);
}

Object Object::call(QAnyStringView name, const QList<NamedArgument>& arguments) const
{
    const QString member = name.toString();
    const ObjectRef keep = objectOf(value_);
    QObject* target = requireObject(member);
    const QList<QMetaMethod> methods = automation::findMethods(target->metaObject(), member);
    // A property can stand in for a method when no arguments are given, so call("Count") reads
    // Count. With arguments the same name raises 438.
    if (methods.isEmpty()) {
        if (arguments.isEmpty() && automation::findProperty(target->metaObject(), member))
            return get(name);
        unknownMember(member);
    }
    const auto [method, ordered] = matchNamed(methods, member, arguments);
    return Object(automation::crossingResult(automation::invokeMethod(target, method, ordered)));
}

} // namespace rt
