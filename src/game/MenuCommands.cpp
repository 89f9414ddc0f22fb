// Menu commands whose rules belong to the game rather than to a dialog, and the pausing rule
// of the dialogs they open.
#include "game/Game.h"

namespace quorvel {

template <typename ShowDialog> void Game::WithGamePaused(ShowDialog&& show) {
    if (State.GameInProgress)
        EnableTimers(false);
    show();
    // A game paused by the player, or waiting for its next level or life, stays as it was.
    if (State.GameInProgress && State.GamePhase == Phase::Playing)
        EnableTimers(true);
}

void Game::TogglePlaySounds() {
    // The setting is stored at exit, with the others; a running game goes on.
    View.MenuSounds.Checked = !View.MenuSounds.Checked;
    State.PlaySounds = View.MenuSounds.Checked;
    ++View.FocusRequests;
}

void Game::ViewHighScores() {
    // Shown before the pause, so a running game goes on under it.
    ShowInfoDialog(InfoKind::Scoring, "Show Scoring Info");
    WithGamePaused([this] {
        State.NewHighScoreRank = 0;
        dialogs_.ShowHighScores();
    });
}

} // namespace quorvel
