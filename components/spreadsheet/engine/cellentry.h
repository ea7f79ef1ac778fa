#pragma once

#include "components/spreadsheet/engine/celladdress.h"
#include "components/spreadsheet/engine/formulasyntax.h"

#include <QString>

namespace spreadsheet {

class Sheet;

// Text written to a cell's Formula or FormulaLocal: a leading "=" makes a formula;
// anything else is a constant, a number where it reads as one in the syntax, TRUE or
// FALSE (ИСТИНА, ЛОЖЬ in Russian), else a text; the empty text clears the cell. A
// formula that does not parse, or would be circular, is refused (1004) and the cell
// stays as it was.
void enter(Sheet& sheet, CellAddress address, const QString& text, const FormulaSyntax& syntax);

// What Formula or FormulaLocal reads back: the formula rendered in the syntax, or the
// constant as it would be typed.
QString entryText(const Sheet& sheet, CellAddress address, const FormulaSyntax& syntax);

} // namespace spreadsheet
