// Any text written as a formula, in the English syntax and in the desktop's (Russian,
// English or German, chosen by the first byte): it parses or is refused with a reason;
// what parses evaluates to a value that is never a non-finite number, renders to a text
// that parses back to the same formula with the same value, and a cell takes the text
// exactly when the parser does, refusing it with a run-time error otherwise.
#include "components/spreadsheet/engine/cellentry.h"
#include "components/spreadsheet/engine/formula.h"
#include "components/spreadsheet/engine/formulaerror.h"
#include "components/spreadsheet/engine/sheet.h"
#include "runtime/lib/error.h"
#include "runtime/lib/fuzz/fuzzinput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace spreadsheet;

namespace {

// Every kind of value a reference can meet, spread over the cells by a seed byte.
class MixedCells : public CellValues {
public:
    explicit MixedCells(uint8_t seed) : seed_(seed) {}

    CellValue valueAt(CellAddress address) const override
    {
        switch ((address.column * 3 + address.row + seed_) % 9) {
        case 0: return CellValue();
        case 1: return 0.05;
        case 2: return 12.0;
        case 3: return -1000.0;
        case 4: return 0.0;
        case 5: return 1e308;
        case 6: return QStringLiteral("текст");
        case 7: return true;
        default: return CellError::DivisionByZero;
        }
    }

private:
    uint8_t seed_;
};

bool sameValue(const CellValue& a, const CellValue& b)
{
    if (const double* x = std::get_if<double>(&a)) {
        const double* y = std::get_if<double>(&b);
        return y && std::memcmp(x, y, sizeof *x) == 0;
    }
    return a == b;
}

std::optional<Formula> parsed(const QString& text, const FormulaSyntax& syntax)
{
    try {
        return Formula::parse(text, syntax);
    } catch (const FormulaError& error) {
        if (error.reason.isEmpty())
            std::abort();
        return std::nullopt;
    }
}

void checkValue(const CellValue& value)
{
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number))
        std::abort();
}

// The rendering in each syntax parses back in that syntax, renders to the same text in
// every syntax, and has the same value.
void checkRendering(const Formula& formula, const CellValue& value, const MixedCells& cells,
                    const FormulaSyntax (&syntaxes)[2])
{
    for (const FormulaSyntax& syntax : syntaxes) {
        const QString text = formula.text(syntax);
        const std::optional<Formula> again = parsed(text, syntax);
        if (!again || !sameValue(again->evaluate(cells), value) || again->precedents() != formula.precedents())
            std::abort();
        for (const FormulaSyntax& other : syntaxes)
            if (again->text(other) != formula.text(other))
                std::abort();
    }
}

// A cell refuses what the parser refuses, and a formula that reads the cell itself; a
// refused cell stays empty.
void checkCell(const QString& text, const FormulaSyntax& syntax, const std::optional<Formula>& formula)
{
    const CellAddress at{3, 3};
    const bool acceptable = formula
        && !std::binary_search(formula->precedents().begin(), formula->precedents().end(), at);
    Sheet sheet;
    try {
        enter(sheet, at, text, syntax);
    } catch (const rt::RuntimeError& error) {
        if (acceptable || error.number() != rt::ApplicationDefined || error.description().isEmpty()
            || sheet.cell(at))
            std::abort();
        return;
    }
    if (!acceptable || entryText(sheet, at, syntax) != formula->text(syntax))
        std::abort();
    checkValue(sheet.valueAt(at));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QLocale desktops[] = {QLocale(QLocale::Russian, QLocale::Russia),
                                       QLocale(QLocale::English, QLocale::UnitedStates),
                                       QLocale(QLocale::German, QLocale::Germany)};
    FuzzInput input(data, size);
    QLocale::setDefault(desktops[input.byte() % std::size(desktops)]);
    const MixedCells cells(input.byte());
    QString text = input.text();
    if (!text.startsWith(u'='))
        text.prepend(u'=');

    const FormulaSyntax syntaxes[2] = {FormulaSyntax::english(), FormulaSyntax::local()};
    for (const FormulaSyntax& syntax : syntaxes) {
        const std::optional<Formula> formula = parsed(text, syntax);
        if (formula) {
            const CellValue value = formula->evaluate(cells);
            checkValue(value);
            checkRendering(*formula, value, cells, syntaxes);
        }
        checkCell(text, syntax, formula);
    }
    return 0;
}
