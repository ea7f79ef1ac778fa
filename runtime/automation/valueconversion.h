#pragma once

#include <QMetaType>
#include <QVariant>

#include <optional>

// Values crossing to a member's parameter or property type, as late binding converts
// them: numbers between each other (integers round halves to even and must fit), True
// as -1, texts in the regional form, Empty as 0, "" or False. An object converts only
// to an object parameter or a QVariant. nullopt when the value does not fit.
namespace rt::automation {

std::optional<QVariant> convertValue(const QVariant& value, QMetaType target);

// A member's result as it crosses back: 16-bit and smaller integers as int, float as
// double.
QVariant crossingResult(QVariant value);

// The value as an error detail shows it.
QString describeValue(const QVariant& value);

} // namespace rt::automation
