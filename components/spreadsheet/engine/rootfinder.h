#pragma once

#include <functional>
#include <optional>

namespace spreadsheet {

// g(x): the distance of the formula's value from the goal when the changing cell holds
// x; nullopt where the formula cannot be computed.
using Objective = std::function<std::optional<double>(double)>;

struct RootSearch {
    bool found = false;
    double x = 0;                 // the solution, when found
    int evaluations = 0;          // all calls of the objective
    int bracketingEvaluations = 0;
    // The sign change the search closed in on, when it got that far.
    bool bracketed = false;
    double low = 0, gLow = 0;
    double high = 0, gHigh = 0;
};

// Finds x with |g(x)| <= tolerance, starting from start, in at most maxEvaluations
// calls of g. goal is the formula's value at a root: g is that value less goal. The
// search brackets a sign change, stepping from the start towards smaller |g|, then
// closes in on the root inside it.
//
// Only a solution inside a sign change counts, or at a minimum of |g|, or the start
// itself, or an exact zero: a g that merely fades towards 0, as a present value does
// for ever larger rates, is not a root, however small it gets.
RootSearch findRoot(const Objective& g, double start, double tolerance, int maxEvaluations, double goal = 0);

} // namespace spreadsheet
