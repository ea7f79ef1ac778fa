#include "components/spreadsheet/engine/rootfinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace spreadsheet {

namespace {

struct Point {
    double x;
    double g;
};

// A sign change: the end of the expanded interval, the probe beyond it where g changed
// sign, and the point evaluated before the end, which lets the first step interpolate
// through three points.
struct Bracket {
    Point inside;
    Point across;
    Point before;
};

bool sameSign(double a, double b)
{
    return (a > 0) == (b > 0);
}

constexpr double largest = std::numeric_limits<double>::max();

// Where the secant through two points crosses 0, measured from b, the nearer to it when
// |g| is smaller there; the ratio first, so that values and distances near the largest
// double do not overflow.
double secant(const Point& a, const Point& b)
{
    return b.x - (b.x - a.x) * (1 / (1 - a.g / b.g));
}

// Where the curve x = (alpha*g + beta) / (gamma*g + 1) through three points crosses 0,
// that is beta; with x taken from the last point, so that the solution is well
// conditioned. nullopt where the three points admit no such curve.
std::optional<double> hyperbolic(const Point& p0, const Point& p1, const Point& p2)
{
    const long double origin = p2.x;
    const long double x0 = p0.x - origin, x1 = p1.x - origin, x2 = 0;
    const long double g0 = p0.g, g1 = p1.g, g2 = p2.g;
    // alpha*g + beta - gamma*g*x = x at each point.
    const long double c0 = -g0 * x0, c1 = -g1 * x1, c2 = -g2 * x2;
    const long double determinant = g0 * (c2 - c1) - (g1 * c2 - g2 * c1) + c0 * (g1 - g2);
    const long double beta = g0 * (x1 * c2 - c1 * x2) - x0 * (g1 * c2 - c1 * g2) + c0 * (g1 * x2 - x1 * g2);
    if (determinant == 0)
        return std::nullopt;
    const long double estimate = origin + beta / determinant;
    if (!std::isfinite(estimate) || std::abs(estimate) > largest)
        return std::nullopt;
    return double(estimate);
}

// Where a curve through the points and through infinity where the formula's value
// f = g + goal is 0 crosses 0: x*f taken as a polynomial in g through the points, which
// a straight line through two already makes exact for a value that fades as 1/x, such
// as a present value's p/r, and more points fit the bend near 0 too. nullopt where the
// goal is 0, two points share g, or the estimate is not a finite number.
std::optional<double> fading(std::span<const Point> points, double goal)
{
    if (goal == 0 || points.size() < 2)
        return std::nullopt;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (points[i].g == points[j].g)
                return std::nullopt;
    // Lagrange's form at g = 0, with x measured from the last point.
    const long double origin = points.back().x;
    long double product = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        long double term = (points[i].x - origin) * ((long double)points[i].g + goal);
        for (std::size_t j = 0; j < points.size(); ++j)
            if (j != i)
                term *= points[j].g / ((long double)points[j].g - points[i].g);
        product += term;
    }
    const long double estimate = origin + product / goal;
    if (!std::isfinite(estimate) || std::abs(estimate) > largest)
        return std::nullopt;
    return double(estimate);
}

class Search {
public:
    Search(const Objective& g, double tolerance, int maxEvaluations, double goal)
        : g_(g), tolerance_(tolerance), maxEvaluations_(maxEvaluations), goal_(goal)
    {
    }

    RootSearch run(double start)
    {
        std::optional<Point> first = evaluate(start);
        if (!first)
            first = locate(start);
        if (!first || result_.found)
            return finish();
        if (first->g == 0)
            return foundZero(*first), finish();
        if (std::abs(first->g) <= tolerance_)
            return found(first->x), finish();
        if (const std::optional<Bracket> bracket = expand(*first)) {
            result_.bracketingEvaluations = result_.evaluations;
            const auto [low, high] = std::minmax(bracket->inside, bracket->across,
                                                 [](const Point& a, const Point& b) { return a.x < b.x; });
            result_.bracketed = true;
            result_.low = low.x;
            result_.gLow = low.g;
            result_.high = high.x;
            result_.gHigh = high.g;
            closeIn(*bracket);
            return result_;
        }
        return finish();
    }

private:
    RootSearch finish()
    {
        result_.bracketingEvaluations = result_.evaluations;
        return result_;
    }

