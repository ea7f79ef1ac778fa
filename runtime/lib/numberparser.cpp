#include "runtime/lib/numberparser.h"

#include "runtime/lib/regional.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rt {

namespace {

// An exponent is kept exactly up to a bound far past the scale of any text's digits (at
// most its length), so that the scale never meets a cut exponent; beyond it every
// mantissa overflows or underflows alike. The sum stays far from the long long range.
constexpr long long exponentLimit = 1'000'000'000'000'000;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Decimal digits gathered from either grammar, turned into a double in one place.
class DigitCollector {
public:
    void setNegative(bool negative) { negative_ = negative; }
    void addIntegerDigit(QChar c) { add(c, true); }
    void addFractionDigit(QChar c) { add(c, false); }
    void addExponentDigit(QChar c)
    {
        if (exponent_ < exponentLimit)
            exponent_ = exponent_ * 10 + (c.unicode() - u'0');
    }
    void setExponentNegative(bool negative) { exponentNegative_ = negative; }
    void scale(int powerOfTen) { scale_ += powerOfTen; }
    bool hasDigits() const { return hasDigits_; }

    // The value; infinity on overflow, zero on underflow.
    double value() const
    {
        if (significant_.empty())
            return negative_ ? -0.0 : 0.0;
        const long long exponent = (exponentNegative_ ? -exponent_ : exponent_) + scale_;
        std::string text = significant_;
        text += 'e';
        text += std::to_string(exponent);
        double result = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        if (error == std::errc::result_out_of_range) {
            // significant_ reads as 0.ddd... times 10^(size + exponent)
            const bool overflow = exponent + (long long)(significant_.size()) > 0;
            result = overflow ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return negative_ ? -result : result;
    }

private:
    void add(QChar c, bool integer)
    {
        hasDigits_ = true;
        if (c == u'0' && significant_.empty()) {
            if (!integer)
                --scale_;
            return;
        }
        significant_.push_back(char(c.unicode()));
        if (!integer)
            --scale_;
    }

    std::string significant_;  // without leading zeros
    long long scale_ = 0;      // power of ten of the last digit
    long long exponent_ = 0;
    bool negative_ = false;
    bool exponentNegative_ = false;
    bool hasDigits_ = false;
};

bool isBlankOrMark(QChar c)
{
    return isBlank(c) || isDirectionMark(c);
}

// One number of a locale's signs in text[from, to): blanks and direction marks around it,
// an optional sign, digits grouped or not, the decimal separator, an optional exponent. By
// hand rather than through QLocale::toDouble, which knows no typed blank for a no-break
// space and takes "inf" and "nan" for numbers. Digits are 0-9 here: the caller turns the
// locale's own into them.
class NumberReader {
public:
    NumberReader(QStringView text, qsizetype from, qsizetype to, const NumberSigns& signs)
        : text_(text.sliced(0, to)), signs_(signs), at_(from)
    {
    }

    // The value, an infinity when it is too large for a double; nothing when the text is
    // not one number. `signed_` allows a sign; `scale` is a power of ten to apply.
    std::optional<double> read(bool signed_, int scale = 0)
    {
        skip(isBlankOrMark);
        if (signed_) {
            if (matches(signs_.bareMinus) || matches(u"-"))
                digits_.setNegative(true);
            else if (!matches(signs_.barePlus))
                matches(u"+");
            skip(isDirectionMark);
        }
        readInteger();
        if (matchesDecimal()) {
            while (at_ < text_.size() && isDigit(text_[at_]))
                digits_.addFractionDigit(text_[at_++]);
        }
        if (!digits_.hasDigits())
            return std::nullopt;
        if (at_ < text_.size() && (text_[at_] == u'e' || text_[at_] == u'E') && !readExponent())
            return std::nullopt;
        skip(isBlankOrMark);
        if (at_ != text_.size())
            return std::nullopt;
        digits_.scale(scale);
        return digits_.value();
    }

private:
    bool matches(QStringView token)
    {
        if (token.isEmpty() || !text_.sliced(at_).startsWith(token))
            return false;
        at_ += token.size();
        return true;
    }

