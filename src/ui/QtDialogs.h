// SPDX-License-Identifier: GPL-3.0-or-later
// The game's conversations as Qt dialogs and message boxes, modal over the main window.
// Dialogs that quote or change the game's values read the game state they are given.
#pragma once

#include "game/Ports.h"
#include "ui/HighScoresDialog.h"

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

class Game;

class QtDialogs final : public Dialogs {
  public:
    // Set by the window that owns the game, before the game's first conversation. The store
    // keeps the submission dialog's home details.
    void SetParent(QWidget* parent) { parent_ = parent; }
    void SetGame(Game& game, Store& store) {
        game_ = &game;
        store_ = &store;
    }
    // Brings the window in line with the game before a dialog that the game prepared for (the
    // hourglass pointer of the settings and key mapping commands).
    void SetBeforeDialog(std::function<void()> sync) { beforeDialog_ = std::move(sync); }
    // The kept games the high score list offers to watch.
    void SetKeptGames(KeptGames kept) { kept_ = std::move(kept); }
    MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                              MessageButtons buttons) override;
    InfoAnswer ShowInfo(InfoKind kind) override;
    void ShowGameOver() override;
    ContinueAnswer AskContinue() override;
    std::optional<std::string> AskPlayerName(const std::string& current) override;
    void ShowHighScores() override;
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues& current,
                                                      bool canApply) override;
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues& current) override;
    void ShowAbout(const std::string& info, const std::string& stats) override;
    void ShowRules(const std::string& text) override;
    std::string ChooseBackgroundFile(const std::string& folder) override;
    void ShowWebPage(const std::string& address) override;

  private:
    QWidget* parent_ = nullptr;
    std::function<void()> beforeDialog_;
    Game* game_ = nullptr;
    Store* store_ = nullptr;
    std::optional<KeptGames> kept_;
};

} // namespace quorvel
