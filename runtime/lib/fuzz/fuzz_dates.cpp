// Date reading against oracles, on each desktop locale:
// - a day of the range written in the regional short date reads back as that day, and a
//   day and time written by the date-to-text conversion read back as the same value;
// - toDate reads exactly the texts the regional parser reads, and refuses the others
//   with error 13;
// - a text that reads as a date value is in range, and its text reads back as an equal
//   value, a date as a date and a time alone as a time;
// - a text that QDate itself reads in the regional short date, as a day of the range,
//   reads as that same day here.
#include "fuzzinput.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/dateparser.h"
#include "runtime/lib/error.h"
#include "runtime/lib/regional.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameValue(const rt::DateValue& a, const rt::DateValue& b)
{
    return a.serial == b.serial && a.hasDate() == b.hasDate();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    input.pinLocale();
    const rt::RegionalSettings& regional = rt::RegionalSettings::current();

    const int year = 100 + (input.byte() | input.byte() << 8) % 9900;
    const int month = 1 + input.byte() % 12;
    const QDate day(year, month, 1 + input.byte() % QDate(year, month, 1).daysInMonth());
    const int second = (input.byte() | input.byte() << 8 | input.byte() << 16) % 86400;
    const auto written = rt::parseRegionalDate(regional.locale.toString(day, regional.shortDate), regional);
    require(written && written->date() == day && !written->hasTimeOfDay());
    const rt::DateValue moment = rt::DateValue::fromDateTime(QDateTime(day, QTime(0, 0).addSecs(second)));
    const auto shown = rt::parseRegionalDate(rt::toText(moment), regional);
    require(shown && sameValue(*shown, moment));

    const QString text = input.text();
    const std::optional<rt::DateValue> parsed = rt::parseRegionalDate(text, regional);
    try {
        const rt::DateValue value = rt::toDate(text);
        require(parsed && sameValue(value, *parsed));
    } catch (const rt::RuntimeError& error) {
        require(!parsed && error.number() == rt::TypeMismatch);
    }
    if (parsed) {
        require(parsed->isValid());
        const auto again = rt::parseRegionalDate(rt::toText(*parsed), regional);
        require(again && sameValue(*again, *parsed));
    }

    const QDate qtDay = QDate::fromString(text, regional.shortDate);
    if (qtDay.isValid() && qtDay.year() >= 100 && qtDay.year() <= 9999)
        require(parsed && parsed->date() == qtDay && !parsed->hasTimeOfDay());
    return 0;
}
