// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Input.h"

#include "game/Game.h"
#include "game/ReplayRecorder.h"

namespace quorvel {

// A game starts only from the idle phase with no game in progress, and then only through Play, or
// through DemoMode while the demo mode menu item is unchecked; any other case gives false.
bool StartsNewGame(const Game& game, InputKind kind) {
    const bool idle = game.State.GamePhase == Phase::Idle && !game.State.GameInProgress;
    return idle && (kind == InputKind::Play ||
                    (kind == InputKind::DemoMode && !game.View.MenuDemoMode.Checked));
}

bool InputEntry::Apply(InputEvent event) {
    // Timers due at this very moment (one missed during a wait is due at its end) act before
    // the input, as they do when a replay runs the clock to the input's time.
    timers_.AdvanceTo(timers_.Now());
    // Any Time the caller set is overwritten, so the stamp that gets recorded is always the
    // clock's moment at dispatch.
    event.Time = timers_.Now();
    if (recorder_) {
        // The start is captured before the event is recorded and dispatched, so the snapshot holds
        // the state the starting input acted on, and that input becomes the recording's first
        // event.
        if (!recorder_->Recording() && StartsNewGame(game_, event.Kind)) {
            recorder_->Begin(CaptureStart(game_, timers_, random_, store_));
            recordedGameUnderWay_ = false;
        }
        recorder_->Record(event);
    }
    const bool done = Dispatch(event);
    // This is set only after dispatch, since the command that starts a game can return before the
    // game counts as in progress.
    if (recorder_ && recorder_->Recording() && game_.State.GameInProgress)
        recordedGameUnderWay_ = true;
    return done;
}

bool InputEntry::Dispatch(const InputEvent& event) {
    Game& g = game_;
    switch (event.Kind) {
    case InputKind::KeyDown:
        g.KeyDown(event.Code, event.Modifier);
        break;
    case InputKind::KeyUp:
        g.KeyUp();
        break;
    case InputKind::MouseMove:
        g.MouseMove(event.X, event.Y);
        break;
    case InputKind::MouseMoveOverLabel:
        g.MouseMoveOverLabel(event.X);
        break;
    case InputKind::MouseDown:
        g.MouseDown(event.Code);
        break;
    case InputKind::Play:
        g.PlayTheGame();
        break;
    case InputKind::Reset:
        g.ResetGame();
        break;
    case InputKind::DemoMode:
        g.ToggleDemoMode();
        break;
    case InputKind::InvulnerableMode:
        g.ToggleInvulnerableMode();
        break;
    case InputKind::Exit:
        // Exit is the only kind whose own result is returned; every other kind falls through to
        // the true below.
        return g.Shutdown();
    case InputKind::CustomizeBackground:
        g.CustomizeBackground();
        break;
    case InputKind::PlaySounds:
        g.TogglePlaySounds();
        break;
    case InputKind::KeyMapping:
        g.OpenKeyMapping();
        break;
    case InputKind::Settings:
        g.OpenSettings();
        break;
    case InputKind::ClearHighScores:
        g.ClearHighScores();
        break;
    case InputKind::ViewHighScores:
        g.ViewHighScores();
        break;
    case InputKind::HighScoreWebSite:
        g.VisitHighScoreWebSite();
        break;
    case InputKind::Rules:
        g.ShowRules();
        break;
    case InputKind::About:
        g.ShowAbout();
        break;
    }
    return true;
}

bool InputEntry::RecordedGameEnded() const {
    // Without the under-way flag, a recording begun by an input that has not yet put the game in
    // progress would count as ended at once.
    return recorder_ && recorder_->Recording() && recordedGameUnderWay_ &&
           !game_.State.GameInProgress;
}

} // namespace quorvel
