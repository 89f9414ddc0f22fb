// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayOptions.h"
#include "tests/game/Fakes.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::GameFixture;

TEST(Startup, EmptyStoreGivesEveryDefault) {
    GameFixture f;
    f.G.StartUp();
    const GameState& s = f.G.State;
    EXPECT_EQ(s.InitialBalls, 5);
    EXPECT_EQ(s.LivesRemaining, 5);
    EXPECT_EQ(s.InitialLasers, 10);
    EXPECT_EQ(s.LasersRemaining, 10);
    EXPECT_EQ(s.InitialLevel, 1);
    EXPECT_EQ(s.CurrentLevel, 1);
    EXPECT_EQ(s.BallSpeed, 6);
    EXPECT_EQ(s.BonusSpeed, 2);
    EXPECT_EQ(s.BonusOdds, 4);
    EXPECT_EQ(s.PaddleHitsBeforeDrop, 10);
    EXPECT_TRUE(s.AccelerateBall);
    EXPECT_TRUE(s.MouseControl);
    EXPECT_TRUE(s.ShowMouseGuide);
    EXPECT_FALSE(s.AimWithPaddle);
    EXPECT_EQ(s.PaddleSpeed, 9);
    EXPECT_EQ(s.LeftPaddleKey, 37);
    EXPECT_EQ(s.RightPaddleKey, 39);
    EXPECT_EQ(s.FireLaserKey, 32);
    EXPECT_EQ(s.AimKeyLeft, 65);
    EXPECT_EQ(s.AimKeyUp, 83);
    EXPECT_EQ(s.AimKeyRight, 68);
    EXPECT_EQ(s.AimKeyRandom, 87);
    EXPECT_TRUE(s.PlaySounds);
    EXPECT_EQ(s.CurrentUser, "Unnamed Player");
    EXPECT_EQ(s.AppPath, "/opt/quorvel/");
    EXPECT_EQ(s.BackgroundImage, "/opt/quorvel/BackgroundTurquoise.bmp");
    // Start-up asks for the background image once, and for no other picture.
    EXPECT_EQ(f.Pictures.Requested, std::vector<std::string>{s.BackgroundImage});
    // The session start is read from the injected clock, not the system clock.
    EXPECT_EQ(s.SessionStart, f.Clock.Time);
    EXPECT_EQ(s.BrickPoints, 30);
    EXPECT_EQ(s.LaserPoints, 15);
    EXPECT_EQ(s.BonusPoints, 50);
    EXPECT_EQ(s.HighScoreMax, 49);
    EXPECT_TRUE(s.DefaultSettingsInUse);
    EXPECT_TRUE(f.Dialogs.Messages.empty());
    EXPECT_TRUE(f.Dialogs.Infos.empty());
    EXPECT_TRUE(f.Store.Writes.empty()) << "nothing is written at start-up";

    const ViewState& v = f.G.View;
    EXPECT_EQ(v.WindowTitle, "Quorvel");
    EXPECT_EQ(v.PlayCaption, "&Play");
    EXPECT_EQ(v.ResetCaption, "E&xit");
    EXPECT_TRUE(v.MenuSounds.Checked);
    EXPECT_FALSE(v.MenuCheatMode.Visible);
    EXPECT_EQ(v.ScoreText, "Score: 0");
    const std::vector<std::pair<Status, std::string>> labels{
        {Status::Level, "Level: 1"},
        {Status::PaddleWrap, "Wrap: Off"},
        {Status::PaddleReverse, "Reverse: Off"},
        {Status::LasersRemaining, "Lasers Remaining: 10"},
        {Status::FieldMode, "Invulnerability: Off"},
        {Status::GameMode, "Game mode: Default"},
        {Status::ScoringMode, "Scoring: Normal"},
        {Status::BallNumber, "Lives Remaining: 5"},
        {Status::PaddleHits, "Collisions Remaining: 10"}};
    // Each status label must show its default text with the normal look. The stream text names the
    // label on failure.
    for (const auto& [label, text] : labels) {
        EXPECT_EQ(v.Label(label).Text, text);
        EXPECT_EQ(v.Label(label).Look, LabelLook::Normal) << text;
    }
    EXPECT_FALSE(v.Paddle.Visible);
    EXPECT_EQ(v.Paddle.Width, 120);
    EXPECT_DOUBLE_EQ(v.Paddle.Top, 489.0 + 1.0 / 3.0 - 30.0);
}

