// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayOptions.h"

#include "game/HighScores.h"
#include "game/OpeningText.h"
#include "game/Product.h"
#include "game/Text.h"
#include "game/Translate.h"

#include <cctype>
#include <charconv>

namespace quorvel {

namespace {

// The limits of play, each found by a test of the rules:
// - a life is lost with "Lives Remaining" above 0 and the game ends at 0, so a game starting
//   below 0 (Initial Balls under 1) would never end;
// - speeds count in the direction flags' way and a bounce only flips a flag, so a negative
//   ball speed drives the ball out through the edges; at 0 it never leaves the paddle; at
//   32767 it steps from one side edge to the other each tick, so the bottom edge is never
//   tested and the ball is never lost;
// - a paddle speed below 1 leaves the paddle still or running away from the keys and the
//   mouse for good; above 447 the pointer can never be that far from the centred paddle, so
//   the mouse cannot move it.
constexpr IntegerRange kBallsToPlay{1, 32767};
constexpr IntegerRange kBallSpeeds{1, 32766};
constexpr IntegerRange kPaddleSpeeds{1, 447};

using GS = GameState;
using SV = GameSettingsValues;
using KV = KeyMappingValues;
constexpr SettingKind kKey = SettingKind::KeyCode;
constexpr SettingKind kFlag = SettingKind::Flag;
constexpr SettingKind kText = SettingKind::Text;

// Each row names what applies to its key; every other member keeps its default, which is what
// designated initializers are for.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr std::array<Setting, 35> kAllSettings{{
    // "Play Options", in the order SavePlayOptions writes them.
    {.Section = kPlayOptions,
     .Key = "Initial Balls",
     .Default = "5",
     .Integer = &GS::InitialBalls,
     .GameSetting = true,
     .Offered = {1, 20},
     .Playable = kBallsToPlay,
     .InSettings = &SV::InitialBalls},
    {.Section = kPlayOptions,
     .Key = "Initial Lasers",
     .Default = "10",
     .Integer = &GS::InitialLasers,
     .GameSetting = true,
     .Offered = {0, 50},
     .InSettings = &SV::InitialLasers},
    {.Section = kPlayOptions,
     .Key = "Bonus Odds",
     .Default = "4",
     .Integer = &GS::BonusOdds,
     .GameSetting = true,
     .Offered = {0, 20},
     .InSettings = &SV::BonusOdds},
    {.Section = kPlayOptions,
     .Key = "Ball Speed",
     .Default = "6",
     .Integer = &GS::BallSpeed,
     .GameSetting = true,
     .Offered = {1, 20},
     .Playable = kBallSpeeds,
     .InSettings = &SV::BallSpeed},
    {.Section = kPlayOptions,
     .Key = "Bonus Speed",
     .Default = "2",
     .Integer = &GS::BonusSpeed,
     .GameSetting = true,
     .Offered = {1, 20},
     .InSettings = &SV::BonusSpeed},
    {.Section = kPlayOptions,
     .Key = "Initial Level",
     .Default = "1",
     .Integer = &GS::InitialLevel,
     .GameSetting = true,
     .Offered = {1, 70},
     .InSettings = &SV::InitialLevel},
    {.Section = kPlayOptions,
     .Key = "Left Paddle Key",
     .Kind = kKey,
     .Default = "37",
     .Integer = &GS::LeftPaddleKey,
     .InKeyMapping = &KV::LeftPaddleKey},
    {.Section = kPlayOptions,
     .Key = "Right Paddle Key",
     .Kind = kKey,
     .Default = "39",
     .Integer = &GS::RightPaddleKey,
     .InKeyMapping = &KV::RightPaddleKey},
    {.Section = kPlayOptions,
     .Key = "Paddle Collisions Before Drop",
     .Default = "10",
     .Integer = &GS::PaddleHitsBeforeDrop,
     .GameSetting = true,
     .Offered = {0, 20},
     .InSettings = &SV::PaddleHitsBeforeDrop},
    {.Section = kPlayOptions,
     .Key = "Paddle Speed",
     .Default = "9",
     .Integer = &GS::PaddleSpeed,
     .Offered = {1, 20},
     .Playable = kPaddleSpeeds,
     .InKeyMapping = &KV::PaddleSpeed},
    {.Section = kPlayOptions,
     .Key = "Fire Laser Key",
     .Kind = kKey,
     .Default = "32",
     .Integer = &GS::FireLaserKey,
     .InKeyMapping = &KV::FireLaserKey},
    {.Section = kPlayOptions,
     .Key = "Aim Key Left",
     .Kind = kKey,
     .Default = "65",
     .Integer = &GS::AimKeyLeft,
     .InKeyMapping = &KV::AimKeyLeft},
    {.Section = kPlayOptions,
     .Key = "Aim Key Right",
     .Kind = kKey,
     .Default = "68",
     .Integer = &GS::AimKeyRight,
     .InKeyMapping = &KV::AimKeyRight},
    {.Section = kPlayOptions,
     .Key = "Aim Key Up",
     .Kind = kKey,
     .Default = "83",
     .Integer = &GS::AimKeyUp,
     .InKeyMapping = &KV::AimKeyUp},
    {.Section = kPlayOptions,
     .Key = "Aim Key Random",
     .Kind = kKey,
     .Default = "87",
     .Integer = &GS::AimKeyRandom,
     .InKeyMapping = &KV::AimKeyRandom},
    {.Section = kPlayOptions,
     .Key = "Control Paddle with Mouse",
     .Kind = kFlag,
     .Default = "True",
     .Flag = &GS::MouseControl,
     .FlagInKeyMapping = &KV::MouseControl},
    {.Section = kPlayOptions,
     .Key = "Show Mouse Guide",
     .Kind = kFlag,
     .Default = "True",
     .Flag = &GS::ShowMouseGuide,
     .FlagInKeyMapping = &KV::ShowMouseGuide},
    {.Section = kPlayOptions,
     .Key = "Accelerate Ball",
     .Kind = kFlag,
     .Default = "True",
     .Flag = &GS::AccelerateBall,
     .GameSetting = true,
     .FlagInSettings = &SV::AccelerateBall},
    {.Section = kPlayOptions,
     .Key = "Aim with paddle",
     .Kind = kFlag,
     .Default = "False",
     .Flag = &GS::AimWithPaddle,
     .FlagInKeyMapping = &KV::AimWithPaddle},
    // "Sounds"
    {.Section = kSounds,
     .Key = "Play Sounds",
     .Kind = kFlag,
     .Default = "True",
     .Flag = &GS::PlaySounds},
    // "Game Options": the picture, the next hint, and the show flags in the order the settings
    // dialog writes them when all the informational dialogs are asked for again.
    {.Section = kGameOptions,
     .Key = "Background Image",
     .Kind = kText,
     .Text = &GS::BackgroundImage},
    {.Section = kGameOptions, .Key = "Current Hint", .Default = "1", .Offered = {1, kHintCount}},
    {.Section = kGameOptions,
     .Key = "Show Option Info",
     .Kind = kFlag,
     .Default = "True",
     .Shows = InfoKind::Options},
    {.Section = kGameOptions,
     .Key = "Show Key Mapping Info",
     .Kind = kFlag,
     .Default = "True",
     .Shows = InfoKind::KeyMapping},
    {.Section = kGameOptions,
     .Key = "Show Background Info",
     .Kind = kFlag,
     .Default = "True",
     .Shows = InfoKind::Background},
    {.Section = kGameOptions,
     .Key = "Show Play Info",
     .Kind = kFlag,
     .Default = "True",
     .Shows = InfoKind::FirstPlay},
    {.Section = kGameOptions,
     .Key = "Show Non Default Info",
     .Kind = kFlag,
     .Default = "True",
     .Shows = InfoKind::NonDefaultSettings},
    {.Section = kGameOptions,
     .Key = "Show Scoring Info",
     .Kind = kFlag,
     .Default = "True",
     .Shows = InfoKind::Scoring},
    // "High Scores"
    {.Section = kHighScores,
     .Key = "Current User",
     .Kind = kText,
     .Default = kDefaultUser,
     .Text = &GS::CurrentUser},
    {.Section = kHighScores, .Key = "Current Hometown", .Kind = kText, .Default = "Your hometown"},
    {.Section = kHighScores, .Key = "Current State", .Kind = kText, .Default = kNoStateName},
    {.Section = kHighScores, .Key = "Current Country", .Kind = kText, .Default = "Your country"},
    {.Section = kHighScores,
     .Key = "High Score ",
     .Kind = SettingKind::HighScoreRecord,
     .Default = kDefaultHighScoreRecord,
     .Count = kHighScoreMax + 1},
    // "Window": the zoom in percent, and whether the game pauses when the window loses the focus
    {.Section = kWindowSection, .Key = "Zoom", .Default = "100"},
    {.Section = kWindowSection, .Key = "Pause When Inactive", .Kind = kFlag, .Default = "True"},
}};
#pragma GCC diagnostic pop

} // namespace

