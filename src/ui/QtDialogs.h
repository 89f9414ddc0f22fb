// The game's conversations as Qt dialogs and message boxes, modal over the main window.
// Dialogs that quote or change the game's values read the game state they are given.
#pragma once

#include "game/GameState.h"
#include "game/Ports.h"

class QWidget;

namespace quorvel {

class QtDialogs final : public Dialogs {
  public:
    // Both are set by the window that owns the game, before the game's first conversation.
    void SetParent(QWidget* parent) { parent_ = parent; }
    void SetGameState(const GameState& state) { state_ = &state; }
    MessageAnswer ShowMessage(MessageIcon icon, const std::string& text,
                              MessageButtons buttons) override;
    InfoAnswer ShowInfo(InfoKind kind) override;
    void ShowGameOver() override;
    ContinueAnswer AskContinue() override;

  private:
    QWidget* parent_ = nullptr;
    const GameState* state_ = nullptr;
};

} // namespace quorvel