TEST(Startup, OpeningScreenShowsTitleStartTextAndMaroonFrame) {
    GameFixture f;
    f.G.StartUp();
    const ViewState& v = f.G.View;
    EXPECT_EQ(v.Presents.Text, "Marnoc Presents");
    EXPECT_EQ(v.GameTitle.Text, "Quorvel");
    EXPECT_TRUE(v.Presents.Visible && v.GameTitle.Visible && v.AimingTools.Visible);
    EXPECT_EQ(v.AimingTools.Text, "* Destroy Bricks using Balls and Laser Fire!\n"
                                  "* Catch falling bonus chips to earn extra\n"
                                  "   points and skills\n"
                                  "* Avoid bonus chips containing negative effects\n"
                                  "* Submit your best scores to the high score\n"
                                  "   web site!\n");
    int visible = 0;
    for (int j = 0; j < kBrickCells; ++j) {
        const BrickCell& cell = f.G.State.Brick[j];
        // Cells run row by row, 11 to a row. Rows 1 and 7 give 9 frame cells each and columns 1
        // and 9 add 5 each over rows 2..6, so 18 + 10 = 28.
        const int r = j / 11, c = j % 11;
        const bool frame =
            ((r == 1 || r == 7) && c >= 1 && c <= 9) || ((c == 1 || c == 9) && r >= 2 && r <= 6);
        EXPECT_EQ(cell.Visible, frame) << j;
        if (cell.Visible) {
            ++visible;
            EXPECT_EQ(cell.Picture, BrickPicture::Maroon);
        }
    }
    EXPECT_EQ(visible, 28);
}

TEST(Startup, StoredSettingsAreTakenAsStoredWhereverTheGameCanBePlayed) {
    struct Case {
        const char* Key;
        const char* Stored;
        // A pointer to member lets one loop read and check a different field for each case.
        std::int16_t GameState::*Field;
        std::int16_t Read;
        bool Reported;
    };
    const Case cases[] = {
        // Values no dialog offers, with which the rules still play.
        {"Initial Balls", "50", &GameState::InitialBalls, 50, false},
        {"Initial Balls", "32767", &GameState::InitialBalls, 32767, false},
        {"Initial Lasers", "-5", &GameState::InitialLasers, -5, false},
        {"Initial Lasers", "32767", &GameState::InitialLasers, 32767, false},
        {"Bonus Odds", "-1", &GameState::BonusOdds, -1, false},
        {"Bonus Odds", "21", &GameState::BonusOdds, 21, false},
        {"Ball Speed", "21", &GameState::BallSpeed, 21, false},
        {"Ball Speed", "32766", &GameState::BallSpeed, 32766, false},
        {"Bonus Speed", "0", &GameState::BonusSpeed, 0, false},
        {"Bonus Speed", "-4", &GameState::BonusSpeed, -4, false},
        {"Initial Level", "-7", &GameState::InitialLevel, -7, false},
        {"Initial Level", "71", &GameState::InitialLevel, 71, false},
        {"Initial Level", "32767", &GameState::InitialLevel, 32767, false},
        {"Paddle Collisions Before Drop", "-1", &GameState::PaddleHitsBeforeDrop, -1, false},
        {"Paddle Collisions Before Drop", "32767", &GameState::PaddleHitsBeforeDrop, 32767, false},
        {"Paddle Speed", "21", &GameState::PaddleSpeed, 21, false},
        {"Paddle Speed", "447", &GameState::PaddleSpeed, 447, false},
        {"Fire Laser Key", "300", &GameState::FireLaserKey, 300, false},
        // Values the game cannot be played with (SettingLimitsTest shows why).
        {"Initial Balls", "0", &GameState::InitialBalls, 5, true},
        {"Initial Balls", "-32768", &GameState::InitialBalls, 5, true},
        {"Ball Speed", "32767", &GameState::BallSpeed, 6, true},
        {"Ball Speed", "0", &GameState::BallSpeed, 6, true},
        {"Ball Speed", "-1", &GameState::BallSpeed, 6, true},
        {"Paddle Speed", "448", &GameState::PaddleSpeed, 9, true},
        {"Paddle Speed", "0", &GameState::PaddleSpeed, 9, true},
        {"Paddle Speed", "-9", &GameState::PaddleSpeed, 9, true},
    };
    // Each case gets a fresh fixture, so every start-up reads only the one stored key.
    for (const Case& c : cases) {
        GameFixture f;
        f.Store.Set("Play Options", c.Key, c.Stored);
        f.G.StartUp();
        EXPECT_EQ(f.G.State.*c.Field, c.Read) << c.Key << "=" << c.Stored;
        // Only an unplayable value brings a message, and it is then the only one.
        ASSERT_EQ(f.Dialogs.Messages.size(), c.Reported ? 1u : 0u) << c.Key << "=" << c.Stored;
        if (c.Reported) {
            // rfind at position 0 checks that the text starts with the code.
            EXPECT_EQ(f.Dialogs.Messages[0].Text.rfind("Error 1005\n", 0), 0u);
            EXPECT_NE(f.Dialogs.Messages[0].Text.find(c.Key), std::string::npos);
            EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::Critical);
        }
        // What the game played with is what the next exit stores.
        ASSERT_TRUE(f.G.Shutdown());
        EXPECT_EQ(f.Store.Values.Read("Play Options", c.Key), std::to_string(f.G.State.*c.Field));
    }
}

