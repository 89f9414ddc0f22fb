// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-startup-probe: the CPU time the game takes to its first painted window, against a
// bare Qt Widgets main window with a menu bar (quorvel-bare-window) on the same display, and
// optionally against that window showing the opening screen's texts (quorvel-text-window) and
// against that one over the opening screen's picture too (quorvel-picture-window).
// Each start is a process of its own, so the figure includes loading Qt's plugins and fonts;
// the programs start in turn, so a busy machine slows them alike, and medians are reported.
// All end themselves after their first paint (QUORVEL_EXIT_AFTER_FIRST_PAINT).
//
// Usage: quorvel-startup-probe [--runs N] [--timeout SECONDS] GAME BARE_WINDOW
//        [TEXT_WINDOW [PICTURE_WINDOW]]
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
                         "BARE_WINDOW [TEXT_WINDOW [PICTURE_WINDOW]]\n");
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
    if (programs.size() < 2 || programs.size() > 4)
        return Usage();
    const std::chrono::seconds timeout(timeoutSeconds);
    const bool texts = programs.size() >= 3;
    const bool picture = programs.size() == 4;

    // A start of each first, not counted: it pays for a cold disk cache.
    for (const std::string& program : programs)
        if (!StartOnce(program, timeout))
            return 1;
    // Per program, and the game's time over each yardstick's pair by pair: starts side by side
    // see the same load.
    std::vector<Series> series(programs.size());
    std::vector<std::vector<double>> ratios(programs.size());
    std::printf("%-5s %12s %12s%s%s\n", "start", "game ms", "bare ms", texts ? "      text ms" : "",
                picture ? "   picture ms" : "");
    for (int run = 0; run < runs; ++run) {
        // Which goes first turns round too.
        std::vector<double> cpu(programs.size());
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(run)) % programs.size();
            const auto start = StartOnce(programs[which], timeout);
            if (!start)
                return 1;
            series[which].Add(*start);
            cpu[which] = start->CpuMs;
        }
        std::printf("%-5d %12.1f %12.1f", run + 1, cpu[0], cpu[1]);
        for (std::size_t k = 2; k < programs.size(); ++k)
            std::printf(" %12.1f", cpu[k]);
        std::printf("\n");
        std::fflush(stdout);
        for (std::size_t k = 1; k < programs.size(); ++k)
            ratios[k].push_back(cpu[0] / cpu[k]);
    }
    series[0].Print("game");
    series[1].Print("bare window");
    if (texts)
        series[2].Print("text window");
    if (picture)
        series[3].Print("picture window");
    std::printf("start-up ratio %.2f (the median of the pairs'; goal 1.25 or less)\n",
                Median(ratios[1]));
    if (texts)
        std::printf("over the text window %.2f (the same texts in the same faces, drawn by plain "
                    "labels; goal 1.1 or less)\n",
                    Median(ratios[2]));
    if (picture)
        std::printf("over the picture window %.2f (the same texts over the opening screen's "
                    "picture)\n",
                    Median(ratios[3]));
    return 0;
}
