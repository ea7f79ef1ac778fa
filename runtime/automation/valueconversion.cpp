#include "runtime/automation/valueconversion.h"

#include "runtime/automation/objectref.h"
#include "runtime/lib/error.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace rt::automation {

namespace {

bool isEmpty(const QVariant& value)
{
    return !value.isValid();
}

std::optional<double> toNumber(const QVariant& value)
{
    if (isEmpty(value))
        return 0.0;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return value.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double number = QLocale().toDouble(value.toString(), &ok);
        if (ok && std::isfinite(number))
            return number;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

template <class Integer>
std::optional<QVariant> toInteger(const QVariant& value)
{
    const std::optional<double> number = toNumber(value);
    if (!number)
        return std::nullopt;
    // The default rounding mode rounds halves to even, as the runtime's conversions do.
    const double rounded = std::nearbyint(*number);
    if (!(rounded >= double(std::numeric_limits<Integer>::min())
          && rounded <= double(std::numeric_limits<Integer>::max())))
        return std::nullopt;
    // double(max) of a 64-bit type rounds up past max.
    if (sizeof(Integer) == 8 && rounded >= std::ldexp(1.0, std::numeric_limits<Integer>::digits))
        return std::nullopt;
    return QVariant::fromValue(Integer(rounded));
}

std::optional<QVariant> toBool(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return QVariant(false);
    }
    if (const std::optional<double> number = toNumber(value))
        return QVariant(*number != 0);
    return std::nullopt;
}

std::optional<QVariant> toText(const QVariant& value)
{
    if (isEmpty(value))
        return QVariant(QString());
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value;
    case QMetaType::Bool:
        return QVariant(value.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return QVariant(locale.toString(value.toDouble(), 'g', 15));
    }
    default:
        if (const std::optional<double> number = toNumber(value))
            return QVariant(QString::number(qlonglong(*number)));
        return std::nullopt;
    }
}

} // namespace

std::optional<QVariant> convertValue(const QVariant& value, QMetaType target)
{
    if (target == QMetaType::fromType<QVariant>() || value.metaType() == target)
        return value;
    if (target == QMetaType::fromType<ObjectRef>() || holdsObject(value))
        return std::nullopt;

    switch (target.id()) {
    case QMetaType::Double:
        if (const std::optional<double> number = toNumber(value))
            return QVariant(*number);
        return std::nullopt;
    case QMetaType::Float:
        if (const std::optional<double> number = toNumber(value)) {
            const float single = float(*number);
            if (std::isfinite(single) || !std::isfinite(*number))
                return QVariant(single);
        }
        return std::nullopt;
    case QMetaType::Int:
        return toInteger<int>(value);
    case QMetaType::Short:
        return toInteger<short>(value);
    case QMetaType::UShort:
        return toInteger<ushort>(value);
    case QMetaType::UInt:
        return toInteger<uint>(value);
    case QMetaType::LongLong:
        return toInteger<qlonglong>(value);
    case QMetaType::ULongLong:
        return toInteger<qulonglong>(value);
    case QMetaType::Bool:
        return toBool(value);
    case QMetaType::QString:
        return toText(value);
    default: {
        QVariant converted = value;
        if (converted.convert(target))
            return converted;
        return std::nullopt;
    }
    }
}

QVariant crossingResult(QVariant value)
{
    switch (value.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QVariant(value.toInt());
    case QMetaType::Float:
        return QVariant(value.toDouble());
    default:
        return value;
    }
}

QString describeValue(const QVariant& value)
{
    if (holdsObject(value))
        return objectOf(value) ? QStringLiteral("объект") : QStringLiteral("Nothing");
    if (isEmpty(value))
        return QStringLiteral("Empty");
    if (const std::optional<QVariant> text = toText(value))
        return quoted(text->toString());
    return QStringLiteral("значение типа %1").arg(QLatin1String(value.metaType().name()));
}

} // namespace rt::automation
