#pragma once

#include <cmath>

// The numeric functions the programs call, in radians.
namespace rt {

inline double sin(double radians) { return std::sin(radians); }
inline double cos(double radians) { return std::cos(radians); }
inline double atn(double value) { return std::atan(value); }

} // namespace rt
