#pragma once

#include <QStringView>
#include <optional>

// The two readers of numbers in text. One grammar each, shared by every caller: the
// regional number serves toDouble and isNumeric alike, so that every text the numeric test
// passes converts.
namespace rt {

struct RegionalSettings;

// The whole text as a regional number, or nothing: blanks around it, an optional sign,
// digits (0-9 or the locale's own) grouped or not, the regional decimal separator, an
// optional exponent; or an amount in the currency's pattern (with the monetary signs); or,
// where `percentages` is set, such a number with a percent sign, read as hundredths. Signs
// that keyboards lack may be typed as their ASCII stand-ins. A value too large for a double
// gives an infinity.
enum class Percentages { Refused, Read };
std::optional<double> parseRegionalNumber(QStringView text, const RegionalSettings& regional,
                                          Percentages percentages);

// The number at the start of the text, in the fixed form with a full stop; 0 if none.
// A value too large for a double gives an infinity.
double parseLeadingNumber(QStringView text);

} // namespace rt
