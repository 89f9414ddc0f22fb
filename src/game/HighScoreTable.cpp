// SPDX-License-Identifier: GPL-3.0-or-later
// The high score table as the game keeps it: loaded at start-up, offered a score at the end of
// every game, cleared on request, and stored.
#include "game/Game.h"

#include "game/HighScores.h"
#include "game/PlayOptions.h"

namespace quorvel {

void Game::LoadHighScores() {
    const std::vector<int> damaged = LoadHighScoreTable(store_, State);
    // One message for all of them: a damaged file must not bring fifty boxes.
    if (!damaged.empty())
        ReportStartupError(StartupError::DamagedHighScores, DamagedHighScoresDescription(damaged));
}

bool Game::CheckForHighScore() {
    const std::optional<int> index = MakeRoomForHighScore(State);
    if (!index)
        return false;
    PlaySound("Applause.wav");
    if (std::optional<std::string> name = dialogs_.AskPlayerName(State.CurrentUser))
        State.CurrentUser = std::move(*name);
    EnterHighScore(State, *index, clock_.Now());
    // Stored at once as well as at exit: a crash or a kill after a record-breaking game must
    // not take the new entry with it.
    SaveHighScoreTable(State, store_);
    return true;
}

void Game::OfferHighScore() {
    if (CheckForHighScore())
        dialogs_.ShowHighScores();
}

bool Game::ClearHighScores() {
    if (dialogs_.ShowMessage(MessageIcon::Question,
                             Tr("HighScores", kClearHighScoresQuestion.data()),
                             MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    ResetHighScoreTable(store_, State);
    return true;
}

} // namespace quorvel
