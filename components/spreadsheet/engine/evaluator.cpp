/*
 * Computes a formula's value by walking its tree recursively. evaluate handles each kind of node,
 * reads cells through the CellValues it is given, and gets numeric operands from numberOf, which
 * calls evaluate again and reduces the result to a number or an error. Errors travel as return
 * values, and operands are taken left to right, so the leftmost error ends the work on a node.
 * Results of the binary operators pass through finite, which turns infinity and NaN into an error.
 */
#include "components/spreadsheet/engine/evaluator.h"

#include "components/spreadsheet/engine/functions.h"

#include <cmath>
#include <vector>

namespace spreadsheet {

namespace {

using Number = std::variant<double, CellError>;

Number numberOf(const FormulaNode& node, const CellValues& cells)
{
    return numberFrom(evaluate(node, cells));
}

CellValue finite(double result)
{
    if (!std::isfinite(result))
        return CellError::OutOfDomain;
    return result;
}

CellValue arithmetic(FormulaNode::Kind kind, double left, double right)
{
    switch (kind) {
    case FormulaNode::Kind::Add: return finite(left + right);
    case FormulaNode::Kind::Subtract: return finite(left - right);
    case FormulaNode::Kind::Multiply: return finite(left * right);
    case FormulaNode::Kind::Divide:
        // Tested before dividing, because the floating-point quotient would be infinity or NaN and
        // finite would report OutOfDomain instead.
        if (right == 0)
            return CellError::DivisionByZero;
        return finite(left / right);
    case FormulaNode::Kind::Power:
        // As spreadsheets have it: 0^0 has no value, 0 to a negative power divides by 0.
        if (left == 0 && right == 0)
            return CellError::OutOfDomain;
        if (left == 0 && right < 0)
            return CellError::DivisionByZero;
        // A negative base with a fractional exponent, such as -8 to the power 0.5, makes pow
        // return NaN, which finite turns into OutOfDomain.
        return finite(std::pow(left, right));
    default:
        return CellError::OutOfDomain;
    }
}

} // namespace

CellValue evaluate(const FormulaNode& node, const CellValues& cells)
{
    switch (node.kind) {
    case FormulaNode::Kind::Number:
        return node.number;
    case FormulaNode::Kind::Reference: {
        CellValue value = cells.valueAt(node.reference.address);
        if (isEmpty(value))
            return 0.0;
        return value;
    }
    case FormulaNode::Kind::Parenthesized:
        // Uses evaluate and not numberOf, so (A1) keeps a text or boolean as it is, whereas +A1
        // turns TRUE into 1 and a text into an error.
        return evaluate(node.operands[0], cells);
    case FormulaNode::Kind::Negate:
    case FormulaNode::Kind::UnaryPlus: {
        const Number operand = numberOf(node.operands[0], cells);
        if (const CellError* error = std::get_if<CellError>(&operand))
            return *error;
        const double x = std::get<double>(operand);
        return node.kind == FormulaNode::Kind::Negate ? -x : x;
    }
    case FormulaNode::Kind::Call: {
        std::vector<double> arguments;
        arguments.reserve(node.operands.size());
        for (const FormulaNode& operand : node.operands) {
            const Number argument = numberOf(operand, cells);
            if (const CellError* error = std::get_if<CellError>(&argument))
                return *error;
            arguments.push_back(std::get<double>(argument));
        }
        // Runs once all arguments are numbers, as the predicate takes doubles. With the flag on, a
        // PV rate of -1.5 gives OutOfDomain; with it off, the same rate goes on to apply.
        if (node.function->onPrincipalBranch && cells.principalBranchesOnly()
            && !node.function->onPrincipalBranch(arguments))
            return CellError::OutOfDomain;
        return node.function->apply(arguments);
    }
    // The kinds left are the binary operators, so the node must have two operands. If the left is
    // #DIV/0! and the right a text, the result is #DIV/0! and the right is not evaluated.
    default: {
        const Number left = numberOf(node.operands[0], cells);
        if (const CellError* error = std::get_if<CellError>(&left))
            return *error;
        const Number right = numberOf(node.operands[1], cells);
        if (const CellError* error = std::get_if<CellError>(&right))
            return *error;
        return arithmetic(node.kind, std::get<double>(left), std::get<double>(right));
    }
    }
}

} // namespace spreadsheet
