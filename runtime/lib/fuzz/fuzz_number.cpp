// toDouble and isNumeric agree on every text but a percentage, which converts and is no
// number to the numeric test (a number past the double's range raises 6 and is none), and what toDouble accepts is the correctly rounded value of its digits (glibc's
// strtod of the text without blanks, groups and currency symbol, with a full stop); what the
// named formats and toText write is read back by toDouble.
#include "fuzzinput.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/error.h"
#include "runtime/lib/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QString withoutMarks(QString text)
{
    for (QChar mark : {QChar(0x200e), QChar(0x200f), QChar(0x061c)})
        text.remove(mark);
    return text;
}

// A number with a percent sign, "%" or the locale's own.
bool isPercentage(const QString& text)
{
    const QString plain = withoutMarks(text), sign = withoutMarks(QLocale().percent());
    return plain.contains(u'%') || (!sign.isEmpty() && plain.contains(sign));
}

// The accepted text in C form: the currency symbol, direction marks, blanks and group
// separators (with what users type for them) out; the locale's digits as 0-9; its signs
// and decimal separator as "-", "+" and "."; "(...)" negative; a percent sign as two
// places more in the exponent. Nothing else may be left but digits and "e". (No currency
// symbol of the fuzzed desktops holds an "e".)
bool cText(const QString& text, std::string& out)
{
    const QLocale locale;
    const QString group = locale.groupSeparator();
    const auto withoutBlanks = [&](QString t) {
        for (const QString& blank : {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\u00a0"),
                                     QStringLiteral("\u2007"), QStringLiteral("\u2009"), QStringLiteral("\u202f"), group})
            t.remove(blank);
        return withoutMarks(t);
    };
    // Blanks and marks first, as the reader passes over them in the currency symbol too;
    // then the symbol, before the signs: "ج.م." holds full stops.
    QString t = withoutBlanks(text);
    t.remove(withoutBlanks(locale.currencySymbol()));
    bool negative = false;
    if (t.contains(u'(')) {
        negative = true;
        t.remove(u'(');
        t.remove(u')');
    }
    bool percent = false;
    for (const QString& sign : {QStringLiteral("%"), withoutMarks(locale.percent())}) {
        if (t.contains(sign)) {
            percent = true;
            t.remove(sign);
        }
    }
    if (group == u"\u066c")
        t.remove(u',');
    t.replace(locale.decimalPoint(), QStringLiteral("."));
    t.replace(withoutMarks(locale.negativeSign()), QStringLiteral("-"));
    t.replace(withoutMarks(locale.positiveSign()), QStringLiteral("+"));
    const char16_t zero = locale.zeroDigit().at(0).unicode();
    std::string exponent;
    std::string* part = &out;
    if (negative)
        out.push_back('-');
    for (QChar c : t) {
        char16_t u = c.unicode();
        if (u >= zero && u < zero + 10)
            u = u'0' + (u - zero);
        if (u == u'e' || u == u'E') {
            part = &exponent;
            continue;
        }
        if (!(u >= u'0' && u <= u'9') && u != u'.' && u != u'-' && u != u'+')
            return false;
        part->push_back(char(u));
    }
    if (part == &exponent || percent) {
        // The exponent, saturated far past any double's, two less for a percentage.
        long long power = 0;
        const bool negativePower = !exponent.empty() && exponent[0] == '-';
        for (char c : exponent) {
            if (c >= '0' && c <= '9' && power < 1'000'000'000'000'000)
                power = power * 10 + (c - '0');
        }
        if (part == &exponent && (exponent.find_first_of("0123456789") == std::string::npos))
            return false;
        out += 'e' + std::to_string((negativePower ? -power : power) - (percent ? 2 : 0));
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    input.pinLocale();
    const QString text = input.text();
    const bool numeric = rt::isNumeric(text);
    double value = 0;
    try {
        value = rt::toDouble(text);
        if (!std::isfinite(value) || numeric == isPercentage(text))
            std::abort();
    } catch (const rt::RuntimeError& error) {
        if (numeric || (error.number() != rt::TypeMismatch && error.number() != rt::Overflow))
            std::abort();
        return 0;
    }
    std::string plain;
    if (!cText(text, plain)) {
        std::fprintf(stderr, "accepted %s\n", text.toUtf8().constData());
        std::abort();
    }
    char* end = nullptr;
    const double expected = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size() || expected != value) {
        std::fprintf(stderr, "%s read as %.17g, expected %.17g\n", plain.c_str(), value, expected);
        std::abort();
    }
    // What the formats write reads back, or, rounded past the largest double (1.80E+308),
    // is refused as an overflow.
    const auto readsBack = [](const QString& written) {
        if (rt::isNumeric(written))
            return true;
        try {
            rt::toDouble(written);
        } catch (const rt::RuntimeError& error) {
            return error.number() == rt::Overflow;
        }
        return isPercentage(written);
    };
    for (const char* name : {"General Number", "Fixed", "Standard", "Scientific", "Currency", "Percent"}) {
        if (!readsBack(rt::format(value, QString::fromLatin1(name))))
            std::abort();
    }
    if (!readsBack(rt::toText(value)))
        std::abort();
    if (!rt::isNumeric(rt::toText(value)))
        return 0;
    const double back = rt::toDouble(rt::toText(value));
    if (std::abs(back - value) > 1e-14 * std::abs(value) && std::abs(value) > 1e-300)
        std::abort();
    return 0;
}
