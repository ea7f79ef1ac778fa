#include "components/spreadsheet/engine/functions.h"

#include "runtime/lib/error.h"
#include "runtime/lib/finance.h"

#include <array>

namespace spreadsheet {

namespace {

CellValue applyPv(std::span<const double> arguments)
{
    const double fv = arguments.size() > 3 ? arguments[3] : 0.0;
    const double type = arguments.size() > 4 ? arguments[4] : 0.0;
    try {
        return rt::pv(arguments[0], arguments[1], arguments[2], fv, type);
    } catch (const rt::RuntimeError&) {
        return CellError::OutOfDomain;
    }
}

// A present value is a rate's on the branch above -100 %, where it falls as the rate
// rises; below, past the pole at -100 %, lie roots no lender means.
bool rateAboveMinus100(std::span<const double> arguments)
{
    return arguments[0] > -1;
}

const std::array<Function, 1>& functions()
{
    static const std::array<Function, 1> table{{
        {QStringLiteral("PV"), QStringLiteral("ПЗ"), 3, 5, &applyPv, &rateAboveMinus100},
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

} // namespace spreadsheet
