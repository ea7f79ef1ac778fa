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
// calls of g.
//
// First the search brackets a root, expanding outward from the start (the first step
// 1 % of its magnitude): it extends the end of the interval where |g| is smaller, by
// 1.5 times the secant's estimate of the distance to the root, so that one step usually
// crosses it, but at most twice the interval's width or the end's magnitude; by 1.6
// widths where the secant points back inward. A secant step that finds a larger |g| is
// taken back and retried at a quarter of its length: it went past a turn of g, or over
// a pole together with the root. An end where g cannot be computed is approached in
// halved steps, then left alone. Then Brent's method closes in on the root inside the
// bracket, its first step interpolating through the expansion's last three points.
//
// Only a solution inside a sign change counts (or the start itself, or an exact zero):
// a g that merely fades towards 0, as a present value does for ever larger rates, is
// not a root, however small it gets. The search also gives up when the promising end
// cannot be extended, rather than turning to the far side and crossing a point where g
// cannot be computed (for a present value, a rate of -100 %) to whatever lies beyond.
RootSearch findRoot(const Objective& g, double start, double tolerance, int maxEvaluations);

} // namespace spreadsheet
