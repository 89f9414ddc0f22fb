// SPDX-License-Identifier: GPL-3.0-or-later
// The ports the headless simulator plugs into the core besides the game's own random source:
// a fixed clock, a silent sound that only counts effects, dialogs that answer at once, pictures
// that always load, and name sprites drawn without fonts.
#pragma once

#include "game/Ports.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

class SurfaceCanvas;

namespace sim {

class FixedClock final : public Clock {
  public:
    DateTime Now() const override { return DateTime{2026, 1, 1, 12, 0, 0}; }
};

// The effects the simulator keeps a count of, so that its own tallies can be cross-checked.
enum class Effect : std::uint8_t { Laser, CollectBonus, Other, Count };

class SilentSound final : public Sound {
  public:
    void PlaySoundEffect(std::string_view path) override;
    std::int64_t Played(Effect e) const { return played_[static_cast<std::size_t>(e)]; }

  private:
    std::array<std::int64_t, static_cast<std::size_t>(Effect::Count)> played_{};
};

// Answers every question the way a player who wants to go on would.
class AutoDialogs final : public Dialogs {
  public:
    MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                              MessageButtons buttons) override;
    InfoAnswer ShowInfo(InfoKind) override { return InfoAnswer::Ok; }
    void ShowGameOver() override { ++gameOvers_; }
    ContinueAnswer AskContinue() override { return ContinueAnswer::Yes; }
    // Keeps the name offered; the list shows nothing.
    std::optional<std::string> AskPlayerName(const std::string& current) override {
        return current;
    }
    void ShowHighScores() override {}
    // The menu's dialogs change nothing: every one is cancelled or closed at once.
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues&, bool) override {
        return std::nullopt;
    }
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues&) override {
        return std::nullopt;
    }
    void ShowAbout(const std::string&, const std::string&) override {}
    void ShowRules(const std::string&) override {}
    std::string ChooseBackgroundFile(const std::string&) override { return {}; }
    void ShowWebPage(const std::string&) override {}
    std::int64_t GameOvers() const { return gameOvers_; }

  private:
    std::int64_t gameOvers_ = 0;
};

class LoadedPictures final : public Pictures {
  public:
    PictureLoad LoadBackground(const std::string&) override { return {}; }
};

// Name sprites of the exact box sizes, with a bar pattern standing in for the letters.
void InstallSyntheticNameSprites(SurfaceCanvas& canvas);

} // namespace sim
} // namespace quorvel
