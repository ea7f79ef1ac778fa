#include "components/spreadsheet/engine/rootsearch.h"

#include <cmath>

namespace spreadsheet::rootfinding {

// Where the secant through two points crosses 0, measured from b, the nearer to it when
// |g| is smaller there; the ratio first, so that values and distances near the largest
// double do not overflow.
double secant(const Point& a, const Point& b)
{
    return b.x - (b.x - a.x) * (1 / (1 - a.g / b.g));
}

// Where the curve x = (alpha*g + beta) / (gamma*g + 1) through three points crosses 0,
// that is beta; with x taken from the last point, so that the solution is well
// conditioned. The curve follows both a straight line and a hyperbola such as a present
// value's p/r exactly. nullopt where the three points admit no such curve.
std::optional<double> hyperbolic(const Point& p0, const Point& p1, const Point& p2)
{
    const long double origin = p2.x;
    const long double x0 = p0.x - origin;
    const long double x1 = p1.x - origin;
    const long double x2 = 0;
    const long double g0 = p0.g;
    const long double g1 = p1.g;
    const long double g2 = p2.g;
    // alpha*g + beta - gamma*g*x = x at each point.
    const long double c0 = -g0 * x0;
    const long double c1 = -g1 * x1;
    const long double c2 = -g2 * x2;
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

} // namespace spreadsheet::rootfinding
