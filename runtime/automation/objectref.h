#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QVariant>

#include <utility>

namespace rt {

// A counted reference to an automation object. Servers hand out their objects as
// ObjectRef, inside a QVariant wherever a value travels; an object lives while some
// ObjectRef to it exists. A null ObjectRef is Nothing.
using ObjectRef = QSharedPointer<QObject>;

template <class T, class... Args>
ObjectRef makeObject(Args&&... args)
{
    return ObjectRef(new T(std::forward<Args>(args)...));
}

inline bool holdsObject(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<ObjectRef>();
}

inline ObjectRef objectOf(const QVariant& value)
{
    return holdsObject(value) ? value.value<ObjectRef>() : ObjectRef();
}

} // namespace rt
