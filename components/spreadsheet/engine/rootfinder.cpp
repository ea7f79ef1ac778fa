#include "components/spreadsheet/engine/rootfinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

class Search {
public:
    Search(const Objective& g, double tolerance, int maxEvaluations)
        : g_(g), tolerance_(tolerance), maxEvaluations_(maxEvaluations)
    {
    }

    RootSearch run(double start)
    {
        const std::optional<double> g0 = evaluate(start);
        if (!g0)
            return result_;
        if (std::abs(*g0) <= tolerance_)
            return found(start);
        if (const std::optional<Bracket> bracket = expand({start, *g0})) {
            result_.bracketingEvaluations = result_.evaluations;
            if (result_.found)
                return result_;
            const auto [low, high] = std::minmax(bracket->inside, bracket->across,
                                                 [](const Point& a, const Point& b) { return a.x < b.x; });
            result_.bracketed = true;
            result_.low = low.x;
            result_.gLow = low.g;
            result_.high = high.x;
            result_.gHigh = high.g;
            brent(*bracket);
        } else {
            result_.bracketingEvaluations = result_.evaluations;
        }
        return result_;
    }

private:
    struct End {
        Point point;
        Point inner;          // the point evaluated before it on that side
        bool blocked = false;
        double reach = std::numeric_limits<double>::infinity();   // the longest step trusted
        int retreats = 0;
    };

    std::optional<double> evaluate(double x)
    {
        if (result_.evaluations >= maxEvaluations_ || !std::isfinite(x))
            return std::nullopt;
        ++result_.evaluations;
        const std::optional<double> g = g_(x);
        if (g && std::isfinite(*g))
            return g;
        return std::nullopt;
    }

    bool exhausted() const { return result_.evaluations >= maxEvaluations_; }

    RootSearch& found(double x)
    {
        result_.found = true;
        result_.x = x;
        return result_;
    }

    // The end after one step outward, trying halved steps where g cannot be computed.
    std::optional<Point> step(const Point& from, double direction, double distance)
    {
        for (int attempt = 0; attempt < 5 && !exhausted(); ++attempt, distance /= 2) {
            double x = from.x + direction * distance;
            if (x == from.x)
                x = std::nextafter(from.x, direction * std::numeric_limits<double>::infinity());
            if (const std::optional<double> g = evaluate(x))
                return Point{x, *g};
        }
        return std::nullopt;
    }

    // A sign change; nullopt when none is found. Sets the result instead when a probe
    // lands on an exact zero.
    std::optional<Bracket> expand(Point start)
    {
        End low{start, start};
        End high{start, start};
        const double firstStep = start.x != 0 ? 0.01 * std::abs(start.x) : 0.01;

        while (!exhausted()) {
            const bool single = low.point.x == high.point.x;
            bool upward;
            if (single)
                upward = !high.blocked;
            else
                upward = std::abs(high.point.g) <= std::abs(low.point.g);
            End& end = upward ? high : low;
            if (end.blocked)
                return std::nullopt;

            double distance = firstStep;
            bool bySecant = false;
            if (!single) {
                const double width = high.point.x - low.point.x;
                const double outer = std::abs(end.point.g);
                const double inner = std::abs(end.inner.g);
                if (outer < inner) {
                    const double secant = outer * std::abs(end.point.x - end.inner.x) / (inner - outer);
                    distance = std::min({1.5 * secant, 2 * std::max(width, std::abs(end.point.x)), end.reach});
                    bySecant = true;
                } else {
                    distance = 1.6 * width;
                }
            }

            const std::optional<Point> next = step(end.point, upward ? 1.0 : -1.0, distance);
            if (!next) {
                end.blocked = true;
                continue;
            }
            if (next->g == 0) {
                found(next->x);
                return Bracket{*next, *next, *next};
            }
            if (!sameSign(next->g, end.point.g))
                return Bracket{end.point, *next, end.inner};
            // The secant promised a smaller |g| and the step found a larger one. Going on
            // from there could leave the root behind for good.
            if (bySecant && std::abs(next->g) >= std::abs(end.point.g) && end.retreats < 3) {
                end.reach = distance / 4;
                ++end.retreats;
                continue;
            }
            end.reach = std::numeric_limits<double>::infinity();
            end.retreats = 0;
            end.inner = end.point;
            end.point = *next;
            if (single)
                (upward ? low : high).inner = *next;
        }
        return std::nullopt;
    }

    // Brent's method (zeroin): inverse quadratic interpolation or the secant where they
    // stay well inside the bracket and shrink it fast enough, bisection otherwise.
    void brent(const Bracket& bracket)
    {
        constexpr double epsilon = std::numeric_limits<double>::epsilon();
        // b the better end, c the contrapoint across the sign change, a the point before:
        // the expansion's last two probes and the one before them.
        const bool acrossIsBetter = std::abs(bracket.across.g) < std::abs(bracket.inside.g);
        const Point best = acrossIsBetter ? bracket.across : bracket.inside;
        const Point contra = acrossIsBetter ? bracket.inside : bracket.across;
        const bool haveThird = bracket.before.x != bracket.inside.x && bracket.before.g != best.g
                               && bracket.before.g != contra.g;
        double b = best.x, fb = best.g;
        double c = contra.x, fc = contra.g;
        double a = haveThird ? bracket.before.x : c, fa = haveThird ? bracket.before.g : fc;
        double d = c - b, e = d;

        while (true) {
            if (sameSign(fb, fc)) {
                c = a;
                fc = fa;
                d = e = b - a;
            }
            if (std::abs(fc) < std::abs(fb)) {
                a = b; b = c; c = a;
                fa = fb; fb = fc; fc = fa;
            }
            if (std::abs(fb) <= tolerance_) {
                found(b);
                return;
            }
            const double tolerance1 = 2 * epsilon * std::abs(b) + std::numeric_limits<double>::min();
            const double half = 0.5 * (c - b);
            // The bracket has shrunk to adjacent numbers without g getting close enough:
            // a pole or a jump, not a root.
            if (std::abs(half) <= tolerance1 || exhausted())
                return;

            if (std::abs(e) >= tolerance1 && std::abs(fa) > std::abs(fb)) {
                const double s = fb / fa;
                double p, q;
                if (a == c) {
                    p = 2 * half * s;
                    q = 1 - s;
                } else {
                    const double qa = fa / fc;
                    const double r = fb / fc;
                    p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                    q = (qa - 1) * (r - 1) * (s - 1);
                }
                if (p > 0)
                    q = -q;
                else
                    p = -p;
                if (2 * p < std::min(3 * half * q - std::abs(tolerance1 * q), std::abs(e * q))) {
                    e = d;
                    d = p / q;
                } else {
                    d = e = half;
                }
            } else {
                d = e = half;
            }

            a = b;
            fa = fb;
            b += std::abs(d) > tolerance1 ? d : (half > 0 ? tolerance1 : -tolerance1);
            const std::optional<double> g = evaluate(b);
            if (!g)
                return;
            fb = *g;
        }
    }

    const Objective& g_;
    double tolerance_;
    int maxEvaluations_;
    RootSearch result_;
};

} // namespace

RootSearch findRoot(const Objective& g, double start, double tolerance, int maxEvaluations)
{
    return Search(g, tolerance, maxEvaluations).run(start);
}

} // namespace spreadsheet
