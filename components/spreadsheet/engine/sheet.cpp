/*
 * Stores cells and keeps formula results current through a reader graph: dependents_ maps a cell
 * to the formulas that read it, and recalculationOrder walks that map. A change first unlinks the
 * old formula, then stores the new content, then recomputes in that order. setFormula also links
 * the new precedents and checks for cycles before it touches anything, so a refused formula leaves
 * cells and graph as they were.
 */
#include "components/spreadsheet/engine/sheet.h"

#include "components/spreadsheet/engine/sheeterror.h"

#include <algorithm>

namespace spreadsheet {

CellValue Sheet::valueAt(CellAddress address) const
{
    const auto found = cells_.find(address);
    return found == cells_.end() ? CellValue() : found->second.value;
}

const Cell* Sheet::cell(CellAddress address) const
{
    const auto found = cells_.find(address);
    return found == cells_.end() ? nullptr : &found->second;
}

void Sheet::setConstant(CellAddress address, CellValue value)
{
    // Must come before the cell is overwritten: unlink finds the links to remove through the
    // formula still stored there.
    unlink(address);
    if (isEmpty(value))
        cells_.erase(address);
    else
        cells_[address] = Cell{value, nullptr, value};
    // Formulas reading this cell stay registered even when it was just erased, so they are
    // recomputed against the empty cell.
    recalculateFrom(address);
}

void Sheet::setFormula(CellAddress address, std::shared_ptr<const Formula> formula)
{
    const std::vector<CellAddress>& precedents = formula->precedents();
    // The binary search relies on precedents() being in ascending order.
    if (std::binary_search(precedents.begin(), precedents.end(), address))
        refuse(QStringLiteral("Циклическая ссылка: формула ячейки %1 ссылается на саму эту ячейку")
                   .arg(address.toString()));
    // Everything that already depends on address: a precedent among these would close a loop. With
    // A2 reading A1, giving A1 the formula =A2 is refused.
    const std::vector<CellAddress> dependents = recalculationOrder(address);
    for (const CellAddress& precedent : precedents)
        if (std::find(dependents.begin(), dependents.end(), precedent) != dependents.end())
            refuse(QStringLiteral("Циклическая ссылка: формула ячейки %1 ссылается на %2, "
                                  "а значение %2 само зависит от %1")
                       .arg(address.toString(), precedent.toString()));

    unlink(address);
    for (const CellAddress& precedent : precedents)
        dependents_[precedent].insert(address);
    cells_[address] = Cell{CellValue(), std::move(formula), CellValue()};
    recalculateFrom(address);
}

bool Sheet::dependsOn(CellAddress cell, CellAddress precedent) const
{
    const std::vector<CellAddress> order = recalculationOrder(precedent);
    return cell != precedent && std::find(order.begin(), order.end(), cell) != order.end();
}

void Sheet::unlink(CellAddress address)
{
    const auto found = cells_.find(address);
    if (found == cells_.end() || !found->second.formula)
        return;
    for (const CellAddress& precedent : found->second.formula->precedents()) {
        // Used unchecked, because setFormula registered the cell under each of its formula's
        // precedents.
        const auto readers = dependents_.find(precedent);
        readers->second.erase(address);
        if (readers->second.empty())
            dependents_.erase(readers);
    }
}

void Sheet::recalculateFrom(CellAddress address)
{
    for (const CellAddress& next : recalculationOrder(address)) {
        const auto found = cells_.find(next);
        if (found != cells_.end() && found->second.formula)
            found->second.value = found->second.formula->evaluate(*this);
    }
}

std::vector<CellAddress> Sheet::recalculationOrder(CellAddress address) const
{
    // Depth-first over the readers, a cell finishing after all its readers; reversed,
    // that puts every cell before the formulas that read it. The graph has no cycles:
    // setFormula refuses them. Iterative, so a long chain cannot exhaust the stack.
    std::vector<CellAddress> finished;
    std::set<CellAddress> visited;
    std::vector<std::pair<CellAddress, bool>> pending{{address, false}};
    while (!pending.empty()) {
        // A copy, since pop_back destroys the element.
        const auto [next, expanded] = pending.back();
        pending.pop_back();
        if (expanded) {
            finished.push_back(next);
            continue;
        }
        // Two paths can queue a cell twice before its first visit; the second entry is dropped
        // here.
        if (!visited.insert(next).second)
            continue;
        pending.emplace_back(next, true);
        if (const auto readers = dependents_.find(next); readers != dependents_.end())
            for (const CellAddress& reader : readers->second)
                if (!visited.contains(reader))
                    pending.emplace_back(reader, false);
    }
    std::reverse(finished.begin(), finished.end());
    return finished;
}

} // namespace spreadsheet
