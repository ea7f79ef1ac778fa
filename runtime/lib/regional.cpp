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

bool isOpeningBracket(QChar c)
{
    return c == u'(' || c == u'[' || c == u'\uff08';
}

QChar closingBracket(QChar opening)
{
    return opening == u'(' ? u')' : opening == u'[' ? u']' : QChar(u'\uff09');
}

// What sets a field apart from its neighbours: blanks and commas.
bool isFieldSeparator(QChar c)
{
    return isBlank(c) || c == u',' || c == u'\u060c';
}

// The long time form of most locales holds a time-zone name, which a time of day read from
// a date value does not have. The zone goes with what served it alone: the brackets around
// it ("H:mm:ss (t)") and the blanks and comma that set it apart ("HH:mm:ss, t", "t HH:mm:ss").
QString withoutTimeZone(const QString& pattern)
{
    QString result = pattern;
    for (;;) {
        qsizetype from = -1, to = -1;
        forEachPatternRun(result, u't', [&](qsizetype at, qsizetype length) {
            if (from < 0) {
                from = at;
                to = at + length;
            }
        });
        if (from < 0)
            break;
        qsizetype left = from, right = to;
        while (left > 0 && isBlank(result[left - 1]))
            --left;
        while (right < result.size() && isBlank(result[right]))
            ++right;
        if (left > 0 && right < result.size() && isOpeningBracket(result[left - 1])
            && result[right] == closingBracket(result[left - 1])) {
            from = left - 1;
            to = right + 1;
        }
        // At the end, the separators before the zone go; elsewhere those after it.
        qsizetype after = to;
        while (after < result.size() && isFieldSeparator(result[after]))
            ++after;
        if (after == result.size()) {
            while (from > 0 && isFieldSeparator(result[from - 1]))
                --from;
        }
        to = after;
        result.remove(from, to - from);
    }
    return result.trimmed();
}

// CLDR's flexible day period ("Bh:mm:ss", zh_TW) is no QLocale field: it would be written as
// a letter B before a 24-hour time. The AM/PM designator is what stands in that place.
QString withDayPeriodAsDesignator(const QString& pattern)
{
    QString result = pattern;
    qsizetype shift = 0;
    forEachPatternRun(pattern, u'B', [&](qsizetype at, qsizetype length) {
        result.replace(at + shift, length, QStringLiteral("AP"));
        shift += 2 - length;
    });
    return result;
}

qsizetype codePoints(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    }
    return count;
}

QString withoutDirectionMarks(QString text)
{
    text.removeIf([](QChar c) { return isDirectionMark(c); });
    return text;
}

QChar typedStandIn(const QString& sign)
{
    if (sign.size() != 1)
        return {};
    switch (sign[0].unicode()) {
    case 0x066B: return u'.';  // Arabic decimal separator
    case 0x066C: case 0x2E41: return u',';  // Arabic thousands separator, reversed comma
    case 0x2019: return u'\'';  // right single quotation mark
    default: return {};
    }
}

// The desktop's monetary locale: its LC_MONETARY as the C library takes it, for the desktop's
// own locale; a locale a program or test sets is its own monetary locale.
QLocale monetaryLocaleOf(const QLocale& locale)
{
    if (locale != QLocale::system())
        return locale;
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return QLocale(name);
    }
    return locale;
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

