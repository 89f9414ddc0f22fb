// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayOptions.h"

#include "game/Translate.h"

#include "game/Product.h"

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
constexpr IntegerRange kAny{};
constexpr IntegerRange kBallsToPlay{1, 32767};
constexpr IntegerRange kBallSpeeds{1, 32766};
constexpr IntegerRange kPaddleSpeeds{1, 447};

} // namespace

const std::array<PlayOption, 19> kPlayOptionTable{{
    {"Initial Balls", "5", &GameState::InitialBalls, nullptr, true, {1, 20}, kBallsToPlay},
    {"Initial Lasers", "10", &GameState::InitialLasers, nullptr, true, {0, 50}, kAny},
    {"Bonus Odds", "4", &GameState::BonusOdds, nullptr, true, {0, 20}, kAny},
    {"Ball Speed", "6", &GameState::BallSpeed, nullptr, true, {1, 20}, kBallSpeeds},
    {"Bonus Speed", "2", &GameState::BonusSpeed, nullptr, true, {1, 20}, kAny},
    {"Initial Level", "1", &GameState::InitialLevel, nullptr, true, {1, 70}, kAny},
    {"Left Paddle Key", "37", &GameState::LeftPaddleKey, nullptr, false, kAny, kAny},
    {"Right Paddle Key", "39", &GameState::RightPaddleKey, nullptr, false, kAny, kAny},
    {"Paddle Collisions Before Drop",
     "10",
     &GameState::PaddleHitsBeforeDrop,
     nullptr,
     true,
     {0, 20},
     kAny},
    {"Paddle Speed", "9", &GameState::PaddleSpeed, nullptr, false, {1, 20}, kPaddleSpeeds},
    {"Fire Laser Key", "32", &GameState::FireLaserKey, nullptr, false, kAny, kAny},
    {"Aim Key Left", "65", &GameState::AimKeyLeft, nullptr, false, kAny, kAny},
    {"Aim Key Right", "68", &GameState::AimKeyRight, nullptr, false, kAny, kAny},
    {"Aim Key Up", "83", &GameState::AimKeyUp, nullptr, false, kAny, kAny},
    {"Aim Key Random", "87", &GameState::AimKeyRandom, nullptr, false, kAny, kAny},
    {"Control Paddle with Mouse", "True", nullptr, &GameState::MouseControl, false, kAny, kAny},
    {"Show Mouse Guide", "True", nullptr, &GameState::ShowMouseGuide, false, kAny, kAny},
    {"Accelerate Ball", "True", nullptr, &GameState::AccelerateBall, true, kAny, kAny},
    {"Aim with paddle", "False", nullptr, &GameState::AimWithPaddle, false, kAny, kAny},
}};

const PlayOption* FindPlayOption(std::string_view key) {
    for (const PlayOption& option : kPlayOptionTable)
        if (option.Key == key)
            return &option;
    return nullptr;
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
    const GameState d = DefaultPlayOptions();
    return {d.InitialLevel,  d.BallSpeed, d.BonusSpeed,           d.InitialBalls,
            d.InitialLasers, d.BonusOdds, d.PaddleHitsBeforeDrop, d.AccelerateBall};
}

KeyMappingValues DefaultKeyMapping() {
    const GameState d = DefaultPlayOptions();
    return {d.AimKeyUp,      d.AimKeyLeft,   d.AimKeyRight,   d.FireLaserKey,
            d.AimKeyRandom,  d.PaddleSpeed,  d.LeftPaddleKey, d.RightPaddleKey,
            d.AimWithPaddle, d.MouseControl, d.ShowMouseGuide};
}

std::string_view SettingDefault(std::string_view key) {
    if (const PlayOption* option = FindPlayOption(key))
        return option->Default;
    if (key == "Play Sounds")
        return "True";
    if (key == "Current User")
        return kDefaultUser;
    if (key == "Current Hint")
        return "1";
    return {};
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

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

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
