#pragma once

#include "components/spreadsheet/engine/cellvalue.h"
#include "components/spreadsheet/engine/formulanode.h"

namespace spreadsheet {

// Where a formula's references find their values.
class CellValues {
public:
    virtual ~CellValues() = default;
    virtual CellValue valueAt(CellAddress address) const = 0;
    // When set, a function called off its principal branch gives #NUM! (a goal seek
    // looks for solutions on that branch only).
    virtual bool principalBranchesOnly() const { return false; }
};

// The value of a parsed formula. A bare reference yields the referenced value as it is
// (an empty cell as 0); arithmetic needs numbers, and the first operand that is an
// error, or a text (#VALUE!), decides the result. Division by zero is #DIV/0!, and a
// result that is not a finite number #NUM!.
CellValue evaluate(const FormulaNode& node, const CellValues& cells);

} // namespace spreadsheet
