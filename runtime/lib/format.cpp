/*
 * Renders a number or a date value in a format chosen by name. Both overloads of format resolve
 * the name first, so an unknown name fails before the value is looked at, and then pick formatDate
 * or formatNumber by the kind of format, not by the type of the argument. A double given to a date
 * format is wrapped in a DateValue, and a date given to a number format is shown by its serial.
 * Separators, patterns and words come from RegionalSettings::current(), fetched during the call.
 */
#include "runtime/lib/format.h"

#include "runtime/lib/conversion.h"
#include "runtime/lib/error.h"
#include "runtime/lib/numbertext.h"
#include "runtime/lib/regional.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <iterator>

namespace rt {

namespace {

// The order carries meaning: isDateFormat takes everything from GeneralDate on as a date format,
// and formatNumber lets an infinity through from YesNo on. A new format belongs inside its group,
// and needs an entry in namedFormats to be found.
enum class Named {
    GeneralNumber, Currency, Fixed, Standard, Percent, Scientific, YesNo, TrueFalse, OnOff,
    GeneralDate, LongDate, MediumDate, ShortDate, LongTime, MediumTime, ShortTime,
};

struct NamedEntry {
    QStringView name;
    Named format;
};

constexpr NamedEntry namedFormats[] = {
    {u"General Number", Named::GeneralNumber}, {u"Currency", Named::Currency},
    {u"Fixed", Named::Fixed}, {u"Standard", Named::Standard}, {u"Percent", Named::Percent},
    {u"Scientific", Named::Scientific}, {u"Yes/No", Named::YesNo},
    {u"True/False", Named::TrueFalse}, {u"On/Off", Named::OnOff},
    {u"General Date", Named::GeneralDate}, {u"Long Date", Named::LongDate},
    {u"Medium Date", Named::MediumDate}, {u"Short Date", Named::ShortDate},
    {u"Long Time", Named::LongTime}, {u"Medium Time", Named::MediumTime},
    {u"Short Time", Named::ShortTime},
};

Named namedFormat(QStringView name)
{
    // Programs spell the names as listed: only an entry of the name's length and first letter
    // is compared whole, as memory; the case-insensitive comparison folds every character.
    for (const NamedEntry& entry : namedFormats) {
        // The size test has to come before front(): no entry is empty, so an empty name never gets
        // that far.
        if (entry.name.size() == name.size() && entry.name.front() == name.front() && entry.name == name)
            return entry.format;
    }
    for (const NamedEntry& entry : namedFormats) {
        if (entry.name.size() == name.size() && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.format;
    }
    throw RuntimeError(InvalidCallOrArgument,
                       QStringLiteral("Неизвестный именованный формат %1").arg(quoted(name.toString())));
}

bool isDateFormat(Named format)
{
    return format >= Named::GeneralDate;
}

// Holds for 0 to 99 only: 7 gives "07", but 100 would put a colon in the tens place, the character
// after '9'.
QString twoDigits(int value)
{
    QString text(2, u'0');
    text[0] = QChar(u'0' + value / 10);
    text[1] = QChar(u'0' + value % 10);
    return text;
}

QString formatNumber(double value, Named format, QStringView name)
{
    const RegionalSettings& regional = RegionalSettings::current();
    // NaN is refused for every format here, since it compares unequal to zero and would otherwise
    // read as "Yes". An infinity is refused only by the formats that need its digits; the
    // two-valued ones show it as nonzero.
    if (std::isnan(value) || (std::isinf(value) && format < Named::YesNo))
        throw RuntimeError(Overflow, QStringLiteral("Число %1 нельзя показать в формате %2")
                                         .arg(numberInMessage(value), quoted(name.toString())));
    // Tests the unrounded value: 0.001 is "Yes" although Fixed has only two decimals to show it,
    // and -0.0 is "No".
    const bool nonZero = value != 0;
    switch (format) {
    case Named::GeneralNumber: return generalNumberText(value, regional);
    case Named::Currency: return currencyText(value, regional);
    case Named::Fixed: return fixedNumberText(value, 2, false, regional);
    case Named::Standard: return fixedNumberText(value, 2, true, regional);
    case Named::Percent: return percentText(value, regional);
    case Named::Scientific: return scientificNumberText(value, 2, regional);
    case Named::YesNo:
        if (regional.russian)
            return nonZero ? QStringLiteral("Да") : QStringLiteral("Нет");
        return nonZero ? QStringLiteral("Yes") : QStringLiteral("No");
    case Named::TrueFalse:
        if (regional.russian)
            return nonZero ? QStringLiteral("Истина") : QStringLiteral("Ложь");
        return nonZero ? QStringLiteral("True") : QStringLiteral("False");
    case Named::OnOff:
        if (regional.russian)
            return nonZero ? QStringLiteral("Вкл") : QStringLiteral("Выкл");
        return nonZero ? QStringLiteral("On") : QStringLiteral("Off");
    // Date formats end here, but both callers send those to formatDate.
    default:
        return {};
    }
}

QString formatDate(DateValue value, Named format)
{
    // Must precede date() and time(), so that the cases below work only on a value within the
    // range.
    requireValid(value);
    const RegionalSettings& regional = RegionalSettings::current();
    const QLocale& locale = regional.locale;
    switch (format) {
    case Named::GeneralDate:
        return toText(value);
    case Named::LongDate:
        return locale.toString(value.date(), regional.longDate);
    case Named::MediumDate: {
        const QDate day = value.date();
        // Months count from 1 and the array from 0, so March takes index 2. The year keeps its
        // last two digits: 2005 gives "05".
        return twoDigits(day.day()) + u'-' + regional.monthAbbreviations[size_t(day.month() - 1)] + u'-'
            + twoDigits(std::abs(day.year()) % 100);
    }
    case Named::ShortDate:
        return locale.toString(value.date(), regional.shortDate);
    case Named::LongTime:
        return locale.toString(value.time(), regional.longTime);
    case Named::MediumTime: {
        const QTime time = value.time();
        // Hours 0 and 12 both show as 12, and 13 as 01. Seconds are dropped, not rounded: 13:05:59
        // still shows 01:05.
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        return twoDigits(hour12) + u':' + twoDigits(time.minute()) + u' '
            + (time.hour() < 12 ? regional.am : regional.pm);
    }
    case Named::ShortTime: {
        const QTime time = value.time();
        return twoDigits(time.hour()) + u':' + twoDigits(time.minute());
    }
    default:
        return {};
    }
}

} // namespace

// The week settings do not change any named format; they are taken for the callers' sake.
QString format(double value, QStringView formatName, FirstDayOfWeek, FirstWeekOfYear)
{
    const Named named = namedFormat(formatName);
    if (isDateFormat(named))
        return formatDate(DateValue(value), named);
    // The name goes along as the caller spelled it, for the text of the overflow error.
    return formatNumber(value, named, formatName);
}

QString format(DateValue value, QStringView formatName, FirstDayOfWeek, FirstWeekOfYear)
{
    const Named named = namedFormat(formatName);
    if (isDateFormat(named))
        return formatDate(value, named);
    return formatNumber(value.serial, named, formatName);
}

} // namespace rt
