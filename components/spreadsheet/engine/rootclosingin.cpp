#include "components/spreadsheet/engine/rootsearch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace spreadsheet::rootfinding {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

// The points evaluated last, which the curves interpolate through.
class History {
public:
    explicit History(const Bracket& bracket)
        : latest_(bracket.across), previous_(bracket.inside)
    {
        if (bracket.before.x != bracket.inside.x && bracket.before.x != bracket.across.x)
            third_ = bracket.before;
        if (third_)
            recent_[known_++] = *third_;
        recent_[known_++] = previous_;
        recent_[known_++] = latest_;
    }

    void add(const Point& point)
    {
        third_ = previous_;
        previous_ = latest_;
        latest_ = point;
        if (known_ == recent_.size())
            std::shift_left(recent_.begin(), recent_.end(), 1);
        else
            ++known_;
        recent_[known_ - 1] = point;
    }

    // With a goal other than 0, the fading curve through the last five points (or as
    // many as there are); else x = (a*g + b) / (c*g + 1) through the last three.
    std::optional<double> curve(double goal) const
    {
        const std::optional<double> fadingCurve = fading(std::span(recent_.data(), known_), goal);
        if (fadingCurve)
            return fadingCurve;
        if (third_ && third_->g != previous_.g && third_->g != latest_.g && previous_.g != latest_.g)
            return hyperbolic(*third_, previous_, latest_);
        return std::nullopt;
    }

private:
    Point latest_;
    Point previous_;
    std::optional<Point> third_;
    // Oldest first.
    std::array<Point, 5> recent_{};
    std::size_t known_ = 0;
};

// g at x; where it cannot be computed there, closer to the bracket's better end.
std::optional<Point> evaluateTowards(Search& search, double x, const Point& best)
{
    std::optional<Point> point = search.evaluate(x);
    for (int attempt = 0; !point && attempt < 8 && !search.exhausted(); ++attempt) {
        x = best.x + 0.5 * (x - best.x);
        if (x == best.x)
            break;
        point = search.evaluate(x);
    }
    return point;
}

} // namespace

// Each step goes where a curve through the last points crosses 0, wherever that lies
// inside the bracket, however near an end: a present value's bracket from 0 to a few
// per cent has its root close to 0, where a present value bends the most. Else it goes
// where the secant through the bracket's ends does, and to the middle where the step
// would be at least half as long as the one before the last (Brent's safeguard).
void closeIn(Search& search, const Bracket& bracket)
{
    Point low = std::min(bracket.inside, bracket.across, byX);
    Point high = std::max(bracket.inside, bracket.across, byX);
    History history(bracket);
    // The length of the last two steps, from the end nearer to the root.
    double stepOneAgo = std::numeric_limits<double>::infinity();
    double stepTwoAgo = stepOneAgo;
    while (true) {
        const Point& best = std::abs(low.g) < std::abs(high.g) ? low : high;
        if (std::abs(best.g) <= search.tolerance()) {
            search.found(best.x);
            return;
        }
        const double halfWidth = 0.5 * high.x - 0.5 * low.x;
        const double smallest = 2 * epsilon * std::max(std::abs(low.x), std::abs(high.x))
                                + std::numeric_limits<double>::denorm_min();
        // The bracket has shrunk to adjacent numbers without g getting close enough:
        // a pole or a jump, not a root.
        if (halfWidth <= smallest || search.exhausted())
            return;

        double x = std::abs(low.g) < std::abs(high.g) ? secant(high, low) : secant(low, high);
        const std::optional<double> curve = history.curve(search.goal());
        if (curve && *curve > low.x && *curve < high.x)
            x = *curve;
        if (!(x > low.x && x < high.x) || std::abs(x - best.x) >= 0.5 * stepTwoAgo)
            x = low.x + halfWidth;
        // Not onto an end, nor nearer to it than the rounding there.
        x = std::clamp(x, low.x + 2 * epsilon * std::abs(low.x) + std::numeric_limits<double>::denorm_min(),
                       high.x - 2 * epsilon * std::abs(high.x) - std::numeric_limits<double>::denorm_min());
        stepTwoAgo = stepOneAgo;
        stepOneAgo = std::abs(x - best.x);

        const std::optional<Point> point = evaluateTowards(search, x, best);
        if (!point)
            return;
        history.add(*point);
        (sameSign(point->g, low.g) ? low : high) = *point;
    }
}

} // namespace spreadsheet::rootfinding
