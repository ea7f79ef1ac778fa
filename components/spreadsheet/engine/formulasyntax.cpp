/*
 * Builds the two sets of formula conventions and converts numbers to and from text under them.
 * Reading a constant goes through the syntax's QLocale, while rendering formats without a locale
 * and then swaps in the decimal point.
 */
#include "components/spreadsheet/engine/formulasyntax.h"

#include <charconv>
#include <cmath>

namespace spreadsheet {

FormulaSyntax FormulaSyntax::english()
{
    FormulaSyntax syntax;
    syntax.numbers = QLocale::c();
    syntax.decimalPoint = u'.';
    syntax.argumentSeparator = u',';
    return syntax;
}

FormulaSyntax FormulaSyntax::local()
{
    FormulaSyntax syntax;
    syntax.numbers = QLocale();
    const QString point = syntax.numbers.decimalPoint();
    // A decimal separator of more than one character has no place in a number token;
    // such a desktop gets the full stop.
    syntax.decimalPoint = point.size() == 1 ? point.front() : QChar(u'.');
    // The separator must differ from the decimal point: where "1,5" is one number, a comma could
    // not also divide arguments.
    syntax.argumentSeparator = syntax.decimalPoint == u',' ? QChar(u';') : QChar(u',');
    syntax.semicolonSeparates = true;
    syntax.russianNames = syntax.numbers.language() == QLocale::Russian;
    // A Russian desktop reads Russian names only; other desktops read both languages.
    syntax.acceptsEnglishNames = !syntax.russianNames;
    syntax.acceptsRussianNames = true;
    return syntax;
}

QString FormulaSyntax::renderNumber(double value) const
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes the exponent with a small e, so 1e+20 becomes 1E+20 here.
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0).toUpper();
    text.replace(u'.', decimalPoint);
    return text;
}

std::optional<double> FormulaSyntax::readConstantNumber(const QString& text) const
{
    bool ok = false;
    const double number = numbers.toDouble(text, &ok);
    if (ok && std::isfinite(number))
        return number;
    return std::nullopt;
}

} // namespace spreadsheet