    bool matchesDecimal()
    {
        if (matches(signs_.decimal))
            return true;
        if (!signs_.typedDecimal.isNull() && at_ < text_.size() && text_[at_] == signs_.typedDecimal) {
            ++at_;
            return true;
        }
        return false;
    }

    template <typename Predicate>
    void skip(Predicate skipped)
    {
        while (at_ < text_.size() && skipped(text_[at_]))
            ++at_;
    }

    qsizetype digitRun(qsizetype from) const
    {
        qsizetype end = from;
        while (end < text_.size() && isDigit(text_[end]))
            ++end;
        return end - from;
    }

    // The length of a group separator at `from`, or 0: the locale's own, any blank where
    // that is a blank, or what users type for it.
    qsizetype separatorAt(qsizetype from) const
    {
        const QStringView rest = text_.sliced(from);
        if (rest.isEmpty())
            return 0;
        if (!signs_.group.isEmpty() && rest.startsWith(signs_.group))
            return signs_.group.size();
        if (signs_.blankGroups && isBlank(rest[0]) && rest[0] != u'\t')
            return 1;
        if (!signs_.typedGroup.isNull() && rest[0] == signs_.typedGroup)
            return 1;
        return 0;
    }

    // Digits, with separators only where the locale's grouping puts them: "1 234 567",
    // never "12 34"; a separator that fits no group is left for the caller to refuse.
    void readInteger()
    {
        const qsizetype first = digitRun(at_);
        qsizetype end = at_ + first;
        if (first > 0 && first <= signs_.higherGroup) {
            // Higher groups may follow one another; the group that ends the number is a
            // least group.
            for (qsizetype position = end;;) {
                const qsizetype separator = separatorAt(position);
                if (separator == 0)
                    break;
                const qsizetype run = digitRun(position + separator);
                if (run == signs_.leastGroup)
                    end = position + separator + run;
                if (run != signs_.higherGroup)
                    break;
                position += separator + run;
            }
        }
        while (at_ < end) {
            if (isDigit(text_[at_]))
                digits_.addIntegerDigit(text_[at_++]);
            else
                at_ += separatorAt(at_);
        }
    }

    bool readExponent()
    {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == u'-' || text_[at_] == u'+')) {
            digits_.setExponentNegative(text_[at_] == u'-');
            ++at_;
        }
        if (digitRun(at_) == 0)
            return false;
        while (at_ < text_.size() && isDigit(text_[at_]))
            digits_.addExponentDigit(text_[at_++]);
        return true;
    }

    QStringView text_;
    const NumberSigns& signs_;
    qsizetype at_ = 0;
    DigitCollector digits_;
};

// Where `affix` ends when text[at, to) starts with it, or -1; blanks and direction marks
// are passed over on either side, as locales and programs write them differently.
qsizetype afterPrefix(QStringView text, qsizetype at, qsizetype to, QStringView affix)
{
    for (QChar c : affix) {
        if (isBlankOrMark(c))
            continue;
        while (at < to && isBlankOrMark(text[at]))
            ++at;
        if (at == to || text[at] != c)
            return -1;
        ++at;
    }
    return at;
}

// Where `affix` starts when text[from, to) ends with it, or -1; as afterPrefix.
qsizetype beforeSuffix(QStringView text, qsizetype from, qsizetype to, QStringView affix)
{
    for (qsizetype i = affix.size(); i-- > 0;) {
        if (isBlankOrMark(affix[i]))
            continue;
        while (to > from && isBlankOrMark(text[to - 1]))
            --to;
        if (to == from || text[to - 1] != affix[i])
            return -1;
        --to;
    }
    return to;
}

bool hasVisible(QStringView affix)
{
    return std::any_of(affix.begin(), affix.end(), [](QChar c) { return !isBlankOrMark(c); });
}

