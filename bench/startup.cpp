// Start-up time and peak memory of programs, side by side against the first one named.
//
//   bench_startup [--table] RUNS NAME=BINARY[,ARGUMENT] [NAME=BINARY[,ARGUMENT]...]
//
// Each run starts the binary with SUITE_EXIT_WHEN_SHOWN set, so that it ends as soon as its
// first window has been painted, and measures the wall time from fork to exit and the peak
// resident memory (wait4's ru_maxrss). Runs alternate between the programs so that drift
// of the machine affects all alike; the table gives medians and ratios to the first.
// With --table it prints instead, for each program after the first, the rows of the
// suite's benchmark table: measure, program, its median, the first one's, unit (tabs).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A child's output is not ours to print: the table goes to standard output.
void quiet()
{
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

struct Program {
    std::string name;
    std::string binary;
    std::string argument;
    std::vector<double> milliseconds;
    std::vector<long> kilobytes;
};

bool runOnce(Program& program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        setenv("SUITE_EXIT_WHEN_SHOWN", "1", 1);
        quiet();
        if (program.argument.empty())
            execl(program.binary.c_str(), program.binary.c_str(), static_cast<char*>(nullptr));
        else
            execl(program.binary.c_str(), program.binary.c_str(), program.argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly (status %d)\n", program.binary.c_str(), status);
        return false;
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    program.milliseconds.push_back(elapsed.count());
    program.kilobytes.push_back(usage.ru_maxrss);
    return true;
}

template <class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const bool table = argc > 1 && std::strcmp(argv[1], "--table") == 0;
    const int first = table ? 2 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: %s [--table] RUNS NAME=BINARY[,ARGUMENT] [NAME=BINARY[,ARGUMENT]...]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[first]));
    std::vector<Program> programs;
    for (int i = first + 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "expected NAME=BINARY, got %s\n", argv[i]);
            return 2;
        }
        std::string binary = argument.substr(equals + 1);
        std::string extra;
        if (const auto comma = binary.find(','); comma != std::string::npos) {
            extra = binary.substr(comma + 1);
            binary.resize(comma);
        }
        programs.push_back({argument.substr(0, equals), binary, extra, {}, {}});
    }
    for (Program& program : programs) {  // warm the file cache
        if (!runOnce(program))
            return 1;
        program.milliseconds.clear();
        program.kilobytes.clear();
    }
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            if (!runOnce(program))
                return 1;
        }
    }
    const double baseTime = median(programs.front().milliseconds);
    const double baseMemory = double(median(programs.front().kilobytes));
    if (table) {
        for (const Program& program : programs) {
            if (&program != &programs.front())
                std::printf("start-up\t%s\t%.2f\t%.2f\tms\n", program.name.c_str(), median(program.milliseconds),
                            baseTime);
        }
        for (const Program& program : programs) {
            if (&program != &programs.front())
                std::printf("peak memory\t%s\t%ld\t%.0f\tKiB\n", program.name.c_str(), median(program.kilobytes),
                            baseMemory);
        }
        return 0;
    }
    std::printf("%-14s %12s %10s %14s %10s\n", "program", "start (ms)", "ratio", "peak (KiB)", "ratio");
    for (const Program& program : programs) {
        const double time = median(program.milliseconds);
        const long memory = median(program.kilobytes);
        std::printf("%-14s %12.1f %10.2f %14ld %10.2f\n", program.name.c_str(), time, time / baseTime, memory,
                    double(memory) / baseMemory);
    }
    return 0;
}
