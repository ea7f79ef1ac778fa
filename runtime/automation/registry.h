#pragma once

#include "runtime/automation/object.h"

#include <QString>

#include <functional>

// CreateObject and the registry of automation servers it looks ProgIDs up in.
// Registration is an explicit call (a server's register function, called from main):
// a registering static initialiser in a static library is dropped by the linker when
// nothing else refers to its object file.
namespace rt {

using ObjectFactory = std::function<ObjectRef()>;

// Registers or replaces the factory of a ProgID. ProgIDs are matched without regard to
// case.
void registerClass(const QString& progId, ObjectFactory factory);
bool isClassRegistered(const QString& progId);

// A new object of the server registered under progId. Raises run-time error 429 when
// none is, or when the server cannot make one.
Object createObject(const QString& progId);

} // namespace rt
