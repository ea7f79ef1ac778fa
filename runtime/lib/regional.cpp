#include "runtime/lib/regional.h"

#include <QStringList>

#include <climits>
#include <memory>

namespace rt {

namespace {

// Calls f(position, length) for each run of one pattern letter outside quoted text.
template <typename F>
void forEachPatternRun(const QString& pattern, QChar letter, F f)
{
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        if (pattern[i] == u'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        if (!quoted && pattern[i] == letter) {
            qsizetype end = i;
            while (end < pattern.size() && pattern[end] == letter)
                ++end;
            f(i, end - i);
            i = end;
            continue;
        }
        ++i;
    }
}

// A two-digit year is ambiguous across centuries; "Short Date" always shows four.
QString withFourDigitYear(const QString& pattern)
{
    QString result = pattern;
    qsizetype shift = 0;
    forEachPatternRun(pattern, u'y', [&](qsizetype at, qsizetype length) {
        if (length == 2) {
            result.insert(at + shift, QStringLiteral("yy"));
            shift += 2;
        }
    });
    return result;
}

// The long time form of some locales ends in a time-zone name, which a time of day
// read from a date value does not have.
QString withoutTimeZone(const QString& pattern)
{
    QString result = pattern;
    qsizetype shift = 0;
    forEachPatternRun(pattern, u't', [&](qsizetype at, qsizetype length) {
        qsizetype from = at + shift;
        qsizetype count = length;
        while (from > 0 && result[from - 1].isSpace()) {
            --from;
            ++count;
        }
        result.remove(from, count);
        shift -= count;
    });
    return result.trimmed();
}

std::array<char, 3> fieldOrder(const QString& pattern)
{
    std::array<char, 3> order{};
    int found = 0;
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        const char letter = c == u'd' ? 'd' : c == u'M' ? 'M' : c == u'y' ? 'y' : 0;
        if (quoted || !letter || found == 3)
            continue;
        bool seen = false;
        for (int i = 0; i < found; ++i)
            seen = seen || order[i] == letter;
        if (!seen)
            order[found++] = letter;
    }
    if (found != 3)
        return {'d', 'M', 'y'};
    return order;
}

} // namespace

RegionalSettings::RegionalSettings(const QLocale& from) : locale(from)
{
    russian = locale.language() == QLocale::Russian;
    decimal = locale.decimalPoint();
    group = locale.groupSeparator();
    minus = locale.negativeSign();
    plus = locale.positiveSign();
    blankGroups = group == QStringView(u"\u00a0") || group == QStringView(u"\u202f");
    nativeDigits = locale.zeroDigit() != QStringView(u"0");

    // Grouping sizes: from a long probe number, "1,23,45,67,890" gives 3 and 2.
    const QStringList groups = locale.toString(qlonglong(1234567890123456)).split(group);
    if (groups.size() > 2) {
        leastGroup = int(groups.last().size());
        higherGroup = int(groups[groups.size() - 2].size());
        // Some locales leave a four-digit number ungrouped ("1234", but "12 345").
        qlonglong probe = 1;
        for (groupingMinimum = 1; groupingMinimum < 16; ++groupingMinimum, probe *= 10) {
            if (locale.toString(probe).contains(group))
                break;
        }
    } else {
        groupingMinimum = INT_MAX;  // the locale omits group separators
    }

    // The currency pattern: the probe amount as toString writes it, and what surrounds it.
    const QString amount = locale.toString(1234.5, 'f', 2);
    const QString positive = locale.toCurrencyString(1234.5, QString(), 2);
    const QString negative = locale.toCurrencyString(-1234.5, QString(), 2);
    const qsizetype p = positive.indexOf(amount);
    const qsizetype n = negative.indexOf(amount);
    if (!nativeDigits && p >= 0 && n >= 0) {
        currencyPattern = true;
        currencyPrefix = positive.left(p);
        currencySuffix = positive.mid(p + amount.size());
        negativeCurrencyPrefix = negative.left(n);
        negativeCurrencySuffix = negative.mid(n + amount.size());
    }

    shortDate = withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    longDate = locale.dateFormat(QLocale::LongFormat);
    longTime = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    am = locale.amText();
    pm = locale.pmText();
    for (int month = 1; month <= 12; ++month) {
        QString name = locale.monthName(month, QLocale::ShortFormat);
        if (name.endsWith(u'.'))
            name.chop(1);
        monthAbbreviations[month - 1] = name;
    }
    dateOrder = fieldOrder(locale.dateFormat(QLocale::ShortFormat));
}

const RegionalSettings& RegionalSettings::current()
{
    // One entry is enough: a program runs on one locale; tests switch it now and then.
    thread_local std::unique_ptr<RegionalSettings> cached;
    const QLocale locale;
    if (!cached || cached->locale != locale)
        cached = std::make_unique<RegionalSettings>(locale);
    return *cached;
}

} // namespace rt
