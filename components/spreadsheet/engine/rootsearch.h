#pragma once

// The root finder's stages and what they share; used by the root finder alone.

#include "components/spreadsheet/engine/rootfinder.h"

#include <limits>
#include <optional>
#include <span>

namespace spreadsheet::rootfinding {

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

constexpr double largest = std::numeric_limits<double>::max();

inline bool sameSign(double a, double b)
{
    return (a > 0) == (b > 0);
}

inline bool byX(const Point& a, const Point& b)
{
    return a.x < b.x;
}

// The calls of the objective, counted against their limit, and the result so far.
class Search {
public:
    Search(const Objective& g, double tolerance, int maxEvaluations, double goal);

    // g at x; nullopt where it cannot be computed or is not finite, or no call is left.
    std::optional<Point> evaluate(double x);
    std::optional<Point> step(const Point& from, double direction, double distance);
    bool exhausted() const;

    double tolerance() const { return tolerance_; }
    double goal() const { return goal_; }

    void found(double x);
    void foundZero(const Point& point);
    // The sign change the search closes in on, and the calls it took to find it.
    void enclose(const Bracket& bracket);
    const RootSearch& result() const { return result_; }
    // The result of a search that ends before any sign change.
    RootSearch finish();

private:
    const Objective& g_;
    double tolerance_;
    int maxEvaluations_;
    double goal_;
    RootSearch result_;
};

// Where curves through points cross 0 (rootcurves.cpp).
double secant(const Point& a, const Point& b);
std::optional<double> hyperbolic(const Point& p0, const Point& p1, const Point& p2);
std::optional<double> fading(std::span<const Point> points, double goal);

// Bracketing (rootbracketing.cpp): a start where g can be computed, the first steps from
// it, and the ways out of a flat part and a minimum of |g|.
std::optional<Point> locate(Search& search, double start);
std::optional<Bracket> bracket(Search& search, const Point& start);
std::optional<Bracket> valley(Search& search, const Point& outer1, Point middle, const Point& outer2);

// Expanding (rootexpanding.cpp): steps from older past best, where |g| is smaller.
std::optional<Bracket> expand(Search& search, Point older, Point best);

// Closing in (rootclosingin.cpp): on the root inside a sign change.
void closeIn(Search& search, const Bracket& bracket);

} // namespace spreadsheet::rootfinding
