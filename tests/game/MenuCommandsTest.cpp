// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayOptions.h"
#include "tests/game/PlayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::StartedFixture;

const GameSettingsValues kDefaults{1, 6, 2, 5, 10, 4, 10, true};

// Returns the recorded store writes under one section, in write order, with the "section/" prefix
// cut off; for example "Play Options/Bonus Odds=6" read with section "Play Options" gives "Bonus
// Odds=6".
std::vector<std::string> WritesTo(const test::GameFixture& f, std::string_view section) {
    std::vector<std::string> writes;
    for (const std::string& w : f.Store.Writes)
        if (w.rfind(std::string(section) + "/", 0) == 0)
            writes.push_back(w.substr(section.size() + 1));
    return writes;
}

TEST(SettingsCommand, OkOutsideAGameAppliesStoresAndShowsTheGameMode) {
    struct Case {
        const char* Name;
        GameSettingsValues Chosen;
        bool ShowAll;
        const char* GameMode;
        LabelLook Look;
    };
    // The first case accepts the defaults with the information box unticked and expects a normal
    // "Default" label; the second changes several values and ticks it, so a "Custom" label in the
    // alert look is expected.
    const Case cases[] = {
        {"defaults", kDefaults, false, "Game mode: Default", LabelLook::Normal},
        {"zeros", {3, 6, 2, 5, 0, 0, 0, true}, true, "Game mode: Custom", LabelLook::Alert},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh fixture so that writes, dialogs and information boxes from one
        // case never leak into the next.
        StartedFixture f;
        f.Dialogs.SettingsReply = GameSettingsAnswer{c.Chosen, c.ShowAll};
        f.Dialogs.Infos.clear();
        f.G.OpenSettings();
        ASSERT_EQ(f.Dialogs.SettingsShown.size(), 1u) << c.Name;
        // The dialog is shown with the stored values, which are still the defaults here, not with
        // the reply it is about to return.
        EXPECT_EQ(f.Dialogs.SettingsShown[0].first, kDefaults) << c.Name;
        // The second member tells whether OK was enabled; it is true because no game is in
        // progress.
        EXPECT_TRUE(f.Dialogs.SettingsShown[0].second) << c.Name << ": OK enabled";
        EXPECT_TRUE(f.Dialogs.Messages.empty()) << c.Name;
        EXPECT_EQ(f.S().InitialLasers, c.Chosen.InitialLasers) << c.Name;
        EXPECT_EQ(f.S().BonusOdds, c.Chosen.BonusOdds) << c.Name;
        EXPECT_EQ(f.S().PaddleHitsBeforeDrop, c.Chosen.PaddleHitsBeforeDrop) << c.Name;
        EXPECT_EQ(f.S().InitialLevel, c.Chosen.InitialLevel) << c.Name;
        // Only the initial level is stored; the level already on screen keeps its value until a
        // new game starts.
        EXPECT_EQ(f.S().CurrentLevel, 1) << c.Name << ": the current level stays";
        EXPECT_EQ(f.V().Label(Status::Level).Text, "Level: 1") << c.Name;
        EXPECT_EQ(f.V().Label(Status::LasersRemaining).Text,
                  "Lasers Remaining: " + std::to_string(c.Chosen.InitialLasers))
            << c.Name;
        EXPECT_EQ(f.V().Label(Status::PaddleHits).Text,
                  "Collisions Remaining: " + std::to_string(c.Chosen.PaddleHitsBeforeDrop))
            << c.Name;
        EXPECT_EQ(f.V().Label(Status::GameMode).Text, c.GameMode) << c.Name;
        EXPECT_EQ(f.V().Label(Status::GameMode).Look, c.Look) << c.Name;

        const std::vector<std::string> options = WritesTo(f, "Play Options");
        // All 19 option keys are written on OK, but only two of them are checked by value.
        ASSERT_EQ(options.size(), 19u) << c.Name;
        EXPECT_EQ(options[1], "Initial Lasers=" + std::to_string(c.Chosen.InitialLasers)) << c.Name;
        EXPECT_EQ(options[2], "Bonus Odds=" + std::to_string(c.Chosen.BonusOdds)) << c.Name;
        // The information dialogs answered OK write their own flags around the six.
        const std::vector<std::string> flags =
            c.ShowAll ? std::vector<std::string>{"Show Option Info=True",
                                                 "Show Option Info=True",
                                                 "Show Key Mapping Info=True",
                                                 "Show Background Info=True",
                                                 "Show Play Info=True",
                                                 "Show Non Default Info=True",
                                                 "Show Scoring Info=True",
                                                 "Show Non Default Info=True"}
                      : std::vector<std::string>{"Show Option Info=True"};
        EXPECT_EQ(WritesTo(f, "Game Options"), flags) << c.Name;
        // OK's keys, with the six flags when ticked, reach the store in one step.
        EXPECT_EQ(f.Store.Batches, std::vector<std::size_t>{c.ShowAll ? 25u : 19u}) << c.Name;
        // With the box ticked, an Options box and then a NonDefaultSettings box are shown;
        // unticked, only the Options box.
        const std::vector<InfoKind> infos =
            c.ShowAll ? std::vector<InfoKind>{InfoKind::Options, InfoKind::NonDefaultSettings}
                      : std::vector<InfoKind>{InfoKind::Options};
        EXPECT_EQ(f.Dialogs.Infos, infos) << c.Name;
        // The view must not be left busy once the command has finished.
        EXPECT_FALSE(f.V().Busy) << c.Name;
    }
}

