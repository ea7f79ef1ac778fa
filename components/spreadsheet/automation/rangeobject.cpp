/*
 * Turns automation reads and writes of one cell into calls on the sheet of a shared book. A
 * written value first passes through cellValueFrom, which yields a cell value or refuses before
 * the sheet is touched. The two formula properties go through the same entry functions and differ
 * only in the syntax they pass.
 */
#include "components/spreadsheet/automation/rangeobject.h"

#include "components/spreadsheet/engine/cellentry.h"
#include "components/spreadsheet/engine/goalseek.h"
#include "components/spreadsheet/engine/sheeterror.h"
#include "runtime/automation/valueconversion.h"

#include <cmath>

namespace spreadsheet {

namespace {

// An invalid variant and an empty text both clear the cell. The code after a refusal relies on
// refuse not returning.
CellValue cellValueFrom(const QVariant& value)
{
    if (!value.isValid())
        return CellValue();
    if (rt::holdsObject(value))
        refuse(QStringLiteral("В ячейку нельзя записать объект"));
    if (const std::optional<rt::automation::Numeric> numeric = rt::automation::numericValue(value)) {
        const std::optional<double> number = rt::automation::exactDouble(*numeric);
        // An integer that a double cannot hold is refused, not rounded: 2^53 + 1 would turn into
        // 2^53, while 2^63 passes.
        if (!number)
            refuse(QStringLiteral("Целое число %1 нельзя записать в ячейку без потери точности")
                       .arg(rt::automation::describeValue(value)));
        if (!std::isfinite(*number))
            refuse(QStringLiteral("В ячейку можно записать только конечное число"));
        return *number;
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        if (value.toString().isEmpty())
            return CellValue();
        return value.toString();
    default:
        refuse(QStringLiteral("Значение типа %1 нельзя записать в ячейку")
                   .arg(QLatin1String(value.metaType().name())));
    }
}

} // namespace

RangeObject::RangeObject(BookRef book, CellAddress address) : book_(std::move(book)), address_(address) {}

QVariant RangeObject::value() const
{
    const CellValue value = book_->sheet().valueAt(address_);
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const bool* boolean = std::get_if<bool>(&value))
        return *boolean;
    if (const QString* text = std::get_if<QString>(&value))
        return *text;
    if (const CellError* error = std::get_if<CellError>(&value))
        refuse(QStringLiteral("В ячейке %1 ошибка %2: %3")
                   .arg(address_.toString(), errorCode(*error), errorExplanation(*error)));
    // An empty cell reads as an invalid variant, which clears a cell when written back.
    return QVariant();
}

void RangeObject::setValue(const QVariant& value)
{
    book_->sheet().setConstant(address_, cellValueFrom(value));
}

QString RangeObject::formula() const
{
    return entryText(book_->sheet(), address_, FormulaSyntax::english());
}

void RangeObject::setFormula(const QString& text)
{
    enter(book_->sheet(), address_, text, FormulaSyntax::english());
}

QString RangeObject::formulaLocal() const
{
    return entryText(book_->sheet(), address_, FormulaSyntax::local());
}

void RangeObject::setFormulaLocal(const QString& text)
{
    enter(book_->sheet(), address_, text, FormulaSyntax::local());
}

bool RangeObject::GoalSeek(double Goal, rt::ObjectRef ChangingCell)
{
    // The cast gives null for an object of another class as well as for no object, so one check
    // covers both.
    const auto* changing = qobject_cast<const RangeObject*>(ChangingCell.data());
    if (!changing)
        refuse(QStringLiteral("Подбор параметра: ChangingCell должен быть ячейкой листа"));
    // A book has exactly one sheet, so comparing the books is enough to compare the sheets.
    if (changing->book_ != book_)
        refuse(QStringLiteral("Подбор параметра: изменяемая ячейка должна быть на том же листе"));
    return goalSeek(book_->sheet(), address_, changing->address_, Goal).found;
}

} // namespace spreadsheet
