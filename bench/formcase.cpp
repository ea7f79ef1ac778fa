/*
 * Times button presses and prints how their cost changes with the size of the input. The command
 * line is read first, then the application is made, and only then the cases, since they build
 * widgets. Each sample prepares the input, tries a single press, checks its result and then times
 * a batch. Samples are kept by size until the case is complete, then summarised as a listing or as
 * table rows. A failed check ends the run with status 1.
 */
#include "bench/formcase.h"

#include "bench/process.h"
#include "bench/tablereporter.h"

#include <QApplication>
#include <QLocale>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace bench {

namespace {

// Counts the calling thread alone, so sleeping and waiting to be scheduled add nothing.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

bool takeSample(const FormCase& c, size_t at, std::vector<double>& samples)
{
    const long size = c.sizes[at].second;
    c.prepare(size);
    const double probe = threadSeconds();
    c.press();
    const double once = threadSeconds() - probe;
    if (!c.check()) {
        std::fprintf(stderr, "%s at %s: the press gave no result\n", c.name.c_str(), c.sizes[at].first.c_str());
        return false;
    }
    // The probe sets the batch length: 1 ms gives about 20 presses, and 50 ms gives 0, raised to
    // 1. The floor of 1e-7 s avoids a division by zero and caps the batch near 200000. prepare is
    // not called again, so press must be repeatable on the same input.
    const long presses = std::max(1L, long(0.02 / std::max(once, 1e-7)));
    const double start = threadSeconds();
    for (long i = 0; i < presses; ++i)
        c.press();
    const double seconds = threadSeconds() - start;
    const double units = c.unit == "character" ? double(size) : 1.0;
    // For example, 10 presses in 20 ms are 2 ms each, or about 61 ns a character at 32767
    // characters.
    samples.push_back(1e9 * seconds / double(presses) / units);
    return true;
}

} // namespace

// The template in the header casts this result unchecked, so its T must match the widget's real
// class.
QObject* formChild(QObject& form, const char* name)
{
    QObject* found = form.findChild<QObject*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "the form has no %s\n", name);
        std::exit(1);
    }
    return found;
}

int runFormCases(int argc, char** argv, const std::function<std::vector<FormCase>()>& makeCases)
{
    bool table = false;
    long samples = 15;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        if (std::strcmp(argv[i], "--table") == 0) {
            table = true;
        } else if (std::strcmp(argv[i], "--samples") == 0 && i + 1 < argc
                   && (samples = std::strtol(argv[i + 1], &end, 10)) >= 1 && samples <= 10000 && *end == '\0') {
            ++i;
        } else {
            std::fprintf(stderr, "usage: %s [--table] [--samples N]\n", argv[0]);
            return 2;
        }
    }
    // Must precede the application, whose constructor picks the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // QApplication gave the C library the desktop's locale; what this prints is read by
    // programs, with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // Declared after the application and so destroyed before it, as the widgets held by the cases
    // require.
    const std::vector<FormCase> cases = makeCases();
    for (const FormCase& c : cases) {
        std::vector<std::vector<double>> bySize(c.sizes.size());
        for (long s = 0; s < samples; ++s)
            for (size_t at = 0; at < c.sizes.size(); ++at)
                if (!takeSample(c, at, bySize[at]))
                    return 1;
        const std::string unit = "ns/" + std::string(c.unit == "character" ? "char" : "press");
        if (!table) {
            for (size_t at = 0; at < c.sizes.size(); ++at) {
                const Spread spread = spreadOf(bySize[at]);
                std::printf("%-48s %-18s %12.1f %s (%.1f-%.1f)\n", c.name.c_str(), c.sizes[at].first.c_str(),
                            spread.median, unit.c_str(), spread.p10, spread.p90);
            }
            continue;
        }
        for (size_t at = 1; at < c.sizes.size(); ++at) {
            const Spread ours = spreadOf(bySize[at]), smaller = spreadOf(bySize[at - 1]);
            printRow({"growth, time a " + c.unit, c.name + ", " + c.sizes[at].first + " ~ " + c.sizes[at - 1].first,
                      ours.median, ours.p10, ours.p90, smaller.median, smaller.p10, smaller.p90, unit, "1.5"});
        }
        if (!c.note.empty())
            printNote(c.note);
    }
    return 0;
}

} // namespace bench
