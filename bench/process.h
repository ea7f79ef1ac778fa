#pragma once

// The process helpers of the start-up and CPU benchmarks: programs named on the command
// line, started with their output silenced, waited for, and their CPU time read from /proc.

#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace bench {

// A program to run: NAME=BINARY[,ARGUMENT...] on the command line.
struct Command {
    std::string name;
    std::string binary;
    std::vector<std::string> arguments;
};

// Reads NAME=BINARY[,ARGUMENT...]; false, with a message on standard error, when malformed.
bool parseCommand(const std::string& text, Command& command);

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts the command with the given variables set and its standard output sent to
// /dev/null (its standard error too when quietErrors); extraFd, when not -1, stays open in
// the child. -1 when fork fails.
pid_t spawn(const Command& command, const Environment& environment = {}, int extraFd = -1,
            bool quietErrors = false);

// Waits for the child to end, at most timeoutSeconds, then kills it; its status and
// resource use. False, with a message on standard error, when it had to be killed.
bool reap(pid_t child, int& status, rusage& usage, unsigned timeoutSeconds = 60);

// The CPU time of all the threads of a process so far, in seconds, to the nanosecond: the
// first field of each /proc/<pid>/task/<tid>/schedstat (/proc/<pid>/stat counts in clock
// ticks of 10 ms, too coarse for a program that idles). False when the process is gone.
bool cpuSeconds(pid_t pid, double& seconds);

// The q-quantile (0..1) of the values, interpolated between the nearest two.
double quantile(std::vector<double> values, double q);
inline double median(const std::vector<double>& values) { return quantile(values, 0.5); }

// A summary of one side of a row: median and its 10th and 90th percentiles.
struct Spread {
    double median = 0, p10 = 0, p90 = 0;
};
Spread spreadOf(const std::vector<double>& values);

// A virtual X server of its own, so that a program's drawing is counted apart from any
// other's: Xvfb on a free display number.
class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    // False, with a message on standard error, when Xvfb cannot start.
    bool start();
    void stop();
    pid_t pid() const { return pid_; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

} // namespace bench
