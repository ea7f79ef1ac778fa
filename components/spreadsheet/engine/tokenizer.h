#pragma once

#include "components/spreadsheet/engine/formulasyntax.h"
#include "components/spreadsheet/engine/token.h"

#include <QStringView>

#include <vector>

namespace spreadsheet {

// Splits a formula's text (with its leading "=") into tokens, ending with an End token.
// Blanks between tokens are dropped. Raises FormulaError at a character that starts no
// token, a name that is neither a cell nor followed by "(", or a number out of range.
std::vector<Token> tokenize(QStringView formula, const FormulaSyntax& syntax);

} // namespace spreadsheet
