// The CPU time of programs left running, side by side against the first one named.
//
//   bench_daycount_cpu [--table] [--rounds N] SECONDS NAME=BINARY [NAME=BINARY...]
//
// Each round starts all the programs at once, lets them start up for one second and then
// run SECONDS more, so that every program of a round sees the same machine. The table gives
// the median over the rounds of each program's CPU time over those SECONDS (all threads,
// user and system), of its whole run's user and system time (wait4's rusage, start-up
// included), and the ratios to the first program. With --table it prints instead, for each
// program after the first, the row of the suite's benchmark table: measure, program, its
// median CPU milliseconds, the first one's, unit (tabs). Run it where the programs can
// open a window: under xvfb-run, or with QT_QPA_PLATFORM=offscreen.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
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
    std::vector<double> steady;  // seconds, after start-up, one a round
    std::vector<double> wholeUser, wholeSystem;  // seconds, the whole run
    pid_t child = -1;
    double before = 0;
};

// The CPU time of all the threads of a process so far, in seconds, to the nanosecond: the
// first field of each /proc/<pid>/task/<tid>/schedstat. (/proc/<pid>/stat counts in clock
// ticks of 10 ms, too coarse for a program that idles.)
bool cpuTime(pid_t pid, double& total)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (!directory)
        return false;
    long long nanoseconds = 0;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream file(tasks + "/" + entry->d_name + "/schedstat");
        long long onCpu = 0;
        if (file >> onCpu)
            nanoseconds += onCpu;
    }
    closedir(directory);
    total = double(nanoseconds) / 1e9;
    return true;
}

double seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool start(Program& program)
{
    program.child = fork();
    if (program.child < 0)
        return false;
    if (program.child == 0) {
        quiet();
        execl(program.binary.c_str(), program.binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return true;
}

bool stop(Program& program, bool measured, double after)
{
    kill(program.child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(program.child, &status, 0, &usage);
    if (!measured || !WIFSIGNALED(status)) {
        std::fprintf(stderr, "%s did not keep running (status %d)\n", program.binary.c_str(), status);
        return false;
    }
    program.steady.push_back(after - program.before);
    program.wholeUser.push_back(seconds(usage.ru_utime));
    program.wholeSystem.push_back(seconds(usage.ru_stime));
    return true;
}

bool round(std::vector<Program>& programs, int duration)
{
    bool ok = true;
    for (Program& program : programs)
        ok = start(program) && ok;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<bool> measured(programs.size());
    for (size_t i = 0; i < programs.size(); ++i)
        measured[i] = programs[i].child > 0 && cpuTime(programs[i].child, programs[i].before);
    std::this_thread::sleep_for(std::chrono::seconds(duration));
    std::vector<double> after(programs.size());
    for (size_t i = 0; i < programs.size(); ++i)
        measured[i] = measured[i] && cpuTime(programs[i].child, after[i]);
    for (size_t i = 0; i < programs.size(); ++i) {
        if (programs[i].child > 0)
            ok = stop(programs[i], measured[i], after[i]) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    int next = 1;
    bool table = false;
    int rounds = 1;
    for (; next < argc && std::strncmp(argv[next], "--", 2) == 0; ++next) {
        if (std::strcmp(argv[next], "--table") == 0) {
            table = true;
        } else if (std::strcmp(argv[next], "--rounds") == 0 && next + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++next]));
        } else {
            next = argc;
            break;
        }
    }
    if (argc < next + 2) {
        std::fprintf(stderr, "usage: %s [--table] [--rounds N] SECONDS NAME=BINARY [NAME=BINARY...]\n", argv[0]);
        return 2;
    }
    const int duration = std::max(1, std::atoi(argv[next]));
    std::vector<Program> programs;
    for (int i = next + 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "expected NAME=BINARY, got %s\n", argv[i]);
            return 2;
        }
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    for (int i = 0; i < rounds; ++i) {
        if (!round(programs, duration))
            return 1;
    }
    const Program& base = programs.front();
    const double baseSteady = median(base.steady);
    if (table) {
        for (const Program& program : programs) {
            if (&program != &base)
                std::printf("CPU over %d s\t%s\t%.2f\t%.2f\tms\n", duration, program.name.c_str(),
                            1000 * median(program.steady), 1000 * baseSteady);
        }
        return 0;
    }
    const double baseWhole = median(base.wholeUser) + median(base.wholeSystem);
    std::printf("CPU seconds over %d s of running after 1 s of start-up, and over the whole run; medians of %d\n",
                duration, rounds);
    std::printf("%-18s %9s %7s %11s %11s %11s %7s\n", "program", "running", "ratio", "whole user", "whole sys",
                "whole", "ratio");
    for (const Program& program : programs) {
        const double steady = median(program.steady);
        const double user = median(program.wholeUser), system = median(program.wholeSystem);
        std::printf("%-18s %9.4f %7.2f %11.4f %11.4f %11.4f %7.2f\n", program.name.c_str(), steady,
                    baseSteady > 0 ? steady / baseSteady : 0.0, user, system, user + system,
                    baseWhole > 0 ? (user + system) / baseWhole : 0.0);
    }
    return 0;
}
