#include "components/spreadsheet/engine/formula.h"

#include "components/spreadsheet/engine/formulaerror.h"
#include "components/spreadsheet/engine/parser.h"
#include "components/spreadsheet/engine/renderer.h"
#include "components/spreadsheet/engine/tokenizer.h"

#include <algorithm>

namespace spreadsheet {

namespace {

// Spreadsheets cap a formula's text at this length; the cap also bounds the depth of
// the tree, which evaluation and rendering walk recursively.
constexpr qsizetype maxLength = 8192;

void collectReferences(const FormulaNode& node, std::vector<CellAddress>& out)
{
    if (node.kind == FormulaNode::Kind::Reference)
        out.push_back(node.reference.address);
    for (const FormulaNode& operand : node.operands)
        collectReferences(operand, out);
}

// Renderings differ only in the function names' language; the separators and the
// decimal point are one character in every syntax.
qsizetype longestRendering(const FormulaNode& tree)
{
    FormulaSyntax russian = FormulaSyntax::english();
    russian.russianNames = true;
    return std::max(render(tree, FormulaSyntax::english()).size(), render(tree, russian).size());
}

} // namespace

Formula Formula::parse(QStringView text, const FormulaSyntax& syntax)
{
    if (text.size() > maxLength)
        throw FormulaError{QStringLiteral("формула длиннее %1 знаков").arg(maxLength)};
    Formula formula;
    formula.tree_ = spreadsheet::parse(tokenize(text, syntax), syntax);
    // The text the formula reads back as can be longer than the one written ("1e4" reads
    // back as "10000"); it too must be short enough to be written again.
    if (longestRendering(formula.tree_) > maxLength)
        throw FormulaError{QStringLiteral("формула в полной записи длиннее %1 знаков").arg(maxLength)};
    collectReferences(formula.tree_, formula.precedents_);
    std::sort(formula.precedents_.begin(), formula.precedents_.end());
    formula.precedents_.erase(std::unique(formula.precedents_.begin(), formula.precedents_.end()),
                              formula.precedents_.end());
    return formula;
}

QString Formula::text(const FormulaSyntax& syntax) const
{
    return render(tree_, syntax);
}

} // namespace spreadsheet
