/*
 * Converts between texts, numbers, QVariants and date values, turning what cannot be converted
 * into run-time errors. The regional parsers report failure by an empty result; the functions here
 * choose between TypeMismatch and Overflow and word the message. The integer conversions go from
 * text to double to a ranged integer, so one rounding and one range check serve both kinds of
 * input. The QVariant forms dispatch on the stored type and hand over to the text and date
 * functions.
 */
#include "runtime/lib/conversion.h"

#include "runtime/lib/dateparser.h"
#include "runtime/lib/error.h"
#include "runtime/lib/numberparser.h"
#include "runtime/lib/numbertext.h"
#include "runtime/lib/regional.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>

namespace rt {

namespace {

// `what` completes "не является": "числом", "датой". An empty text shows as nothing at
// all between the quotes, so it is named instead.
[[noreturn]] void notA(const QString& text, const QString& what)
{
    if (text.isEmpty())
        throw RuntimeError(TypeMismatch, QStringLiteral("Пустая строка не является %1").arg(what));
    throw RuntimeError(TypeMismatch, QStringLiteral("Текст %1 не является %2").arg(quoted(text), what));
}

// `what` completes "не является": "числом", "датой".
[[noreturn]] void wrongType(const QVariant& value, const QString& what)
{
    // Callers also pass an empty QVariant for a null or invalid date, which gets this message
    // instead of one naming its Qt type.
    if (!value.isValid() || value.isNull())
        throw RuntimeError(TypeMismatch, QStringLiteral("Пустое значение не является %1").arg(what));
    throw RuntimeError(TypeMismatch, QStringLiteral("Значение типа %1 не является %2")
                                         .arg(QLatin1String(value.typeName()), what));
}

// Rounds halves to even, then checks the range; NaN and the infinities are out of every range.
template <typename Integer>
Integer toRanged(double value, double low, double high)
{
    // Rounding comes before the range check: for int16_t, 32767.4 becomes 32767 and passes,
    // 32767.5 becomes 32768 and raises Overflow, and -32768.5 goes to the even -32768 and passes.
    // Halves go to even in the default floating-point rounding mode.
    const double whole = std::nearbyint(value);
    // Written as a negated test because comparisons with NaN are false; asking whether the value
    // is below low or above high would let NaN through to the cast.
    if (!(whole >= low && whole <= high))
        throw RuntimeError(Overflow, QStringLiteral("Число %1 вне диапазона от %2 до %3")
                                         .arg(numberInMessage(value), QString::number(qint64(low)),
                                              QString::number(qint64(high))));
    return Integer(whole);
}

bool isNumber(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

} // namespace

double toDouble(const QString& text)
{
    const RegionalSettings& regional = RegionalSettings::current();
    const auto value = parseRegionalNumber(text, regional, Percentages::Read);
    if (!value)
        notA(text, QStringLiteral("числом"));
    // The parser gives an infinity for a number beyond the range of a double, so this is Overflow
    // and not a type mismatch.
    if (std::isinf(*value)) {
        const QString largest = shortestNumberText(std::numeric_limits<double>::max(), regional);
        throw RuntimeError(Overflow, QStringLiteral("Число %1 вне диапазона от %2 до %3")
                                         .arg(quoted(text), regional.number.minus + largest, largest));
    }
    return *value;
}

double toDouble(const QVariant& value)
{
    if (isNumber(value))
        return value.toDouble();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::QString:
        return toDouble(value.toString());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        // toDate tests this as well, but its message would speak of a date where a number was
        // wanted.
        if (!value.toDateTime().isValid() && !value.toDate().isValid())
            wrongType(QVariant(), QStringLiteral("числом"));
        return toDate(value).serial;
    default:
        wrongType(value, QStringLiteral("числом"));
    }
}

int16_t toInteger(double value)
{
    return toRanged<int16_t>(value, -32768.0, 32767.0);
}

int16_t toInteger(const QString& text)
{
    return toInteger(toDouble(text));
}

int32_t toLong(double value)
{
    return toRanged<int32_t>(value, -2147483648.0, 2147483647.0);
}

int32_t toLong(const QString& text)
{
    return toLong(toDouble(text));
}

DateValue toDate(const QString& text)
{
    const auto value = parseRegionalDate(text, RegionalSettings::current());
    if (!value)
        notA(text, QStringLiteral("датой"));
    return *value;
}

DateValue toDate(const QVariant& value)
{
    DateValue date;
    if (isNumber(value)) {
        date = DateValue(value.toDouble());
    } else {
        switch (value.metaType().id()) {
        case QMetaType::QDate:
            if (value.isNull() || !value.toDate().isValid())
                wrongType(QVariant(), QStringLiteral("датой"));
            date = DateValue::fromDate(value.toDate());
            break;
        case QMetaType::QDateTime:
            if (value.isNull() || !value.toDateTime().isValid())
                wrongType(QVariant(), QStringLiteral("датой"));
            date = DateValue::fromDateTime(value.toDateTime());
            break;
        case QMetaType::QString:
            return toDate(value.toString());
        default:
            wrongType(value, QStringLiteral("датой"));
        }
    }
    // A number can be any serial at all, so the range is checked after the conversion; text has
    // returned above with the parser's own limits on the year.
    requireValid(date);
    return date;
}

// A percentage converts, as the Percent format writes it, but the numeric test does not pass
// it: a rate typed as "7%" into a field of per cent would be taken as 0.07.
bool isNumeric(const QString& text)
{
    const auto value = parseRegionalNumber(text, RegionalSettings::current(), Percentages::Refused);
    // An overflowing text such as 1e400 parses to an infinity, hence the second test.
    return value && std::isfinite(*value);
}

double leadingNumber(const QString& text)
{
    return parseLeadingNumber(text);
}

QString toText(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(Overflow, QStringLiteral("Число %1 нельзя записать текстом").arg(numberInMessage(value)));
    return generalNumberText(value, RegionalSettings::current());
}

QString toText(DateValue value)
{
    requireValid(value);
    const RegionalSettings& regional = RegionalSettings::current();
    const QTime time = value.time();
    if (!value.hasDate())
        return regional.locale.toString(time, regional.longTime);
    QString text = regional.locale.toString(value.date(), regional.shortDate);
    // Midnight is not written out, so a date at 00:00:00 gives the date alone.
    if (value.hasTimeOfDay()) {
        text += u' ';
        text += regional.locale.toString(time, regional.longTime);
    }
    return text;
}

} // namespace rt
