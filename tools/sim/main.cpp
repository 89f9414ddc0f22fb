// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-sim: runs the game without a window and prints a one-line JSON summary.
#include "game/ReplayFormat.h"
#include "sim/Options.h"
#include "sim/Simulator.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The replay named on the command line, or nothing after saying why it cannot be read.
std::optional<quorvel::Replay> ReadReplay(const std::string& path) {
    // Binary mode keeps the bytes unchanged, so the parser sees exactly what the file holds.
    std::ifstream file(path, std::ios::binary);
    // An empty file reads as empty text; the parser then says what is wrong with it.
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // This is checked after reading: a file that failed to open yields empty text, and this branch
    // reports it instead of the parser.
    if (!file.is_open() || file.bad()) {
        std::cerr << "quorvel-sim: " << path << ": cannot be read (" << std::strerror(errno)
                  << ")\n";
        return std::nullopt;
    }
    std::string error;
    // On failure ParseReplayFile fills error and returns nothing; that empty optional makes main
    // exit with 2.
    std::optional<quorvel::Replay> replay = quorvel::ParseReplayFile(path, text, error);
    if (!replay)
        std::cerr << "quorvel-sim: " << path << ": " << error << "\n";
    return replay;
}

bool WriteReplay(const std::string& path, const std::string& text) {
    // Truncation replaces any earlier replay at path.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing before the test means a failed final flush also counts as a write failure.
    file.close();
    if (!file)
        std::cerr << "quorvel-sim: " << path << ": cannot be written\n";
    return static_cast<bool>(file);
}

} // namespace

// Exit codes: 0 when everything held, 1 when a check failed or verification found a difference, 2
// for bad arguments or an unreadable or unwritable replay.
int main(int argc, char** argv) {
    using namespace quorvel::sim;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedArguments parsed = ParseArguments(args);
    if (parsed.Help) {
        std::cout << Usage();
        return 0;
    }
    if (!parsed.Options) {
        std::cerr << "quorvel-sim: " << parsed.Error << "\n" << Usage();
        return 2;
    }
    const SimOptions& options = *parsed.Options;
    std::optional<quorvel::Replay> replay;
    // The assignment sits inside the condition: a replay is read only when one is named, and a
    // failed read stops before any simulation.
    if (!options.Replay.empty() && !(replay = ReadReplay(options.Replay)))
        return 2;
    Simulator simulator(options, std::move(replay));
    const bool held = simulator.Run();
    // The summary is printed before the replay is written and before the exit code is decided, so
    // failed runs still print one.
    std::cout << (options.Summary ? simulator.KeeperSummary() : simulator.Summary()) << std::endl;
    if (!options.Record.empty() && !WriteReplay(options.Record, simulator.Recorded()))
        return 2;
    // A failed check is reported in preference to a replay difference; only one of them is ever
    // printed.
    if (!held) {
        std::cerr << "quorvel-sim: check failed " << simulator.Violation() << std::endl;
        return 1;
    }
    if (options.Verify && !simulator.Difference().empty()) {
        std::cerr << "quorvel-sim: " << options.Replay << ": differs " << simulator.Difference()
                  << std::endl;
        return 1;
    }
    return 0;
}
