// SPDX-License-Identifier: GPL-3.0-or-later
// The promise of replays, tried the way players break it: random sessions of several games,
// with input before Play, every menu command and dialog (Settings and Key Mapping answered with
// random values mid-game), pauses, demo and invulnerable switches, resets and quits, and time
// spent in every dialog while the timers that are not paused go on. Every game's recording,
// replayed in a fresh core, must match its marks and end exactly where the game ended.
//
// QUORVEL_REPLAY_SESSIONS sets how many sessions run (scripts/soak runs many more).
#include "game/Game.h"
#include "game/PlayOptions.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "game/SeededRandom.h"
#include "tests/game/Fakes.h"
#include "tests/game/ReplayCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace quorvel {
namespace {

using test::Capture;
using test::NullCanvas;
using test::NullSound;
using test::ReplayedDifference;
using test::WholeState;

// A player who answers every dialog at random and lingers in it a random while: the timers
// that are not paused go on meanwhile, as they do in the window.
struct RandomPlayer final : Dialogs {
    RandomPlayer(std::mt19937& rng, VirtualTimers& timers) : Rng(rng), Timers(timers) {}
    std::mt19937& Rng;
    VirtualTimers& Timers;
    MessageAnswer QuitAnswer = MessageAnswer::No;

    // Draws from 0 to n-1, so n must be positive.
    int Pick(int n) { return static_cast<int>(Rng() % static_cast<unsigned>(n)); }
    // Two times in three, time moves on by up to 1499 ms while the dialog is open.
    void Linger() {
        if (Pick(3) != 0)
            Timers.AdvanceBy(Pick(1500));
    }
    // A dialog with only an Ok button is answered Ok. Otherwise the answer is Yes half the time
    // and QuitAnswer the rest.
    MessageAnswer ShowMessage(MessageIcon, const std::string&, MessageButtons buttons) override {
        Linger();
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return Pick(2) ? MessageAnswer::Yes : QuitAnswer;
    }
    // Picks one of the first three InfoAnswer values by cast.
    InfoAnswer ShowInfo(InfoKind) override {
        Linger();
        return static_cast<InfoAnswer>(Pick(3));
    }
    void ShowGameOver() override { Linger(); }
    ContinueAnswer AskContinue() override {
        Linger();
        return static_cast<ContinueAnswer>(Pick(3));
    }
    // Half the time the current name is accepted with an x appended, and otherwise the dialog is
    // cancelled.
    std::optional<std::string> AskPlayerName(const std::string& current) override {
        Linger();
        return Pick(2) ? std::optional{current + "x"} : std::nullopt;
    }
    void ShowHighScores() override { Linger(); }
    // One time in three the dialog is cancelled. Otherwise the values are drawn in
    // GameSettingsValues order: level 1 to 70, ball and bonus speed 1 to 20, balls 1 to 9, lasers
    // 0 to 50, odds 0 to 3, hits before drop 1 to 20, and a random flag.
    std::optional<GameSettingsAnswer> AskGameSettings(const GameSettingsValues&, bool) override {
        Linger();
        if (Pick(3) == 0)
            return std::nullopt;
        GameSettingsAnswer a;
        a.Values = GameSettingsValues{
            static_cast<std::int16_t>(1 + Pick(70)), static_cast<std::int16_t>(1 + Pick(20)),
            static_cast<std::int16_t>(1 + Pick(20)), static_cast<std::int16_t>(1 + Pick(9)),
            static_cast<std::int16_t>(Pick(51)),     static_cast<std::int16_t>(Pick(4)),
            static_cast<std::int16_t>(1 + Pick(20)), Pick(2) == 1};
        // One answer in four also asks for every info dialog to be shown again.
        a.ShowAllInfo = Pick(4) == 0;
        return a;
    }
    // Starts from the current mapping and redraws every field. Keys come from one small set, so
    // two actions can end up on the same key.
    std::optional<KeyMappingValues> AskKeyMapping(const KeyMappingValues& current) override {
        Linger();
        if (Pick(3) == 0)
            return std::nullopt;
        constexpr std::int16_t kKeys[] = {65, 68, 83, 87, 32, 81, 69, 90, 88, 37, 39, 74, 75};
        const auto key = [&] { return kKeys[Pick(static_cast<int>(std::size(kKeys)))]; };
        KeyMappingValues k = current;
        k.AimKeyUp = key();
        k.AimKeyLeft = key();
        k.AimKeyRight = key();
        k.FireLaserKey = key();
        k.AimKeyRandom = key();
        k.PaddleSpeed = static_cast<std::int16_t>(1 + Pick(20));
        k.LeftPaddleKey = key();
        k.RightPaddleKey = key();
        k.AimWithPaddle = Pick(2) == 1;
        k.MouseControl = Pick(2) == 1;
        k.ShowMouseGuide = Pick(2) == 1;
        return k;
    }
    void ShowAbout(const std::string&, const std::string&) override { Linger(); }
    void ShowRules(const std::string&) override { Linger(); }
    // Returns either a path or empty text, half the time each.
    std::string ChooseBackgroundFile(const std::string&) override {
        Linger();
        return Pick(2) ? "/missing.bmp" : "";
    }
    void ShowWebPage(const std::string&) override { Linger(); }
};

// A core with every port, playing live or replaying.
struct SessionWorld {
    // With an rng, the session plays live through the recording dialogs. Without one, Player is
    // bound to Unused and the game answers from ReplayDialogs.
    SessionWorld(std::uint64_t seed, std::mt19937* rng)
        : Player(rng ? *rng : Unused, Timers), Random(seed),
          G(GamePorts{Timers, Canvas, Sound,
                      rng ? static_cast<Dialogs&>(Recording) : static_cast<Dialogs&>(Replayed),
                      Store, Random, Clock, Pictures},
            "/opt/quorvel") {
        // The handler returns early for other timers. Each game tick is counted and recorded, then
        // checked when a checker exists.
        Timers.SetHandler([this](TimerId id) {
            G.OnTimer(id);
            if (id != TimerId::GameTimer)
                return;
            ++GameTicks;
            Recorder.AfterGameTick(G, Timers.Now());
            if (Checker)
                Checker->AfterGameTick(G, Timers.Now());
        });
    }

