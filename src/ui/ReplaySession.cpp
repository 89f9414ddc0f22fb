// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReplaySession.h"

#include "game/Game.h"

#include <QCoreApplication>

#include <cstdio>

namespace quorvel {

// The recorded dialog answers are loaded at once, before any game is attached. replay_ is held by
// reference, so the Replay must outlive the session.
ReplaySession::ReplaySession(const Replay& replay, QString name, VirtualTimers& timers,
                             SeededRandom& random, std::function<void()> sync,
                             std::function<void()> close)
    : replay_(replay), name_(std::move(name)), timers_(timers), random_(random),
      sync_(std::move(sync)), close_(std::move(close)), checker_(replay) {
    dialogs_.Load(replay, timers);
}

ReplaySession::~ReplaySession() = default;

// Must run before Start, which uses the player and playback made here; the playback's end callback
// goes to AtEnd.
void ReplaySession::Attach(Game& game, Store& store) {
    game_ = &game;
    player_ = std::make_unique<ReplayPlayer>(replay_, game, timers_, random_, store);
    playback_ = std::make_unique<ReplayPlayback>(*player_, timers_, sync_, [this] { AtEnd(); });
    // Every timer goes to the game; after each GameTimer tick the checker compares the game with
    // the recording at the current virtual time.
    timers_.SetHandler([this](TimerId id) {
        game_->OnTimer(id);
        if (id == TimerId::GameTimer)
            checker_.AfterGameTick(*game_, timers_.Now());
    });
    // The pacing lets a wait's time pass; the window only shows where the game stands.
    timers_.SetWaitHook([this](int) { sync_(); });
}

void ReplaySession::Start() {
    player_->Begin();
    playback_->Start();
}

// Right held means fast and released means normal speed; Space and Escape act only on press. Every
// key is reported as handled and the window redrawn, so the title shows the new state.
bool ReplaySession::OwnKey(int key, bool down) {
    if (key == Qt::Key_Right)
        playback_->SetFast(down);
    else if (key == Qt::Key_Space && down)
        playback_->TogglePause();
    else if (key == Qt::Key_Escape && down)
        close_();
    sync_();
    return true;
}

QString ReplaySession::Title(const QString& gameTitle) const {
    // The first state that holds wins: ended, then paused, then fast. "4x" is not marked for
    // translation; translate returns it unchanged.
    const char* state = playback_->Ended()    ? QT_TRANSLATE_NOOP("Replay", "ended")
                        : playback_->Paused() ? QT_TRANSLATE_NOOP("Replay", "paused")
                        : playback_->Fast()   ? "4x"
                                              : QT_TRANSLATE_NOOP("Replay", "playing");
    QString text = QCoreApplication::translate("Replay", state);
    if (!checker_.Difference().empty())
        text += QCoreApplication::translate("Replay", ", differs from its recording");
    return QCoreApplication::translate("Replay", "Replay of %1 (%2) - %3")
        .arg(name_, text, gameTitle);
}

// Runs once, from the playback's end callback. The checker's last comparison comes before
// Difference is read below.
void ReplaySession::AtEnd() {
    checker_.AtEnd(*game_, timers_.Now());
    const GameState& s = game_->State;
    // Scripts watching a replay learn where it ended, and whether it kept to its recording.
    std::printf("quorvel: replay ended: (%s, level %d, lives %d)\n", game_->View.ScoreText.c_str(),
                s.CurrentLevel, s.LivesRemaining);
    // Flushed so a script reading a pipe sees the line at once.
    std::fflush(stdout);
    if (!checker_.Difference().empty())
        std::fprintf(stderr, "quorvel: %s differs from its recording %s\n", qPrintable(name_),
                     checker_.Difference().c_str());
    sync_();
}

} // namespace quorvel
