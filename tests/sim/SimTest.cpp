// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's argument handling, its counts on real runs, and that its checks catch a
// broken game state.
#include "sim/Options.h"
#include "sim/Simulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::sim {
namespace {

// Each option is given once in its spaced form and once in its `=` form, and the seed is the
// largest unsigned 64-bit value, so it must be read without going through a signed type.
TEST(SimArguments, ReadsEveryOptionInBothSpellings) {
    // The two adjacent literals join into the single argument `--set=Accelerate Ball=false`, which
    // is split only at the `=` after the setting's name.
    const ParsedArguments parsed =
        ParseArguments({"--seed", "18446744073709551615", "--ticks=7", "--level", "68", "--demo",
                        "--invulnerable", "--check", "--set", "Bonus Odds=1",
                        "--set=Accelerate "
                        "Ball=false"});
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    const SimOptions& o = *parsed.Options;
    EXPECT_EQ(o.Seed, UINT64_MAX);
    EXPECT_EQ(o.Ticks, 7);
    EXPECT_EQ(o.Level, 68);
    EXPECT_TRUE(o.Demo && o.Invulnerable && o.Check);
    const std::vector<std::pair<std::string, std::string>> settings{{"Bonus Odds", "1"},
                                                                    {"Accelerate Ball", "false"}};
    // Settings stay as name and value strings, in the order given, with nothing converted at parse
    // time.
    EXPECT_EQ(o.Settings, settings);

    // With no arguments the seed is 1, the tick count is 10000, and every flag is off.
    const ParsedArguments defaults = ParseArguments({});
    ASSERT_TRUE(defaults.Options);
    EXPECT_EQ(defaults.Options->Seed, 1u);
    EXPECT_EQ(defaults.Options->Ticks, 10000);
    EXPECT_FALSE(defaults.Options->Level || defaults.Options->Demo || defaults.Options->Check);
    EXPECT_TRUE(ParseArguments({"--help"}).Help);
}

// These values sit at the edges of what the game itself accepts, such as levels 0 and 71 and the
// 16-bit minimum -32768, so the parser must not be stricter than the game.
TEST(SimArguments, TakesEveryValueTheGameTakes) {
    const std::vector<std::vector<std::string>> taken{
        {"--level", "0"},
        {"--level", "71"},
        {"--level", "-32768"},
        {"--set", "Bonus Odds=-1"},
        {"--set", "Initial Level=71"},
        {"--set", "Ball Speed=32766"},
        {"--set", "Initial Lasers=-5"},
    };
    for (const auto& args : taken) {
        const ParsedArguments parsed = ParseArguments(args);
        // args[1] is the value under test, and it is printed with the parser's error to tell the
        // cases apart.
        EXPECT_TRUE(parsed.Options) << args[1] << ": " << parsed.Error;
    }
}

// Each case must give both no options and a non-empty error. The cases cover a missing value, a
// malformed or out-of-range number (32768 is one past the 16-bit maximum), an unknown option or
// setting, a bare word, a value on a flag, and demo mode combined with keep-playing.
TEST(SimArguments, RefusesWhatItCannotRun) {
    const std::vector<std::vector<std::string>> refused{
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--ticks", "-5"},
        {"--ticks", "1000000000001"},
        {"--level", "32768"},
        {"--level", "one"},
        // Values the game refuses to play with.
        {"--set", "Ball Speed=32767"},
        {"--set", "Initial Balls=0"},
        {"--set", "Paddle Speed=448"},
        {"--demo", "--keep-playing"},
        {"--set", "Bonus Odds"},
        {"--set", "Favourite Colour=blue"},
        {"--set", "Bonus Odds=lots"},
        {"--set", "Accelerate Ball=maybe"},
        {"--demo=yes"},
        {"--frobnicate"},
        {"5000"},
    };
    for (const auto& args : refused) {
        const ParsedArguments parsed = ParseArguments(args);
        EXPECT_FALSE(parsed.Options) << args.front();
        EXPECT_FALSE(parsed.Error.empty()) << args.front();
    }
}

// Demo mode with the checks on plays 30000 ticks with nobody at the keys. Run returns false when
// the checker reports a violation, and Violation then holds the message.
TEST(SimRun, DemoCountsAgreeWithTheLevelReached) {
    SimOptions options;
    options.Seed = 5;
    options.Ticks = 30000;
    options.Demo = true;
    options.Check = true;
    Simulator simulator(options);
    ASSERT_TRUE(simulator.Run()) << simulator.Violation();
    const SimCounters& c = simulator.Counts();
    const GameState& s = simulator.TheGame().State;

    EXPECT_GT(c.LevelsCompleted, 5);
    EXPECT_GT(c.LaserShots, 0);
    EXPECT_GT(c.ChipsReleased, 0);
    EXPECT_LE(c.ChipsCaught, c.ChipsReleased);
    EXPECT_LE(c.LivesLost, c.BallsLost);
    // Game ticks cannot exceed the ticks asked for, while chip ticks come more often, so there are
    // more of them.
    EXPECT_LE(c.GameTicks, options.Ticks);
    EXPECT_GT(c.ChipTicks, c.GameTicks); // 15 ms against 25 ms
    EXPECT_EQ(c.GamesStarted, 1);
    EXPECT_EQ(simulator.GamesOver(), 0);
    // Demo mode plays levels 1 to 69 in a ring.
    EXPECT_EQ(s.CurrentLevel, 1 + c.LevelsCompleted % 69);
}

TEST(SimRun, KeepPlayingGoesOnPastEachLevelLifeAndGame) {
    // The simulator is returned inside a unique_ptr so that the two runs can be compared after the
    // lambda has returned.
    const auto run = [](bool invulnerable) {
        SimOptions options;
        options.Seed = 9;
        options.Ticks = 20000;
        options.KeepPlaying = true;
        options.Invulnerable = invulnerable;
        options.Check = true;
        options.Level = 69;
        auto simulator = std::make_unique<Simulator>(options);
        EXPECT_TRUE(simulator->Run()) << simulator->Violation();
        return simulator;
    };
    // Nobody moves the paddle: an invulnerable game clears level after level into the
    // generated ones, a vulnerable one loses and starts again.
    const auto invulnerable = run(true);
    EXPECT_GT(invulnerable->TheGame().State.CurrentLevel, 70);
    EXPECT_EQ(invulnerable->Counts().GamesStarted, 1);
    const auto vulnerable = run(false);
    EXPECT_GT(vulnerable->GamesOver(), 1);
    // After each game over a new game starts, and the last game is still running when the ticks
    // run out, hence the +1.
    EXPECT_EQ(vulnerable->Counts().GamesStarted, vulnerable->GamesOver() + 1);
}

TEST(SimRun, DemoGamesFollowOneAnother) {
    SimOptions options;
    options.Seed = 3;
    options.Ticks = 8000;
    options.Demo = true;
    options.Check = true;
    // One ball at speed 20 makes each demo game end quickly, so several games fit into 8000 ticks.
    options.Settings = {{"Initial Balls", "1"}, {"Ball Speed", "20"}};
    Simulator simulator(options);
    ASSERT_TRUE(simulator.Run()) << simulator.Violation();
    const SimCounters& c = simulator.Counts();
    EXPECT_GT(simulator.GamesOver(), 1);
    EXPECT_EQ(c.GamesStarted, simulator.GamesOver() + 1);
    // The losses are required to cover both the lives lost and one further ball for each game
    // over.
    EXPECT_GE(c.BallsLost, c.LivesLost + simulator.GamesOver());
}

// With no input, a game that has lost its ball stays in the BallLost phase, so only one ball and
// one life are ever lost.
TEST(SimRun, WithoutInputTheGameWaitsAfterTheFirstLostBall) {
    SimOptions options;
    options.Seed = 2;
    options.Ticks = 4000;
    options.Check = true;
    Simulator simulator(options);
    ASSERT_TRUE(simulator.Run()) << simulator.Violation();
    EXPECT_EQ(simulator.TheGame().State.GamePhase, Phase::BallLost);
    EXPECT_EQ(simulator.Counts().BallsLost, 1);
    EXPECT_EQ(simulator.Counts().LivesLost, 1);
    EXPECT_LT(simulator.Counts().GameTicks, 4000); // the game timer stopped; time went on
    EXPECT_NE(simulator.Summary().find("\"phase\":\"BallLost\""), std::string::npos);

    // The same options are reused with only invulnerability turned on, in a new simulator.
    options.Invulnerable = true;
    Simulator guarded(options);
    ASSERT_TRUE(guarded.Run()) << guarded.Violation();
    EXPECT_NE(guarded.TheGame().State.GamePhase, Phase::BallLost);
    EXPECT_EQ(guarded.Counts().BallsLost, 0);
}

TEST(SimRun, StartsAtTheLevelAsked) {
    SimOptions options;
    options.Ticks = 50; // the Play command's pauses take 48 of them
    options.Level = 68;
    Simulator simulator(options);
    ASSERT_TRUE(simulator.Run());
    EXPECT_EQ(simulator.TheGame().State.CurrentLevel, 68);
    // Level 68 is a designed level, and it starts with 106 bricks.
    EXPECT_EQ(simulator.TheGame().State.BricksRemaining, 106);

    // Past the designed levels, and below them, the game starts on a generated level.
    for (const std::int16_t level : {71, 0}) {
        options.Level = level;
        Simulator generated(options);
        ASSERT_TRUE(generated.Run());
        EXPECT_EQ(generated.TheGame().State.CurrentLevel, level);
        // The generated levels still carry their own number in the window title.
        EXPECT_EQ(generated.TheGame().View.WindowTitle, "Quorvel: " + std::to_string(level));
        EXPECT_EQ(generated.TheGame().State.GamePhase, Phase::Playing);
    }
}

// A game in play, for breaking one invariant at a time.
struct CheckedGame {
    // The world is seeded with 1, so every CheckedGame starts from the same game.
    SimWorld World{1};
    InvariantChecker Checker;
    SimCounters Counts;
    // StartUp and then PlayTheGame leave a game in progress, which each check test first confirms
    // is clean.
    CheckedGame() {
        World.TheGame.StartUp();
        World.TheGame.PlayTheGame();
    }
    // An empty string means that every invariant held. The checker also compares the counters with
    // the sounds the world heard.
    std::string Check() { return Checker.Check(World.TheGame, Counts, World.Sounds); }
};

// A game whose last record is stamped with its end time, which the Play command's waits had
// already reached: the replay still gives it, so the game it verifies is the one recorded.
TEST(SimReplay, RecordsStampedWithTheEndTimeAreGivenToo) {
    SimWorld live(5);
    live.Entry.SetRecorder(&live.Recorder);
    live.TheGame.StartUp();
    live.Entry.Apply(InputEvent{.Kind = InputKind::Play});
    live.Entry.Apply(InputEvent{.Kind = InputKind::Reset});
    // The recording ends at the timer's current time, which the test requires to equal the stamp
    // of the last event.
    const std::string text = live.Recorder.Finish(CaptureEnd(live.TheGame, live.Timers.Now()));
    std::string error;
    std::optional<Replay> replay = ParseReplay(text, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->Events.back().Time, replay->End->Mark.Time);

    SimOptions options;
    options.Verify = true;
    Simulator simulator(options, std::move(replay));
    simulator.Run();
    // An empty difference means that the replayed game matched the recorded end state.
    EXPECT_EQ(simulator.Difference(), "");
    // Reset after Play returns the game to Idle, and that last event is the one stamped with the
    // end time.
    EXPECT_EQ(simulator.TheGame().State.GamePhase, Phase::Idle);
}

// Each entry breaks one invariant in a game that has just passed the check, so a failure points to
// the check that missed it.
TEST(SimChecks, EachBrokenInvariantIsReported) {
    const std::vector<std::pair<std::string, std::function<void(GameState&)>>> breaks{
        {"score", [](GameState& s) { s.Score = -30; }},
        {"lives", [](GameState& s) { s.LivesRemaining = -1; }},
        {"lasers", [](GameState& s) { s.LasersRemaining = -1; }},
        {"laser slot", [](GameState& s) { s.NextLaserSlot = 202; }},
        {"chip slot", [](GameState& s) { s.NextBonusSlot = 302; }},
        {"ball count", [](GameState& s) { s.BallCount = 3; }},
        {"balls in play", [](GameState& s) { s.BallsInPlay = -2; }},
        {"ball tally", [](GameState& s) { s.BallInPlay[0] = false; }},
        {"brick below",
         [](GameState& s) {
             // Every visible brick is moved down to a Top of 480.
             for (BrickCell& cell : s.Brick)
                 if (cell.Visible)
                     cell.Top = 480.0;
         }},
        {"chip kind",
         [](GameState& s) {
             s.BonusFalling[7] = true;
             s.BonusKind[7] = static_cast<ChipKind>(18);
         }},
        {"bricks remaining", [](GameState& s) { ++s.BricksRemaining; }},
    };
    // A fresh game for each case keeps one break from masking another.
    for (const auto& [name, breakIt] : breaks) {
        CheckedGame game;
        ASSERT_EQ(game.Check(), "") << name;
        breakIt(game.World.TheGame.State);
        EXPECT_NE(game.Check(), "") << name;
    }
}

// The checker remembers the last score it saw, so a drop to 0 is reported until NewGame resets
// what it remembers.
TEST(SimChecks, ScoreMayOnlyStartAgainWithANewGame) {
    CheckedGame game;
    GameState& s = game.World.TheGame.State;
    s.Score = 500;
    ASSERT_EQ(game.Check(), "");
    s.Score = 0;
    EXPECT_NE(game.Check(), "");
    game.Checker.NewGame();
    EXPECT_EQ(game.Check(), "");
}

TEST(SimChecks, TalliesMustMatchTheEffectsHeard) {
    CheckedGame game;
    game.Counts.LaserShots = 1; // counted, but the game never played the laser sound
    EXPECT_NE(game.Check(), "");
}

} // namespace
} // namespace quorvel::sim
