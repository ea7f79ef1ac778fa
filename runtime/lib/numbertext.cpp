#include "runtime/lib/numbertext.h"

#include "runtime/lib/regional.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rt {

namespace {

// A finite double as decimal digits and the place of the decimal point among them:
// 4654646.5 is digits "46546465", pointPosition 7; 0.0125 is "125", pointPosition -1.
struct Digits {
    bool negative = false;
    std::string digits;     // no leading zeros; "0" for zero
    int pointPosition = 0;  // digits before the decimal point; negative for leading zeros after it
};

Digits fromScientificText(const char* begin, const char* end)
{
    Digits d;
    const char* p = begin;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            d.digits.push_back(*p);
    }
    int exponent = 0;
    if (p != end)
        std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, exponent);
    d.pointPosition = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0")
        d.pointPosition = 1;
    return d;
}

Digits shortestDigits(double value)
{
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    return fromScientificText(buffer, end);
}

bool isZero(const std::string& digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// Adds one unit in the last place; returns true when the carry ran out of the front.
bool incremented(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Every decimal digit of the double: its binary fraction ends at 2^e, so the decimal one
// ends at 10^e, and the digits run from the leading power of ten down to there.
Digits exactDigits(double value)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(std::abs(value), &binaryExponent);
    auto mantissa = static_cast<unsigned long long>(std::ldexp(fraction, 64));
    const int lowestBit = binaryExponent - 64 + std::countr_zero(mantissa);
    const int leading = int(std::floor(std::log10(std::abs(value))));
    const int count = std::clamp(leading + 2 + std::max(0, -lowestBit), 1, 800);
    char buffer[832];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                   count).ptr;
    return fromScientificText(buffer, end);
}

// The digits to round so that the last kept one has the power of ten `lastKept`: the
// shortest text where it reaches that place (so 2.675 rounds as written), else the
// double's exact digits, which the shortest text would pad with zeros it does not have.
Digits digitsToRound(double value, const Digits& shortest, int lastKept)
{
    if (shortest.digits == "0" || shortest.pointPosition - int(shortest.digits.size()) <= lastKept)
        return shortest;
    return exactDigits(value);
}

Digits digitsToRound(double value, int lastKept)
{
    return digitsToRound(value, shortestDigits(value), lastKept);
}

// Kept to `count` significant digits, halves away from zero, trailing zeros dropped.
Digits significantDigits(double value, int count)
{
    Digits shortest = shortestDigits(value);
    // A normal double's text of at most 15 significant digits reads back as the double and the
    // double as it (DBL_DIG), so where the shortest one has no more than `count` <= 15 they are
    // the value's to that many, without its exact digits. A subnormal has fewer bits for them.
    if (std::isnormal(value) && count <= std::numeric_limits<double>::digits10
        && int(shortest.digits.size()) <= count)
        return shortest;
    Digits d = digitsToRound(value, shortest, shortest.pointPosition - count);
    if (int(d.digits.size()) > count) {
        const bool up = d.digits[size_t(count)] >= '5';
        d.digits.resize(size_t(count));
        if (up && incremented(d.digits)) {
            d.digits.pop_back();
            ++d.pointPosition;
        }
        while (d.digits.size() > 1 && d.digits.back() == '0')
            d.digits.pop_back();
    }
    return d;
}

// The integer and fraction digits of d rounded to `decimals` places, halves away from zero.
void roundFixed(const Digits& d, int decimals, std::string& integer, std::string& fraction)
{
    const int integerCount = std::max(d.pointPosition, 1);
    std::string fixed(size_t(integerCount + decimals), '0');
    const int offset = integerCount - d.pointPosition;  // where digit 0 lands in `fixed`
    char firstDropped = '0';
    for (size_t i = 0; i < d.digits.size(); ++i) {
        const long at = long(offset) + long(i);
        if (at < long(fixed.size())) {
            fixed[size_t(at)] = d.digits[i];
        } else {
            // Zeros between the last kept place and the first digit round down.
            if (at == long(fixed.size()))
                firstDropped = d.digits[i];
            break;
        }
    }
    int integerDigits = integerCount;
    if (firstDropped >= '5' && incremented(fixed))
        ++integerDigits;
    integer = fixed.substr(0, size_t(integerDigits));
    fraction = fixed.substr(size_t(integerDigits));
}

QString fromAscii(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Digits 0-9 written as the locale's own.
QString nativeDigits(const QString& text, const NumberSigns& signs)
{
    if (!signs.nativeDigits())
        return text;
    QString result;
    result.reserve(text.size() * (signs.zero > 0xFFFF ? 2 : 1));
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            const char32_t digit = signs.zero + (c.unicode() - u'0');
            if (QChar::requiresSurrogates(digit)) {
                result += QChar(QChar::highSurrogate(digit));
                result += QChar(QChar::lowSurrogate(digit));
            } else {
                result += QChar(digit);
            }
        } else {
            result += c;
        }
    }
    return result;
}

QString groupedInteger(const std::string& integer, const NumberSigns& signs)
{
    const int length = int(integer.size());
    if (length < signs.groupingMinimum)
        return fromAscii(integer);
    QString result;
    result.reserve(length + length / 2 * signs.group.size());
    for (int i = 0; i < length; ++i) {
        result.append(QLatin1Char(integer[size_t(i)]));
        // Groups are counted from the decimal separator: the least one, then the higher ones.
        const int remaining = length - i - 1;
        if (remaining == signs.leastGroup
            || (remaining > signs.leastGroup && signs.higherGroup > 0
                && (remaining - signs.leastGroup) % signs.higherGroup == 0))
            result.append(signs.group);
    }
    return result;
}

