/*
 * Converts cell addresses between A1 text and column and row numbers. One left-to-right scan in
 * CellReference::parse does all the reading; CellAddress::parse calls it and drops the $ marks.
 * Both toString methods share columnLetters for the column part.
 */
#include "components/spreadsheet/engine/celladdress.h"

namespace spreadsheet {

namespace {

bool isLatinLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString columnLetters(int column)
{
    // Base 26 without a zero digit, hence column - 1 in both places: 28 gives B (27 % 26 = 1),
    // then 27 / 26 = 1 gives A, so the result is AB.
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

} // namespace

QString CellAddress::toString() const
{
    return columnLetters(column) + QString::number(row);
}

std::optional<CellAddress> CellAddress::parse(QStringView text)
{
    if (const std::optional<CellReference> reference = CellReference::parse(text))
        return reference->address;
    return std::nullopt;
}

QString CellReference::toString() const
{
    return (absoluteColumn ? QStringLiteral("$") : QString()) + columnLetters(address.column)
           + (absoluteRow ? QStringLiteral("$") : QString()) + QString::number(address.row);
}

std::optional<CellReference> CellReference::parse(QStringView text)
{
    CellReference reference;
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'$') {
        reference.absoluteColumn = true;
        ++i;
    }
    const qsizetype lettersStart = i;
    long column = 0;
    for (; i < text.size() && isLatinLetter(text[i]); ++i) {
        // A fourth letter fails at once, which keeps column at 18278 (ZZZ) or below until the
        // range check.
        if (i - lettersStart == 3)
            return std::nullopt;
        column = column * 26 + (text[i].toUpper().unicode() - u'A' + 1);
    }
    if (i == lettersStart)
        return std::nullopt;
    if (i < text.size() && text[i] == u'$') {
        reference.absoluteRow = true;
        ++i;
    }
    const qsizetype digitsStart = i;
    long row = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        // Seven digits are enough for 1048576 and keep row from overflowing; leading zeros count
        // toward the seven.
        if (i - digitsStart == 7)
            return std::nullopt;
        row = row * 10 + (text[i].unicode() - u'0');
    }
    // The digits must end the text, so "B", "B1:C2" and "B1 " all fail.
    if (i == digitsStart || i != text.size())
        return std::nullopt;
    if (column > CellAddress::maxColumn || row < 1 || row > CellAddress::maxRow)
        return std::nullopt;
    reference.address = {int(column), int(row)};
    return reference;
}

} // namespace spreadsheet
