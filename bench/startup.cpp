// Start-up time and peak memory of programs, each against its own yardstick.
//
//   bench_startup [--table] --preload PROBE RUNS COMMAND... [-- SUBJECT:YARDSTICK...]
//
// A COMMAND is NAME=BINARY[,ARGUMENT...]: a program as it is shipped, run with the start-up
// probe PROBE preloaded (LD_PRELOAD), which ends it right after the first paint of its first
// top-level window. Each run measures
// the wall time from fork to that exit, the run's user and system time and its peak
// resident set (wait4's rusage). After one warm-up run each, the runs go round all the commands, in a fresh
// order each round, so that drift of the machine affects all alike.
//
// Without --table it lists every command's median and 10th–90th percentiles. With --table
// it prints a row of the suite's table (see tablereporter.h) for each SUBJECT:YARDSTICK
// pair, start-up and then peak memory, and notes for the footer: the commands that are no
// subject, and every subject's ratios to the first command, the second reference.
#include "bench/process.h"
#include "bench/tablereporter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The three vectors grow in step: runOnce appends one value to each for every run that ends
// cleanly, and nothing otherwise, so index i is the same run in all of them. After main clears the
// warm-up's values they hold exactly RUNS samples, which the medians and percentiles are taken
// from.
struct Program {
    bench::Command command;
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;  // user and system
    std::vector<double> kilobytes;
};

// Leaves the samples untouched and returns false when the run cannot be timed; main then stops
// with exit code 1, so no table is ever printed from a partial set of runs.
bool runOnce(Program& program, const bench::Environment& environment)
{
    // Read before the fork, so that process creation, exec and dynamic linking count as start-up.
    const auto start = std::chrono::steady_clock::now();
    // The child's standard error is silenced too (the last argument), so the messages below are
    // what tells of a failed run.
    const pid_t child = bench::spawn(program.command, environment, -1, true);
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    int status = 0;
    rusage usage{};
    const bool ended = bench::reap(child, status, usage);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // The probe ends the process with _Exit(0), so a signal, another exit code or a kill by reap's
    // timeout means that the time is not one to a first paint.
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly at its first paint (status %d)\n",
                     program.command.binary.c_str(), status);
        return false;
    }
    program.milliseconds.push_back(elapsed.count());
    // A timeval holds whole seconds and microseconds apart: 1 s and 250000 µs give 1000 + 250 =
    // 1250 ms.
    const auto ms = [](const timeval& t) { return 1e3 * double(t.tv_sec) + double(t.tv_usec) / 1e3; };
    program.cpuMilliseconds.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
    program.kilobytes.push_back(double(usage.ru_maxrss));
    return true;
}

std::string figure(const std::vector<double>& values, const char* format)
{
    const bench::Spread spread = bench::spreadOf(values);
    char text[96];
    std::snprintf(text, sizeof text, format, spread.median, spread.p10, spread.p90);
    return text;
}

