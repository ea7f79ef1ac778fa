/*
 * Gives cell errors their code and Russian explanation, and reduces a cell value to a number or an
 * error for arithmetic.
 */
#include "components/spreadsheet/engine/cellvalue.h"

namespace spreadsheet {

QString errorCode(CellError error)
{
    switch (error) {
    case CellError::DivisionByZero: return QStringLiteral("#DIV/0!");
    case CellError::NotANumber: return QStringLiteral("#VALUE!");
    case CellError::OutOfDomain: return QStringLiteral("#NUM!");
    }
    // With no default label above, a compiler can warn about an enumerator left out; this return
    // serves values outside the enumeration.
    return QString();
}

QString errorExplanation(CellError error)
{
    switch (error) {
    case CellError::DivisionByZero: return QStringLiteral("деление на ноль");
    case CellError::NotANumber: return QStringLiteral("в вычислении участвует значение, которое не является числом");
    case CellError::OutOfDomain: return QStringLiteral("число вне допустимой области");
    }
    return QString();
}

std::variant<double, CellError> numberFrom(const CellValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const bool* boolean = std::get_if<bool>(&value))
        return *boolean ? 1.0 : 0.0;
    if (const CellError* error = std::get_if<CellError>(&value))
        return *error;
    if (isEmpty(value))
        return 0.0;
    // Only a text gets this far, and it is not converted: even "5" gives NotANumber.
    return CellError::NotANumber;
}

} // namespace spreadsheet
