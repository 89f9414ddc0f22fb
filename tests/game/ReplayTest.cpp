// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"

#include "game/Game.h"
#include "game/HighScores.h"
#include "game/PlayOptions.h"
#include "game/ReplayRetention.h"
#include "game/SeededRandom.h"
#include "tests/game/Fakes.h"
#include "tests/game/ReplayCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

namespace quorvel {
namespace {

using test::NullCanvas;
using test::NullSound;

// Everything that decides what happens next, folded into one number.
std::uint64_t StateHash(const Game& game, const VirtualTimers& timers, const SeededRandom& random) {
    // h starts from a fixed basis, and each mix xors one value in and then multiplies, so the
    // result depends on every value and on the order they are mixed. Negative values wrap to large
    // unsigned numbers, so -1 stays distinct from 0.
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](auto value) {
        h ^= static_cast<std::uint64_t>(value);
        h *= 1099511628211ull;
    };
    const GameState& s = game.State;
    // Virtual time and the count of random draws are mixed in with the score and counters, so two
    // runs that reach the same board at a different tick, or after a different number of draws,
    // still hash differently.
    for (auto v : {static_cast<std::int64_t>(s.Score), std::int64_t{s.CurrentLevel},
                   std::int64_t{s.LivesRemaining}, std::int64_t{s.LasersRemaining},
                   std::int64_t{s.BricksRemaining}, static_cast<std::int64_t>(s.GamePhase),
                   timers.Now(), static_cast<std::int64_t>(random.Draws())})
        mix(v);
    // The slot maxima are inclusive indices, hence <=, so the last slot is covered.
    for (int i = 0; i <= kMaxBallIndex; ++i) {
        mix(s.BallX[i]);
        mix(s.BallY[i]);
        mix(s.BallSpeedX[i]);
        mix(s.BallSpeedY[i]);
        // The three flags land on separate bits, so each combination gives its own value: going
        // left and in play but not going up gives 2 + 8 = 10.
        mix(s.BallGoingLeft[i] * 2 + s.BallGoingUp[i] * 4 + s.BallInPlay[i] * 8);
    }
    // An idle slot mixes -1 so that coordinates left over in it cannot change the hash, and an
    // active one folds X and Y together: X 12, Y 345 gives 12345.
    for (int i = 0; i <= kLaserSlotMax; ++i)
        mix(s.LaserActive[i] ? s.LaserX[i] * 1000 + s.LaserY[i] : -1);
    for (int i = 0; i <= kBonusSlotMax; ++i)
        mix(s.BonusFalling[i] ? s.BonusX[i] * 1000 + s.BonusY[i] : -1);
    // A hidden brick mixes 0 and a visible one mixes its hits left plus one, so a visible brick
    // with no hits left (1) still differs from a hidden one.
    for (int j = 0; j < kBrickCells; ++j)
        mix(s.Brick[j].Visible ? s.BrickHitsLeft[j] + 1 : 0);
    // Scaling by 64 before truncating keeps fractional paddle positions down to 1/64 of a pixel in
    // the hash.
    mix(static_cast<std::int64_t>(game.View.Paddle.Left * 64));
    mix(static_cast<std::int64_t>(game.View.Paddle.Width));
    return h;
}

using TickHashes = std::vector<std::pair<std::int64_t, std::uint64_t>>;

// A game with every port it needs: live, its answers written down, or replaying a recording.
struct ReplayWorld {
    // The flag picks the Dialogs the game is built with: ReplayDialogs answering from a loaded
    // recording, or RecordingDialogs that ask the scripted dialogs and write each answer into
    // Recorder. Every port passed here is a member declared before G, so each one exists before G
    // is constructed.
    explicit ReplayWorld(bool replaying, std::uint64_t seed = 1)
        : Random(seed), G(GamePorts{Timers, Canvas, Sound,
                                    replaying ? static_cast<Dialogs&>(Replayed) : Recording, Store,
                                    Random, Clock, Pictures},
                          "/opt/quorvel") {
        // Every timer goes to the game first. Only game ticks then add a hash, a recorder mark and
        // a checker step, so each of these sees the state after the tick.
        Timers.SetHandler([this](TimerId id) {
            G.OnTimer(id);
            if (id != TimerId::GameTimer)
                return;
            Hashes.emplace_back(Timers.Now(), StateHash(G, Timers, Random));
            Recorder.AfterGameTick(G, Timers.Now());
            // Checker is empty in live play and is emplaced only by ReplayAndCheck.
            if (Checker)
                Checker->AfterGameTick(G, Timers.Now());
        });
    }

