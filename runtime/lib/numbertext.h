#pragma once

#include <QString>

// Numbers written out for the conversions and the named formats. Rounding to a place works
// on the shortest decimal text that reads back as the same double where that text reaches
// the place, halves away from zero, so 2.675 shows as 2.68 although the double lies just
// below it; where it does not (2^60, 1e23), on the double's exact decimal digits, so that no
// digit is shown that the double does not have. Whatever rounds to 0 has no minus.
namespace rt {

struct RegionalSettings;

// Up to 15 significant digits, no grouping, no trailing zeros; "1E+20" and "1E-05" outside
// 1E-04 to 1E+15.
QString generalNumberText(double value, const RegionalSettings& regional);
// As generalNumberText, with every digit that tells the double apart from its neighbours
// (up to 17): for bounds in messages, which 15 digits would round past.
QString shortestNumberText(double value, const RegionalSettings& regional);
// Exactly `decimals` decimals, optionally grouped; a value that rounds to 0 has no minus.
QString fixedNumberText(double value, int decimals, bool grouped, const RegionalSettings& regional);
// One digit, `decimals` decimals, "E", a sign and at least two exponent digits.
QString scientificNumberText(double value, int decimals, const RegionalSettings& regional);
// Grouped, two decimals, in the locale's currency pattern.
QString currencyText(double value, const RegionalSettings& regional);
// value times 100 with two decimals and "%"; the scaling is exact on the decimal digits.
QString percentText(double value, const RegionalSettings& regional);

// A value for an error detail: the general text, or "NaN", "+∞", "-∞".
QString numberInMessage(double value);

} // namespace rt
