// Every named format renders any double or date value, or raises a run-time error; the
// number formats give, on the desktops the oracle knows, exactly its text.
#include "fuzzinput.h"
#include "oracle.h"
#include "runtime/lib/error.h"
#include "runtime/lib/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The oracle's desktop for the pinned locale, or AnyLanguage.
QLocale::Language oracleDesktop()
{
    // A default-constructed QLocale is the one pinLocale has set as default, so this must run
    // after it.
    const QLocale locale;
    if (locale.language() == QLocale::Russian || locale.language() == QLocale::German)
        return locale.language();
    // The territory matters because pinLocale can also choose English for India, which the oracle
    // is not asked about.
    if (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates)
        return QLocale::English;
    return QLocale::AnyLanguage;
}

} // namespace

// Consumes the input in a fixed order: a locale byte, eight bytes of the value, the pick, then
// perhaps a name. The first half asks only for a non-empty text or a permitted error; the second
// compares exact texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const names[] = {
        "General Number", "Currency", "Fixed", "Standard", "Percent", "Scientific", "Yes/No",
        "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
        "Long Time", "Medium Time", "Short Time"};
    FuzzInput input(data, size);
    input.pinLocale();
    const double value = input.number();
    const uint8_t pick = input.byte();
    // 240 is 15 times 16, so the listed names come up equally often; picks from 240 on take the
    // name from the remaining input.
    const QString name = pick < 240 ? QString::fromLatin1(names[pick % std::size(names)]) : input.text();
    try {
        // Bit 0x10 lies above the bits that choose the name: pick 3 formats a double as
        // "Standard", pick 19 a DateValue.
        const QString text = (pick & 0x10) ? rt::format(rt::DateValue(value), name) : rt::format(value, name);
        if (text.isEmpty())
            std::abort();
    } catch (const rt::RuntimeError& error) {
        if (error.number() != rt::Overflow && error.number() != rt::InvalidCallOrArgument)
            std::abort();
    }

    const QLocale::Language desktop = oracleDesktop();
    // Non-finite values stop here because the number formats raise an error for them, and the
    // calls below have no handler: for a finite value any error counts as a failure.
    if (!std::isfinite(value) || desktop == QLocale::AnyLanguage)
        return 0;
    using oracle::NumberFormat;
    for (NumberFormat f : {NumberFormat::GeneralNumber, NumberFormat::Currency, NumberFormat::Fixed,
                           NumberFormat::Standard, NumberFormat::Percent, NumberFormat::Scientific}) {
        const QString actual = rt::format(value, QString::fromLatin1(oracle::formatName(f)));
        const QString expected = oracle::formatted(value, f, desktop);
        if (actual != expected) {
            std::fprintf(stderr, "%s of %.17g: %s, expected %s\n", oracle::formatName(f), value,
                         actual.toUtf8().constData(), expected.toUtf8().constData());
            std::abort();
        }
    }
    return 0;
}