    VirtualTimers Timers;
    NullCanvas Canvas;
    NullSound Sound;
    test::ScriptedDialogs Inner;
    ReplayRecorder Recorder;
    // Declared after Inner, Recorder and Timers, because members are built in declaration order
    // and this one takes references to all three.
    RecordingDialogs Recording{Inner, Recorder, Timers};
    ReplayDialogs Replayed;
    MemoryStore Store;
    SeededRandom Random;
    test::FixedClock Clock;
    test::FakePictures Pictures;
    Game G;
    // Comes after G and the ports it is given, for the same reason of construction order.
    InputEntry Entry{G, Timers, Random, Store};
    // One entry for each game tick: the virtual time in ms, then StateHash after that tick.
    TickHashes Hashes;
    std::optional<ReplayChecker> Checker;

    // Multiplies in 64 bits, so a long run such as Tick(8000) cannot overflow int.
    void Tick(int n = 1) { Timers.AdvanceBy(std::int64_t{kGameTickMs} * n); }
    // Input goes through InputEntry just as live input does, so the recorder sees every event the
    // game gets.
    void Apply(InputKind kind, std::int16_t code = 0, double x = 0, double y = 0) {
        Entry.Apply(InputEvent{0, kind, code, false, x, y});
    }
};

// Plays like a restless player for `ticks` game ticks, or until the game is over.
void PlayScripted(ReplayWorld& w, int ticks, std::uint32_t seed) {
    // The script draws from its own generator, so the player's choices never add draws to the
    // game's SeededRandom, and the same seed always gives the same script.
    std::mt19937 player(seed);
    // The loop ends at `ticks` or as soon as the game is no longer in progress, whichever comes
    // first.
    for (int t = 0; t < ticks && w.G.State.GameInProgress; ++t) {
        // Every 7th tick the pointer moves to x 40..839 and y 560.5..619.5.
        if (t % 7 == 0)
            w.Apply(InputKind::MouseMove, 0, 40.0 + player() % 800, 560 + player() % 60 + 0.5);
        // A key goes down at tick 3 of each 97-tick cycle and comes up 3 ticks later, at tick 6.
        if (t % 97 == 3) {
            constexpr std::int16_t kKeys[] = {32, 65, 68, 83, 87, 37, 39};
            w.Apply(InputKind::KeyDown, kKeys[player() % std::size(kKeys)]);
        }
        if (t % 97 == 6)
            w.Apply(InputKind::KeyUp);
        if (t % 151 == 0)
            w.Apply(InputKind::MouseDown, 1);
        if (t == 900 || t == 940)
            w.Apply(InputKind::Play); // pause, and resume
        if (t == 1500)
            w.Apply(InputKind::InvulnerableMode);
        // Play is pressed every 10th tick in LevelComplete or BallLost, which carries the game on
        // to the next level or the next ball.
        const Phase phase = w.G.State.GamePhase;
        if ((phase == Phase::LevelComplete || phase == Phase::BallLost) && t % 10 == 0)
            w.Apply(InputKind::Play);
        w.Tick();
    }
}

// Keeps only ticks strictly after `start`. The live list also holds ticks from before the
// recording began, and the replay's first tick comes after its start time.
TickHashes From(const TickHashes& all, std::int64_t start) {
    TickHashes part;
    for (const auto& tick : all)
        if (tick.first > start)
            part.push_back(tick);
    return part;
}

// Replays a recording in a fresh world to its end; returns what the checker found.
std::string ReplayAndCheck(const Replay& replay, ReplayWorld& w) {
    // The dialog answers and the checker are in place before the player starts, so every tick of
    // the run is checked and every dialog finds its answer.
    w.Replayed.Load(replay, w.Timers);
    w.Checker.emplace(replay);
    ReplayPlayer player(replay, w.G, w.Timers, w.Random, w.Store);
    player.Begin();
    // Drops any hashes gathered before the run, so w.Hashes holds only the ticks RunTo plays.
    w.Hashes.clear();
    player.RunTo(player.EndTime());
    EXPECT_TRUE(player.Done());
    // AtEnd compares the final state with the end record. Difference gives "" when nothing
    // differed, or the first difference otherwise.
    w.Checker->AtEnd(w.G, w.Timers.Now());
    return w.Checker->Difference();
}

// Replays a recording in a fresh world; the state after every game tick must match.
void ExpectSameGame(const std::string& text, const TickHashes& live) {
    std::string error;
    const std::optional<Replay> replay = ParseReplay(text, error);
    ASSERT_TRUE(replay) << error;
    // The world's seed is moved off the recorded one on purpose, so this passes only if the replay
    // sets the seed from the file.
    ReplayWorld w(true, replay->Start.Seed + 99); // the seed comes from the file, not from here
    EXPECT_EQ(ReplayAndCheck(*replay, w), "");
    EXPECT_FALSE(replay->Marks.empty());
    const TickHashes expected = From(live, replay->Start.Now);
    // Counts are compared first. The element check then stops at the first tick that differs and
    // names its time.
    ASSERT_EQ(w.Hashes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(w.Hashes[i], expected[i])
            << "first difference after the game tick at " << expected[i].first << " ms";
    // The state captured at the end of the replay must equal the end record written when recording
    // finished.
    EXPECT_EQ(CaptureEnd(w.G, w.Timers.Now()), replay->End);
}

TEST(Replay, ARecordedGameReplaysIdenticallyTickByTick) {
    ReplayWorld live(false, 20261216);
    // With a recorder set, InputEntry starts recording when a game begins and writes each input
    // into it.
    live.Entry.SetRecorder(&live.Recorder);
    live.G.StartUp();
    // Time passes on the opening screen before the game, so its clock and draws are not fresh.
    live.Apply(InputKind::MouseMove, 0, 300, 600);
    // 37 ticks pass on the opening screen, so recording starts with the clock and the draw count
    // already moved on.
    live.Tick(37);

    // The first game of the session. While Play still sets it up, the game has not ended.
    int waits = 0;
    // The hook runs whenever the timers wait during Play's set-up. At each such moment the
    // recorded game must still count as running.
    live.Timers.SetWaitHook([&](int) {
        ++waits;
        EXPECT_FALSE(live.Entry.RecordedGameEnded());
        EXPECT_GT(waits, 0);
    });
    live.Apply(InputKind::Play);
    ASSERT_TRUE(live.Recorder.Recording());
    EXPECT_FALSE(live.Entry.RecordedGameEnded());
    PlayScripted(live, 3000, 7);
    // Reset ends the game, and the entry must report the recorded game as ended.
    live.Apply(InputKind::Reset);
    ASSERT_TRUE(live.Entry.RecordedGameEnded());
    const std::string first = live.Recorder.Finish(CaptureEnd(live.G, live.Timers.Now()));
    // Copied now, because live.Hashes keeps growing through the second game.
    const TickHashes firstHashes = live.Hashes;

    // A second game in the same session starts from whatever the first one left behind.
    live.Tick(50);
    live.Apply(InputKind::Play);
    PlayScripted(live, 2500, 8);
    const std::string second = live.Recorder.Finish(CaptureEnd(live.G, live.Timers.Now()));

    ExpectSameGame(first, firstHashes);
    // live.Hashes still holds the first game's ticks. From in ExpectSameGame keeps only those
    // after the second recording's start.
    ExpectSameGame(second, live.Hashes);
}

TEST(Replay, TheCheckerNamesTheFirstGameTickWhereAReplayDiffers) {
    ReplayWorld live(false, 5);
    live.Entry.SetRecorder(&live.Recorder);
    live.G.StartUp();
    live.Apply(InputKind::DemoMode);
    live.Tick(3000);
    std::string error;
    std::optional<Replay> replay =
        ParseReplay(live.Recorder.Finish(CaptureEnd(live.G, live.Timers.Now())), error);
    ASSERT_TRUE(replay) << error;
    // At least six marks are needed so that index 4 exists and later marks follow it.
    ASSERT_GT(replay->Marks.size(), 5u);
    // As if the recorded game had scored one point more from its fifth mark on.
    ReplayMark& fifth = replay->Marks[4];
    // Only the recorded mark changes, so the replayed game still makes the original score, one
    // below it, and the checker must report this mark first.
    ++fifth.Score;
    ReplayWorld w(true);
    // The tick number is the mark's time divided by kGameTickMs, and the replayed score is the
    // edited one minus 1.
    EXPECT_EQ(ReplayAndCheck(*replay, w),
              "at game tick " + std::to_string(fifth.Time / kGameTickMs) + " (" +
                  std::to_string(fifth.Time) + " ms): recorded score " +
                  std::to_string(fifth.Score) + ", level " + std::to_string(fifth.Level) +
                  ", lives " + std::to_string(fifth.Lives) + ", replayed score " +
                  std::to_string(fifth.Score - 1) + ", level " + std::to_string(fifth.Level) +
                  ", lives " + std::to_string(fifth.Lives));
}

TEST(Replay, ADemoGameReplaysIdentically) {
    ReplayWorld live(false, 3);
    live.Entry.SetRecorder(&live.Recorder);
    live.G.StartUp();
    live.Tick(5);
    live.Apply(InputKind::DemoMode);
    ASSERT_TRUE(live.Recorder.Recording());
    live.Tick(8000);
    const std::string text = live.Recorder.Finish(CaptureEnd(live.G, live.Timers.Now()));
    ExpectSameGame(text, live.Hashes);
}

TEST(Replay, DialogsAreGivenBackAtTheMomentTheyOpenedAfterTheClockRanToTheirClose) {
    ReplayWorld live(false);
    live.Entry.SetRecorder(&live.Recorder);
    live.G.StartUp();
    live.Apply(InputKind::Play);
    GameSettingsAnswer settings;
    settings.Values = DefaultGameSettings();
    settings.Values.BallSpeed = 11;
    KeyMappingValues keys = DefaultKeyMapping();
    keys.PaddleSpeed = 4;
    // Every dialog below is stamped relative to this moment, taken after Play.
    const std::int64_t t = live.Timers.Now();
    const auto record = [&](DialogKind kind, std::int64_t opened, std::int64_t closed,
                            DialogRecord::Answer answer) {
        live.Recorder.Record(DialogRecord{opened, closed, kind, answer});
    };
    record(DialogKind::Continue, t, t + 40, ContinueAnswer::No);
    record(DialogKind::Settings, t + 40, t + 90, std::optional{settings});
    // A dialog the replay does not open at its moment is passed over.
    record(DialogKind::Message, t + 95, t + 96, MessageAnswer::Yes);
    // An empty optional records a settings dialog that was closed without an answer. It opens and
    // closes at the same moment.
    record(DialogKind::Settings, t + 100, t + 100, std::optional<GameSettingsAnswer>{});
    record(DialogKind::KeyMapping, t + 100, t + 250, std::optional{keys});
    // The end record is stamped at t + 250, the close of the last dialog, not at the game clock.
    const std::string text = live.Recorder.Finish(CaptureEnd(live.G, t + 250));

    std::string error;
    const auto replay = ParseReplay(text, error);
    ASSERT_TRUE(replay) << error;
    // A separate clock, set to t, shows the time each answer moves it to.
    VirtualTimers clock;
    clock.Restore(t, {});
    ReplayDialogs answers;
    answers.Load(*replay, clock);
    // The answer comes back at once, and the clock is run forward to the dialog's close at t + 40.
    EXPECT_EQ(answers.AskContinue(), ContinueAnswer::No);
    EXPECT_EQ(clock.Now(), t + 40);
    const auto gotSettings = answers.AskGameSettings({}, true);
    ASSERT_TRUE(gotSettings);
    EXPECT_EQ(gotSettings->Values, settings.Values);
    EXPECT_EQ(clock.Now(), t + 90);
    // Asking at t + 100 goes past the message stamped t + 95, which was never asked for.
    clock.AdvanceTo(t + 100);
    EXPECT_FALSE(answers.AskGameSettings({}, true));
    EXPECT_EQ(answers.AskKeyMapping({}), keys);
    EXPECT_EQ(clock.Now(), t + 250);
    // Beyond the recording, nothing changes and no time passes.
    EXPECT_EQ(answers.AskContinue(), ContinueAnswer::No);
    EXPECT_FALSE(answers.AskKeyMapping({}));
    EXPECT_EQ(answers.ShowMessage(MessageIcon::Question, "?", MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_EQ(clock.Now(), t + 250);
}

// A short game that contains a play, a key-down 39 and a key-up record. The parser cases below
// edit its text.
std::string SmallRecording() {
    ReplayWorld live(false);
    live.Entry.SetRecorder(&live.Recorder);
    live.G.StartUp();
    live.Tick(4);
    live.Apply(InputKind::Play);
    live.Tick(3);
    live.Apply(InputKind::KeyDown, 39);
    live.Tick(2);
    live.Apply(InputKind::KeyUp);
    return live.Recorder.Finish(CaptureEnd(live.G, live.Timers.Now()));
}

// Only the first match is replaced. A missing pattern fails the test, so a case can never pass
// quietly on the unedited good file.
std::string ReplacedOnce(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(Replay, DamagedTruncatedAndForeignFilesAreRefusedWithTheLine) {
    const std::string good = SmallRecording();
    std::string error;
    ASSERT_TRUE(ParseReplay(good, error)) << error;
    // rfind starts at size - 2 to skip the final newline, so it finds the newline before the last
    // line. For "a\nend 5\n" (size 8), rfind from 6 gives 1, plus 1 gives 2, the start of "end 5".
    // Cutting there drops the end record.
    const std::size_t lastLine = good.rfind('\n', good.size() - 2) + 1;
    // The +1 steps past the leading '\n', so substr(0, startLine) keeps everything before the
    // start line.
    const std::size_t startLine = good.find("\nstart\n") + 1;
    struct Case {
        std::string Text;
        std::string_view Expected; // a piece of the error
    };
    const Case cases[] = {
        {"", "an empty file is not a replay"},
        {"PK\x03\x04 zip", "line 1: not a replay file"},
        {ReplacedOnce(good, "quorvel-replay 2", "quorvel-replay 3"), "line 1: replay format 3"},
        {ReplacedOnce(good, "quorvel-replay 2", "quorvel-replay 1"),
         "line 1: recorded by an earlier"},
        {ReplacedOnce(good, "version 1.0.0", "version 0.9.1"), "line 2: recorded by version 0.9.1"},
        {good.substr(0, lastLine), "the file ends before its end record"},
        {good.substr(0, good.size() - 1), "the file ends before its end record"},
        {good.substr(0, startLine), "the file ends before its end record"},
        {ReplacedOnce(good, "key-up", "key-sideways"), "unknown event \"key-sideways\""},
        {ReplacedOnce(good, "key-down 39 0", "key-down 39999999 0"), "damaged key-down event"},
        {ReplacedOnce(good, "modes", "moods"), "unknown record \"moods\""},
        {ReplacedOnce(good, "option Ball Speed=6", "option Ball Speed=fast"), "damaged option"},
        {ReplacedOnce(good, "option Ball Speed=6", "option Ball Spin=6"), "damaged option"},
        // Only the switches that decide which dialogs open and whether sounds play.
        {ReplacedOnce(good, "flag Show Play Info=", "flag Ball Speed="), "damaged flag"},
        {ReplacedOnce(good, "flag Show Play Info=", "flag Current Hint="), "damaged flag"},
        {good + "0 play\n", "text after the end record"},
        {ReplacedOnce(good, "seed ", "seed x"), "damaged seed record"},
        // Numbers that game time adds to stay far from overflowing.
        {ReplacedOnce(good, "clock ", "clock 5000000000"), "damaged clock record"},
        {ReplacedOnce(good, "timer 0 0 15 ", "timer 0 1 15 9223372036854775801"), "damaged timer"},
        {ReplacedOnce(good, "timer 0 0 15 ", "timer 0 1 2000000000 "), "damaged timer"},
        {ReplacedOnce(good, "end ", "end 9223372036854775807"), "damaged end"},
        {ReplacedOnce(good, " play\n", " dialog about 99999999999999 \n"), "damaged dialog"},
        {ReplacedOnce(good, "seed 1 ", "seed 1 100000000000"), "more than 1000000"},
        {ReplacedOnce(good, "clock ", "engine 1 2 3\nclock "), "damaged engine record"},
    };
    // The error is cleared for each case, so each message is checked on its own.
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(ParseReplay(c.Text, error)) << c.Expected;
        EXPECT_NE(error.find(c.Expected), std::string::npos)
            << "expected \"" << c.Expected << "\" in \"" << error << "\"";
    }
}

TEST(Replay, ARecordStampedEarlierThanTheOneBeforeItIsRefused) {
    // A record stamped 0 is placed after play, whose stamp is later, so time runs backwards there.
    const std::string early = ReplacedOnce(SmallRecording(), " play\n", " play\n0 key-up\n");
    std::string error;
    EXPECT_FALSE(ParseReplay(early, error));
    EXPECT_NE(error.find("earlier than the one before it"), std::string::npos) << error;
}

std::string ReproFile(const std::string& name) {
    // The file is read whole, in binary. If it is missing, the check fails and an empty text is
    // returned.
    std::ifstream file(std::string(QUORVEL_REPLAY_REPRO_DIR "/") + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Files that once made a replay differ or stalled the reader. All were written in format 1,
// which lacks part of the starting state: each is refused at once with a line that says so.
// As format 2, the two damaged ones are refused at once for what is damaged in them.
TEST(Replay, TheReportedFilesAreAnsweredAtOnce) {
    // The name is passed along with the text, and the refusal must say which format left out part
    // of the starting state.
    for (const char* name :
         {"key-before-play.replay", "random-aim-carried-over.replay", "steps-at-end.replay",
          "clock-overflow.replay", "seed-draws-hang.replay"}) {
        std::string error;
        EXPECT_FALSE(ParseReplayFile(name, ReproFile(name), error)) << name;
        EXPECT_NE(error.find("format 1, which left out part of the game's starting state"),
                  std::string::npos)
            << error;
    }
    const struct {
        const char* Name;
        std::string_view Expected;
    } damaged[] = {{"clock-overflow.replay", "line 4: damaged clock record"},
                   {"seed-draws-hang.replay", "100000000000 draws from its seed, more than"}};
    for (const auto& d : damaged) {
        std::string error;
        // Only the header is changed, so the parse gets past the format check and reaches the
        // damage.
        const std::string text =
            ReplacedOnce(ReproFile(d.Name), "quorvel-replay 1", "quorvel-replay 2");
        EXPECT_FALSE(ParseReplay(text, error, true)) << d.Name;
        EXPECT_NE(error.find(d.Expected), std::string::npos) << error;
    }
}

// Far more draws than a replay repeats: the generator's state travels in the file instead.
TEST(Replay, ARandomSourceFarFromItsSeedIsRestoredFromItsState) {
    SeededRandom live(42);
    // The loop runs kMaxReplayedDraws + 1 times, so the generator ends one draw past the limit.
    for (std::uint64_t i = 0; i <= kMaxReplayedDraws; ++i)
        live.Next();
    ReplayWorld w(false, 42);
    w.Entry.SetRecorder(&w.Recorder);
    w.G.StartUp();
    // The world's generator is replaced by the advanced copy before Play, so the recording starts
    // that far from its seed.
    w.Random = live;
    w.Apply(InputKind::Play);
    w.Tick(200);
    const std::string text = w.Recorder.Finish(CaptureEnd(w.G, w.Timers.Now()));
    EXPECT_NE(text.find("\nengine "), std::string::npos);
    std::string error;
    const std::optional<Replay> replay = ParseReplay(text, error);
    ASSERT_TRUE(replay) << error;
    // The replay world's seed is unrelated, so matching draws can only come from the engine state
    // in the file.
    ReplayWorld r(true, 1);
    EXPECT_EQ(ReplayAndCheck(*replay, r), "");
    // Equal draw counts and an equal next value show the whole generator state was carried over.
    EXPECT_EQ(r.Random.Draws(), w.Random.Draws());
    EXPECT_EQ(r.Random.Next(), w.Random.Next());
}

TEST(ReplayRetention, TheLastTwentyAndEveryGameInTheTableAreKept) {
    GameState table;
    // kHighScoreMax is an inclusive index, so every rank of the table gets the default entry.
    for (int i = 0; i <= kHighScoreMax; ++i)
        SetHighScoreEntry(table, i, DefaultHighScoreEntry());
    // Rank 3 was made by the game that ended on 2 March 2026 with 5000 points at level 7.
    SetHighScoreEntry(table, 2, {"Ada", 7, DateTime{2026, 3, 2}, 5000});
    std::vector<StoredReplay> replays;
    for (int i = 0; i < 30; ++i) {
        // i % 28 cycles the days, so game 1 and game 29 both get day 2, the day of the table
        // entry. Only game 1 is among the ten old ones.
        const auto day = static_cast<std::int16_t>(1 + i % 28);
        replays.push_back({"game-" + std::to_string(100 + i), DateTime{2026, 3, day}, 5000, 7});
    }
    replays[3].Score.reset(); // an unreadable file among the old ones
    // Old games 0-9 fall outside the last twenty; game 1 ended on 2 March with the entry's
    // score and level and stays; game 5 has the score but another level and goes.
    replays[5].Ended.Day = 2;
    replays[5].Level = 8;
    std::vector<std::string> doomed = ReplaysToDelete(replays, table);
    // Sorted, so the check does not depend on the order ReplaysToDelete returns names.
    std::sort(doomed.begin(), doomed.end());
    EXPECT_EQ(doomed,
              (std::vector<std::string>{"game-100", "game-102", "game-103", "game-104", "game-105",
                                        "game-106", "game-107", "game-108", "game-109"}));
    // With only twenty replays, each one is among the last twenty and none is deleted.
    EXPECT_TRUE(ReplaysToDelete({replays.begin(), replays.begin() + 20}, table).empty());
}

} // namespace
} // namespace quorvel
