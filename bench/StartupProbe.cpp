// quorvel-startup-probe: the CPU time the game takes to its first painted window, against a
// bare Qt Widgets main window with a menu bar (quorvel-bare-window) on the same display.
// Each start is a process of its own, so the figure includes loading Qt's plugins and fonts;
// the two programs start alternately, so a busy machine slows both alike, and medians are
// reported. Both end themselves after their first paint (QUORVEL_EXIT_AFTER_FIRST_PAINT).
//
// Usage: quorvel-startup-probe [--runs N] [--timeout SECONDS] GAME BARE_WINDOW
// The display is whatever the environment names (DISPLAY, or QT_QPA_PLATFORM=offscreen).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Start {
    double CpuMs = 0;      // user + system, every thread
    double PeakRssMiB = 0; // the process's VmHWM at its end
};

double Ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Runs `program` until it exits after its first paint. Empty when it failed or took longer
// than `timeout`; why is said on stderr.
std::optional<Start> StartOnce(const std::string& program, std::chrono::seconds timeout) {
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return std::nullopt;
    }
    if (pid == 0) {
        setenv("QUORVEL_EXIT_AFTER_FIRST_PAINT", "1", 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR) {
            std::perror("wait4");
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            std::fprintf(stderr, "%s: no first paint within %lld s\n", program.c_str(),
                         static_cast<long long>(timeout.count()));
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: ended with status %d before or without painting\n",
                     program.c_str(), WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return std::nullopt;
    }
    return Start{Ms(usage.ru_utime) + Ms(usage.ru_stime),
                 static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> Cpu;
    std::vector<double> Rss;
    void Add(const Start& s) {
        Cpu.push_back(s.CpuMs);
        Rss.push_back(s.PeakRssMiB);
    }
    void Print(const char* name) const {
        std::printf("%-12s median %.1f ms CPU to first paint (min %.1f, max %.1f), peak RSS %.1f "
                    "MiB\n",
                    name, Median(Cpu), *std::min_element(Cpu.begin(), Cpu.end()),
                    *std::max_element(Cpu.begin(), Cpu.end()), Median(Rss));
    }
};

int Usage() {
    std::fprintf(stderr, "usage: quorvel-startup-probe [--runs N] [--timeout SECONDS] GAME "
                         "BARE_WINDOW\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 9;
    long timeoutSeconds = 30;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--runs" || arg == "--timeout") && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 1 || value > 1000)
                return Usage();
            if (arg == "--runs")
                runs = static_cast<int>(value);
            else
                timeoutSeconds = value;
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            programs.push_back(arg);
        }
    }
    if (programs.size() != 2)
        return Usage();
    const std::chrono::seconds timeout(timeoutSeconds);

    // A start of each first, not counted: it pays for a cold disk cache.
    for (const std::string& program : programs)
        if (!StartOnce(program, timeout))
            return 1;
    Series game;
    Series bare;
    std::vector<double> ratios; // pair by pair: two starts side by side see the same load
    std::printf("%-5s %12s %12s\n", "start", "game ms", "bare ms");
    for (int run = 0; run < runs; ++run) {
        // Which goes first alternates too.
        const bool gameFirst = run % 2 == 0;
        const auto first = StartOnce(programs[gameFirst ? 0 : 1], timeout);
        const auto second = StartOnce(programs[gameFirst ? 1 : 0], timeout);
        if (!first || !second)
            return 1;
        const Start& g = gameFirst ? *first : *second;
        const Start& b = gameFirst ? *second : *first;
        game.Add(g);
        bare.Add(b);
        ratios.push_back(g.CpuMs / b.CpuMs);
        std::printf("%-5d %12.1f %12.1f\n", run + 1, g.CpuMs, b.CpuMs);
        std::fflush(stdout);
    }
    game.Print("game");
    bare.Print("bare window");
    std::printf("start-up ratio %.2f (the median of the pairs'; goal 1.2 or less)\n",
                Median(ratios));
    return 0;
}