// A number as the named formats and users write it: plain, a percentage ("12,5%", read as
// 0.125) where they are read, or an amount of money in the currency's pattern, with the
// monetary signs.
std::optional<double> readNumber(QStringView text, const RegionalSettings& regional, Percentages percentages)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlankOrMark(text[from]))
        ++from;
    while (to > from && isBlankOrMark(text[to - 1]))
        --to;
    if (const auto plain = NumberReader(text, from, to, regional.number).read(true))
        return plain;
    const NumberSigns& number = regional.number;
    for (QStringView percent : {QStringView(u"%"), QStringView(number.percent)}) {
        const qsizetype end = beforeSuffix(text, from, to, percent);
        if (percentages == Percentages::Read && !percent.isEmpty() && end > from)
            return NumberReader(text, from, end, number).read(true, -2);
    }
    if (!regional.currencyPattern)
        return std::nullopt;
    if (hasVisible(regional.negativeCurrencyPrefix) || hasVisible(regional.negativeCurrencySuffix)) {
        const qsizetype start = afterPrefix(text, from, to, regional.negativeCurrencyPrefix);
        const qsizetype end = start < 0 ? -1 : beforeSuffix(text, start, to, regional.negativeCurrencySuffix);
        if (end > start) {
            if (const auto amount = NumberReader(text, start, end, regional.money).read(false))
                return -*amount;
        }
    }
    if (hasVisible(regional.currencyPrefix) || hasVisible(regional.currencySuffix)) {
        // A sign before the currency's symbol ("-$5") or, as the amount's own, after it.
        qsizetype start = from;
        bool negative = false;
        for (QStringView sign : {QStringView(regional.money.bareMinus), QStringView(u"-")}) {
            if (!negative && !sign.isEmpty() && text.sliced(from, to - from).startsWith(sign)) {
                negative = true;
                start = from + sign.size();
            }
        }
        start = afterPrefix(text, start, to, regional.currencyPrefix);
        const qsizetype end = start < 0 ? -1 : beforeSuffix(text, start, to, regional.currencySuffix);
        if (end > start) {
            if (const auto amount = NumberReader(text, start, end, regional.money).read(!negative))
                return negative ? -*amount : *amount;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> parseRegionalNumber(QStringView text, const RegionalSettings& regional,
                                          Percentages percentages)
{
    if (!regional.number.nativeDigits() && !regional.money.nativeDigits())
        return readNumber(text, regional, percentages);
    const QString ascii = withAsciiDigits(text.toString(), regional.number.zero, regional.money.zero);
    return readNumber(ascii, regional, percentages);
}

double parseLeadingNumber(QStringView text)
{
    qsizetype at = 0;
    const qsizetype size = text.size();
    while (at < size && (text[at] == u' ' || text[at] == u'\t' || text[at] == u'\n' || text[at] == u'\r'))
        ++at;
    DigitCollector digits;
    if (at < size && (text[at] == u'-' || text[at] == u'+'))
        digits.setNegative(text[at++] == u'-');
    while (at < size && isDigit(text[at]))
        digits.addIntegerDigit(text[at++]);
    if (at < size && text[at] == u'.') {
        ++at;
        while (at < size && isDigit(text[at]))
            digits.addFractionDigit(text[at++]);
    }
    if (!digits.hasDigits())
        return 0.0;
    // An exponent counts only with a digit: "1e" and "1e+" stop before the letter.
    if (at < size && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype exponentAt = at + 1;
        bool negative = false;
        if (exponentAt < size && (text[exponentAt] == u'-' || text[exponentAt] == u'+'))
            negative = text[exponentAt++] == u'-';
        if (exponentAt < size && isDigit(text[exponentAt])) {
            digits.setExponentNegative(negative);
            while (exponentAt < size && isDigit(text[exponentAt]))
                digits.addExponentDigit(text[exponentAt++]);
        }
    }
    return digits.value();
}

} // namespace rt
