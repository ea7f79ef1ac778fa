/*
 * Turns a token list into a formula tree by recursive descent, with a method for each level of
 * precedence. formula() starts at sum(), which gets its operands from product(), and so on through
 * power() and signedOperand() to operand(), where parentheses and call arguments lead back to
 * sum(). The methods share one read position that moves only forward, looking one token ahead. The
 * list has to finish with an End token, which is what stops the reading. The first error throws
 * FormulaError, so no partial tree comes back.
 */
#include "components/spreadsheet/engine/parser.h"

#include "components/spreadsheet/engine/formulaerror.h"
#include "components/spreadsheet/engine/functions.h"

namespace spreadsheet {

namespace {

// Deeper nesting of parentheses, calls and signs is refused rather than risking the
// stack: spreadsheets allow 64 levels of nested functions.
constexpr int maxDepth = 100;

[[noreturn]] void fail(const QString& what, const Token& at)
{
    // The two-string arg() fills both places in one pass, so a "%2" inside quoted formula text
    // stays as typed.
    throw FormulaError{QStringLiteral("%1 (позиция %2)").arg(what, QString::number(at.position))};
}

QString shown(const Token& token)
{
    return QStringLiteral("«%1»").arg(token.text);
}

class Parser {
public:
    Parser(const std::vector<Token>& tokens, const FormulaSyntax& syntax)
        : tokens_(tokens), syntax_(syntax)
    {
    }

    FormulaNode formula()
    {
        if (peek().kind == Token::Kind::End)
            throw FormulaError{QStringLiteral("формула пуста")};
        FormulaNode tree = sum();
        const Token& rest = peek();
        if (rest.kind == Token::Kind::RightParenthesis)
            fail(QStringLiteral("лишняя закрывающая скобка"), rest);
        if (rest.kind != Token::Kind::End)
            fail(QStringLiteral("ожидался оператор вместо %1").arg(shown(rest)), rest);
        return tree;
    }

private:
    const Token& peek() const { return tokens_[position_]; }
    const Token& take() { return tokens_[position_++]; }

    bool atOperator(QStringView operators) const
    {
        // The kind is tested first, so front() is read from operator tokens only; their text must
        // not be empty.
        return peek().kind == Token::Kind::Operator && operators.contains(peek().text.front());
    }

    static FormulaNode binary(FormulaNode::Kind kind, FormulaNode left, FormulaNode right)
    {
        FormulaNode node;
        node.kind = kind;
        // The left operand has to go in first: the renderer writes operands[0] before the symbol
        // and operands[1] after it.
        node.operands.push_back(std::move(left));
        node.operands.push_back(std::move(right));
        return node;
    }

    FormulaNode sum()
    {
        FormulaNode left = product();
        // Folding each new term into left groups the chain from the left: 7-2-1 becomes (7-2)-1,
        // which is 4, not 7-(2-1), which is 6.
        while (atOperator(u"+-")) {
            const auto kind = take().text == u"+" ? FormulaNode::Kind::Add : FormulaNode::Kind::Subtract;
            left = binary(kind, std::move(left), product());
        }
        return left;
    }

    FormulaNode product()
    {
        FormulaNode left = power();
        while (atOperator(u"*/")) {
            const auto kind = take().text == u"*" ? FormulaNode::Kind::Multiply : FormulaNode::Kind::Divide;
            left = binary(kind, std::move(left), power());
        }
        return left;
    }

    FormulaNode power()
    {
        FormulaNode left = signedOperand();
        while (atOperator(u"^")) {
            take();
            left = binary(FormulaNode::Kind::Power, std::move(left), signedOperand());
        }
        return left;
    }

    FormulaNode signedOperand()
    {
        if (!atOperator(u"+-"))
            return operand();
        const Token& sign = take();
        // A run of signs recurses here without reaching operand(), so it needs its own guard: ---1
        // takes three levels.
        const DepthGuard guard(*this, sign);
        FormulaNode node;
        node.kind = sign.text == u"-" ? FormulaNode::Kind::Negate : FormulaNode::Kind::UnaryPlus;
        node.operands.push_back(signedOperand());
        return node;
    }

