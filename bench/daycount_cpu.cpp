// The CPU time of programs left running, side by side against the first one named.
//
//   bench_daycount_cpu SECONDS NAME=BINARY [NAME=BINARY...]
//
// Each program runs for one second of start-up and then SECONDS more; the table gives its
// CPU time over those SECONDS (all threads, user and system), its whole run's user and
// system time (wait4's rusage, start-up included), and the ratios to the first program. Run it where
// the programs can open a window: under xvfb-run, or with QT_QPA_PLATFORM=offscreen.
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::string binary;
    double steady = 0;                      // seconds, after start-up
    double wholeUser = 0, wholeSystem = 0;  // seconds, the whole run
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

bool run(Program& program, int duration)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        execl(program.binary.c_str(), program.binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    double before = 0, after = 0;
    const bool started = cpuTime(child, before);
    std::this_thread::sleep_for(std::chrono::seconds(duration));
    const bool ran = cpuTime(child, after);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!started || !ran || !WIFSIGNALED(status)) {
        std::fprintf(stderr, "%s did not keep running (status %d)\n", program.binary.c_str(), status);
        return false;
    }
    program.steady = after - before;
    program.wholeUser = seconds(usage.ru_utime);
    program.wholeSystem = seconds(usage.ru_stime);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS NAME=BINARY [NAME=BINARY...]\n", argv[0]);
        return 2;
    }
    const int duration = std::max(1, std::atoi(argv[1]));
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "expected NAME=BINARY, got %s\n", argv[i]);
            return 2;
        }
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    for (Program& program : programs) {
        if (!run(program, duration))
            return 1;
    }
    const Program& base = programs.front();
    const double baseWhole = base.wholeUser + base.wholeSystem;
    std::printf("CPU seconds over %d s of running after 1 s of start-up, and over the whole run\n", duration);
    std::printf("%-18s %9s %7s %11s %11s %11s %7s\n", "program", "running", "ratio", "whole user", "whole sys",
                "whole", "ratio");
    for (const Program& program : programs) {
        const double whole = program.wholeUser + program.wholeSystem;
        std::printf("%-18s %9.4f %7.2f %11.4f %11.4f %11.4f %7.2f\n", program.name.c_str(), program.steady,
                    base.steady > 0 ? program.steady / base.steady : 0.0, program.wholeUser, program.wholeSystem,
                    whole, baseWhole > 0 ? whole / baseWhole : 0.0);
    }
    return 0;
}
