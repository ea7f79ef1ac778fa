#pragma once

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>
#include <QVariantList>

// The calls themselves, made through the object's own moc-generated qt_metacall rather
// than QMetaObject::invokeMethod or QMetaProperty::read: a server member may raise
// rt::RuntimeError, and an exception must not unwind through QtCore's frames. Here it
// passes only through moc-generated code, and is turned into run-time error 1004 with
// the server's description.
//
// Values must already have the member's types (see valueconversion.h).
namespace rt::automation {

QVariant readProperty(QObject* object, const QMetaProperty& property);
void writeProperty(QObject* object, const QMetaProperty& property, const QVariant& value);
QVariant invokeMethod(QObject* object, const QMetaMethod& method, const QVariantList& arguments);

} // namespace rt::automation
