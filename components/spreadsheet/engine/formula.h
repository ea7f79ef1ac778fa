#pragma once

#include "components/spreadsheet/engine/evaluator.h"
#include "components/spreadsheet/engine/formulanode.h"
#include "components/spreadsheet/engine/formulasyntax.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace spreadsheet {

// A formula parsed once, when it is written: tokenize, then parse to a tree; each
// recalculation only evaluates the tree.
class Formula {
public:
    // text starts with "="; raises FormulaError when it does not parse.
    static Formula parse(QStringView text, const FormulaSyntax& syntax);

    CellValue evaluate(const CellValues& cells) const { return spreadsheet::evaluate(tree_, cells); }
    QString text(const FormulaSyntax& syntax) const;
    // The cells it reads, each once, in address order.
    const std::vector<CellAddress>& precedents() const { return precedents_; }

private:
    FormulaNode tree_;
    std::vector<CellAddress> precedents_;
};

} // namespace spreadsheet
