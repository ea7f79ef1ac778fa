#pragma once

#include "runtime/lib/datevalue.h"

#include <QStringView>
#include <optional>

namespace rt {

struct RegionalSettings;

// A date, a date and a time, or a time alone, as a user of the locale writes them: the
// short date's field order ("21.12.2024", "12/21/24"), a month by name ("21 дек 2024"),
// or year first ("2024-12-21"); a time as hours and minutes with optional seconds and
// the locale's AM/PM designator. Two-digit years 00-29 are 2000-2029, 30-99 1930-1999.
std::optional<DateValue> parseRegionalDate(QStringView text, const RegionalSettings& regional);

} // namespace rt
