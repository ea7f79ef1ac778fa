// ansiCode gives 0-255 for any text but the empty one, and the character of that code
// gives the code back.
#include "fuzzinput.h"
#include "runtime/lib/codepage.h"
#include "runtime/lib/error.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.text();
    try {
        const int code = rt::ansiCode(text);
        if (code < 0 || code > 255 || text.isEmpty())
            std::abort();
        if (rt::ansiCode(rt::ansiChar(code)) != code)
            std::abort();
    } catch (const rt::RuntimeError& error) {
        if (!text.isEmpty() || error.number() != rt::InvalidCallOrArgument)
            std::abort();
    }
    return 0;
}
