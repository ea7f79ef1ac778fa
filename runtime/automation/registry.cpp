/*
 * Maps ProgIDs to factories in one process-wide table and creates objects from it. Registration
 * and lookup normalise the ProgID through the same key function, and failures that createObject
 * detects or catches are reported through cannotCreate with the ProgID as the caller wrote it.
 */
#include "runtime/automation/registry.h"

#include "runtime/lib/error.h"

#include <QHash>

#include <exception>

namespace rt {

namespace {

QHash<QString, ObjectFactory>& factories()
{
    // Built on first use, so it exists whichever caller comes first.
    static QHash<QString, ObjectFactory> registry;
    return registry;
}

QString key(const QString& progId)
{
    // Surrounding spaces are ignored too: " Demo.App " and "demo.app" are one entry.
    return progId.trimmed().toCaseFolded();
}

[[noreturn]] void cannotCreate(const QString& progId, const QString& why)
{
    throw RuntimeError(CannotCreateObject,
                       QStringLiteral("Объект %1 не создан: %2").arg(quoted(progId), why));
}

} // namespace

void registerClass(const QString& progId, ObjectFactory factory)
{
    factories().insert(key(progId), std::move(factory));
}

bool isClassRegistered(const QString& progId)
{
    return factories().contains(key(progId));
}

Object createObject(const QString& progId)
{
    const auto found = factories().constFind(key(progId));
    // An empty std::function counts as unregistered here, since calling it would throw, although
    // isClassRegistered reports its key as present.
    if (found == factories().constEnd() || !*found)
        cannotCreate(progId, QStringLiteral("такой программный идентификатор не зарегистрирован"));
    // A copy: the factory may register classes itself, which can move the registry's
    // entries.
    const ObjectFactory factory = *found;
    ObjectRef object;
    try {
        object = factory();
    } catch (const RuntimeError& error) {
        cannotCreate(progId, error.description());
    } catch (const std::exception& error) {
        cannotCreate(progId, QString::fromLocal8Bit(error.what()));
    }
    if (!object)
        cannotCreate(progId, QStringLiteral("сервер не вернул объект"));
    return Object(std::move(object));
}

} // namespace rt
