// The game's conversations as Qt dialogs and message boxes, modal over the main window.
// Dialogs that quote or change the game's values read the game state they are given.
#pragma once

#include "game/Ports.h"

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
    MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                              MessageButtons buttons) override;
    InfoAnswer ShowInfo(InfoKind kind) override;
    void ShowGameOver() override;
    ContinueAnswer AskContinue() override;
    std::optional<std::string> AskPlayerName(const std::string& current) override;
    void ShowHighScores() override;

  private:
    QWidget* parent_ = nullptr;
    Game* game_ = nullptr;
    Store* store_ = nullptr;
};

} // namespace quorvel