    std::optional<Point> evaluate(double x)
    {
        if (exhausted() || !std::isfinite(x))
            return std::nullopt;
        ++result_.evaluations;
        const std::optional<double> g = g_(x);
        if (g && std::isfinite(*g))
            return Point{x, *g};
        return std::nullopt;
    }

    bool exhausted() const { return result_.evaluations >= maxEvaluations_; }

    void found(double x)
    {
        result_.found = true;
        result_.x = x;
    }

    // An exact zero: a sign change of no width.
    void foundZero(const Point& point)
    {
        found(point.x);
        result_.bracketed = true;
        result_.low = result_.high = point.x;
        result_.gLow = result_.gHigh = 0;
    }

    // A start where g cannot be computed: 0, where a cell starts that was never written,
    // then points on either side at growing distances.
    std::optional<Point> locate(double start)
    {
        if (start != 0)
            if (const std::optional<Point> zero = evaluate(0))
                return zero;
        for (double distance = start != 0 ? 0.01 * std::abs(start) : 0.01;
             std::isfinite(distance) && !exhausted(); distance *= 4)
            for (const double direction : {1.0, -1.0})
                if (const std::optional<Point> point = evaluate(std::clamp(start + direction * distance, -largest, largest)))
                    return point;
        return std::nullopt;
    }

    // The point one step from from, trying halved steps where g cannot be computed. A
    // step beyond the largest double goes to the largest double.
    std::optional<Point> step(const Point& from, double direction, double distance)
    {
        for (int attempt = 0; attempt < 8 && !exhausted(); ++attempt, distance /= 2) {
            double x = std::clamp(from.x + direction * distance, -largest, largest);
            if (x == from.x)
                x = std::nextafter(from.x, direction * std::numeric_limits<double>::infinity());
            if (!std::isfinite(x))
                return std::nullopt;
            if (const std::optional<Point> point = evaluate(x))
                return point;
        }
        return std::nullopt;
    }

