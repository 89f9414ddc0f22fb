// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayOptions.h"

#include "game/Product.h"

#include <cctype>
#include <charconv>

namespace quorvel {

const std::array<PlayOption, 19> kPlayOptionTable{{
    {"Initial Balls", "5", &GameState::InitialBalls, nullptr, true, 1, 20},
    {"Initial Lasers", "10", &GameState::InitialLasers, nullptr, true, 0, 50},
    {"Bonus Odds", "4", &GameState::BonusOdds, nullptr, true, 0, 20},
    {"Ball Speed", "6", &GameState::BallSpeed, nullptr, true, 1, 20},
    {"Bonus Speed", "2", &GameState::BonusSpeed, nullptr, true, 1, 20},
    {"Initial Level", "1", &GameState::InitialLevel, nullptr, true, 1, 70},
    {"Left Paddle Key", "37", &GameState::LeftPaddleKey, nullptr},
    {"Right Paddle Key", "39", &GameState::RightPaddleKey, nullptr},
    {"Paddle Collisions Before Drop", "10", &GameState::PaddleHitsBeforeDrop, nullptr, true, 0, 20},
    {"Paddle Speed", "9", &GameState::PaddleSpeed, nullptr},
    {"Fire Laser Key", "32", &GameState::FireLaserKey, nullptr},
    {"Aim Key Left", "65", &GameState::AimKeyLeft, nullptr},
    {"Aim Key Right", "68", &GameState::AimKeyRight, nullptr},
    {"Aim Key Up", "83", &GameState::AimKeyUp, nullptr},
    {"Aim Key Random", "87", &GameState::AimKeyRandom, nullptr},
    {"Control Paddle with Mouse", "True", nullptr, &GameState::MouseControl},
    {"Show Mouse Guide", "True", nullptr, &GameState::ShowMouseGuide},
    {"Accelerate Ball", "True", nullptr, &GameState::AccelerateBall, true},
    {"Aim with paddle", "False", nullptr, &GameState::AimWithPaddle},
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
    const std::string text =
        std::string(kProductName) + " could not save the settings and high scores";
    if (!failure)
        return text + ".";
    return text + " in \"" + failure->Location + "\": " + failure->Reason + ".";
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