    // Declared before Player so that it exists when Player binds to it.
    std::mt19937 Unused;
    VirtualTimers Timers;
    NullCanvas Canvas;
    NullSound Sound;
    RandomPlayer Player;
    ReplayRecorder Recorder;
    // Declared after Player, Recorder and Timers, which it is built from.
    RecordingDialogs Recording{Player, Recorder, Timers};
    ReplayDialogs Replayed;
    MemoryStore Store;
    SeededRandom Random;
    test::FixedClock Clock;
    test::FakePictures Pictures;
    Game G;
    // Declared after G, since it feeds input to the game.
    InputEntry Entry{G, Timers, Random, Store};
    std::optional<ReplayChecker> Checker;
    std::int64_t GameTicks = 0;
};

struct Figures {
    int Sessions = 0;
    int Games = 0;
    std::int64_t LiveTicks = 0;
};

// One random session of several games; every finished recording is replayed at once.
void PlaySession(std::uint32_t seed, Figures& figures) {
    std::mt19937 rng(seed);
    // The core's random source gets its own seed derived from the session seed, so session 1 uses
    // 7920.
    SessionWorld live(seed * 7919ull + 1, &rng);
    // The recorder is attached before StartUp, so input from start-up onward is recorded.
    live.Entry.SetRecorder(&live.Recorder);
    live.G.StartUp();
    // Half the sessions start with the first-play info flag set True and half with it set False.
    live.Store.Write("Game Options", "Show Play Info", rng() % 2 ? "True" : "False");
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Events carry time 0, and one event in five sets the InputEvent's fourth field.
    const auto apply = [&](InputKind kind, std::int16_t code = 0, double x = 0, double y = 0) {
        return live.Entry.Apply(InputEvent{0, kind, code, pick(5) == 0, x, y});
    };
    // The live state is captured before the recording is finished, and the replay is compared both
    // with the marks and with that state. ASSERT_EQ returns only from this lambda, so the caller
    // must check for a fatal failure itself.
    const auto finish = [&] {
        const WholeState state = Capture(live.G, live.Timers, live.Random);
        const std::string text = live.Recorder.Finish(CaptureEnd(live.G, live.Timers.Now()));
        ++figures.Games;
        const std::string difference = ReplayedDifference(text, &state);
        ASSERT_EQ(difference, "") << "session " << seed << ", game " << figures.Games << "\n"
                                  << text;
    };
    constexpr InputKind kMenu[] = {
        InputKind::About,      InputKind::Rules,           InputKind::ViewHighScores,
        InputKind::Settings,   InputKind::KeyMapping,      InputKind::CustomizeBackground,
        InputKind::PlaySounds, InputKind::ClearHighScores, InputKind::HighScoreWebSite};
    constexpr std::int16_t kKeys[] = {37, 39, 32, 65, 68, 83, 87, 73, 81, 69, 90, 17};
    for (int step = 0; step < 800; ++step) {
        // Out of 1000, 450 advance time by 1 to 40 ticks plus up to 24 ms, so ticks fire off step
        // boundaries. Then come keys down 120, keys up 60, mouse moves 100 (x sometimes on a
        // half), moves over the label 30, mouse buttons 1, 2 or 4 40, Play 100, menu commands 75,
        // Reset 10, mode switches 10, and Exit 5.
        const int what = pick(1000);
        if (what < 450)
            live.Timers.AdvanceBy(std::int64_t{kGameTickMs} * (1 + pick(40)) + pick(25));
        else if (what < 570)
            apply(InputKind::KeyDown, kKeys[pick(static_cast<int>(std::size(kKeys)))]);
        else if (what < 630)
            apply(InputKind::KeyUp);
        else if (what < 730)
            apply(InputKind::MouseMove, 0, pick(900) + 0.5 * pick(2), 300 + pick(200));
        else if (what < 760)
            apply(InputKind::MouseMoveOverLabel, 0, pick(900));
        else if (what < 800)
            apply(InputKind::MouseDown, static_cast<std::int16_t>(1 << pick(3)));
        else if (what < 900)
            apply(InputKind::Play);
        else if (what < 975)
            apply(kMenu[pick(static_cast<int>(std::size(kMenu)))]);
        else if (what < 985)
            apply(InputKind::Reset);
        else if (what < 995)
            apply(pick(2) ? InputKind::DemoMode : InputKind::InvulnerableMode);
        else if (!apply(InputKind::Exit))
            continue; // the player kept the game
        else
            break;
        // Each game is replayed as soon as the entry reports that its recording ended.
        if (live.Entry.RecordedGameEnded())
            finish();
        // Stops the session after a failed assertion in finish, which could not return from here
        // itself.
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // A game still recording when the steps run out is also finished and replayed.
    if (live.Recorder.Recording())
        finish();
    ++figures.Sessions;
    figures.LiveTicks += live.GameTicks;
}

TEST(ReplayProperty, EveryGameOfRandomSessionsReplaysExactly) {
    const char* wanted = std::getenv("QUORVEL_REPLAY_SESSIONS");
    // The session count comes from QUORVEL_REPLAY_SESSIONS, with 200 when it is unset.
    const int sessions = wanted ? std::atoi(wanted) : 200;
    // QUORVEL_REPLAY_FIRST picks the first session, to look again at one that failed.
    const char* first = std::getenv("QUORVEL_REPLAY_FIRST");
    Figures figures;
    // The run starts at QUORVEL_REPLAY_FIRST or 1, runs up to the count inclusive, and stops after
    // the first fatal failure.
    for (int s = first ? std::atoi(first) : 1; s <= sessions && !HasFatalFailure(); ++s)
        PlaySession(static_cast<std::uint32_t>(s), figures);
    // Requires more games than half the sessions, for example at least 101 for 200 sessions, so
    // the sessions really reach recorded games.
    EXPECT_GT(figures.Games, sessions / 2);
    std::printf("%d sessions, %d games, %lld live game ticks\n", figures.Sessions, figures.Games,
                static_cast<long long>(figures.LiveTicks));
}

} // namespace
} // namespace quorvel