    // A sign change; nullopt when none is found, or when the search ends on a root
    // outside one (an exact zero, or a minimum of |g| within the tolerance).
    std::optional<Bracket> expand(const Point& start)
    {
        const double firstStep = start.x != 0 ? 0.01 * std::abs(start.x) : 0.01;
        // From above 0 the second point is 0, where a value that fades for large x, as a
        // present value does for large rates, is commonly on the other side of the goal.
        std::optional<Point> probe;
        if (start.x > 0 && goal_ != 0)
            probe = evaluate(0);
        if (!probe)
            probe = step(start, 1, firstStep);
        if (!probe)
            probe = step(start, -1, firstStep);
        if (!probe)
            return std::nullopt;
        if (probe->g == 0)
            return foundZero(*probe), std::nullopt;
        if (!sameSign(probe->g, start.g))
            return Bracket{start, *probe, start};
        Point best = start;
        Point older = *probe;
        if (older.g == best.g) {
            const std::optional<std::pair<Point, Point>> left = leaveFlat(start, *probe);
            if (!left)
                return std::nullopt;
            const auto& [beyond, end] = *left;
            if (beyond.g == 0)
                return foundZero(beyond), std::nullopt;
            if (!sameSign(beyond.g, end.g))
                return Bracket{end, beyond, end};
            best = beyond;
            older = end;
        }
        if (std::abs(older.g) < std::abs(best.g))
            std::swap(older, best);

        std::optional<Point> oldest;
        bool fellShort = false;
        double reachFactor = 4;
        while (!exhausted()) {
            const double width = std::abs(best.x - older.x);
            // |g| falls from older to best, so a root lies beyond best, if anywhere.
            const double direction = best.x > older.x ? 1 : -1;
            const double line = older.g == best.g ? best.x + (best.x - older.x) : secant(older, best);
            double estimate = line;
            std::optional<double> curve;
            if (oldest) {
                const Point three[] = {*oldest, older, best};
                if (!(curve = fading(three, goal_)))
                    curve = hyperbolic(*oldest, older, best);
            } else {
                const Point two[] = {older, best};
                curve = fading(two, goal_);
            }
            if (curve && (*curve - best.x) * direction > 0)
                estimate = *curve;
            double distance = std::abs(estimate - best.x) * (fellShort ? 1.5 : 1);
            // Where log |g| falls along a straight line, as an exponential's does far from
            // its root (the slope of log |g| over the last step no more than twice the one
            // before, where near a simple root it grows without bound), the step follows
            // that line down to the tolerance.
            if (oldest && (best.x - older.x) * (older.x - oldest->x) > 0) {
                const double logOldest = std::log(std::abs(oldest->g));
                const double logOlder = std::log(std::abs(older.g));
                const double logBest = std::log(std::abs(best.g));
                const double slopeBefore = (logOldest - logOlder) / std::abs(older.x - oldest->x);
                const double slopeLast = (logOlder - logBest) / width;
                if (slopeBefore > 0 && slopeLast > 0 && slopeLast < 2 * slopeBefore) {
                    const double logDistance = (logBest - std::log(tolerance_)) / slopeLast;
                    if (std::isfinite(logDistance) && logDistance > distance)
                        distance = logDistance;
                }
            }
            // A long step is trusted only as far as four times the distance covered or
            // the end's magnitude; steps that keep reaching that limit widen it, each time
            // to the square of the factor before. A step across 0 stops at 0.
            const double reach = reachFactor * std::max(width, std::abs(best.x));
            const bool cut = distance > reach;
            if (cut) {
                distance = reach;
                reachFactor = std::min(reachFactor * reachFactor, largest);
            } else {
                reachFactor = 4;
            }
            if (best.x * direction < 0 && distance > std::abs(best.x))
                distance = std::abs(best.x);
            const std::optional<Point> next = step(best, direction, distance);
            if (!next)
                return std::nullopt;
            if (next->g == 0)
                return foundZero(*next), std::nullopt;
            if (!sameSign(next->g, best.g))
                return Bracket{best, *next, older};
            if (std::abs(next->g) >= std::abs(best.g))
                return valley(older, best, *next);
            oldest = older;
            older = best;
            best = *next;
            // A step cut short by the limit did not fall short of its estimate.
            fellShort = !cut;
        }
        return std::nullopt;
    }

    static bool byX(const Point& a, const Point& b) { return a.x < b.x; }

