#pragma once

#include "components/spreadsheet/engine/celladdress.h"
#include "components/spreadsheet/engine/rootfinder.h"

namespace spreadsheet {

class Sheet;

// The goal seek's limits: the formula must come within this of the goal, relative to
// the goal where it exceeds 1, in at most this many evaluations of the formula.
inline constexpr double goalSeekTolerance = 1e-10;
inline constexpr int goalSeekEvaluations = 100;

inline double goalTolerance(double goal)
{
    return goalSeekTolerance * (goal > 1 ? goal : goal < -1 ? -goal : 1);
}

// Varies the constant in changing until the formula in target equals goal, starting
// from the constant's present value (an empty cell counts as 0). It looks on the
// principal branches of the functions only: a present value's rate above -100 %, so
// that a start at or below -100 % seeks the rate above it. On success changing holds
// the solution; otherwise it is put back as it was. Refuses (1004) a target
// without a formula, a changing cell that holds a formula or a text, or a goal that is
// not a finite number.
RootSearch goalSeek(Sheet& sheet, CellAddress target, CellAddress changing, double goal);

} // namespace spreadsheet
