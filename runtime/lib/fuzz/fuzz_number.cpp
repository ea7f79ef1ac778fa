// toDouble and isNumeric agree on every text (a number past the double's range raises 6 and
// is none), and what toDouble accepts is the correctly
// rounded value of its digits (glibc's strtod of the text without blanks and groups, with a
// full stop); what the named formats and toText write is read back by toDouble.
#include "fuzzinput.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/error.h"
#include "runtime/lib/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The accepted text in C form: blanks and group separators out, the regional signs and
// decimal separator as "-", "+" and ".". Nothing else may be left but digits and "e".
bool cText(const QString& text, std::string& out)
{
    const QLocale locale;
    QString t = text;
    for (const QString& blank : {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\u00a0"),
                                 QStringLiteral("\u202f"), locale.groupSeparator()}) {
        if (!blank.isEmpty())
            t.remove(blank);
    }
    t.replace(locale.decimalPoint(), QStringLiteral("."));
    if (!locale.negativeSign().isEmpty())
        t.replace(locale.negativeSign(), QStringLiteral("-"));
    if (!locale.positiveSign().isEmpty())
        t.replace(locale.positiveSign(), QStringLiteral("+"));
    for (QChar c : t) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'+' && c != u'e' && c != u'E')
            return false;
        out.push_back(char(c.unicode()));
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
        if (!numeric || !std::isfinite(value))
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
        return false;
    };
    for (const char* name : {"General Number", "Fixed", "Standard", "Scientific"}) {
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