    // Two points where g is the same: steps outward on both sides in turn, each step the
    // square of the one before, until g changes sign or falls in size. Returns that point
    // and the end of the flat part beside it; a side where |g| grows is left alone.
    std::optional<std::pair<Point, Point>> leaveFlat(const Point& a, const Point& b)
    {
        Point low = std::min(a, b, byX);
        Point high = std::max(a, b, byX);
        bool lowBlocked = false, highBlocked = false;
        double growth = 2;
        while (!exhausted() && !(lowBlocked && highBlocked)) {
            for (const bool upward : {true, false}) {
                bool& blocked = upward ? highBlocked : lowBlocked;
                if (blocked)
                    continue;
                Point& end = upward ? high : low;
                const std::optional<Point> next = step(end, upward ? 1 : -1, growth * (high.x - low.x));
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

    // |g| has a minimum between outer1 and outer2, where it is larger than at middle, all
    // three of one sign. Closes in on the minimum by parabolas through three points,
    // golden sections where a parabola's vertex lies outside or too near the middle.
    // A minimum within the tolerance is a root; one that crosses 0 gives a sign change.
    std::optional<Bracket> valley(const Point& outer1, Point middle, const Point& outer2)
    {
        Point left = outer1.x < outer2.x ? outer1 : outer2;
        Point right = outer1.x < outer2.x ? outer2 : outer1;
        constexpr double golden = 0.3819660112501051;
        int stalls = 0;
        while (!exhausted()) {
            if (std::abs(middle.g) <= tolerance_)
                return found(middle.x), std::nullopt;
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
            const std::optional<Point> point = evaluate(x);
            if (!point)
                return std::nullopt;
            if (point->g == 0)
                return foundZero(*point), std::nullopt;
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

    // Closes in on the root inside a sign change: each step to where the fading curve
    // through the last points (up to five) crosses 0, else the hyperbolic curve through
    // the last three, when that lies inside the bracket, else where the secant through
    // its ends does; and to the middle where that step would be half as long as the one
    // before the last, or longer (as Brent's method). The curve's step may land anywhere
    // inside, however near an end: a present value's bracket from 0 to a few per cent
    // has its root close to 0, where a present value bends the most.
    void closeIn(const Bracket& bracket)
    {
        constexpr double epsilon = std::numeric_limits<double>::epsilon();
        Point low = std::min(bracket.inside, bracket.across, byX);
        Point high = std::max(bracket.inside, bracket.across, byX);
        Point latest = bracket.across;
        Point previous = bracket.inside;
        std::optional<Point> third;
        if (bracket.before.x != bracket.inside.x && bracket.before.x != bracket.across.x)
            third = bracket.before;
        // The last points, oldest first, for the fading curve.
        std::array<Point, 5> recent;
        std::size_t known = 0;
        if (third)
            recent[known++] = *third;
        recent[known++] = previous;
        recent[known++] = latest;
        // The length of the last two steps, from the end nearer to the root.
        double stepOneAgo = std::numeric_limits<double>::infinity();
        double stepTwoAgo = stepOneAgo;
        while (true) {
            const Point& best = std::abs(low.g) < std::abs(high.g) ? low : high;
            if (std::abs(best.g) <= tolerance_)
                return found(best.x);
            const double halfWidth = 0.5 * high.x - 0.5 * low.x;
            const double smallest = 2 * epsilon * std::max(std::abs(low.x), std::abs(high.x))
                                    + std::numeric_limits<double>::denorm_min();
            // The bracket has shrunk to adjacent numbers without g getting close enough:
            // a pole or a jump, not a root.
            if (halfWidth <= smallest || exhausted())
                return;

            double x = std::abs(low.g) < std::abs(high.g) ? secant(high, low) : secant(low, high);
            std::optional<double> curve = fading(std::span(recent.data(), known), goal_);
            if (!curve && third && third->g != previous.g && third->g != latest.g && previous.g != latest.g)
                curve = hyperbolic(*third, previous, latest);
            if (curve && *curve > low.x && *curve < high.x)
                x = *curve;
            if (!(x > low.x && x < high.x) || std::abs(x - best.x) >= 0.5 * stepTwoAgo)
                x = low.x + halfWidth;
            // Not onto an end, nor nearer to it than the rounding there.
            x = std::clamp(x, low.x + 2 * epsilon * std::abs(low.x) + std::numeric_limits<double>::denorm_min(),
                           high.x - 2 * epsilon * std::abs(high.x) - std::numeric_limits<double>::denorm_min());
            stepTwoAgo = stepOneAgo;
            stepOneAgo = std::abs(x - best.x);

            // Where g cannot be computed inside the bracket, closer to its better end.
            std::optional<Point> point = evaluate(x);
            for (int attempt = 0; !point && attempt < 8 && !exhausted(); ++attempt) {
                x = best.x + 0.5 * (x - best.x);
                if (x == best.x)
                    break;
                point = evaluate(x);
            }
            if (!point)
                return;
            third = previous;
            previous = latest;
            latest = *point;
            if (known == recent.size())
                std::shift_left(recent.begin(), recent.end(), 1);
            else
                ++known;
            recent[known - 1] = *point;
            (sameSign(point->g, low.g) ? low : high) = *point;
        }
    }

    const Objective& g_;
    double tolerance_;
    int maxEvaluations_;
    double goal_;
    RootSearch result_;
};

} // namespace

RootSearch findRoot(const Objective& g, double start, double tolerance, int maxEvaluations, double goal)
{
    return Search(g, tolerance, maxEvaluations, goal).run(start);
}

} // namespace spreadsheet
