// Every named format renders any double or date value, or raises a run-time error.
#include "fuzzinput.h"
#include "runtime/lib/error.h"
#include "runtime/lib/format.h"

#include <cstdlib>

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
    const QString name = pick < 240 ? QString::fromLatin1(names[pick % std::size(names)]) : input.text();
    try {
        const QString text = (pick & 0x10) ? rt::format(rt::DateValue(value), name) : rt::format(value, name);
        if (text.isEmpty())
            std::abort();
    } catch (const rt::RuntimeError& error) {
        if (error.number() != rt::Overflow && error.number() != rt::InvalidCallOrArgument)
            std::abort();
    }
    return 0;
}
