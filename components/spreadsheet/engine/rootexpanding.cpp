#include "components/spreadsheet/engine/rootsearch.h"

#include <algorithm>
#include <cmath>

namespace spreadsheet::rootfinding {

namespace {

// Where a curve through the last points crosses 0 beyond best. Through two, the secant,
// or with a goal other than 0 the curve that also meets the formula's value 0 at
// infinity, which follows a hyperbola such as a present value's p/r exactly; through
// three, that curve again, else x = (a*g + b) / (c*g + 1). The secant where the curve
// points back; where g did not change, one more step as long as the last.
double crossing(const std::optional<Point>& oldest, const Point& older, const Point& best, double direction,
                double goal)
{
    const double line = older.g == best.g ? best.x + (best.x - older.x) : secant(older, best);
    std::optional<double> curve;
    if (oldest) {
        const Point three[] = {*oldest, older, best};
        curve = fading(three, goal);
        if (!curve)
            curve = hyperbolic(*oldest, older, best);
    } else {
        const Point two[] = {older, best};
        curve = fading(two, goal);
    }
    if (curve && (*curve - best.x) * direction > 0)
        return *curve;
    return line;
}

// Where log |g| falls along a straight line, as an exponential's does far from its root
// (the slope of log |g| over the last step no more than twice the one before, where near
// a simple root it grows without bound), the step follows that line down to the
// tolerance instead, when that is further.
double followLogLine(const Point& oldest, const Point& older, const Point& best, double tolerance, double distance)
{
    const bool sameWay = (best.x - older.x) * (older.x - oldest.x) > 0;
    if (!sameWay)
        return distance;
    const double logOldest = std::log(std::abs(oldest.g));
    const double logOlder = std::log(std::abs(older.g));
    const double logBest = std::log(std::abs(best.g));
    const double slopeBefore = (logOldest - logOlder) / std::abs(older.x - oldest.x);
    const double slopeLast = (logOlder - logBest) / std::abs(best.x - older.x);
    if (slopeBefore > 0 && slopeLast > 0 && slopeLast < 2 * slopeBefore) {
        const double logDistance = (logBest - std::log(tolerance)) / slopeLast;
        if (std::isfinite(logDistance) && logDistance > distance)
            return logDistance;
    }
    return distance;
}

// A long step is trusted only as far as four times the distance covered or the end's
// magnitude; steps that keep reaching that limit widen it, each time to the square of
// the factor before.
class Reach {
public:
    // Shortens distance to the limit where it goes beyond; true when it did.
    bool cut(double& distance, double covered, double magnitude)
    {
        const double reach = factor_ * std::max(covered, magnitude);
        if (distance > reach) {
            distance = reach;
            factor_ = std::min(factor_ * factor_, largest);
            return true;
        }
        factor_ = 4;
        return false;
    }

private:
    double factor_ = 4;
};

} // namespace

// Each step goes to where a curve through the last points crosses 0, one and a half
// times as far once a step has fallen short. A step across 0 stops at 0.
std::optional<Bracket> expand(Search& search, Point older, Point best)
{
    std::optional<Point> oldest;
    bool fellShort = false;
    Reach reach;
    while (!search.exhausted()) {
        // |g| falls from older to best, so a root lies beyond best, if anywhere.
        const double direction = best.x > older.x ? 1 : -1;
        const double estimate = crossing(oldest, older, best, direction, search.goal());
        double distance = std::abs(estimate - best.x) * (fellShort ? 1.5 : 1);
        if (oldest)
            distance = followLogLine(*oldest, older, best, search.tolerance(), distance);
        const bool cut = reach.cut(distance, std::abs(best.x - older.x), std::abs(best.x));
        if (best.x * direction < 0 && distance > std::abs(best.x))
            distance = std::abs(best.x);
        const std::optional<Point> next = search.step(best, direction, distance);
        if (!next)
            return std::nullopt;
        if (next->g == 0) {
            search.foundZero(*next);
            return std::nullopt;
        }
        if (!sameSign(next->g, best.g))
            return Bracket{best, *next, older};
        if (std::abs(next->g) >= std::abs(best.g))
            return valley(search, older, best, *next);
        oldest = older;
        older = best;
        best = *next;
        // A step cut short by the limit did not fall short of its estimate.
        fellShort = !cut;
    }
    return std::nullopt;
}

} // namespace spreadsheet::rootfinding
