// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings as the rules see them: reading and writing through the store, the
// encodings of flags and integers, the nineteen play options with their defaults, and the rule
// that decides whether the game runs with its default settings.
#pragma once

#include "game/GameState.h"
#include "game/Ports.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr std::string_view kPlayOptions = "Play Options";
inline constexpr std::string_view kGameOptions = "Game Options";
inline constexpr std::string_view kSounds = "Sounds";
inline constexpr std::string_view kHighScores = "High Scores";

// The player name used until one is entered.
inline constexpr std::string_view kDefaultUser = "Unnamed Player";

// The stored text, or `fallback` when the key is absent. Reading never creates a key.
std::string ReadSetting(const Store& store, std::string_view section, std::string_view key,
                        std::string_view fallback);
bool WriteSetting(Store& store, std::string_view section, std::string_view key,
                  std::string_view value);

// "True"/"False" in any letter case, or a decimal number (0 is false).
std::optional<bool> ParseFlag(std::string_view text);
// A signed decimal number in 16-bit range, blanks around it allowed.
std::optional<std::int16_t> ParseInteger(std::string_view text);
std::string FlagText(bool value);

// Writes the nineteen play options from the game state, in their fixed order, as one batch.
// False when they could not be stored.
bool SavePlayOptions(const GameState& state, Store& store);

// What the player is told when the settings could not be stored at exit: the file and the
// reason when the store knows them.
std::string UnsavedSettingsMessage(const std::optional<StoreFailure>& failure);

// True exactly when the game settings equal their defaults and no special mode is on.
void EvaluateDefaultSettings(GameState& state, bool demoMenuChecked);

// Whole numbers from Lowest to Highest.
struct IntegerRange {
    std::int16_t Lowest = std::numeric_limits<std::int16_t>::min();
    std::int16_t Highest = std::numeric_limits<std::int16_t>::max();
    bool Holds(long long value) const { return Lowest <= value && value <= Highest; }
};

// One play option: its key, its default and the game state field it mirrors.
struct PlayOption {
    std::string_view Key;
    std::string_view Default;
    std::int16_t GameState::*Integer = nullptr; // set for integers and key codes
    bool GameState::*Flag = nullptr;            // set for flags
    // A game setting: a score made with it away from its default is marked as custom.
    bool GameSetting = false;
    // The values the dialogs' lists offer.
    IntegerRange Offered;
    // The values play is defined for. Any other stored value is taken as stored, as long as
    // the game can be played with it; outside these it could not (a ball that never leaves
    // the field, a game that never ends, a paddle that cannot move), so start-up reports the
    // value and plays with the default.
    IntegerRange Playable;
};
extern const std::array<PlayOption, 19> kPlayOptionTable;
const PlayOption* FindPlayOption(std::string_view key);

// The option table's defaults in the shapes the settings and key mapping dialogs edit.
GameSettingsValues DefaultGameSettings();
KeyMappingValues DefaultKeyMapping();

// The default text of a stored setting, for every key read at start-up; empty for others.
std::string_view SettingDefault(std::string_view key);

} // namespace quorvel
