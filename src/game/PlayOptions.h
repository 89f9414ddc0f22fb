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
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr std::string_view kPlayOptions = "Play Options";
inline constexpr std::string_view kGameOptions = "Game Options";
inline constexpr std::string_view kSounds = "Sounds";
inline constexpr std::string_view kHighScores = "High Scores";
// How big the window shows the game: the window's own, no rule reads them.
inline constexpr std::string_view kWindowSection = "Window";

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

// How a stored value is written.
enum class SettingKind : std::uint8_t {
    Integer,        // a signed 16-bit decimal number
    KeyCode,        // an integer holding a virtual-key code
    Flag,           // "True" or "False"
    Text,           // any text, as entered
    HighScoreRecord // "name, level, date, score"
};

// One key the game keeps in the store. PlayOption is the older name of the nineteen "Play
// Options" rows, which the replays copy.
struct Setting {
    std::string_view Section;
    std::string_view Key; // the high score records: the start of their keys
    SettingKind Kind = SettingKind::Integer;
    // Empty for the background picture, which lies in the program's folder.
    std::string_view Default;
    // The game state field that holds the value between start-up and exit, where one does.
    std::int16_t GameState::*Integer = nullptr; // integers and key codes
    bool GameState::*Flag = nullptr;
    std::string GameState::*Text = nullptr;
    // A game setting: a score made with it away from its default is marked as custom.
    bool GameSetting = false;
    // The values the dialogs' lists offer.
    IntegerRange Offered;
    // The values play is defined for. Any other stored value is taken as stored, as long as
    // the game can be played with it; outside these it could not (a ball that never leaves
    // the field, a game that never ends, a paddle that cannot move), so start-up reports the
    // value and plays with the default.
    IntegerRange Playable;
    // Where the settings or the key mapping dialog edits the value, if one does.
    std::int16_t GameSettingsValues::*InSettings = nullptr;
    bool GameSettingsValues::*FlagInSettings = nullptr;
    std::int16_t KeyMappingValues::*InKeyMapping = nullptr;
    bool KeyMappingValues::*FlagInKeyMapping = nullptr;
    // A show flag: the informational dialog it lets show.
    std::optional<InfoKind> Shows;
    // The high score records: Count keys, the Key followed by 0 to Count - 1.
    int Count = 1;
};
using PlayOption = Setting;

// Every key the game stores, each once: the nineteen "Play Options" first, in the order
// SavePlayOptions writes them, then "Sounds", "Game Options", "High Scores" and "Window".
extern const std::array<Setting, 35> kSettings;
// The nineteen "Play Options" rows of kSettings.
extern const std::span<const PlayOption, 19> kPlayOptionTable;
const PlayOption* FindPlayOption(std::string_view key);
// Any row, of any section; the high score records by their first key's start, "High Score ".
const Setting* FindSetting(std::string_view key);

// The default text of a stored setting; empty for the background picture and unknown keys.
std::string_view SettingDefault(std::string_view key);

// The "Game Options" flag that lets an informational dialog show.
std::string_view ShowFlagKey(InfoKind kind);

// The play options the settings and key mapping dialogs edit, copied out of the game state
// and back into it.
GameSettingsValues GameSettingsOf(const GameState& state);
void CopyGameSettings(const GameSettingsValues& values, GameState& state);
KeyMappingValues KeyMappingOf(const GameState& state);
void CopyKeyMapping(const KeyMappingValues& values, GameState& state);

// The option table's defaults in the shapes the settings and key mapping dialogs edit.
GameSettingsValues DefaultGameSettings();
KeyMappingValues DefaultKeyMapping();

} // namespace quorvel
