#include "runtime/lib/error.h"

#include <QTextBoundaryFinder>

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
    QString text = QStringLiteral("Ошибка выполнения %1: %2").arg(QString::number(number_), description_);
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
    // Cut after so many user-perceived characters, never inside one (an emoji sequence, a
    // letter with its marks); the length is counted the same way. One-pass arg(): the
    // text is inserted verbatim, whatever "%1" it holds.
    constexpr int shown = 40;
    if (value.size() <= shown)
        return QStringLiteral("«%1»").arg(value);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, value);
    qsizetype cut = 0;
    qsizetype count = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        ++count;
        if (count == shown)
            cut = at;
    }
    if (count <= shown)
        return QStringLiteral("«%1»").arg(value);
    return QStringLiteral("«%1…» (%2 знаков)").arg(value.left(cut), QString::number(count));
}

} // namespace rt
