#include "runtime/lib/error.h"

namespace rt {

RuntimeError::RuntimeError(int number, QString detail)
    : RuntimeError(number, standardDescription(number), std::move(detail))
{
}

RuntimeError::RuntimeError(int number, QString description, QString detail)
    : number_(number), description_(std::move(description)), detail_(std::move(detail))
{
    what_ = message().toUtf8();
}

QString RuntimeError::message() const
{
    QString text = QStringLiteral("Ошибка выполнения %1: %2").arg(number_).arg(description_);
    if (!detail_.isEmpty())
        text += QStringLiteral(".\n") + detail_;
    return text;
}

QString RuntimeError::standardDescription(int number)
{
    switch (number) {
    case InvalidCallOrArgument: return QStringLiteral("Недопустимый вызов процедуры или аргумент");
    case Overflow: return QStringLiteral("Переполнение");
    case TypeMismatch: return QStringLiteral("Несоответствие типа");
    case CannotCreateObject: return QStringLiteral("Невозможно создать объект");
    case NoSuchMember: return QStringLiteral("Объект не поддерживает это свойство или метод");
    case ApplicationDefined: return QStringLiteral("Ошибка, определяемая приложением или объектом");
    default: return QStringLiteral("Ошибка %1").arg(number);
    }
}

QString quoted(const QString& value)
{
    constexpr qsizetype shown = 40;
    if (value.size() <= shown)
        return QStringLiteral("«%1»").arg(value);
    return QStringLiteral("«%1…» (%2 знаков)").arg(value.left(shown)).arg(value.size());
}

} // namespace rt
