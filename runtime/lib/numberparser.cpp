#include "runtime/lib/numberparser.h"

#include "runtime/lib/regional.h"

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

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u00a0' || c == u'\u202f';
}

// Reads a regional number by hand rather than through QLocale::toDouble, which knows no
// typed blank for a no-break space and takes "inf" and "nan" for numbers.
class RegionalReader {
public:
    RegionalReader(QStringView text, const RegionalSettings& regional)
        : text_(text), regional_(regional)
    {
    }

    std::optional<double> read()
    {
        skipBlanks();
        if (matches(regional_.minus) || matches(u"-"))
            digits_.setNegative(true);
        else if (!matches(regional_.plus))
            matches(u"+");
        readInteger();
        if (matches(regional_.decimal)) {
            while (at_ < text_.size() && isDigit(text_[at_]))
                digits_.addFractionDigit(text_[at_++]);
        }
        if (!digits_.hasDigits())
            return std::nullopt;
        if (at_ < text_.size() && (text_[at_] == u'e' || text_[at_] == u'E') && !readExponent())
            return std::nullopt;
        skipBlanks();
        if (at_ != text_.size())
            return std::nullopt;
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

    void skipBlanks()
    {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    qsizetype digitRun(qsizetype from) const
    {
        qsizetype end = from;
        while (end < text_.size() && isDigit(text_[end]))
            ++end;
        return end - from;
    }

    // The length of a group separator at `from`, or 0.
    qsizetype separatorAt(qsizetype from) const
    {
        const QStringView rest = text_.sliced(from);
        if (!regional_.group.isEmpty() && rest.startsWith(regional_.group))
            return regional_.group.size();
        if (regional_.blankGroups && rest.startsWith(u' '))
            return 1;
        return 0;
    }

    // Digits, with separators only where the locale's grouping puts them: "1 234 567",
    // never "12 34"; a separator that fits no group is left for the caller to refuse.
    void readInteger()
    {
        const qsizetype first = digitRun(at_);
        qsizetype end = at_ + first;
        if (first > 0 && first <= regional_.higherGroup) {
            // Higher groups may follow one another; the group that ends the number is a
            // least group.
            for (qsizetype position = end;;) {
                const qsizetype separator = separatorAt(position);
                if (separator == 0)
                    break;
                const qsizetype run = digitRun(position + separator);
                if (run == regional_.leastGroup)
                    end = position + separator + run;
                if (run != regional_.higherGroup)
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
    const RegionalSettings& regional_;
    qsizetype at_ = 0;
    DigitCollector digits_;
};

} // namespace

std::optional<double> parseRegionalNumber(QStringView text, const RegionalSettings& regional)
{
    return RegionalReader(text, regional).read();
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