    FormulaNode operand()
    {
        const Token& token = take();
        FormulaNode node;
        switch (token.kind) {
        case Token::Kind::Number:
            node.kind = FormulaNode::Kind::Number;
            node.number = token.number;
            return node;
        case Token::Kind::Reference:
            node.kind = FormulaNode::Kind::Reference;
            node.reference = token.reference;
            return node;
        case Token::Kind::Name:
            return call(token);
        case Token::Kind::LeftParenthesis: {
            const DepthGuard guard(*this, token);
            // Parentheses stay in the tree as a node because the renderer adds none of its own:
            // (1+2)*3 would otherwise be written as 1+2*3.
            node.kind = FormulaNode::Kind::Parenthesized;
            node.operands.push_back(sum());
            expectClosing(token);
            return node;
        }
        // take() has already moved past the End token, so this branch must throw before peek() is
        // called again.
        case Token::Kind::End:
            fail(QStringLiteral("формула не закончена"), token);
        // Reached by a token that cannot start an operand, such as the * in 1+*2 or a closing
        // parenthesis right after a separator; empty arguments are thus refused.
        default:
            fail(QStringLiteral("ожидалось число, ссылка или функция вместо %1").arg(shown(token)), token);
        }
    }

    FormulaNode call(const Token& name)
    {
        const DepthGuard guard(*this, name);
        FormulaNode node;
        node.kind = FormulaNode::Kind::Call;
        // The lookup comes before the arguments are read, so an unknown name is reported ahead of
        // errors inside its parentheses.
        node.function = findFunction(name.text, syntax_.acceptsEnglishNames, syntax_.acceptsRussianNames);
        if (!node.function)
            fail(QStringLiteral("неизвестная функция «%1»").arg(name.text), name);
        const Token& opening = take();   // the tokenizer made a name only before "("
        // An empty list has to be recognised before sum() is called, as operand() would reject the
        // closing parenthesis.
        if (peek().kind != Token::Kind::RightParenthesis) {
            node.operands.push_back(sum());
            while (peek().kind == Token::Kind::Separator) {
                take();
                node.operands.push_back(sum());
            }
        }
        expectClosing(opening);
        const int count = int(node.operands.size());
        if (count < node.function->minArguments || count > node.function->maxArguments)
            fail(QStringLiteral("функция %1 принимает от %2 до %3 аргументов, передано %4")
                     .arg(name.text.toUpper())
                     .arg(node.function->minArguments)
                     .arg(node.function->maxArguments)
                     .arg(count),
                 name);
        return node;
    }

    void expectClosing(const Token& opening)
    {
        if (peek().kind == Token::Kind::RightParenthesis) {
            take();
            return;
        }
        // At the end of the formula the error points back to the opening parenthesis: in (1+2 that
        // is the first character, while in (1 2 the error below points at the 2.
        if (peek().kind == Token::Kind::End)
            fail(QStringLiteral("не закрыта скобка"), opening);
        fail(QStringLiteral("ожидалась закрывающая скобка вместо %1").arg(shown(peek())), peek());
    }

    // Holds one nesting level for the scope it lives in and gives it back on leaving, so
    // neighbours do not add up: (1)+(2) reaches depth 1, ((1)) depth 2. A copy would give the same
    // level back twice, hence no copying.
    class DepthGuard {
    public:
        DepthGuard(Parser& parser, const Token& at) : parser_(parser)
        {
            if (++parser_.depth_ > maxDepth)
                fail(QStringLiteral("слишком глубокая вложенность"), at);
        }
        ~DepthGuard() { --parser_.depth_; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        Parser& parser_;
    };

    const std::vector<Token>& tokens_;
    const FormulaSyntax& syntax_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

} // namespace

FormulaNode parse(const std::vector<Token>& tokens, const FormulaSyntax& syntax)
{
    return Parser(tokens, syntax).formula();
}

} // namespace spreadsheet
