/*
 * Writes a formula tree as text by walking it recursively, operands in order, with every call
 * appending to the same string. Grouping comes only from Parenthesized nodes, so a tree built by
 * hand needs them wherever precedence would otherwise regroup it.
 */
#include "components/spreadsheet/engine/renderer.h"

#include "components/spreadsheet/engine/functions.h"

namespace spreadsheet {

namespace {

void write(const FormulaNode& node, const FormulaSyntax& syntax, QString& out)
{
    auto binary = [&](QChar symbol) {
        write(node.operands[0], syntax, out);
        out += symbol;
        write(node.operands[1], syntax, out);
    };

    // There is no default branch: a node kind without a case here would add nothing to the text.
    switch (node.kind) {
    case FormulaNode::Kind::Number: out += syntax.renderNumber(node.number); break;
    case FormulaNode::Kind::Reference: out += node.reference.toString(); break;
    case FormulaNode::Kind::Negate:
        out += u'-';
        write(node.operands[0], syntax, out);
        break;
    case FormulaNode::Kind::UnaryPlus:
        out += u'+';
        write(node.operands[0], syntax, out);
        break;
    case FormulaNode::Kind::Add: binary(u'+'); break;
    case FormulaNode::Kind::Subtract: binary(u'-'); break;
    case FormulaNode::Kind::Multiply: binary(u'*'); break;
    case FormulaNode::Kind::Divide: binary(u'/'); break;
    case FormulaNode::Kind::Power: binary(u'^'); break;
    case FormulaNode::Kind::Parenthesized:
        out += u'(';
        write(node.operands[0], syntax, out);
        out += u')';
        break;
    case FormulaNode::Kind::Call:
        // The function pointer must be set; parse() throws before it returns a Call without one.
        out += syntax.russianNames ? node.function->russianName : node.function->englishName;
        out += u'(';
        for (std::size_t i = 0; i < node.operands.size(); ++i) {
            // The separator goes before each argument but the first, so a call without arguments
            // comes out as a bare pair of parentheses.
            if (i > 0)
                out += syntax.argumentSeparator;
            write(node.operands[i], syntax, out);
        }
        out += u')';
        break;
    }
}

} // namespace

QString render(const FormulaNode& tree, const FormulaSyntax& syntax)
{
    // Added here and not in write(), which also runs for each nested operand.
    QString out = QStringLiteral("=");
    write(tree, syntax, out);
    return out;
}

} // namespace spreadsheet
