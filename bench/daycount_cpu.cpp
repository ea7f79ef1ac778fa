// The CPU time of programs left running, with their X server's, against the first one
// named.
//
//   bench_daycount_cpu [--table] [--rounds N] SECONDS NAME=BINARY[,ARGUMENT...]...
//
// Each program runs on a virtual X server of its own (Xvfb), so that the drawing a program
// asks for is counted with it. Each round starts all the programs at once, lets them start
// up for one second and then run SECONDS more, so that every program of a round sees the
// same machine; a program's figure is the CPU time of its threads and its server's over
// those SECONDS. Without --table it lists the medians over the rounds, apart and together;
// with --table it prints, for each program after the first, a row of the suite's table
// (see tablereporter.h) and the footer's notes.
#include "bench/process.h"
#include "bench/tablereporter.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

struct Program {
    bench::Command command;
    std::vector<double> own, server, total;  // seconds over the measured span, one a round
};

struct Running {
    bench::XServer server;
    pid_t child = -1;
    double ownBefore = 0, serverBefore = 0, ownAfter = 0, serverAfter = 0;
};

bool round(std::vector<Program>& programs, int duration)
{
    std::vector<std::unique_ptr<Running>> running;
    bool ok = true;
    for (Program& program : programs) {
        auto& run = *running.emplace_back(std::make_unique<Running>());
        if (!run.server.start())
            return false;
        run.child = bench::spawn(program.command, {{"DISPLAY", run.server.display()}, {"QT_QPA_PLATFORM", "xcb"}});
        ok = run.child > 0 && ok;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (auto& run : running)
        ok = run->child > 0 && bench::cpuSeconds(run->child, run->ownBefore)
             && bench::cpuSeconds(run->server.pid(), run->serverBefore) && ok;
    std::this_thread::sleep_for(std::chrono::seconds(duration));
    for (auto& run : running)
        ok = run->child > 0 && bench::cpuSeconds(run->child, run->ownAfter)
             && bench::cpuSeconds(run->server.pid(), run->serverAfter) && ok;
    for (size_t i = 0; i < running.size(); ++i) {
        Running& run = *running[i];
        if (run.child <= 0)
            continue;
        kill(run.child, SIGTERM);
        int status = 0;
        rusage usage{};
        bench::reap(run.child, status, usage);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "%s did not keep running (status %d)\n", programs[i].command.binary.c_str(), status);
            ok = false;
        }
        const double own = run.ownAfter - run.ownBefore, server = run.serverAfter - run.serverBefore;
        programs[i].own.push_back(own);
        programs[i].server.push_back(server);
        programs[i].total.push_back(own + server);
    }
    return ok;
}

int usage(const char* self)
{
    std::fprintf(stderr, "usage: %s [--table] [--rounds N] SECONDS NAME=BINARY[,ARGUMENT...]...\n", self);
    return 2;
}

bool wholeNumber(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= 1 && value <= 3600;
}

} // namespace

int main(int argc, char** argv)
{
    int next = 1;
    bool table = false;
    long rounds = 1;
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        if (std::strcmp(argv[next], "--table") == 0) {
            table = true;
        } else if (std::strcmp(argv[next], "--rounds") == 0 && next + 1 < argc && wholeNumber(argv[next + 1], rounds)) {
            ++next;
        } else {
            return usage(argv[0]);
        }
    }
    long duration = 0;
    if (argc < next + 2 || !wholeNumber(argv[next], duration))
        return usage(argv[0]);
    std::vector<Program> programs;
    for (int i = next + 1; i < argc; ++i) {
        Program program;
        if (!bench::parseCommand(argv[i], program.command))
            return 2;
        programs.push_back(std::move(program));
    }
    for (long i = 0; i < rounds; ++i) {
        if (!round(programs, int(duration)))
            return 1;
    }

    const Program& base = programs.front();
    if (!table) {
        std::printf("CPU ms over %ld s after 1 s of start-up, medians of %ld rounds\n", duration, rounds);
        std::printf("%-20s %10s %10s %10s %8s\n", "program", "own", "X server", "together", "ratio");
        for (const Program& program : programs)
            std::printf("%-20s %10.1f %10.1f %10.1f %8.2f\n", program.command.name.c_str(),
                        1000 * bench::median(program.own), 1000 * bench::median(program.server),
                        1000 * bench::median(program.total),
                        bench::median(program.total) / bench::median(base.total));
        return 0;
    }
    const bench::Spread yardstick = bench::spreadOf(base.total);
    bench::printNote("CPU: the program's threads and its own Xvfb's (schedstat in /proc), over " +
                     std::to_string(duration) + " s after 1 s of start-up,");
    bench::printNote("  all programs side by side; median (p10–p90) of " + std::to_string(rounds) +
                     " rounds. Medians apart, its own and its X server's:");
    for (const Program& program : programs) {
        char split[160];
        std::snprintf(split, sizeof split, "    %s: %.1f and %.1f ms", program.command.name.c_str(),
                      1000 * bench::median(program.own), 1000 * bench::median(program.server));
        bench::printNote(split);
        if (&program == &base)
            continue;
        const bench::Spread ours = bench::spreadOf(program.total);
        bench::printRow({"CPU over " + std::to_string(duration) + " s", program.command.name + " ~ " + base.command.name,
                         1000 * ours.median, 1000 * ours.p10, 1000 * ours.p90, 1000 * yardstick.median,
                         1000 * yardstick.p10, 1000 * yardstick.p90, "ms", "1.5"});
    }
    return 0;
}