NumberSigns::NumberSigns(const QLocale& locale)
{
    decimal = locale.decimalPoint();
    group = locale.groupSeparator();
    minus = locale.negativeSign();
    plus = locale.positiveSign();
    bareMinus = withoutDirectionMarks(minus);
    barePlus = withoutDirectionMarks(plus);
    percent = withoutDirectionMarks(locale.percent());
    blankGroups = group.size() == 1 && isBlank(group[0]);
    // A stand-in that is the other sign would make "1.000" mean two numbers.
    typedDecimal = typedStandIn(decimal);
    typedGroup = typedStandIn(group);
    if (!typedDecimal.isNull() && (typedDecimal == group || typedDecimal == typedGroup))
        typedDecimal = {};
    if (!typedGroup.isNull() && typedGroup == decimal)
        typedGroup = {};
    const QString zeroDigit = locale.zeroDigit();
    if (!zeroDigit.isEmpty())
        zero = zeroDigit.toUcs4().front();

    // Grouping sizes: from a long probe number, "1,23,45,67,890" gives 3 and 2 (digits, not
    // UTF-16 units: some locales' digits lie outside the BMP).
    const QStringList groups = locale.toString(qlonglong(1234567890123456)).split(group);
    if (!group.isEmpty() && groups.size() > 2) {
        leastGroup = int(codePoints(groups.last()));
        higherGroup = int(codePoints(groups[groups.size() - 2]));
        // Some locales leave a four-digit number ungrouped ("1234", but "12 345").
        qlonglong probe = 1;
        for (groupingMinimum = 1; groupingMinimum < 16; ++groupingMinimum, probe *= 10) {
            if (locale.toString(probe).contains(group))
                break;
        }
    } else {
        groupingMinimum = INT_MAX;  // the locale omits group separators
    }
}

RegionalSettings::RegionalSettings(const QLocale& from)
    : locale(from), number(from), monetaryLocale(monetaryLocaleOf(from)), money(monetaryLocale)
{
    russian = locale.language() == QLocale::Russian;

    // The currency pattern: the probe amount as toString writes it, and what surrounds it.
    const QString amount = monetaryLocale.toString(1234.5, 'f', 2);
    const QString positive = monetaryLocale.toCurrencyString(1234.5, QString(), 2);
    const QString negative = monetaryLocale.toCurrencyString(-1234.5, QString(), 2);
    const qsizetype p = positive.indexOf(amount);
    const qsizetype n = negative.indexOf(amount);
    if (p >= 0 && n >= 0) {
        currencyPattern = true;
        currencyPrefix = positive.left(p);
        currencySuffix = positive.mid(p + amount.size());
        negativeCurrencyPrefix = negative.left(n);
        negativeCurrencySuffix = negative.mid(n + amount.size());
    }

    shortDate = withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    longDate = locale.dateFormat(QLocale::LongFormat);
    longTime = withDayPeriodAsDesignator(withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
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

bool isBlank(QChar c)
{
    switch (c.unicode()) {
    case u' ': case u'\t': case 0x00A0: case 0x2007: case 0x2009: case 0x202F:
        return true;
    default:
        return false;
    }
}

bool isDirectionMark(QChar c)
{
    return c == u'\u200e' || c == u'\u200f' || c == u'\u061c';
}

int digitAt(QStringView text, qsizetype at, char32_t zero, qsizetype& length)
{
    const QChar c = text[at];
    length = 1;
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (zero < 0x10000) {
        const char32_t value = c.unicode() - zero;
        return value < 10 ? int(value) : -1;
    }
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        const char32_t value = QChar::surrogateToUcs4(c, text[at + 1]) - zero;
        if (value < 10) {
            length = 2;
            return int(value);
        }
    }
    return -1;
}

QString withAsciiDigits(const QString& text, char32_t zero, char32_t otherZero)
{
    if (zero == U'0' && otherZero == U'0')
        return text;
    QString result;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] >= u'0' && text[i] <= u'9')
            continue;
        qsizetype length = 1;
        int digit = digitAt(text, i, zero, length);
        if (digit < 0)
            digit = digitAt(text, i, otherZero, length);
        if (digit < 0)
            continue;
        if (result.isNull())
            result.reserve(text.size());
        result += QStringView(text).sliced(copied, i - copied);
        result += QChar(u'0' + digit);
        i += length - 1;
        copied = i + 1;
    }
    if (result.isNull())
        return text;
    result += QStringView(text).sliced(copied);
    return result;
}

} // namespace rt