TEST(Startup, UnreadableValuesReportAnErrorAndTakeTheDefault) {
    GameFixture f;
    f.Store.Set("Play Options", "Ball Speed", "fast");
    f.Store.Set("Play Options", "Initial Lasers", "40000"); // beyond 16 bits
    f.Store.Set("Play Options", "Accelerate Ball", "yes");
    f.Store.Set("Play Options", "Bonus Odds", " 0 ");     // a valid value
    f.Store.Set("Sounds", "Play Sounds", "fALSE");        // any letter case
    f.Store.Set("Play Options", "Show Mouse Guide", "0"); // numbers are flags too
    f.G.StartUp();
    const GameState& s = f.G.State;
    EXPECT_EQ(s.BallSpeed, 6);
    EXPECT_EQ(s.InitialLasers, 10);
    EXPECT_TRUE(s.AccelerateBall);
    EXPECT_EQ(s.BonusOdds, 0);
    EXPECT_FALSE(s.PlaySounds);
    EXPECT_FALSE(s.ShowMouseGuide);
    // The flag given as "0" and the valid " 0 " bring no message, which leaves three.
    ASSERT_EQ(f.Dialogs.Messages.size(), 3u);
    // Reported in reading order: Accelerate Ball, Initial Lasers, then Ball Speed.
    EXPECT_EQ(f.Dialogs.Messages[0].Text.rfind("Error 1002\n", 0), 0u);
    EXPECT_NE(f.Dialogs.Messages[0].Text.find("Accelerate Ball"), std::string::npos);
    // Initial Lasers gets its own code, and the Ball Speed message's code is left unchecked.
    EXPECT_EQ(f.Dialogs.Messages[1].Text.rfind("Error 1001\n", 0), 0u);
    EXPECT_NE(f.Dialogs.Messages[1].Text.find("Initial Lasers"), std::string::npos);
    EXPECT_NE(f.Dialogs.Messages[2].Text.find("Ball Speed"), std::string::npos);
    for (const auto& m : f.Dialogs.Messages)
        EXPECT_EQ(m.Icon, MessageIcon::Critical);
    // Bonus odds 0 is valid but not the default.
    EXPECT_FALSE(s.DefaultSettingsInUse);
}

TEST(Startup, MissingBackgroundIsReportedOnceAndStartupGoesOn) {
    GameFixture f;
    // The stored path is kept and shown as is, even though the picture cannot be loaded.
    f.Store.Set("Game Options", "Background Image", "/nowhere/sky.bmp");
    f.Pictures.Answer.Result = PictureLoad::Outcome::NotFound;
    f.G.StartUp();
    EXPECT_EQ(f.Pictures.Requested, std::vector<std::string>{"/nowhere/sky.bmp"});
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Dialogs.Messages[0].Text,
              "Error: Quorvel cannot find the specified background image for the game.\n"
              "Please use the 'Custom Background' menu command to select a new image.");
    EXPECT_EQ(f.G.State.BackgroundImage, "/nowhere/sky.bmp");
    // A missing background does not, by itself, make the game mode custom.
    EXPECT_EQ(f.G.View.Label(Status::GameMode).Text, "Game mode: Default");
}

TEST(Startup, NonDefaultSettingsShowTheInfoDialogUntilSilenced) {
    // Each case: the stored flag, the info dialog's answer, whether the dialog is shown, and what
    // is written back, where nullptr means nothing is written.
    for (const auto& [stored, answer, shown, written] :
         std::vector<std::tuple<const char*, InfoAnswer, bool, const char*>>{
             {nullptr, InfoAnswer::Ok, true, "True"},
             {nullptr, InfoAnswer::OkDoNotShowAgain, true, "False"},
             {nullptr, InfoAnswer::Closed, true, nullptr},
             {"False", InfoAnswer::Ok, false, nullptr}}) {
        GameFixture f;
        // A ball speed of 7 differs from the default 6, so the settings are non-default and the
        // info dialog is due.
        f.Store.Set("Play Options", "Ball Speed", "7");
        if (stored)
            f.Store.Set("Game Options", "Show Non Default Info", stored);
        f.Dialogs.InfoReply = answer;
        f.G.StartUp();
        EXPECT_EQ(f.Dialogs.Infos.size(), shown ? 1u : 0u);
        const auto flag = f.Store.Values.Read("Game Options", "Show Non Default Info");
        if (written)
            EXPECT_EQ(flag, written);
        else
            EXPECT_EQ(flag.has_value(), stored != nullptr);
        EXPECT_EQ(f.G.View.Label(Status::GameMode).Text, "Game mode: Custom");
        EXPECT_EQ(f.G.View.Label(Status::GameMode).Look, LabelLook::Alert);
    }
}

