// SPDX-License-Identifier: GPL-3.0-or-later
// Replaying a recorded game in a fresh headless core and comparing it with the live game, for
// the tests that record games in the core and in the window.
#pragma once

#include "game/Game.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "game/SeededRandom.h"
#include "tests/game/Fakes.h"

#include <string>
#include <utility>
#include <vector>

namespace quorvel::test {

// Discards every drawing call, so a replaying core runs without a window.
struct NullCanvas final : Canvas {
    void Erase(int, int, int, int) override {}
    void And(SpriteId, int, int, int, int) override {}
    void Or(SpriteId, int, int, int, int) override {}
    void Clear() override {}
    void Present() override {}
};

// Ignores every sound effect, for the same headless replay.
struct NullSound final : Sound {
    void PlaySoundEffect(std::string_view) override {}
};

// Everything a game could differ in, named, so that a difference says where it lies.
using WholeState = std::vector<std::pair<std::string, std::int64_t>>;
// Every entry is a name with a value widened to 64 bits, added in a fixed order. FirstDifference
// compares two captures index by index, so both must come from this function. The clock and the
// count of random draws are included, so a replay that ran to another time or used the generator
// differently shows up even if the visible state agrees.
inline WholeState Capture(const Game& game, const VirtualTimers& timers,
                          const SeededRandom& random) {
    WholeState all;
    // The lambda is generic, so booleans, 16-bit fields and timer values all pass through the same
    // cast.
    const auto add = [&all](std::string name, auto value) {
        all.emplace_back(std::move(name), static_cast<std::int64_t>(value));
    };
    const GameState& s = game.State;
    add("score", s.Score);
    add("level", s.CurrentLevel);
    add("lives", s.LivesRemaining);
    add("lasers", s.LasersRemaining);
    add("bricks", s.BricksRemaining);
    add("paddle hits", s.PaddleHits);
    add("balls in play", s.BallsInPlay);
    add("phase", s.GamePhase);
    add("clock", timers.Now());
    add("draws", random.Draws());
    // Every ball slot is recorded, including slots not in play, with five values each under the
    // same name.
    for (int i = 0; i <= kMaxBallIndex; ++i)
        for (auto v : {s.BallX[i], s.BallY[i], s.BallSpeedX[i], s.BallSpeedY[i], s.BallSize[i]})
            add("ball " + std::to_string(i), v);
    // An active laser is packed as x times 1000 plus y, so x 12 and y 340 give 12340. An inactive
    // slot gives -1 whatever its stale position.
    for (int i = 0; i <= kLaserSlotMax; ++i)
        add("laser " + std::to_string(i), s.LaserActive[i] ? s.LaserX[i] * 1000 + s.LaserY[i] : -1);
    // A falling chip is packed the same way as a laser, with -1 for a slot holding no chip.
    for (int i = 0; i <= kBonusSlotMax; ++i)
        add("chip " + std::to_string(i), s.BonusFalling[i] ? s.BonusX[i] * 1000 + s.BonusY[i] : -1);
    // A visible brick is packed as hits left times 4096 plus Top times 8, so 2 hits at top 40 give
    // 8512. A hidden brick gives -1.
    for (int j = 0; j < kBrickCells; ++j)
        add("brick " + std::to_string(j),
            s.Brick[j].Visible ? s.BrickHitsLeft[j] * 4096 + s.Brick[j].Top * 8 : -1);
    // The settings, latches and animation frames are all recorded under one shared name, so a
    // difference here is located only by its place in the list.
    for (auto v : {s.LeftPaddleKey,   s.RightPaddleKey, s.FireLaserKey,
                   s.AimKeyLeft,      s.AimKeyUp,       s.AimKeyRight,
                   s.AimKeyRandom,    s.PaddleSpeed,    s.InitialLevel,
                   s.BallSpeed,       s.BonusSpeed,     s.InitialBalls,
                   s.InitialLasers,   s.BonusOdds,      s.PaddleHitsBeforeDrop,
                   s.PaddleKeyHeld,   s.AimKeyPressed,  s.MouseButtonDown,
                   s.MouseX,          s.MouseY,         s.BonusFrame,
                   s.CurrentChipFrame})
        add("setting or latch", v);
    for (bool v : {s.AccelerateBall, s.AimWithPaddle, s.MouseControl, s.ShowMouseGuide,
                   s.DefaultSettingsInUse, s.GameInProgress, s.DemoModeOn, s.InvulnerableMode,
                   s.PaddleReversed, s.PaddleWrapOn, s.SuperBallOn, s.FastMode, s.NarrowPaddle,
                   s.LastAimWasUp, s.RandomAimNext, s.StopAfterPrelevels})
        add("flag", v);
    // The left edge is scaled by 64 before the whole-number cast, so any fraction of it in 64ths
    // is not lost.
    add("paddle left x64", game.View.Paddle.Left * 64);
    add("paddle width", game.View.Paddle.Width);
    // Records the due time of every timer id below Count.
    for (std::size_t t = 0; t < static_cast<std::size_t>(TimerId::Count); ++t)
        add("timer " + std::to_string(t), timers.Due(static_cast<TimerId>(t)));
    return all;
}

// Reports the first entry whose name or value differs, using the live entry's name. It returns
// empty text when every compared pair matches.
inline std::string FirstDifference(const WholeState& live, const WholeState& replayed) {
    for (std::size_t i = 0; i < live.size() && i < replayed.size(); ++i)
        if (live[i] != replayed[i])
            return live[i].first + ": live " + std::to_string(live[i].second) + ", replayed " +
                   std::to_string(replayed[i].second);
    return {};
}

// A core that replays: the dialogs answer from the recording.
struct ReplayWorld {
    // The ports are declared before G, so they are built before the game takes references to them
    // and outlive it. Random is seeded before G is constructed.
    explicit ReplayWorld(std::uint64_t seed)
        : Random(seed),
          G(GamePorts{Timers, Canvas, Sound, Replayed, Store, Random, Clock, Pictures},
            "/opt/quorvel") {
        // Every timer is forwarded to the game. Only after a game tick is the checker consulted,
        // and only once it has been emplaced.
        Timers.SetHandler([this](TimerId id) {
            G.OnTimer(id);
            if (id == TimerId::GameTimer && Checker)
                Checker->AfterGameTick(G, Timers.Now());
        });
    }
    VirtualTimers Timers;
    NullCanvas Canvas;
    NullSound Sound;
    ReplayDialogs Replayed;
    MemoryStore Store;
    SeededRandom Random;
    FixedClock Clock;
    FakePictures Pictures;
    Game G;
    // Stays empty until ReplayedDifference emplaces it, so ticks fired before then check nothing.
    std::optional<ReplayChecker> Checker;
};

// Replays one recorded game in a fresh core: empty when it matched every mark and its end, and
// (when given) the live game's whole state at the end.
inline std::string ReplayedDifference(const std::string& text, const WholeState* liveState) {
    std::string error;
    const std::optional<Replay> replay = ParseReplay(text, error);
    // A recording that fails to parse is reported with the parser's own message.
    if (!replay)
        return "unreadable: " + error;
    ReplayWorld w(replay->Start.Seed + 7); // the seed comes from the file
    // The dialogs are loaded with the recording and the timers, so each dialog answers from the
    // file.
    w.Replayed.Load(*replay, w.Timers);
    w.Checker.emplace(*replay);
    ReplayPlayer player(*replay, w.G, w.Timers, w.Random, w.Store);
    // Runs in steps of at most one game tick and never past the recording's end time, so the
    // checker sees every tick mark.
    player.Begin();
    while (!player.Done())
        player.RunTo(std::min(w.Timers.Now() + kGameTickMs, player.EndTime()));
    // The end of the recording is checked first, and a mismatch there returns the checker's own
    // description.
    if (!w.Checker->AtEnd(w.G, w.Timers.Now()))
        return w.Checker->Difference();
    // Without a live state, matching the marks and the end is enough.
    if (!liveState)
        return {};
    if (const std::string d = FirstDifference(*liveState, Capture(w.G, w.Timers, w.Random));
        !d.empty())
        return "the score, level and lives match, but at the end " + d;
    return {};
}

} // namespace quorvel::test
