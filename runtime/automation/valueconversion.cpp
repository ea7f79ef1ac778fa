/*
 * Converts a QVariant to a requested type, or says whether the value had no meaning there
 * (mismatch) or did not fit (overflow). convertValue() picks a converter by target type; the
 * numeric ones first bring the value into Numeric, a double or a signed or unsigned 64-bit
 * integer, and check the range from there. Texts are read and written with the default QLocale, so
 * results depend on it. crossingResult() widens small types on the way out, and describeValue()
 * words a value for error texts.
 */
#include "runtime/automation/valueconversion.h"

#include "runtime/automation/objectref.h"
#include "runtime/lib/error.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace rt::automation {

namespace {

bool isEmpty(const QVariant& value)
{
    return !value.isValid();
}

Conversion mismatch()
{
    return {std::nullopt, ConversionFailure::Mismatch};
}

Conversion overflow()
{
    return {std::nullopt, ConversionFailure::Overflow};
}

// Any value that stands for a number: the numeric types, Empty as 0, True as -1, and a
// text in the regional form. A text that spells a whole number is read exactly when
// wholeText is set, so that a 64-bit integer given as text keeps all its digits.
std::optional<Numeric> toNumeric(const QVariant& value, bool wholeText = false)
{
    // Has to be handled here, since numericValue() knows no Empty and the switch would refuse it.
    if (isEmpty(value))
        return Numeric(qlonglong(0));
    if (const std::optional<Numeric> number = numericValue(value))
        return number;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return Numeric(qlonglong(value.toBool() ? -1 : 0));
    case QMetaType::QString: {
        const QString text = value.toString();
        const QLocale locale;
        bool ok = false;
        // As a double, "9007199254740993" would end in 992. The signed type is tried first, then
        // the unsigned one for 2^63 and above; "12,5" fails both and is read as a double.
        if (wholeText) {
            if (const qlonglong whole = locale.toLongLong(text, &ok); ok)
                return Numeric(whole);
            if (const qulonglong whole = locale.toULongLong(text, &ok); ok)
                return Numeric(whole);
        }
        const double number = locale.toDouble(text, &ok);
        // A text whose number is not finite counts as no number, so it ends as a mismatch and not
        // as an overflow.
        if (ok && std::isfinite(number))
            return Numeric(number);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

template <class Integer>
Conversion toInteger(const QVariant& value)
{
    const std::optional<Numeric> number = toNumeric(value, true);
    if (!number)
        return mismatch();
    // std::in_range compares by value across signedness, so -1 is refused for an unsigned target
    // instead of wrapping to its maximum.
    if (const qlonglong* whole = std::get_if<qlonglong>(&*number)) {
        if (!std::in_range<Integer>(*whole))
            return overflow();
        return {QVariant::fromValue(Integer(*whole))};
    }
    if (const qulonglong* whole = std::get_if<qulonglong>(&*number)) {
        if (!std::in_range<Integer>(*whole))
            return overflow();
        return {QVariant::fromValue(Integer(*whole))};
    }
    // The default rounding mode rounds halves to even, as the runtime's conversions do.
    const double rounded = std::nearbyint(std::get<double>(*number));
    // Both bounds are powers of two (or 0), so the comparison is exact.
    constexpr double lowest = double(std::numeric_limits<Integer>::min());
    // digits leaves out the sign bit: a short has 15, so the bound is 32768 and 32767.5, rounded
    // to 32768, is refused. The maximum itself would not do for 64 bits, because as a double it
    // rounds up.
    const double beyond = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
    // The negated form also refuses NaN, which fails both comparisons. The test must come before
    // the cast, which is undefined for a value out of range.
    if (!(rounded >= lowest && rounded < beyond))
        return overflow();
    return {QVariant::fromValue(Integer(rounded))};
}

// An integer that a double cannot hold exactly is an overflow, but a text is read straight as a
// double and may round: 9007199254740993 is refused as a qlonglong and accepted as text.
Conversion toDouble(const QVariant& value)
{
    const std::optional<Numeric> number = toNumeric(value);
    if (!number)
        return mismatch();
    if (const std::optional<double> exact = exactDouble(*number))
        return {QVariant(*exact)};
    return overflow();
}

Conversion toFloat(const QVariant& value)
{
    const Conversion wide = toDouble(value);
    if (!wide.value)
        return wide;
    const double number = wide.value->toDouble();
    const float single = float(number);
    // Lost digits are accepted, lost magnitude is not: 1e39 is finite as a double but infinite as
    // a float, so it overflows. A value that was already infinite or NaN passes.
    if (std::isfinite(single) || !std::isfinite(number))
        return {QVariant(single)};
    return overflow();
}

Conversion toBool(const QVariant& value)
{
    // The two words are tried before numbers. Any other text has to be a number, so "0" gives
    // false, "2" gives true and "abc" is a mismatch.
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return {QVariant(true)};
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return {QVariant(false)};
    }
    const std::optional<Numeric> number = toNumeric(value);
    if (!number)
        return mismatch();
    return {QVariant(std::visit([](auto x) { return x != 0; }, *number))};
}

// No result means that the type has no text form; Empty does have one, the empty string.
std::optional<QString> toText(const QVariant& value)
{
    if (isEmpty(value))
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        break;
    }
    const std::optional<Numeric> number = numericValue(value);
    if (!number)
        return std::nullopt;
    if (const double* real = std::get_if<double>(&*number)) {
        QLocale locale;
        // Group separators are left out and 15 significant digits kept, so 1234567.5 becomes
        // "1234567,5" in a locale with a decimal comma.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(*real, 'g', 15);
    }
    // Whole numbers skip the locale and double, so all 64-bit digits are kept.
    return std::visit([](auto whole) { return QString::number(whole); }, *number);
}

} // namespace