int usage(const char* self)
{
    std::fprintf(stderr,
                 "usage: %s [--table] --preload PROBE RUNS NAME=BINARY[,ARGUMENT...]... [-- SUBJECT:YARDSTICK...]\n",
                 self);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int next = 1;
    const bool table = next < argc && std::strcmp(argv[next], "--table") == 0;
    if (table)
        ++next;
    if (next + 1 >= argc || std::strcmp(argv[next], "--preload") != 0)
        return usage(argv[0]);
    const std::string probe = argv[next + 1];
    // Checked up front because the dynamic loader merely warns about a preload it cannot open and
    // runs the program without it; the program would then stay open until reap's timeout, with the
    // warning silenced.
    if (access(probe.c_str(), R_OK) != 0) {
        std::fprintf(stderr, "--preload: no start-up probe at \"%s\"\n", probe.c_str());
        return 2;
    }
    const bench::Environment environment = {{"LD_PRELOAD", probe}};
    next += 2;
    if (next >= argc)
        return usage(argv[0]);
    char* end = nullptr;
    const long runs = std::strtol(argv[next], &end, 10);
    // strtol stops at the first character that is no digit, so "20x" fails on *end; an empty
    // argument yields 0 and fails the lower bound, and an overflow yields LONG_MAX and fails the
    // upper one.
    if (*end != '\0' || runs < 1 || runs > 100000) {
        std::fprintf(stderr, "RUNS must be a whole number from 1, got \"%s\"\n", argv[next]);
        return 2;
    }
    std::vector<Program> programs;
    std::map<std::string, size_t> byName;
    for (++next; next < argc && std::strcmp(argv[next], "--") != 0; ++next) {
        Program program;
        if (!bench::parseCommand(argv[next], program.command))
            return 2;
        // The size before the push_back is the index this program is about to get. Names must be
        // unique because the pairs find their programs by name.
        if (!byName.emplace(program.command.name, programs.size()).second) {
            std::fprintf(stderr, "%s is named twice\n", program.command.name.c_str());
            return 2;
        }
        programs.push_back(std::move(program));
    }
    if (programs.empty())
        return usage(argv[0]);
    std::vector<std::pair<size_t, size_t>> pairs;
    // Steps over the "--". When there was none, next already equals argc and the loop does not
    // run, leaving pairs empty.
    for (++next; next < argc; ++next) {
        const std::string pair = argv[next];
        // The first colon splits the pair. Without one, substr(0, npos) is the whole text and the
        // yardstick counts as not found, so the argument is refused.
        const auto colon = pair.find(':');
        const auto subject = byName.find(pair.substr(0, colon));
        const auto yardstick = colon == std::string::npos ? byName.end() : byName.find(pair.substr(colon + 1));
        if (subject == byName.end() || yardstick == byName.end()) {
            std::fprintf(stderr, "expected SUBJECT:YARDSTICK of the names given, got \"%s\"\n", pair.c_str());
            return 2;
        }
        pairs.emplace_back(subject->second, yardstick->second);
    }

    for (Program& program : programs) {  // warm the file cache
        if (!runOnce(program, environment))
            return 1;
        program.milliseconds.clear();
        program.cpuMilliseconds.clear();
        program.kilobytes.clear();
    }
    // Indices are shuffled rather than the programs, since byName, pairs and the reference (the
    // first program) all rely on the programs keeping their places.
    std::vector<size_t> order(programs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The fixed seed repeats the same sequence of orders from one invocation to the next, while
    // each round still gets a new one.
    std::mt19937 shuffle(13);
    for (long run = 0; run < runs; ++run) {
        std::shuffle(order.begin(), order.end(), shuffle);
        for (size_t i : order) {
            if (!runOnce(programs[i], environment))
                return 1;
        }
    }

    if (!table) {
        std::printf("%-22s %28s %30s\n", "program", "start-up ms (p10-p90)", "peak RSS KiB (p10-p90)");
        for (const Program& program : programs)
            std::printf("%-22s %28s %30s\n", program.command.name.c_str(),
                        figure(program.milliseconds, "%.1f (%.1f-%.1f)").c_str(),
                        figure(program.kilobytes, "%.0f (%.0f-%.0f)").c_str());
        return 0;
    }
    // The values argument picks which samples to compare, so one lambda serves all three measures;
    // s and y are indices into programs.
    const auto row = [&](const char* measure, auto values, const char* unit, const char* aim, size_t s, size_t y) {
        const bench::Spread ours = bench::spreadOf(values(programs[s]));
        const bench::Spread yardstick = bench::spreadOf(values(programs[y]));
        bench::printRow({measure, programs[s].command.name + " ~ " + programs[y].command.name, ours.median,
                         ours.p10, ours.p90, yardstick.median, yardstick.p10, yardstick.p90, unit, aim});
    };
    const auto time = [](const Program& p) { return p.milliseconds; };
    const auto cpu = [](const Program& p) { return p.cpuMilliseconds; };
    const auto memory = [](const Program& p) { return p.kilobytes; };
    // One loop per measure keeps the rows of a measure together in the table, instead of three
    // rows per pair.
    for (const auto& [s, y] : pairs)
        row("start-up", time, "ms", "1.10", s, y);
    for (const auto& [s, y] : pairs)
        row("start-up CPU", cpu, "ms", "1.10", s, y);
    for (const auto& [s, y] : pairs)
        row("peak memory", memory, "KiB", "1.02", s, y);

    // All false at first. A program that is the subject of one pair and the yardstick of another
    // counts as a subject, so it goes into the ratios and not into the yardstick list.
    std::vector<bool> subject(programs.size());
    for (const auto& [s, y] : pairs)
        subject[s] = true;
    bench::printNote("Start-up: wall time from fork to the exit of the shipped program, which the preloaded start-up");
    bench::printNote("  probe (bench/probe.cpp) ends right after the first paint of its first top-level window (for");
    bench::printNote("  threebuttons and greeter the box they ask with); median (p10–p90) of " + std::to_string(runs) +
                     " runs a program, after one warm-up run, all programs");
    bench::printNote("  taking turns in a fresh order each round. Start-up CPU: the same runs' user and system time");
    bench::printNote("  (wait4's rusage). Peak memory: median (p10–p90) of the same runs' peak resident set (ru_maxrss).");
    bench::printNote("  Yardsticks, on Qt alone (start-up, peak memory):");
    for (size_t i = 0; i < programs.size(); ++i) {
        if (subject[i])
            continue;
        std::string arguments;
        for (const std::string& argument : programs[i].command.arguments)
            arguments += ' ' + argument;
        // Each argument was added with a space before it, so substr(1) drops the first: " a b"
        // becomes " (a b)".
        if (!arguments.empty())
            arguments = " (" + arguments.substr(1) + ")";
        bench::printNote("    " + programs[i].command.name + arguments + ": " +
                             figure(programs[i].milliseconds, "%.1f ms (%.1f–%.1f)") + ", " +
                             figure(programs[i].kilobytes, "%.0f KiB (%.0f–%.0f)"));
    }
    const Program& reference = programs.front();
    std::string line = "  Against the " + reference.command.name + " (start-up, peak memory):";
    const double referenceTime = bench::median(reference.milliseconds);
    const double referenceMemory = bench::median(reference.kilobytes);
    for (size_t i = 0; i < programs.size(); ++i) {
        if (!subject[i])
            continue;
        char entry[128];
        std::snprintf(entry, sizeof entry, " %s %.2f, %.2f;", programs[i].command.name.c_str(),
                      bench::median(programs[i].milliseconds) / referenceTime,
                      bench::median(programs[i].kilobytes) / referenceMemory);
        // An entry that would take the line past 100 bytes moves whole to the next one; the three
        // spaces and the entry's own leading space indent it by four.
        if (line.size() + std::strlen(entry) > 100) {
            bench::printNote(line);
            line = "   ";
        }
        line += entry;
    }
    // Each entry ends in a semicolon, so the last one becomes the full stop of the sentence.
    line.back() = '.';
    bench::printNote(line);
    return 0;
}
