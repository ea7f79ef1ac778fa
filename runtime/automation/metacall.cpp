/*
 * Reads and writes properties and invokes methods by calling qt_metacall directly with a
 * hand-built array of untyped pointers. Each function puts its values into ValueSlots of the
 * member's declared types, points argv at them, runs the call inside guarded and, where there is a
 * result, moves it out of its slot. The generated code checks neither the types nor the length of
 * argv, so the slots must match the member and stay in place until the call returns.
 */
#include "runtime/automation/metacall.h"

#include "runtime/lib/error.h"

#include <exception>
#include <vector>

namespace rt::automation {

namespace {

// Storage for one value where qt_metacall wants a pointer to it. A member of type
// QVariant takes a pointer to the QVariant itself, any other type a pointer into one.
class ValueSlot {
public:
    explicit ValueSlot(QMetaType type)
        : isVariant_(type == QMetaType::fromType<QVariant>()), value_(isVariant_ ? QVariant() : QVariant(type))
    {
    }
    // A mismatched value is replaced by the type's default, not converted: a QString passed for an
    // int member arrives as 0.
    ValueSlot(QMetaType type, QVariant value)
        : isVariant_(type == QMetaType::fromType<QVariant>()), value_(std::move(value))
    {
        // The pointer handed to qt_metacall is read as the member's type.
        if (!isVariant_ && value_.metaType() != type)
            value_ = QVariant(type);
    }

    void* data() { return isVariant_ ? static_cast<void*>(&value_) : value_.data(); }
    QVariant take() { return std::move(value_); }

private:
    bool isVariant_;
    QVariant value_;
};

QString describeMember(const char* kind, const char* name, const QString& serverDetail)
{
    QString detail = QStringLiteral("%1 «%2»").arg(QString::fromUtf8(kind), QLatin1String(name));
    if (!serverDetail.isEmpty())
        detail += QStringLiteral(": ") + serverDetail;
    return detail;
}

// The server's own error number is dropped: an error 13 raised inside a member reaches the caller
// as 1004, with the original description kept and the member named in the detail.
template <class Call>
void guarded(const char* kind, const char* name, Call&& call)
{
    try {
        call();
    } catch (const RuntimeError& error) {
        throw RuntimeError(ApplicationDefined, error.description(),
                           describeMember(kind, name, error.detail()));
    } catch (const std::exception& error) {
        throw RuntimeError(ApplicationDefined, QString::fromLocal8Bit(error.what()),
                           describeMember(kind, name, QString()));
    } catch (...) {
        throw RuntimeError(ApplicationDefined, describeMember(kind, name, QString()));
    }
}

} // namespace

QVariant readProperty(QObject* object, const QMetaProperty& property)
{
    ValueSlot result(property.metaType());
    int status = -1;
    // moc code stores the value through the first pointer; the others follow QMetaProperty's
    // layout of an optional QVariant, a status and, when writing, flags.
    void* argv[] = {result.data(), nullptr, &status};
    guarded("Свойство", property.name(), [&] {
        object->qt_metacall(QMetaObject::ReadProperty, property.propertyIndex(), argv);
    });
    return result.take();
}

void writeProperty(QObject* object, const QMetaProperty& property, const QVariant& value)
{
    ValueSlot argument(property.metaType(), value);
    int status = -1;
    int flags = 0;
    void* argv[] = {argument.data(), nullptr, &status, &flags};
    guarded("Свойство", property.name(), [&] {
        object->qt_metacall(QMetaObject::WriteProperty, property.propertyIndex(), argv);
    });
}

QVariant invokeMethod(QObject* object, const QMetaMethod& method, const QVariantList& arguments)
{
    const QMetaType returnType = method.returnMetaType();
    // A void method gets a null first pointer and yields an invalid QVariant.
    const bool hasResult = returnType.isValid() && returnType != QMetaType::fromType<void>();
    ValueSlot result(hasResult ? returnType : QMetaType::fromType<QVariant>());

    std::vector<ValueSlot> argumentSlots;
    // Entries of argv can point inside the slots themselves, so a reallocation while the vector
    // grows would leave them dangling.
    argumentSlots.reserve(arguments.size());
    std::vector<void*> argv;
    argv.push_back(hasResult ? result.data() : nullptr);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        argumentSlots.emplace_back(method.parameterMetaType(int(i)), arguments[i]);
        argv.push_back(argumentSlots.back().data());
    }
    // Held in a local because guarded reads the characters after the call has failed.
    const QByteArray name = method.name();
    guarded("Метод", name.constData(), [&] {
        object->qt_metacall(QMetaObject::InvokeMetaMethod, method.methodIndex(), argv.data());
    });
    return hasResult ? result.take() : QVariant();
}

} // namespace rt::automation
