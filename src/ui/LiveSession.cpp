// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LiveSession.h"

#include "game/Game.h"
#include "game/HighScores.h"
#include "game/SeededRandom.h"
#include "game/VirtualTimers.h"
#include "ui/QtTimerDriver.h"

#include <QLoggingCategory>

namespace quorvel {

namespace {

// Quiet unless asked for: a game started from a menu has nobody reading its output.
Q_LOGGING_CATEGORY(lcReplay, "quorvel.replay", QtWarningMsg)

} // namespace

LiveSession::LiveSession(VirtualTimers& timers, SeededRandom& random, const Clock& clock,
                         Dialogs& player, std::function<void()> sync, QObject* owner,
                         QString replayFolder)
    : timers_(timers), random_(random), clock_(clock), recording_(player, recorder_, timers),
      shelf_(std::move(replayFolder)), driver_(new QtTimerDriver(timers, owner)) {
    driver_->SetAfterTicks(std::move(sync));
    recorder_.SetClock(&clock_);
    recorder_.SetSink([this](std::string_view line) {
        if (line.starts_with(kReplayMagic)) {
            shelf_.BeginGame();
            tableAtStart_ = TableRecords();
        }
        shelf_.AppendLine(line);
    });
}

LiveSession::~LiveSession() = default;

void LiveSession::Attach(Game& game, Store& store) {
    game_ = &game;
    entry_ = std::make_unique<InputEntry>(game, timers_, random_, store);
    entry_->SetRecorder(&recorder_);
    timers_.SetHandler([this](TimerId id) {
        game_->OnTimer(id);
        if (id == TimerId::GameTimer)
            recorder_.AfterGameTick(*game_, timers_.Now());
    });
}

void LiveSession::Start() {
    // Games that a crash or a kill cut short are kept as far as they went.
    shelf_.RecoverCutGames();
    game_->StartUp();
}

void LiveSession::CatchUp() {
    driver_->CatchUp();
}

bool LiveSession::Input(const InputEvent& event) {
    driver_->CatchUp();
    const bool done = entry_->Apply(event);
    // A game left by closing the window is kept as far as it went.
    if (event.Kind == InputKind::Exit && done && recorder_.Recording())
        FinishRecording();
    return done;
}

void LiveSession::AfterSync() {
    if (entry_->RecordedGameEnded())
        FinishRecording();
    driver_->Reschedule();
}

void LiveSession::EndNow() {
    driver_->CatchUp();
    game_->Shutdown(false);
    if (recorder_.Recording())
        FinishRecording();
}

std::vector<std::string> LiveSession::TableRecords() const {
    std::vector<std::string> records;
    for (int i = 0; i <= kHighScoreMax; ++i)
        records.push_back(FormatHighScoreRecord(HighScoreEntryAt(game_->State, i)));
    return records;
}

void LiveSession::FinishRecording() {
    const std::string text = recorder_.Finish(CaptureEnd(*game_, timers_.Now()));
    const GameState& s = game_->State;
    // The entry this game made: the one marked new, made while it ran, with its score.
    const int rank = s.NewHighScoreRank;
    const bool madeEntry = rank >= 1 && rank <= kHighScoreEntries &&
                           TableRecords() != tableAtStart_ &&
                           HighScoreEntryAt(s, rank - 1).Score == s.Score;
    // A replay that cannot be kept costs the player nothing else; say why once, on stderr.
    if (const std::optional<QString> why = shelf_.FinishGame(text, clock_.Now())) {
        qWarning("quorvel: the replay of this game could not be kept: %s", qPrintable(*why));
    } else if (const std::optional<QString> unindexed =
                   madeEntry ? shelf_.IndexLastGame(
                                   FormatHighScoreRecord(HighScoreEntryAt(s, rank - 1)), s)
                             : std::nullopt) {
        qWarning("quorvel: the game of this high score could not be indexed: %s",
                 qPrintable(*unindexed));
    } else {
        // QT_LOGGING_RULES="quorvel.replay.info=true" tells where each game went.
        qCInfo(lcReplay, "replay kept: %s (%s, level %d, lives %d)", qPrintable(shelf_.LastSaved()),
               game_->View.ScoreText.c_str(), game_->State.CurrentLevel,
               game_->State.LivesRemaining);
    }
    shelf_.Prune(game_->State);
}

} // namespace quorvel