const std::array<Setting, 35> kSettings = kAllSettings;
const std::span<const PlayOption, 19> kPlayOptionTable(kSettings.data(), 19);

const PlayOption* FindPlayOption(std::string_view key) {
    for (const PlayOption& option : kPlayOptionTable)
        if (option.Key == key)
            return &option;
    return nullptr;
}

const Setting* FindSetting(std::string_view key) {
    for (const Setting& setting : kSettings)
        if (setting.Key == key)
            return &setting;
    return nullptr;
}

std::string_view SettingDefault(std::string_view key) {
    const Setting* setting = FindSetting(key);
    return setting ? setting->Default : std::string_view();
}

std::string_view ShowFlagKey(InfoKind kind) {
    for (const Setting& setting : kSettings)
        if (setting.Shows == kind)
            return setting.Key;
    return {};
}

namespace {

// Calls each(field in the game state, field in the dialog's values) for every play option a
// dialog edits; `integer` and `flag` name that dialog's columns of the table.
template <typename Values, typename Each>
void ForEachDialogField(std::int16_t Values::*Setting::*integer, bool Values::*Setting::*flag,
                        Each each) {
    for (const PlayOption& option : kPlayOptionTable) {
        if (option.*integer)
            each(option.Integer, option.*integer);
        if (option.*flag)
            each(option.Flag, option.*flag);
    }
}

} // namespace

