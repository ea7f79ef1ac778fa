#pragma once

#include <QList>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QString>

#include <optional>

// Finding an automation object's members by name. Only what the object's own classes
// declare counts: QObject's members (deleteLater, destroyed, objectName) are not part of
// any server's interface, and calling deleteLater by name would free an object that
// handles still refer to.
namespace rt::automation {

std::optional<QMetaProperty> findProperty(const QMetaObject* meta, const QString& name);
// Public methods and slots of that name, overloads included.
QList<QMetaMethod> findMethods(const QMetaObject* meta, const QString& name);

} // namespace rt::automation
