// SLN, SYD, DDB and PV on any doubles: refused exactly outside their domains and where
// the result is not finite, and otherwise within the oracle's bound of the value that an
// evaluation in 256-bit and wider floating point gives.
#include "fuzzinput.h"
#include "oracle.h"
#include "runtime/lib/error.h"
#include "runtime/lib/finance.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const names[] = {"SLN", "SYD", "DDB", "PV"};
    FuzzInput input(data, size);
    const uint8_t function = input.byte() % 4;
    double a[5];
    for (double& argument : a)
        argument = input.number();
    oracle::Expected expected;
    std::function<double()> call;
    switch (function) {
    case 0:
        expected = oracle::sln(a[0], a[1], a[2]);
        call = [&] { return rt::sln(a[0], a[1], a[2]); };
        break;
    case 1:
        expected = oracle::syd(a[0], a[1], a[2], a[3]);
        call = [&] { return rt::syd(a[0], a[1], a[2], a[3]); };
        break;
    case 2:
        expected = oracle::ddb(a[0], a[1], a[2], a[3], a[4]);
        call = [&] { return rt::ddb(a[0], a[1], a[2], a[3], a[4]); };
        break;
    default:
        expected = oracle::pv(a[0], a[1], a[2], a[3], a[4]);
        call = [&] { return rt::pv(a[0], a[1], a[2], a[3], a[4]); };
        break;
    }
    bool refused = false;
    double actual = 0;
    try {
        actual = call();
    } catch (const rt::RuntimeError& error) {
        if (error.number() != rt::InvalidCallOrArgument)
            std::abort();
        refused = true;
    }
    if (!oracle::meets(expected, refused, actual)) {
        std::fprintf(stderr, "%s(%.17g, %.17g, %.17g, %.17g, %.17g): %s %.17g, expected %s %.17g ± %.3g\n",
                     names[function], a[0], a[1], a[2], a[3], a[4],
                     refused ? "refused" : "", actual, expected.refused ? "refusal" : "", expected.value,
                     expected.tolerance);
        std::abort();
    }
    return 0;
}