TEST(Shutdown, WritesSettingsInOrderAndUnswapsReversedKeys) {
    GameFixture f;
    f.G.StartUp();
    // Reversing swaps the paddle keys in the game state, so the left key now holds the right key's
    // code.
    f.G.ReversePaddles();
    EXPECT_EQ(f.G.State.LeftPaddleKey, 39);
    f.G.State.PlaySounds = false;
    ASSERT_TRUE(f.G.Shutdown());
    EXPECT_TRUE(f.Dialogs.Messages.empty()) << "no question without a game";
    const auto& w = f.Store.Writes;
    // One sound flag, 19 play options, the background, 50 high-score ranks (0..49) and the current
    // user make 72 writes.
    ASSERT_EQ(w.size(), 1u + 19u + 1u + 50u + 1u);
    EXPECT_EQ(w.front(), "Sounds/Play Sounds=False");
    EXPECT_EQ(w[1], "Play Options/Initial Balls=5");
    // The keys are written unswapped, 37 and 39, even though the state still holds them reversed.
    EXPECT_EQ(w[7], "Play Options/Left Paddle Key=37");
    EXPECT_EQ(w[8], "Play Options/Right Paddle Key=39");
    EXPECT_EQ(w[19], "Play Options/Aim with paddle=False");
    EXPECT_EQ(w[20], "Game Options/Background Image=/opt/quorvel/BackgroundTurquoise.bmp");
    EXPECT_EQ(w[21], "High Scores/High Score 0=Marnoc,1,4/3/2009,100");
    EXPECT_EQ(w[70], "High Scores/High Score 49=Marnoc,1,4/3/2009,100");
    EXPECT_EQ(w[71], "High Scores/Current User=Unnamed Player");
    // All 72 keys go to the store in a single batch, which is what lets a failed write leave
    // nothing behind.
    EXPECT_EQ(f.Store.Batches, std::vector<std::size_t>{w.size()}) << "one step for all keys";

    // The next start reads what was written.
    GameFixture next;
    // A new fixture given only the stored values must read back the sound flag and the unswapped
    // key.
    next.Store.Values = f.Store.Values;
    next.G.StartUp();
    EXPECT_FALSE(next.G.State.PlaySounds);
    EXPECT_EQ(next.G.State.LeftPaddleKey, 37);
}

TEST(Shutdown, SettingsThatCannotBeStoredAreReportedOnceAndTheGameStillEnds) {
    const StoreFailure failure{"/home/anne/.config/Quorvel/Quorvel.conf", "Read-only file system"};
    // Runs once with a failure that names the file and its reason, and once with no detail.
    for (const std::optional<StoreFailure>& why :
         {std::optional(failure), std::optional<StoreFailure>()}) {
        GameFixture f;
        f.Store.Set("Sounds", "Play Sounds", "True");
        f.G.StartUp();
        f.G.State.PlaySounds = false;
        f.Store.Values.SetFailWrites(true, why);
        // Shutdown still succeeds when the settings cannot be stored, and the failure is reported
        // in a single OK message.
        EXPECT_TRUE(f.G.Shutdown());
        ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
        EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::Critical);
        EXPECT_EQ(f.Dialogs.Messages[0].Buttons, MessageButtons::Ok);
        EXPECT_EQ(f.Dialogs.Messages[0].Text,
                  why ? "Quorvel could not save the settings and high scores in "
                        "\"/home/anne/.config/Quorvel/Quorvel.conf\": Read-only file system."
                      : "Quorvel could not save the settings and high scores.");
        // All or nothing: no key of the failed batch reached the store.
        EXPECT_EQ(f.Store.Values.Read("Sounds", "Play Sounds"), "True");
        // Only the one key set before start-up is in the store.
        EXPECT_EQ(f.Store.Values.All().size(), 1u);
    }
}

TEST(Shutdown, AGameInProgressAsksFirstAndNoKeepsEverything) {
    GameFixture f;
    f.G.StartUp();
    f.G.State.GameInProgress = true;
    // The first question is answered No and the second Yes.
    f.Dialogs.Answers = {MessageAnswer::No, MessageAnswer::Yes};
    // With No, Shutdown returns false, and nothing is written before the question is answered.
    EXPECT_FALSE(f.G.Shutdown());
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Dialogs.Messages[0].Text,
              " You have a game in progress, do you really want to quit now?");
    EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::Question);
    EXPECT_TRUE(f.Store.Writes.empty());
    // The second call gets Yes and goes on to write the settings.
    EXPECT_TRUE(f.G.Shutdown());
    EXPECT_FALSE(f.Store.Writes.empty());
}

} // namespace
} // namespace quorvel
