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
// calls of g. goal is the formula's value at a root: g is that value less goal.
//
// Where g cannot be computed at the start, the search starts instead from 0, or else
// from the nearest point it finds, stepping outward in steps growing fourfold.
//
// Then it brackets a root, moving from the start towards smaller |g|; from a start above
// 0, with a goal other than 0, the second point is 0. Each step goes to where a curve
// through the last points crosses 0 (through two, the secant, or with a goal other than
// 0 the curve that also meets the formula's value 0 at infinity, which follows a
// hyperbola such as a present value's p/r exactly; through three, the curve
// x = (a*g + b) / (c*g + 1), which follows both a straight line and such a hyperbola
// exactly), one and a half times as far once a step has fallen short. Where log |g|
// falls along a straight line, as an exponential's does far from its root, the step
// follows that line down to the tolerance instead. A step goes at most four times the
// distance covered or the end's magnitude (a limit that widens while steps keep
// reaching it), and a step across 0 stops at 0. Where g does not change at all the
// steps grow on both sides, each the square of the one before, so that any magnitude is
// reached in a few steps. A point where g cannot be computed is approached in halved
// steps. A step that finds |g| larger, with the same sign, has passed a minimum of |g|:
// the search then closes in on that minimum, which is a root if g reaches the tolerance
// there (an even root, as x*x has at 0).
//
// Inside the sign change each step goes where a curve through the last points crosses
// 0, wherever that lies inside the bracket: with a goal other than 0, the one through
// the last five points (or as many as there are) and the formula's value 0 at infinity,
// x times the formula's value as a polynomial in g; else x = (a*g + b) / (c*g + 1)
// through the last three; else the secant through its ends. It bisects where a step
// would be at least half as long as the one before the last (Brent's safeguard).
//
// Only a solution inside a sign change counts, or at a minimum of |g|, or the start
// itself, or an exact zero: a g that merely fades towards 0, as a present value does
// for ever larger rates, is not a root, however small it gets.
RootSearch findRoot(const Objective& g, double start, double tolerance, int maxEvaluations, double goal = 0);

} // namespace spreadsheet