TEST(PlayOptions, DialogDefaultsComeFromTheOptionTable) {
    EXPECT_EQ(DefaultGameSettings(), kDefaults);
    EXPECT_EQ(DefaultKeyMapping(),
              (KeyMappingValues{83, 65, 68, 32, 87, 9, 37, 39, false, true, true}));
}

// The first block covers Cancel outside a game; the second covers a game in progress, where the
// dialog is only for viewing.
TEST(SettingsCommand, CancelAndAGameInProgressChangeNothing) {
    {
        StartedFixture f;
        // An empty reply makes the fake dialog answer as if Cancel had been pressed.
        f.Dialogs.SettingsReply.reset();
        f.G.OpenSettings();
        EXPECT_TRUE(WritesTo(f, "Play Options").empty());
        EXPECT_FALSE(f.Timers.IsRunning(TimerId::GameTimer)) << "no timer starts without a game";
    }
    StartedFixture f;
    // One press from the opening screen starts a game and its timer.
    f.G.PlayTheGame();
    f.Dialogs.SettingsReply = GameSettingsAnswer{{1, 6, 2, 9, 10, 4, 10, true}, true};
    f.Dialogs.Messages.clear();
    f.G.OpenSettings();
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Dialogs.Messages[0].Text,
              "You are currently playing a game. You may not modify the game settings at this "
              "time, however you may view them.");
    // Using at(0) turns a dialog that never appeared into a reported failure instead of an
    // out-of-range read.
    EXPECT_FALSE(f.Dialogs.SettingsShown.at(0).second) << "OK disabled";
    EXPECT_EQ(f.S().InitialBalls, 5);
    EXPECT_TRUE(WritesTo(f, "Play Options").empty());
    EXPECT_TRUE(f.Timers.IsRunning(TimerId::GameTimer)) << "the running game goes on after it";
}

TEST(KeyMappingCommand, OkAppliesTheKeysAndTheGuideLineAtOnce) {
    StartedFixture f;
    KeyMappingValues chosen{83, 65, 68, 101, 87, 12, 37, 39, true, false, true};
    f.Dialogs.KeyMappingReply = chosen;
    f.G.OpenKeyMapping();
    ASSERT_EQ(f.Dialogs.KeyMappingShown.size(), 1u);
    EXPECT_EQ(f.Dialogs.KeyMappingShown[0],
              (KeyMappingValues{83, 65, 68, 32, 87, 9, 37, 39, false, true, true}));
    EXPECT_EQ(f.S().FireLaserKey, 101);
    EXPECT_EQ(f.S().PaddleSpeed, 12);
    EXPECT_TRUE(f.S().AimWithPaddle);
    EXPECT_FALSE(f.S().MouseControl);
    EXPECT_FALSE(f.S().ShowMouseGuide) << "no guide line without mouse control";
    EXPECT_FALSE(f.V().GuideLineVisible);
    // No game runs, so the aiming help shows the new keys.
    EXPECT_EQ(f.V().AimingTools.Text.substr(0, 13), "Aiming Keys:\n");
    EXPECT_NE(f.V().AimingTools.Text.find("'e'- fires lasers"), std::string::npos)
        << "101 shows as its character";
    // The key-mapping information box is the last one shown after OK.
    EXPECT_EQ(f.Dialogs.Infos.back(), InfoKind::KeyMapping);
}

