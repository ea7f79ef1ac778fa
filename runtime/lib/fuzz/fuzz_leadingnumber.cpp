// leadingNumber never raises, never gives NaN, reads what it stops at again alike, and
// gives the correctly rounded value of the number it finds (glibc's strtod of that part).
#include "fuzzinput.h"
#include "runtime/lib/conversion.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool asciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The leading number's characters: blanks, a sign, digits, a full stop and digits (one
// digit at least), an exponent only with a digit. Empty when there is no number.
std::string leadingPart(const QString& text)
{
    qsizetype at = 0;
    const qsizetype n = text.size();
    while (at < n && (text[at] == u' ' || text[at] == u'\t' || text[at] == u'\n' || text[at] == u'\r'))
        ++at;
    std::string part;
    if (at < n && (text[at] == u'-' || text[at] == u'+'))
        part.push_back(char(text[at++].unicode()));
    bool digits = false;
    while (at < n && asciiDigit(text[at])) {
        part.push_back(char(text[at++].unicode()));
        digits = true;
    }
    if (at < n && text[at] == u'.') {
        part.push_back('.');
        ++at;
        while (at < n && asciiDigit(text[at])) {
            part.push_back(char(text[at++].unicode()));
            digits = true;
        }
    }
    if (!digits)
        return {};
    if (at < n && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype e = at + 1;
        std::string exponent = "e";
        if (e < n && (text[e] == u'-' || text[e] == u'+'))
            exponent.push_back(char(text[e++].unicode()));
        if (e < n && asciiDigit(text[e])) {
            while (e < n && asciiDigit(text[e]))
                exponent.push_back(char(text[e++].unicode()));
            part += exponent;
        }
    }
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.text();
    const double value = rt::leadingNumber(text);
    if (std::isnan(value))
        std::abort();
    // Anything appended after a letter cannot change the leading number.
    if (rt::leadingNumber(text + QStringLiteral("x1")) != value
        && !text.isEmpty() && text.back().isLetter())
        std::abort();
    const std::string part = leadingPart(text);
    const double expected = part.empty() ? 0.0 : std::strtod(part.c_str(), nullptr);
    if (expected != value || std::signbit(expected) != std::signbit(value)) {
        std::fprintf(stderr, "%s read as %.17g, expected %.17g\n", part.c_str(), value, expected);
        std::abort();
    }
    return 0;
}