// A value rounded to a number of decimals; a value that rounds to zero is not negative.
struct Rounded {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

Rounded rounded(const Digits& d, int decimals)
{
    Rounded r;
    roundFixed(d, decimals, r.integer, r.fraction);
    r.negative = d.negative && !(isZero(r.integer) && isZero(r.fraction));
    return r;
}

QString unsignedText(const Rounded& r, bool grouped, const NumberSigns& signs)
{
    QString text = grouped ? groupedInteger(r.integer, signs) : fromAscii(r.integer);
    if (!r.fraction.empty()) {
        text += signs.decimal;
        text += fromAscii(r.fraction);
    }
    return nativeDigits(text, signs);
}

QString fixedFromDigits(const Digits& d, int decimals, bool grouped, const NumberSigns& signs)
{
    const Rounded r = rounded(d, decimals);
    const QString digits = unsignedText(r, grouped, signs);
    return r.negative ? signs.minus + digits : digits;
}

QString exponentText(int exponent)
{
    QString text = exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        text += u'0';
    text += QString::number(magnitude);
    return text;
}

// The general layout of nonzero digits: fixed from 1E-04 to below 1E+15, else with an exponent.
QString generalFromDigits(const Digits& d, const NumberSigns& signs)
{
    const int exponent = d.pointPosition - 1;
    QString text = d.negative ? signs.minus : QString();
    if (exponent < -4 || exponent >= 15) {
        text += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) {
            text += signs.decimal;
            text += fromAscii(d.digits.substr(1));
        }
        text += exponentText(exponent);
    } else if (d.pointPosition <= 0) {
        text += u'0';
        text += signs.decimal;
        text += QString(-d.pointPosition, u'0');
        text += fromAscii(d.digits);
    } else {
        std::string integer = d.digits.substr(0, std::min(d.digits.size(), size_t(d.pointPosition)));
        integer.resize(size_t(d.pointPosition), '0');
        text += fromAscii(integer);
        if (d.digits.size() > size_t(d.pointPosition)) {
            text += signs.decimal;
            text += fromAscii(d.digits.substr(size_t(d.pointPosition)));
        }
    }
    return nativeDigits(text, signs);
}

} // namespace

QString generalNumberText(double value, const RegionalSettings& settings)
{
    if (value == 0)
        return nativeDigits(QStringLiteral("0"), settings.number);
    return generalFromDigits(significantDigits(value, 15), settings.number);
}

QString shortestNumberText(double value, const RegionalSettings& settings)
{
    if (value == 0)
        return nativeDigits(QStringLiteral("0"), settings.number);
    return generalFromDigits(shortestDigits(value), settings.number);
}

QString fixedNumberText(double value, int decimals, bool grouped, const RegionalSettings& regional)
{
    return fixedFromDigits(digitsToRound(value, -decimals), decimals, grouped, regional.number);
}

QString percentText(double value, const RegionalSettings& regional)
{
    Digits d = digitsToRound(value, -4);
    if (d.digits != "0")
        d.pointPosition += 2;
    return fixedFromDigits(d, 2, false, regional.number) + u'%';
}

QString scientificNumberText(double value, int decimals, const RegionalSettings& settings)
{
    const NumberSigns& signs = settings.number;
    const Digits shortest = shortestDigits(value);
    const Digits d = digitsToRound(value, shortest, shortest.pointPosition - 1 - decimals);
    std::string mantissa = d.digits.substr(0, std::min(d.digits.size(), size_t(decimals + 1)));
    mantissa.resize(size_t(decimals + 1), '0');
    int exponent = d.digits == "0" ? 0 : d.pointPosition - 1;
    if (d.digits.size() > size_t(decimals + 1) && d.digits[size_t(decimals + 1)] >= '5'
        && incremented(mantissa)) {
        mantissa.pop_back();
        ++exponent;
    }
    QString text = d.negative && !isZero(mantissa) ? signs.minus : QString();
    text += QLatin1Char(mantissa[0]);
    if (decimals > 0) {
        text += signs.decimal;
        text += fromAscii(mantissa.substr(1));
    }
    text += exponentText(exponent);
    return nativeDigits(text, signs);
}

QString currencyText(double value, const RegionalSettings& regional)
{
    const Rounded r = rounded(digitsToRound(value, -2), 2);
    if (!regional.currencyPattern) {
        // QLocale rounds the binary value; give it the double nearest the rounded amount.
        const std::string text = r.integer + '.' + r.fraction;
        double amount = 0;
        std::from_chars(text.data(), text.data() + text.size(), amount);
        return regional.monetaryLocale.toCurrencyString(r.negative ? -amount : amount, QString(), 2);
    }
    const QString amount = unsignedText(r, true, regional.money);
    if (r.negative)
        return regional.negativeCurrencyPrefix + amount + regional.negativeCurrencySuffix;
    return regional.currencyPrefix + amount + regional.currencySuffix;
}

QString numberInMessage(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("+∞") : QStringLiteral("-∞");
    return generalNumberText(value, RegionalSettings::current());
}

} // namespace rt
