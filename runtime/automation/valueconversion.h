#pragma once

#include <QMetaType>
#include <QVariant>

#include <optional>
#include <variant>

// Values crossing to a member's parameter or property type, as late binding converts
// them: numbers between each other (integers round halves to even and must fit), True
// as -1, texts in the regional form, Empty as 0, "" or False. An object converts only
// to an object parameter or a QVariant.
namespace rt::automation {

// A value of one of the numeric types automation takes (see numericValue), held
// exactly: every integer type in one of the two 64-bit ones, float as double.
using Numeric = std::variant<qlonglong, qulonglong, double>;

// The value when its type is one of the numeric types: double, float and the signed and
// unsigned integers of 8, 16, 32 and 64 bits (char, short, int, long, long long). nullopt
// for any other type, booleans, texts and Empty among them.
std::optional<Numeric> numericValue(const QVariant& value);

// The number as a double when the double holds it exactly; nullopt for an integer that
// no double holds (above 2^53 with bits the double has no room for).
std::optional<double> exactDouble(const Numeric& number);

enum class ConversionFailure {
    Mismatch,   // the value is of no kind the target takes
    Overflow,   // a number outside the target's range, or one it cannot hold exactly
};

struct Conversion {
    std::optional<QVariant> value;
    ConversionFailure failure = ConversionFailure::Mismatch;
};

Conversion convertValue(const QVariant& value, QMetaType target);

// A member's result as it crosses back: 16-bit and smaller integers as int, float as
// double.
QVariant crossingResult(QVariant value);

// The value as an error detail shows it, after the word "Значение": a text form in
// quotes, Empty, Nothing, "объект", or "типа QDate" for a type without a text form.
QString describeValue(const QVariant& value);

} // namespace rt::automation
