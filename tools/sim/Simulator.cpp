// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Simulator.h"

#include "game/PlayOptions.h"
#include "presentation/SpritePictures.h"

#include <algorithm>
#include <cstdio>

namespace quorvel::sim {

namespace {

// Indexes the table by the enum's value, so the names must follow TimerId's order. An id past the
// table gives "timer".
std::string_view TimerName(TimerId id) {
    constexpr std::string_view kNames[] = {"GameTimer",      "PaddleTimer", "BonusChipTimer",
                                           "BonusNameTimer", "SpeedTimer",  "SuperBallTimer",
                                           "DarknessTimer",  "CheatTimer",  "DemoModeTimer"};
    const auto i = static_cast<std::size_t>(id);
    return i < std::size(kNames) ? kNames[i] : "timer";
}

// Always starts with a comma, so the caller must have opened the object with a first field. For
// example, AppendField(json, "level", 3) appends ,"level":3.
void AppendField(std::string& json, std::string_view name, std::int64_t value) {
    json.append(",\"").append(name).append("\":").append(std::to_string(value));
}

} // namespace

// A replay run answers dialogs from Replayed and every other run from Recording. The sprites are
// installed once the game exists.
SimWorld::SimWorld(std::uint64_t seed, bool replaying)
    : Canvas(kFieldInnerWidth, kFieldInnerHeight), Draws(seed),
      TheGame(GamePorts{Timers, Canvas, Sounds,
                        replaying ? static_cast<Dialogs&>(Replayed) : Recording, Store, Draws, Time,
                        Pictures},
              "quorvel-sim") {
    InstallShapeSprites(Canvas);
    InstallSyntheticNameSprites(Canvas);
}

std::string_view PhaseName(Phase phase) {
    switch (phase) {
    case Phase::Idle:
        return "Idle";
    case Phase::Playing:
        return "Playing";
    case Phase::Paused:
        return "Paused";
    case Phase::LevelComplete:
        return "LevelComplete";
    case Phase::BallLost:
        return "BallLost";
    case Phase::GameOver:
        return "GameOver";
    }
    // For a value outside the listed phases.
    return "Idle";
}

namespace {

// A replay brings its own seed and length. The length is its end record's time, else its cut time,
// else its start time. The division truncates, so an end of 1010 ms with 25 ms ticks gives 40
// ticks.
SimOptions ForReplay(SimOptions options, const std::optional<Replay>& replay) {
    if (replay) {
        options.Seed = replay->Start.Seed;
        const std::int64_t end = replay->End     ? replay->End->Mark.Time
                                 : replay->CutAt ? *replay->CutAt
                                                 : replay->Start.Now;
        options.Ticks = end / kGameTickMs;
    }
    return options;
}

} // namespace

Simulator::Simulator(SimOptions options, std::optional<Replay> replay)
    : options_(ForReplay(std::move(options), replay)), replay_(std::move(replay)),
      world_(options_.Seed, replay_.has_value()) {
    // Every timer firing and every wait goes through the simulator, so the counters and checks see
    // them all.
    world_.Timers.SetHandler([this](TimerId id) { OnTimer(id); });
    world_.Timers.SetWaitHook([this](int) { OnWait(); });
}

// Called before StartUp, which must find the settings already in the store.
void Simulator::WriteSettings() {
    // The effects are counted to cross-check the simulator's own tallies, so sound stays on.
    WriteSetting(world_.Store, kSounds, "Play Sounds", "True");
    for (const auto& [key, value] : options_.Settings)
        WriteSetting(world_.Store, kPlayOptions, key, value);
    // Written after the --set pairs.
    if (options_.Level)
        WriteSetting(world_.Store, kPlayOptions, "Initial Level", std::to_string(*options_.Level));
}

bool Simulator::Run() {
    if (replay_) {
        RunReplay();
        return violation_.empty();
    }
    Game& game = world_.TheGame;
    WriteSettings();
    game.StartUp();
    if (options_.Invulnerable)
        world_.Entry.Apply(InputEvent{.Kind = InputKind::InvulnerableMode});
    // Rebased after start-up and the invulnerable switch, so neither is counted. StartGame then
    // counts the new game's own changes.
    observer_.Rebase(game);
    if (!options_.Record.empty())
        world_.Entry.SetRecorder(&world_.Recorder);
    StartGame();

    // In milliseconds; for example, 10000 ticks give 250000 ms.
    const std::int64_t end = options_.Ticks * kGameTickMs;
    VirtualTimers& timers = world_.Timers;
    // Small steps, so that the run also ends while no timer runs at all.
    while (timers.Now() < end && violation_.empty()) {
        // Moves at most one tick at a time. The break below ends the run at the end time without
        // reacting to the last phase.
        timers.AdvanceTo(std::min<std::int64_t>(timers.Now() + kGameTickMs, end));
        if (timers.Now() >= end)
            break;
        const Phase phase = game.State.GamePhase;
        // A demo run starts the next demo game once the previous one has gone back to Idle.
        if (options_.Demo && !game.State.DemoModeOn && phase == Phase::Idle)
            StartGame();
        else if (options_.KeepPlaying && phase == Phase::Idle)
            StartGame();
        else if (options_.KeepPlaying &&
                 (phase == Phase::LevelComplete || phase == Phase::BallLost))
            PressPlay();
    }
    // A recording exists only when --record set the recorder.
    if (world_.Recorder.Recording())
        recorded_ = world_.Recorder.Finish(CaptureEnd(game, timers.Now()));
    return violation_.empty();
}

void Simulator::RunReplay() {
    Game& game = world_.TheGame;
    VirtualTimers& timers = world_.Timers;
    world_.Replayed.Load(*replay_, timers);
    // The recorded marks are compared only when --verify or --summary asks for it.
    if (options_.Verify || options_.Summary)
        replayChecker_.emplace(*replay_);
    ReplayPlayer player(*replay_, game, timers, world_.Draws, world_.Store);
    player.SetEventHooks(
        [this, &game](const InputEvent& event) {
            if (StartsNewGame(game, event.Kind)) {
                ++observer_.Counts.GamesStarted;
                checker_.NewGame();
            }
        },
        [this, &game](const InputEvent&) { observer_.Look(game); });
    player.Begin();
    observer_.Rebase(game);
    // Until every record has been given, even one stamped with the end time after a wait has
    // already brought the clock there.
    const std::int64_t end = player.EndTime();
    // Advances at most one tick per step, and stops at the first invariant violation.
    while (!player.Done() && violation_.empty())
        player.RunTo(std::min<std::int64_t>(timers.Now() + kGameTickMs, end));
    // Keeps the first difference, so a mismatch found during the run is not replaced by the end
    // check.
    if (replayChecker_ && difference_.empty() && !replayChecker_->AtEnd(game, timers.Now()))
        difference_ = replayChecker_->Difference();
}

void Simulator::StartGame() {
    Game& game = world_.TheGame;
    // Counted and reset before the event, so the checker's score floor is already at zero when the
    // new game's first state is checked.
    ++observer_.Counts.GamesStarted;
    checker_.NewGame();
    world_.Entry.Apply(InputEvent{.Kind = options_.Demo ? InputKind::DemoMode : InputKind::Play});
    // Counts whatever the start changed, before any timer fires.
    observer_.Look(game);
}

void Simulator::PressPlay() {
    // Play at the next level or life re-creates the slot sets at once, without the wait that
    // announces it in demo games, so the observer starts following them afresh here.
    Game& game = world_.TheGame;
    // Looks first, so that changes made before this Play are counted as growth, not hidden by the
    // reset.
    observer_.Look(game);
    observer_.ResetFollows();
    world_.Entry.Apply(InputEvent{.Kind = InputKind::Play});
    observer_.Look(game);
}

void Simulator::OnTimer(TimerId id) {
    Game& game = world_.TheGame;
    const bool chipTick = id == TimerId::BonusChipTimer;
    // Takes the falling flags before the tick, so AfterChipTick can tell which chips stopped
    // during it.
    if (chipTick)
        observer_.BeforeChipTick(game.State);
    game.OnTimer(id);
    if (chipTick) {
        ++observer_.Counts.ChipTicks;
        observer_.AfterChipTick(game);
    } else if (id == TimerId::GameTimer) {
        ++observer_.Counts.GameTicks;
        world_.Recorder.AfterGameTick(game, world_.Timers.Now());
        // Only the first difference from the recording is kept.
        if (replayChecker_ && difference_.empty() &&
            !replayChecker_->AfterGameTick(game, world_.Timers.Now()))
            difference_ = replayChecker_->Difference();
    }
    // Looks after every firing, so each growth of a slot index is counted at the firing that
    // caused it.
    observer_.Look(game);
    // Only the first violation is kept; it also stops the run loops.
    if (options_.Check && violation_.empty()) {
        const std::string problem = checker_.Check(game, observer_.Counts, world_.Sounds);
        if (!problem.empty())
            violation_ = "at " + std::to_string(world_.Timers.Now()) + " ms, after " +
                         std::string(TimerName(id)) + ": " + problem;
    }
}

void Simulator::OnWait() {
    // Every Play that sets up a game, a level or a life waits first, and nothing is released or
    // lost between that wait and the re-creation of the slot sets.
    const Game& game = world_.TheGame;
    observer_.Look(game);
    const Phase phase = game.State.GamePhase;
    // In these phases the next Play re-creates the slot sets, so the observer must not read the
    // fallen indices as lost track.
    if (phase == Phase::Idle || phase == Phase::LevelComplete || phase == Phase::BallLost)
        observer_.ResetFollows();
}

// Needs a replay, because replay_ is dereferenced without a check.
std::string Simulator::KeeperSummary() const {
    const ReplayStart& start = replay_->Start;
    // What the file claims: its end record, or the last mark of a game that was cut short.
    ReplayMark claimed{start.Now, 0, 0, 0};
    if (replay_->End)
        claimed = replay_->End->Mark;
    else if (!replay_->Marks.empty())
        claimed = replay_->Marks.back();
    const auto flag = [](bool b) { return b ? "true" : "false"; };
    std::string json = "{\"score\":" + std::to_string(claimed.Score);
    AppendField(json, "level", claimed.Level);
    AppendField(json, "lives", claimed.Lives);
    json.append(",\"recorded\":");
    if (const std::optional<DateTime>& t = start.Recorded) {
        // The fixed width fields fit easily in 64 bytes.
        char text[64];
        std::snprintf(text, sizeof text, "\"%04d-%02d-%02dT%02d:%02d:%02d\"", t->Year, t->Month,
                      t->Day, t->Hour, t->Minute, t->Second);
        json.append(text);
    } else {
        json.append("null");
    }
    json.append(",\"version\":\"").append(start.Version).append("\"");
    json.append(",\"defaultSettings\":").append(flag(start.DefaultSettings));
    json.append(",\"finished\":").append(flag(replay_->End.has_value()));
    // True only if the run matched the recording and broke no checked invariant.
    json.append(",\"verified\":").append(flag(difference_.empty() && violation_.empty()));
    json.append("}");
    return json;
}

// Gives one line of JSON: the seed and ticks, then the game's end state, then the observer's
// counters.
std::string Simulator::Summary() const {
    const Game& game = world_.TheGame;
    const GameState& s = game.State;
    const SimCounters& c = observer_.Counts;
    std::string json = "{\"seed\":" + std::to_string(options_.Seed);
    AppendField(json, "ticks", options_.Ticks);
    AppendField(json, "level", s.CurrentLevel);
    AppendField(json, "score", s.Score);
    AppendField(json, "lives", s.LivesRemaining);
    AppendField(json, "lasers", s.LasersRemaining);
    AppendField(json, "bricksRemaining", s.BricksRemaining);
    json.append(",\"phase\":\"").append(PhaseName(game.State.GamePhase)).append("\"");
    AppendField(json, "levelsCompleted", c.LevelsCompleted);
    AppendField(json, "chipsReleased", c.ChipsReleased);
    AppendField(json, "chipsCaught", c.ChipsCaught);
    AppendField(json, "ballsLost", c.BallsLost);
    AppendField(json, "livesLost", c.LivesLost);
    AppendField(json, "laserShots", c.LaserShots);
    AppendField(json, "games", c.GamesStarted);
    AppendField(json, "gamesOver", GamesOver());
    AppendField(json, "gameTicks", c.GameTicks);
    AppendField(json, "chipTicks", c.ChipTicks);
    json.append("}");
    return json;
}

} // namespace quorvel::sim
