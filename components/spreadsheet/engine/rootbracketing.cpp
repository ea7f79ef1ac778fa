#include "components/spreadsheet/engine/rootsearch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace spreadsheet::rootfinding {

namespace {

// The second point. From a start above 0, with a goal other than 0, it is 0, where a
// value that fades for large x, as a present value does for large rates, is commonly on
// the other side of the goal; else a small step up, or down.
std::optional<Point> secondPoint(Search& search, const Point& start)
{
    const double firstStep = start.x != 0 ? 0.01 * std::abs(start.x) : 0.01;
    std::optional<Point> second;
    if (start.x > 0 && search.goal() != 0)
        second = search.evaluate(0);
    if (!second)
        second = search.step(start, 1, firstStep);
    if (!second)
        second = search.step(start, -1, firstStep);
    return second;
}

// Two points where g is the same: steps outward on both sides in turn, each step the
// square of the one before, so that any magnitude is reached in a few steps, until g
// changes sign or falls in size. Returns that point and the end of the flat part beside
// it; a side where |g| grows is left alone.
std::optional<std::pair<Point, Point>> leaveFlat(Search& search, const Point& a, const Point& b)
{
    Point low = std::min(a, b, byX);
    Point high = std::max(a, b, byX);
    bool lowBlocked = false;
    bool highBlocked = false;
    double growth = 2;
    while (!search.exhausted() && !(lowBlocked && highBlocked)) {
        for (const bool upward : {true, false}) {
            bool& blocked = upward ? highBlocked : lowBlocked;
            if (blocked)
                continue;
            Point& end = upward ? high : low;
            const std::optional<Point> next = search.step(end, upward ? 1 : -1, growth * (high.x - low.x));
            if (next && (!sameSign(next->g, end.g) || std::abs(next->g) < std::abs(end.g)))
                return std::pair{*next, end};
            if (!next || next->g != end.g) {
                blocked = true;
                continue;
            }
            end = *next;
        }
        growth = std::min(growth * growth, largest);
    }
    return std::nullopt;
}

} // namespace

// A start where g cannot be computed: 0, where a cell starts that was never written,
// then the nearest point found on either side, stepping outward in steps growing
// fourfold.
std::optional<Point> locate(Search& search, double start)
{
    if (start != 0)
        if (const std::optional<Point> zero = search.evaluate(0))
            return zero;
    for (double distance = start != 0 ? 0.01 * std::abs(start) : 0.01;
         std::isfinite(distance) && !search.exhausted(); distance *= 4)
        for (const double direction : {1.0, -1.0})
            if (const std::optional<Point> point = search.evaluate(std::clamp(start + direction * distance, -largest, largest)))
                return point;
    return std::nullopt;
}

// A sign change near the start, found moving towards smaller |g|; nullopt when none is
// found, or when the search ends on a root outside one (an exact zero, or a minimum of
// |g| within the tolerance).
std::optional<Bracket> bracket(Search& search, const Point& start)
{
    const std::optional<Point> second = secondPoint(search, start);
    if (!second)
        return std::nullopt;
    if (second->g == 0) {
        search.foundZero(*second);
        return std::nullopt;
    }
    if (!sameSign(second->g, start.g))
        return Bracket{start, *second, start};
    Point best = start;
    Point older = *second;
    if (older.g == best.g) {
        const std::optional<std::pair<Point, Point>> left = leaveFlat(search, start, *second);
        if (!left)
            return std::nullopt;
        const auto& [beyond, end] = *left;
        if (beyond.g == 0) {
            search.foundZero(beyond);
            return std::nullopt;
        }
        if (!sameSign(beyond.g, end.g))
            return Bracket{end, beyond, end};
        best = beyond;
        older = end;
    }
    if (std::abs(older.g) < std::abs(best.g))
        std::swap(older, best);
    return expand(search, older, best);
}

// A step that found |g| larger, with the same sign, has passed a minimum of |g|: it lies
// between outer1 and outer2, where |g| is larger than at middle, all three of one sign.
// Closes in on the minimum by parabolas through three points, golden sections where a
// parabola's vertex lies outside or too near the middle. A minimum within the tolerance
// is a root (an even root, as x*x has at 0); one that crosses 0 gives a sign change.
std::optional<Bracket> valley(Search& search, const Point& outer1, Point middle, const Point& outer2)
{
    Point left = outer1.x < outer2.x ? outer1 : outer2;
    Point right = outer1.x < outer2.x ? outer2 : outer1;
    constexpr double golden = 0.3819660112501051;
    int stalls = 0;
    while (!search.exhausted()) {
        if (std::abs(middle.g) <= search.tolerance()) {
            search.found(middle.x);
            return std::nullopt;
        }
        const double span = right.x - left.x;
        if (span <= 4 * std::numeric_limits<double>::epsilon() * std::abs(middle.x)
                       + std::numeric_limits<double>::denorm_min())
            return std::nullopt;
        const double toLeft = middle.x - left.x;
        const double toRight = middle.x - right.x;
        const double p = toLeft * toLeft * (middle.g - right.g) - toRight * toRight * (middle.g - left.g);
        const double q = 2 * (toLeft * (middle.g - right.g) - toRight * (middle.g - left.g));
        double x = q != 0 ? middle.x - p / q : std::nan("");
        const double nearest = 1e-3 * span;
        if (!(x > left.x + nearest && x < right.x - nearest) || std::abs(x - middle.x) < nearest)
            x = (right.x - middle.x > middle.x - left.x) ? middle.x + golden * (right.x - middle.x)
                                                         : middle.x - golden * (middle.x - left.x);
        const std::optional<Point> point = search.evaluate(x);
        if (!point)
            return std::nullopt;
        if (point->g == 0) {
            search.foundZero(*point);
            return std::nullopt;
        }
        if (!sameSign(point->g, middle.g))
            return Bracket{middle, *point, x < middle.x ? right : left};
        // A minimum that no longer falls is as low as it gets.
        stalls = std::abs(point->g) < std::abs(middle.g) * (1 - 1e-9) ? 0 : stalls + 1;
        if (stalls == 4)
            return std::nullopt;
        if (std::abs(point->g) < std::abs(middle.g)) {
            (x < middle.x ? right : left) = middle;
            middle = *point;
        } else {
            (x < middle.x ? left : right) = *point;
        }
    }
    return std::nullopt;
}

} // namespace spreadsheet::rootfinding
