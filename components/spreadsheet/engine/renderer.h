#pragma once

#include "components/spreadsheet/engine/formulanode.h"
#include "components/spreadsheet/engine/formulasyntax.h"

#include <QString>

namespace spreadsheet {

// A parsed formula as text in the given syntax, with its leading "=": names in the
// syntax's language and upper case, its decimal point and argument separator, no blanks.
// The text parses back to the same tree.
QString render(const FormulaNode& tree, const FormulaSyntax& syntax);

} // namespace spreadsheet