// Covers the numeric types only. Bool, text and Empty give no result, which lets toText() and
// toNumeric() treat them in their own ways. Signed types widen to qlonglong and unsigned ones to
// qulonglong, so no value changes.
std::optional<Numeric> numericValue(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
        return Numeric(value.toDouble());
    case QMetaType::Float:
        return Numeric(double(value.value<float>()));
    case QMetaType::Char:
        return Numeric(qlonglong(value.value<char>()));
    case QMetaType::SChar:
        return Numeric(qlonglong(value.value<signed char>()));
    case QMetaType::Short:
        return Numeric(qlonglong(value.value<short>()));
    case QMetaType::Int:
        return Numeric(qlonglong(value.value<int>()));
    case QMetaType::Long:
        return Numeric(qlonglong(value.value<long>()));
    case QMetaType::LongLong:
        return Numeric(value.value<qlonglong>());
    case QMetaType::UChar:
        return Numeric(qulonglong(value.value<uchar>()));
    case QMetaType::UShort:
        return Numeric(qulonglong(value.value<ushort>()));
    case QMetaType::UInt:
        return Numeric(qulonglong(value.value<uint>()));
    case QMetaType::ULong:
        return Numeric(qulonglong(value.value<ulong>()));
    case QMetaType::ULongLong:
        return Numeric(value.value<qulonglong>());
    default:
        return std::nullopt;
    }
}

std::optional<double> exactDouble(const Numeric& number)
{
    if (const double* real = std::get_if<double>(&number))
        return *real;
    if (const qlonglong* whole = std::get_if<qlonglong>(&number)) {
        // double(*whole) may round up to 2^63, which no qlonglong holds.
        const double converted = double(*whole);
        // The bound is tested first because casting 2^63 back to qlonglong is undefined. The cast
        // back then finds rounding: 2^53 + 1 returns as 2^53 and is refused.
        if (converted < 0x1p63 && qlonglong(converted) == *whole)
            return converted;
        return std::nullopt;
    }
    const qulonglong whole = std::get<qulonglong>(number);
    const double converted = double(whole);
    if (converted < 0x1p64 && qulonglong(converted) == whole)
        return converted;
    return std::nullopt;
}

Conversion convertValue(const QVariant& value, QMetaType target)
{
    // An exact match and a variant target pass unchanged, objects included. Empty into a variant
    // is a success whose value is an invalid QVariant.
    if (target == QMetaType::fromType<QVariant>() || value.metaType() == target)
        return {value};
    // Past the exact match, an object on either side cannot be converted. This keeps objects away
    // from the converters and from QVariant::convert() below.
    if (target == QMetaType::fromType<ObjectRef>() || holdsObject(value))
        return mismatch();

    switch (target.id()) {
    case QMetaType::Double:
        return toDouble(value);
    case QMetaType::Float:
        return toFloat(value);
    case QMetaType::Char: {
        // std::in_range does not take char; it has the range of one of the other two.
        using Same = std::conditional_t<std::is_signed_v<char>, signed char, unsigned char>;
        // The range is checked in the matching byte type, and only then is the result stored as
        // char, so the variant has the requested type.
        Conversion converted = toInteger<Same>(value);
        if (converted.value)
            converted.value = QVariant::fromValue(char(converted.value->value<Same>()));
        return converted;
    }
    case QMetaType::SChar:
        return toInteger<signed char>(value);
    case QMetaType::UChar:
        return toInteger<uchar>(value);
    case QMetaType::Short:
        return toInteger<short>(value);
    case QMetaType::UShort:
        return toInteger<ushort>(value);
    case QMetaType::Int:
        return toInteger<int>(value);
    case QMetaType::UInt:
        return toInteger<uint>(value);
    case QMetaType::Long:
        return toInteger<long>(value);
    case QMetaType::ULong:
        return toInteger<ulong>(value);
    case QMetaType::LongLong:
        return toInteger<qlonglong>(value);
    case QMetaType::ULongLong:
        return toInteger<qulonglong>(value);
    case QMetaType::Bool:
        return toBool(value);
    case QMetaType::QString:
        if (const std::optional<QString> text = toText(value))
            return {QVariant(*text)};
        return mismatch();
    default: {
        // A copy, because convert() changes the variant it is called on, even when it fails.
        QVariant converted = value;
        if (converted.convert(target))
            return {converted};
        return mismatch();
    }
    }
}

// Narrow integers leave as int and float as double, so callers meet fewer types; an int holds each
// of these ranges. Other values pass unchanged.
QVariant crossingResult(QVariant value)
{
    switch (value.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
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
    // Objects and Empty come before toText(), which would describe Empty as a pair of quotes with
    // nothing inside. A type without a text form, such as QDate, is named instead.
    if (holdsObject(value))
        return objectOf(value) ? QStringLiteral("объект") : QStringLiteral("Nothing");
    if (isEmpty(value))
        return QStringLiteral("Empty");
    if (const std::optional<QString> text = toText(value))
        return quoted(*text);
    return QStringLiteral("типа %1").arg(QLatin1String(value.metaType().name()));
}

} // namespace rt::automation
