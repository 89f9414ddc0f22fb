// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's command line: what to run, for how long, and with which settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::sim {

struct SimOptions {
    std::uint64_t Seed = 1;
    std::int64_t Ticks = 10000;        // virtual time, in game-tick periods of 25 ms
    std::optional<std::int16_t> Level; // the starting level; the stored default when absent
    bool Demo = false;
    bool Invulnerable = false;
    // Without Demo: press Play whenever the game waits for it and start a new game after each
    // game over, as a player who never touches the paddle would; with Invulnerable this plays
    // on past level 70.
    bool KeepPlaying = false;
    bool Check = false;
    std::string Record;   // write the replay of the run to this file
    std::string Replay;   // run this replay file instead of a game of our own
    bool Verify = false;  // with Replay: the end must match the recording
    bool Summary = false; // with Replay: print the keeper's summary instead of the run's
    // "Play Options" keys and values, written into the store in this order before start-up.
    std::vector<std::pair<std::string, std::string>> Settings;
};

struct ParsedArguments {
    std::optional<SimOptions> Options; // empty when the arguments were refused or help was asked
    bool Help = false;
    std::string Error; // why the arguments were refused
};

inline constexpr std::int64_t kMaxTicks = 1'000'000'000'000; // keeps ticks x 25 ms in range

// args holds the arguments without the program name.
ParsedArguments ParseArguments(const std::vector<std::string>& args);
std::string Usage();

} // namespace quorvel::sim
