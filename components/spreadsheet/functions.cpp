/*
 * Finds worksheet functions by name in a fixed table and computes present values. A caller takes
 * an entry from findFunction() and calls its apply; applyPv() fills in omitted arguments and turns
 * a run-time error from presentValue() into a cell error.
 */
#include "components/spreadsheet/functions.h"

#include "runtime/lib/error.h"
#include "runtime/lib/finance.h"

#include <array>
#include <cmath>

namespace spreadsheet {

namespace {

CellValue applyPv(std::span<const double> arguments)
{
    // The first three arguments are read unchecked, so the entry's minimum of 3 must hold before
    // the call.
    const double fv = arguments.size() > 3 ? arguments[3] : 0.0;
    const double type = arguments.size() > 4 ? arguments[4] : 0.0;
    try {
        return presentValue(arguments[0], arguments[1], arguments[2], fv, type);
    } catch (const rt::RuntimeError&) {
        return CellError::OutOfDomain;
    }
}

const std::array<Function, 1>& functions()
{
    // Static, so the pointers findFunction() returns stay valid.
    static const std::array<Function, 1> table{{
        {QStringLiteral("PV"), QStringLiteral("ПЗ"), 3, 5, &applyPv},
    }};
    return table;
}

} // namespace

const Function* findFunction(QStringView name, bool english, bool russian)
{
    for (const Function& function : functions()) {
        if (english && name.compare(function.englishName, Qt::CaseInsensitive) == 0)
            return &function;
        if (russian && name.compare(function.russianName, Qt::CaseInsensitive) == 0)
            return &function;
    }
    return nullptr;
}

double presentValue(double rate, double nper, double pmt, double fv, double type)
{
    // Written as a negation so that a NaN rate goes to rt::pv too.
    if (rate == 0 || !(rate > -1))
        return rt::pv(rate, nper, pmt, fv, type);
    const double exponent = nper * std::log1p(rate);
    const double growth = std::exp(exponent);
    // Outside the domain rt::pv raises its own error.
    if (!std::isfinite(growth) || growth == 0)
        return rt::pv(rate, nper, pmt, fv, type);
    // For rate 0.1, nper 2, pmt -100 and no fv or type: 0.21 / 0.1 = 2.1, times 100 is 210, over
    // 1.21 about 173.55.
    const double result = -(fv + pmt * (1 + rate * type) * std::expm1(exponent) / rate) / growth;
    if (!std::isfinite(result))
        return rt::pv(rate, nper, pmt, fv, type);
    return result;
}

} // namespace spreadsheet
