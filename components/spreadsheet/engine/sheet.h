#pragma once

#include "components/spreadsheet/engine/celladdress.h"
#include "components/spreadsheet/engine/cellvalue.h"
#include "components/spreadsheet/engine/evaluator.h"
#include "components/spreadsheet/engine/formula.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace spreadsheet {

struct Cell {
    CellValue constant;                       // what was written, when no formula
    std::shared_ptr<const Formula> formula;
    CellValue value;                          // the constant, or the formula's last result
};

// The cells of one worksheet. Every change recomputes the formulas that depend on the
// changed cell, directly or through others, each after the cells it reads.
class Sheet : public CellValues {
public:
    CellValue valueAt(CellAddress address) const override;
    // nullptr for a cell that holds nothing.
    const Cell* cell(CellAddress address) const;

    // An empty value clears the cell.
    void setConstant(CellAddress address, CellValue value);
    // Refuses (1004, the cell unchanged) a formula that would refer to its own cell,
    // directly or through other formulas.
    void setFormula(CellAddress address, std::shared_ptr<const Formula> formula);

    // Whether the value of cell depends on precedent through formulas.
    bool dependsOn(CellAddress cell, CellAddress precedent) const;

    bool principalBranchesOnly() const override { return principalBranchesOnly_; }
    // Takes effect at the next recalculation of each formula.
    void setPrincipalBranchesOnly(bool only) { principalBranchesOnly_ = only; }

private:
    void unlink(CellAddress address);
    void recalculateFrom(CellAddress address);
    // The cell, then every cell that depends on it, each after the cells it reads.
    std::vector<CellAddress> recalculationOrder(CellAddress address) const;

    std::map<CellAddress, Cell> cells_;
    // For each cell, the formulas that read it; kept for empty cells too.
    std::map<CellAddress, std::set<CellAddress>> dependents_;
    bool principalBranchesOnly_ = false;
};

} // namespace spreadsheet
