// leadingNumber never raises, never gives NaN, and reads what it stops at again alike.
#include "fuzzinput.h"
#include "runtime/lib/conversion.h"

#include <cmath>
#include <cstdlib>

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
    return 0;
}
