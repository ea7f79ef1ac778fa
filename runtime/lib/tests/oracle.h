#pragma once

#include <QLocale>
#include <QString>

// Independent answers for the numeric functions of the runtime library, for its sweeps and
// fuzz targets. The named number formats are worked out on exact integers (GMP), the
// finance functions in 256-bit and wider floating point (MPFR); no code is shared with
// the library.
namespace oracle {

enum class NumberFormat { GeneralNumber, Currency, Fixed, Standard, Percent, Scientific };

// The text of a named number format for a finite value on a Russian, English (US) or
// German desktop: the shortest round-trip decimal text rounded halves away from zero
// where it reaches the last shown digit, else the double's exact value so rounded.
QString formatted(double value, NumberFormat format, QLocale::Language desktop);
const char* formatName(NumberFormat format);

// What a finance call must give: a refusal, or a value within the tolerance. Near the
// edge of the double range either is right (both flags set).
struct Expected {
    bool refused = false;
    bool mayRefuse = false;
    double value = 0;
    double tolerance = 0;
};

Expected sln(double cost, double salvage, double life);
Expected syd(double cost, double salvage, double life, double period);
Expected ddb(double cost, double salvage, double life, double period, double factor);
Expected pv(double rate, double nper, double pmt, double fv, double type);

// The call's result meets the expectation; `refused` when it raised instead.
bool meets(const Expected& expected, bool refused, double actual);

} // namespace oracle
