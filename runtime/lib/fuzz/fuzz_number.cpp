// toDouble and isNumeric agree on every text; what the named formats and toText write is
// read back by toDouble.
#include "fuzzinput.h"
#include "runtime/lib/conversion.h"
#include "runtime/lib/error.h"
#include "runtime/lib/format.h"

#include <cmath>
#include <cstdlib>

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
        if (numeric || error.number() != rt::TypeMismatch)
            std::abort();
        return 0;
    }
    for (const char* name : {"General Number", "Fixed", "Standard", "Scientific"}) {
        const QString written = rt::format(value, QString::fromLatin1(name));
        if (!rt::isNumeric(written))
            std::abort();
    }
    if (!rt::isNumeric(rt::toText(value)))
        std::abort();
    const double back = rt::toDouble(rt::toText(value));
    if (std::abs(back - value) > 1e-14 * std::abs(value) && std::abs(value) > 1e-300)
        std::abort();
    return 0;
}
