/*
 * Turns a formula's text into tokens in one pass from left to right. tokenize() makes a Scanner,
 * whose run() skips blanks, has next() read the token at an index and moves on by the length of
 * that token's text. next() chooses the reader by the first character, and number() and name()
 * find where their token ends. An error leaves as the FormulaError thrown by fail(), so a caller
 * gets either the whole list or none of it.
 */
#include "components/spreadsheet/engine/tokenizer.h"

#include "components/spreadsheet/engine/formulaerror.h"

#include <QLocale>

#include <cmath>

namespace spreadsheet {

namespace {

bool isDigit(QChar c)
{
    // ASCII digits only: QChar::isDigit would also take the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

bool startsName(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}

bool continuesName(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'.';
}

[[noreturn]] void fail(const QString& what, qsizetype position)
{
    throw FormulaError{QStringLiteral("%1 (позиция %2)").arg(what, QString::number(position))};
}

class Scanner {
public:
    Scanner(QStringView text, const FormulaSyntax& syntax) : text_(text), syntax_(syntax) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        qsizetype i = 1;   // past the "="
        while (true) {
            while (i < text_.size() && text_[i].isSpace())
                ++i;
            // Testing for equality is enough because i starts at 1, the text holds at least its
            // "=", and no token runs past the end.
            if (i == text_.size())
                break;
            tokens.push_back(next(i));
            // Works only while a token's text is exactly the characters it was read from; a
            // trimmed or normalized text would shift every later token.
            i += tokens.back().text.size();
        }
        Token end;
        end.position = text_.size() + 1;
        tokens.push_back(end);
        return tokens;
    }

private:
    Token next(qsizetype i) const
    {
        const QChar c = text_[i];
        // Tested before the separators: ".5" is a number where the point is the decimal sign,
        // while a point with no digit after it goes on to the signs below.
        if (isDigit(c) || (c == syntax_.decimalPoint && i + 1 < text_.size() && isDigit(text_[i + 1])))
            return number(i);
        if (startsName(c))
            return name(i);
        Token token;
        token.position = i + 1;
        token.text = QString(c);
        if (c == u'(')
            token.kind = Token::Kind::LeftParenthesis;
        else if (c == u')')
            token.kind = Token::Kind::RightParenthesis;
        else if (syntax_.isArgumentSeparator(c))
            token.kind = Token::Kind::Separator;
        else if (QStringView(u"+-*/^").contains(c))
            token.kind = Token::Kind::Operator;
        else {
            // A character outside the basic plane takes two QChars; quoting only the first would
            // garble the message.
            const bool pair = c.isHighSurrogate() && i + 1 < text_.size() && text_[i + 1].isLowSurrogate();
            fail(QStringLiteral("недопустимый знак «%1»").arg(visibleText(text_.sliced(i, pair ? 2 : 1))), i + 1);
        }
        return token;
    }

    Token number(qsizetype start) const
    {
        qsizetype i = start;
        while (i < text_.size() && isDigit(text_[i]))
            ++i;
        if (i < text_.size() && text_[i] == syntax_.decimalPoint)
            for (++i; i < text_.size() && isDigit(text_[i]); ++i) {}
        // An exponent counts only with a digit in it: "2E+3" is one number, while "2E+" ends after
        // "2" and leaves the "E" to the next token.
        if (i < text_.size() && (text_[i] == u'e' || text_[i] == u'E')) {
            qsizetype j = i + 1;
            if (j < text_.size() && (text_[j] == u'+' || text_[j] == u'-'))
                ++j;
            if (j < text_.size() && isDigit(text_[j])) {
                while (j < text_.size() && isDigit(text_[j]))
                    ++j;
                i = j;
            }
        }
        Token token;
        token.kind = Token::Kind::Number;
        token.position = start + 1;
        token.text = text_.mid(start, i - start).toString();
        QString plain = token.text;
        // The C locale reads only "." as the decimal sign; token.text keeps the sign as written.
        plain.replace(syntax_.decimalPoint, u'.');
        bool ok = false;
        token.number = QLocale::c().toDouble(plain, &ok);
        if (!ok || !std::isfinite(token.number))
            fail(QStringLiteral("число «%1» вне допустимого диапазона").arg(token.text), token.position);
        return token;
    }

    Token name(qsizetype start) const
    {
        qsizetype i = start + 1;
        while (i < text_.size() && continuesName(text_[i]))
            ++i;
        Token token;
        token.position = start + 1;
        token.text = text_.mid(start, i - start).toString();
        qsizetype after = i;
        while (after < text_.size() && text_[after].isSpace())
            ++after;
        // Blanks may stand before the "(", as in "PV (", and stay out of the token's text. "A1("
        // is a function name too, but a "$" rules that out.
        if (after < text_.size() && text_[after] == u'(' && !token.text.contains(u'$')) {
            token.kind = Token::Kind::Name;
            return token;
        }
        if (const std::optional<CellReference> reference = CellReference::parse(token.text)) {
            token.kind = Token::Kind::Reference;
            token.reference = *reference;
            return token;
        }
        fail(QStringLiteral("неизвестное имя «%1»").arg(token.text), token.position);
    }

    QStringView text_;
    const FormulaSyntax& syntax_;
};

} // namespace

std::vector<Token> tokenize(QStringView formula, const FormulaSyntax& syntax)
{
    return Scanner(formula, syntax).run();
}

} // namespace spreadsheet
