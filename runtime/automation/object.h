#pragma once

#include "runtime/automation/objectref.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QVariant>

namespace rt {

// One argument of a method call, matched to the method's parameter of that name.
struct NamedArgument {
    QString name;
    QVariant value;
};

// A late-bound handle: holds either a plain value or a counted reference to an
// automation object, and reaches the object's members by name at run time. Copying a
// handle adds a reference; destroying or overwriting one drops it.
//
// Member names and named arguments are matched without regard to case. A member that
// does not exist, or a property used the way it cannot be, raises run-time error 438;
// a wrong number of arguments 450; a named argument the method does not have 448; a
// value that does not convert to its parameter's type 13, or 6 when it is a number out
// of that type's range or one it cannot hold exactly; a member of a handle that holds
// no object 424; and an error reported by the server 1004 with the server's
// description.
class Object {
public:
    Object() = default;
    Object(QVariant value);
    Object(ObjectRef object);

    // True when the handle refers to an object (not a plain value, not Nothing).
    bool isObject() const;
    QObject* object() const;
    const QVariant& value() const { return value_; }
    operator QVariant() const { return value_; }

    // Reads a property, or calls a method without arguments. On a handle used once, as a
    // temporary, the handle's reference is dropped as soon as the member has been read, so
    // that in a chain each object is let go once the next is held.
    Object get(QAnyStringView name) const&;
    Object get(QAnyStringView name) &&;
    // Reads a property with one argument, Range("B1"): the method of that name that
    // takes one argument.
    Object get(QAnyStringView name, const QVariant& argument) const;
    void set(QAnyStringView name, const QVariant& value) const;
    // Calls a method, its arguments given by parameter name in any order.
    Object call(QAnyStringView name, const QList<NamedArgument>& arguments = {}) const;

private:
    QObject* requireObject(const QString& member) const;

    QVariant value_;
};

} // namespace rt