TEST(KeyMappingCommand, ARunningGameIsPausedAroundItAndKeepsItsHelpText) {
    StartedFixture f;
    f.G.PlayTheGame();
    const std::string help = f.V().AimingTools.Text;
    // Cancelled while a game runs: the game resumes and the help text is left untouched.
    f.Dialogs.KeyMappingReply.reset();
    f.G.OpenKeyMapping();
    EXPECT_TRUE(f.Timers.IsRunning(TimerId::GameTimer));
    EXPECT_EQ(f.V().AimingTools.Text, help);
    f.G.PlayTheGame(); // paused: the help text is rewritten, the game stays paused
    f.G.OpenKeyMapping();
    // Opened from a paused game, the game stays paused afterwards.
    EXPECT_FALSE(f.Timers.IsRunning(TimerId::GameTimer));
    EXPECT_EQ(f.V().AimingTools.Text.substr(0, 13), "Aiming Keys:\n");
}

TEST(BackgroundCommand, CancelFailureAndSuccess) {
    StartedFixture f;
    const std::string original = f.S().BackgroundImage;
    // An empty path makes the fake file dialog answer as a cancel.
    f.Dialogs.BackgroundReply.clear();
    f.G.CustomizeBackground();
    EXPECT_EQ(f.Dialogs.BackgroundFolders, std::vector<std::string>{"/opt/quorvel/"});
    EXPECT_EQ(f.S().BackgroundImage, original);

    // The reason is one sentence whether or not it came with its full stop.
    for (const char* reason : {"not a picture", "not a picture."}) {
        f.Dialogs.BackgroundReply = "/pictures/broken.bmp";
        // The fake loader rejects the file and supplies the reason that is quoted in the message.
        f.Pictures.Answer = {PictureLoad::Outcome::Unreadable, reason};
        f.Dialogs.Messages.clear();
        f.G.CustomizeBackground();
        EXPECT_EQ(f.S().BackgroundImage, original);
        ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(f.Dialogs.Messages[0].Text,
                  "The picture \"/pictures/broken.bmp\" cannot be used as the background: not a "
                  "picture. The background stays as it was.");
    }

    // A successful load updates the setting, draws the picture once and records which file was
    // requested.
    f.Dialogs.BackgroundReply = "/pictures/sea.jpg";
    f.Pictures.Answer = {};
    f.Canvas.Ops.clear();
    f.G.CustomizeBackground();
    EXPECT_EQ(f.S().BackgroundImage, "/pictures/sea.jpg");
    ASSERT_EQ(f.Canvas.Ops.size(), 1u);
    EXPECT_EQ(f.Canvas.Ops.back().Kind, 'P') << "the new picture is shown at once";
    EXPECT_EQ(f.Pictures.Requested.back(), "/pictures/sea.jpg");
    // The stored background is checked only after Shutdown, which writes the option out.
    ASSERT_TRUE(f.G.Shutdown());
    EXPECT_EQ(f.Store.Values.Read("Game Options", "Background Image"), "/pictures/sea.jpg");
}

TEST(HelpCommands, AboutAndRulesPauseARunningGameOnly) {
    for (const bool rules : {false, true}) {
        // Zero, one and two presses of Play leave the game on the opening screen, running and
        // paused respectively.
        for (int presses : {0, 1, 2}) { // opening screen, playing, paused
            StartedFixture f;
            for (int i = 0; i < presses; ++i)
                f.G.PlayTheGame();
            bool runningWhileShown = true;
            // This callback runs while the modal box is up and records whether the game timer was
            // running at that moment.
            f.Dialogs.WhileModalShows = [&] {
                runningWhileShown = f.Timers.IsRunning(TimerId::GameTimer);
            };
            if (rules)
                f.G.ShowRules();
            else
                f.G.ShowAbout();
            EXPECT_FALSE(runningWhileShown) << rules << presses;
            // Afterwards the timer runs again only when the game was running before, that is,
            // after exactly one press.
            EXPECT_EQ(f.Timers.IsRunning(TimerId::GameTimer), presses == 1) << rules << presses;
        }
    }
}

TEST(HelpCommands, AboutCountsTheMinutesOfTheSession) {
    StartedFixture f; // the clock reads 09:30:00
    // The session started at 09:30:00; at 09:31 one minute has passed.
    f.Clock.Time.Minute = 31;
    f.G.ShowAbout();
    ASSERT_EQ(f.Dialogs.AboutTexts.size(), 2u);
    // The two sentences are joined with no space between them.
    EXPECT_EQ(f.Dialogs.AboutTexts[1], "This session has lasted 1 minutes.Thanks for playing!");
    EXPECT_NE(f.Dialogs.AboutTexts[0].find("Quorvel version 1.0.0"), std::string::npos);
}

TEST(HelpCommands, TheWebSiteCommandOpensTheHighScorePage) {
    StartedFixture f;
    f.G.VisitHighScoreWebSite();
    EXPECT_EQ(f.Dialogs.WebPages, std::vector<std::string>{std::string(kHighScorePageAddress)});
}

} // namespace
} // namespace quorvel
