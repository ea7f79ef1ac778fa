/*
 * Runs other programs and measures them. A command string is split into a Command, spawn forks and
 * executes it, cpuSeconds can be read while it runs, and reap collects it at the end. XServer
 * starts its Xvfb through the same spawn and learns the display number over a pipe. The quantile
 * functions stand apart from the processes and reduce collected figures to a median and
 * percentiles.
 */
#include "bench/process.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// Splits at the first '=' and then at every comma, so an argument may contain '=' but not a comma:
// a=/bin/x,-v,k=1 gives the name a, the binary /bin/x and the arguments -v and k=1. A trailing
// comma adds an empty argument.
bool parseCommand(const std::string& text, Command& command)
{
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == text.size()) {
        std::fprintf(stderr, "expected NAME=BINARY[,ARGUMENT...], got \"%s\"\n", text.c_str());
        return false;
    }
    command.name = text.substr(0, equals);
    std::vector<std::string> parts;
    size_t from = equals + 1;
    while (true) {
        const auto comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    command.binary = parts.front();
    command.arguments.assign(parts.begin() + 1, parts.end());
    if (access(command.binary.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "%s: no program to run at \"%s\"\n", command.name.c_str(), command.binary.c_str());
        return false;
    }
    return true;
}

pid_t spawn(const Command& command, const Environment& environment, int extraFd, bool quietErrors)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(command.binary.c_str()));
    for (const std::string& argument : command.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child != 0)
        return child;
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    // A child's output is not ours to print: the table goes to standard output.
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        if (quietErrors)
            dup2(null, STDERR_FILENO);
        if (null != extraFd)
            close(null);
    }
    if (extraFd >= 0)
        fcntl(extraFd, F_SETFD, 0);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit leaves alone the stdio buffers copied from the parent,
    // which exit would flush a second time.
    _exit(127);
}

namespace {
// Does nothing, but has to be installed: by default SIGALRM would end this process, and if ignored
// it would not interrupt wait4.
void wakeUp(int) {}
} // namespace

bool reap(pid_t child, int& status, rusage& usage, unsigned timeoutSeconds)
{
    status = 0;
    usage = {};
    // The alarm interrupts wait4 (no SA_RESTART) when the child outlives the timeout.
    struct sigaction action {};
    action.sa_handler = wakeUp;
    sigaction(SIGALRM, &action, nullptr);
    alarm(timeoutSeconds);
    const pid_t ended = wait4(child, &status, 0, &usage);
    alarm(0);
    if (ended == child)
        return true;
    std::fprintf(stderr, "process %d still running after %u s: killed\n", int(child), timeoutSeconds);
    kill(child, SIGKILL);
    // Collects the killed child, so that no zombie remains and its status and usage are filled in.
    wait4(child, &status, 0, &usage);
    return false;
}

bool cpuSeconds(pid_t pid, double& seconds)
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
    seconds = double(nanoseconds) / 1e9;
    return true;
}

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // A fractional position in the sorted values: 15 values at q = 0.1 give 1.4, so the result
    // lies 0.4 of the way from the second value to the third.
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(std::floor(at));
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

Spread spreadOf(const std::vector<double>& values)
{
    return {quantile(values, 0.5), quantile(values, 0.1), quantile(values, 0.9)};
}

XServer::~XServer()
{
    stop();
}

bool XServer::start()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    const Command xvfb{"Xvfb", "/usr/bin/Xvfb",
                       {"-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                        "tcp", "-noreset"}};
    pid_ = spawn(xvfb, {}, pipeFds[1], true);
    // With the parent's copy left open, the read below would never see the end of the pipe if Xvfb
    // died before writing its number.
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (pid_ < 0 || number.empty()) {
        std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
        stop();
        return false;
    }
    display_ = ":" + number;
    return true;
}

void XServer::stop()
{
    // The guard matters because kill with -1 would signal every process this user may signal.
    // Resetting pid_ afterwards makes a second stop, such as the destructor's, do nothing.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
}

} // namespace bench
