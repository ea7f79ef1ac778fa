#pragma once

#include "components/spreadsheet/engine/formulanode.h"
#include "components/spreadsheet/engine/formulasyntax.h"
#include "components/spreadsheet/engine/token.h"

#include <vector>

namespace spreadsheet {

// Builds the tree of a tokenized formula, raising FormulaError where the tokens do not
// form one. Precedence follows spreadsheets, lowest first:
//   + -   (binary, left to right)
//   * /   (left to right)
//   ^     (left to right: 2^3^2 is 64)
//   + -   (unary) binding tighter than ^, so -2^2 is 4
// Function names are looked up in the languages the syntax accepts, and their argument
// counts checked here, so a formula that parses always evaluates.
FormulaNode parse(const std::vector<Token>& tokens, const FormulaSyntax& syntax);

} // namespace spreadsheet
