#pragma once

#include "components/spreadsheet/engine/celladdress.h"

#include <vector>

namespace spreadsheet {

struct Function;

// One node of a parsed formula. Parentheses are kept as nodes of their own, so that a
// formula reads back with the parentheses it was written with, and rendering needs no
// precedence rules.
struct FormulaNode {
    enum class Kind {
        Number,
        Reference,
        Negate,
        UnaryPlus,
        Add,
        Subtract,
        Multiply,
        Divide,
        Power,
        Parenthesized,
        Call,
    };

    Kind kind = Kind::Number;
    double number = 0;
    CellReference reference;
    const Function* function = nullptr;
    std::vector<FormulaNode> operands;
};

} // namespace spreadsheet
