/*
 * Scans a QMetaObject for members by case-insensitive name, starting past QObject's own entries;
 * findProperty stops at the first match, while findMethods collects all overloads so that the
 * caller can choose among them.
 */
#include "runtime/automation/memberlookup.h"

#include <QObject>

namespace rt::automation {

namespace {

bool sameName(const char* declared, const QString& name)
{
    return QString::fromLatin1(declared).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<QMetaProperty> findProperty(const QMetaObject* meta, const QString& name)
{
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (sameName(property.name(), name))
            return property;
    }
    return std::nullopt;
}

QList<QMetaMethod> findMethods(const QMetaObject* meta, const QString& name)
{
    QList<QMetaMethod> found;
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const bool callable = method.methodType() == QMetaMethod::Method
                              || method.methodType() == QMetaMethod::Slot;
        // Signals are callable through the metaobject too, so the method type is checked as well
        // as the access. For a method with default arguments moc adds an entry per shorter form,
        // so f(int a, int b = 0) is found with two parameters and with one.
        if (callable && method.access() == QMetaMethod::Public
            && sameName(method.name().constData(), name))
            found.append(method);
    }
    return found;
}

} // namespace rt::automation