GameSettingsValues GameSettingsOf(const GameState& state) {
    GameSettingsValues values;
    ForEachDialogField(&Setting::InSettings, &Setting::FlagInSettings,
                       [&](auto inState, auto inValues) { values.*inValues = state.*inState; });
    return values;
}

void CopyGameSettings(const GameSettingsValues& values, GameState& state) {
    ForEachDialogField(&Setting::InSettings, &Setting::FlagInSettings,
                       [&](auto inState, auto inValues) { state.*inState = values.*inValues; });
}

KeyMappingValues KeyMappingOf(const GameState& state) {
    KeyMappingValues values;
    ForEachDialogField(&Setting::InKeyMapping, &Setting::FlagInKeyMapping,
                       [&](auto inState, auto inValues) { values.*inValues = state.*inState; });
    return values;
}

void CopyKeyMapping(const KeyMappingValues& values, GameState& state) {
    ForEachDialogField(&Setting::InKeyMapping, &Setting::FlagInKeyMapping,
                       [&](auto inState, auto inValues) { state.*inState = values.*inValues; });
}

namespace {

// A game state holding every play option at its default.
GameState DefaultPlayOptions() {
    GameState state;
    for (const PlayOption& option : kPlayOptionTable) {
        if (option.Integer)
            state.*option.Integer = ParseInteger(option.Default).value_or(0);
        else
            state.*option.Flag = ParseFlag(option.Default).value_or(false);
    }
    return state;
}

} // namespace

GameSettingsValues DefaultGameSettings() {
    return GameSettingsOf(DefaultPlayOptions());
}

KeyMappingValues DefaultKeyMapping() {
    return KeyMappingOf(DefaultPlayOptions());
}

std::string ReadSetting(const Store& store, std::string_view section, std::string_view key,
                        std::string_view fallback) {
    if (auto value = store.Read(std::string(section), std::string(key)))
        return *value;
    return std::string(fallback);
}

bool WriteSetting(Store& store, std::string_view section, std::string_view key,
                  std::string_view value) {
    return store.Write(std::string(section), std::string(key), std::string(value));
}

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A decimal number of any size, so that "0" and "40000" both count as numbers for flags.
std::optional<long long> ParseWide(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string_view t = Trim(text);
    if (EqualsNoCase(t, "True"))
        return true;
    if (EqualsNoCase(t, "False"))
        return false;
    if (auto number = ParseWide(t))
        return *number != 0;
    // A number too long for 64 bits is still a number, and not zero unless all its digits are.
    std::string_view digits = t;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    bool allZero = true;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        allZero = allZero && c == '0';
    }
    return !allZero;
}

std::optional<std::int16_t> ParseInteger(std::string_view text) {
    const auto value = ParseWide(text);
    if (!value || *value < -32768 || *value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::string FlagText(bool value) {
    return value ? "True" : "False";
}

bool SavePlayOptions(const GameState& state, Store& store) {
    StoreBatch batch(store);
    bool allWritten = true;
    for (const PlayOption& option : kPlayOptionTable) {
        const std::string value =
            option.Integer ? std::to_string(state.*option.Integer) : FlagText(state.*option.Flag);
        allWritten &= WriteSetting(store, kPlayOptions, option.Key, value);
    }
    return batch.Commit() && allWritten;
}

std::string UnsavedSettingsMessage(const std::optional<StoreFailure>& failure) {
    if (!failure)
        return Fill(Tr("Messages", "%1 could not save the settings and high scores."),
                    {kProductName});
    return Fill(Tr("Messages", "%1 could not save the settings and high scores in \"%2\": %3."),
                {kProductName, failure->Location, failure->Reason});
}

void EvaluateDefaultSettings(GameState& state, bool demoMenuChecked) {
    bool defaults = !state.InvulnerableMode && !demoMenuChecked;
    for (const PlayOption& option : kPlayOptionTable) {
        if (!option.GameSetting)
            continue;
        if (option.Integer)
            defaults = defaults && ParseInteger(option.Default) == state.*option.Integer;
        else
            defaults = defaults && ParseFlag(option.Default) == state.*option.Flag;
    }
    state.DefaultSettingsInUse = defaults;
}

} // namespace quorvel
