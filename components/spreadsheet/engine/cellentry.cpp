/*
 * Moves cell contents between typed text and the sheet, in both directions. On the way in, enter
 * sends text with a leading "=" to the formula parser and everything else to readConstant, which
 * tries a number, then a boolean, then keeps the text. On the way back, entryText renders what the
 * cell holds. Both take the syntax as a parameter, so a cell written under one set of conventions
 * can be read back under another.
 */
#include "components/spreadsheet/engine/cellentry.h"

#include "components/spreadsheet/engine/formulaerror.h"
#include "components/spreadsheet/engine/sheet.h"
#include "components/spreadsheet/engine/sheeterror.h"
#include "runtime/lib/error.h"

namespace spreadsheet {

namespace {

QString booleanWord(bool value, bool russian)
{
    if (russian)
        return value ? QStringLiteral("ИСТИНА") : QStringLiteral("ЛОЖЬ");
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

std::optional<bool> readBoolean(const QString& text, const FormulaSyntax& syntax)
{
    // Spaces are trimmed for the comparison only; text that is not a boolean word is stored by
    // readConstant with its spaces.
    const QString word = text.trimmed();
    for (const bool value : {true, false}) {
        if (syntax.acceptsEnglishNames && word.compare(booleanWord(value, false), Qt::CaseInsensitive) == 0)
            return value;
        if (syntax.acceptsRussianNames && word.compare(booleanWord(value, true), Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

CellValue readConstant(const QString& text, const FormulaSyntax& syntax)
{
    if (text.isEmpty())
        return CellValue();
    if (const std::optional<double> number = syntax.readConstantNumber(text))
        return *number;
    if (const std::optional<bool> boolean = readBoolean(text, syntax))
        return *boolean;
    return text;
}

} // namespace

void enter(Sheet& sheet, CellAddress address, const QString& text, const FormulaSyntax& syntax)
{
    // The "=" must be the very first character: " =A1" with a space before it is stored as text.
    if (!text.startsWith(u'=')) {
        sheet.setConstant(address, readConstant(text, syntax));
        return;
    }
    // Parsing finishes before the sheet is touched, so a FormulaError leaves the cell unchanged.
    std::shared_ptr<const Formula> formula;
    try {
        formula = std::make_shared<const Formula>(Formula::parse(text, syntax));
    } catch (const FormulaError& error) {
        refuse(QStringLiteral("Ошибка в формуле %1: %2").arg(rt::quoted(text), error.reason));
    }
    sheet.setFormula(address, std::move(formula));
}

QString entryText(const Sheet& sheet, CellAddress address, const FormulaSyntax& syntax)
{
    const Cell* cell = sheet.cell(address);
    if (!cell)
        return QString();
    // The formula is checked before the constant, so a formula cell reads back as its formula and
    // not as a value.
    if (cell->formula)
        return cell->formula->text(syntax);
    if (const double* number = std::get_if<double>(&cell->constant))
        return syntax.renderNumber(*number);
    if (const bool* boolean = std::get_if<bool>(&cell->constant))
        return booleanWord(*boolean, syntax.russianNames);
    if (const QString* text = std::get_if<QString>(&cell->constant))
        return *text;
    return QString();
}

} // namespace spreadsheet
