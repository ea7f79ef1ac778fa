#include "components/spreadsheet/engine/goalseek.h"

#include "components/spreadsheet/engine/sheet.h"
#include "components/spreadsheet/engine/sheeterror.h"

#include <cmath>
#include <optional>

namespace spreadsheet {

namespace {

double startingValue(const Sheet& sheet, CellAddress changing)
{
    const Cell* cell = sheet.cell(changing);
    if (!cell)
        return 0;
    if (cell->formula)
        refuse(QStringLiteral("Подбор параметра: изменяемая ячейка %1 должна содержать значение, а не формулу")
                   .arg(changing.toString()));
    if (const double* number = std::get_if<double>(&cell->constant))
        return *number;
    refuse(QStringLiteral("Подбор параметра: изменяемая ячейка %1 должна содержать число")
               .arg(changing.toString()));
}

// Keeps the sheet's functions on their principal branches while it lives.
class PrincipalBranches {
public:
    explicit PrincipalBranches(Sheet& sheet) : sheet_(sheet) { sheet_.setPrincipalBranchesOnly(true); }
    ~PrincipalBranches() { sheet_.setPrincipalBranchesOnly(false); }

private:
    Sheet& sheet_;
};

// Puts the changing cell back unless the search ends with a solution in it.
class Restore {
public:
    Restore(Sheet& sheet, CellAddress address)
        : sheet_(sheet), address_(address), original_(sheet.cell(address) ? sheet.cell(address)->constant : CellValue())
    {
    }
    ~Restore()
    {
        if (armed_)
            sheet_.setConstant(address_, original_);
    }
    void disarm() { armed_ = false; }

private:
    Sheet& sheet_;
    CellAddress address_;
    CellValue original_;
    bool armed_ = true;
};

} // namespace

RootSearch goalSeek(Sheet& sheet, CellAddress target, CellAddress changing, double goal)
{
    const Cell* targetCell = sheet.cell(target);
    if (!targetCell || !targetCell->formula)
        refuse(QStringLiteral("Подбор параметра: ячейка %1 должна содержать формулу").arg(target.toString()));
    const double start = startingValue(sheet, changing);
    if (!std::isfinite(goal))
        refuse(QStringLiteral("Подбор параметра: значение цели должно быть конечным числом"));

    Restore restore(sheet, changing);
    std::optional<PrincipalBranches> principal(sheet);
    const Objective distance = [&](double x) -> std::optional<double> {
        sheet.setConstant(changing, x);
        const CellValue value = sheet.valueAt(target);
        if (const double* number = std::get_if<double>(&value))
            return *number - goal;
        return std::nullopt;
    };

    // A formula that does not read the changing cell cannot be moved by it; only the
    // start can satisfy it.
    const int budget = sheet.dependsOn(target, changing) ? goalSeekEvaluations : 1;
    RootSearch search = findRoot(distance, start, goalTolerance(goal), budget, goal);
    // Every formula computed afresh as usual: the solution, or the cell as it was.
    principal.reset();
    if (search.found) {
        sheet.setConstant(changing, search.x);
        restore.disarm();
    }
    return search;
}

} // namespace spreadsheet
