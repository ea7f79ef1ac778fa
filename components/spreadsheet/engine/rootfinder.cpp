/*
 * Looks for an x where g is within the tolerance of 0, first by finding a sign change, then by
 * narrowing it. One Search object goes through all stages, counting evaluations against a common
 * limit and collecting the result. A stage may record a root itself and return nothing, which ends
 * the search early.
 */
#include "components/spreadsheet/engine/rootfinder.h"

#include "components/spreadsheet/engine/rootsearch.h"

#include <algorithm>
#include <cmath>

namespace spreadsheet {

namespace rootfinding {

Search::Search(const Objective& g, double tolerance, int maxEvaluations, double goal)
    : g_(g), tolerance_(tolerance), maxEvaluations_(maxEvaluations), goal_(goal)
{
}

std::optional<Point> Search::evaluate(double x)
{
    if (exhausted() || !std::isfinite(x))
        return std::nullopt;
    // Counted before the call, so points where g cannot be computed use up the limit too.
    ++result_.evaluations;
    const std::optional<double> g = g_(x);
    if (g && std::isfinite(*g))
        return Point{x, *g};
    return std::nullopt;
}

bool Search::exhausted() const
{
    return result_.evaluations >= maxEvaluations_;
}

// A point where g cannot be computed is approached in halved steps. A step beyond the
// largest double goes to the largest double.
std::optional<Point> Search::step(const Point& from, double direction, double distance)
{
    for (int attempt = 0; attempt < 8 && !exhausted(); ++attempt) {
        double x = std::clamp(from.x + direction * distance, -largest, largest);
        // A short step can vanish in rounding, as 1 added to 1e17 does; the neighbouring double is
        // taken instead. Beyond the largest double that is infinity, which ends the stepping.
        if (x == from.x)
            x = std::nextafter(from.x, direction * std::numeric_limits<double>::infinity());
        if (!std::isfinite(x))
            return std::nullopt;
        if (const std::optional<Point> point = evaluate(x))
            return point;
        // Eight attempts at most: a distance of 8 shrinks to 0.0625 by the last.
        distance /= 2;
    }
    return std::nullopt;
}

void Search::found(double x)
{
    result_.found = true;
    result_.x = x;
}

// An exact zero: a sign change of no width.
void Search::foundZero(const Point& point)
{
    found(point.x);
    result_.bracketed = true;
    result_.low = point.x;
    result_.high = point.x;
    result_.gLow = 0;
    result_.gHigh = 0;
}

void Search::enclose(const Bracket& bracket)
{
    result_.bracketingEvaluations = result_.evaluations;
    // minmax() returns references, valid here because both points belong to the caller's bracket.
    const auto [low, high] = std::minmax(bracket.inside, bracket.across, byX);
    // Recorded before closeIn() runs, so the first sign change is reported even when no root is
    // reached; closeIn() does not narrow these ends.
    result_.bracketed = true;
    result_.low = low.x;
    result_.gLow = low.g;
    result_.high = high.x;
    result_.gHigh = high.g;
}

RootSearch Search::finish()
{
    result_.bracketingEvaluations = result_.evaluations;
    return result_;
}

} // namespace rootfinding

RootSearch findRoot(const Objective& g, double start, double tolerance, int maxEvaluations, double goal)
{
    using namespace rootfinding;
    Search search(g, tolerance, maxEvaluations, goal);
    std::optional<Point> first = search.evaluate(start);
    if (!first)
        first = locate(search, start);
    if (!first)
        return search.finish();
    // Tested ahead of the tolerance, since an exact zero also records a bracket and a near one
    // does not.
    if (first->g == 0) {
        search.foundZero(*first);
        return search.finish();
    }
    if (std::abs(first->g) <= tolerance) {
        search.found(first->x);
        return search.finish();
    }
    const std::optional<Bracket> signChange = bracket(search, *first);
    // Covers both failure and a root that bracket() has already recorded.
    if (!signChange)
        return search.finish();
    search.enclose(*signChange);
    closeIn(search, *signChange);
    // finish() would overwrite the bracketing count that enclose() stored with the total.
    return search.result();
}

} // namespace spreadsheet
