#pragma once

#include <QString>

#include <variant>

namespace spreadsheet {

// What a formula that cannot be computed leaves in its cell.
enum class CellError {
    DivisionByZero,   // #DIV/0!
    NotANumber,       // #VALUE!: text where a number is needed
    OutOfDomain,      // #NUM!: outside a function's domain, or not a finite number
};

QString errorCode(CellError error);
QString errorExplanation(CellError error);

// A cell's value: empty, a number, a boolean, a text or an error.
using CellValue = std::variant<std::monostate, double, bool, QString, CellError>;

inline bool isEmpty(const CellValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}

// A value where arithmetic needs a number: empty counts as 0 and a boolean as 1 or 0,
// as spreadsheets do; a text is #VALUE!, an error stays itself.
std::variant<double, CellError> numberFrom(const CellValue& value);

} // namespace spreadsheet
