// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HighScores.h"
#include "tests/game/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::PlayFixture;
using test::StartedFixture;

std::string Stored(const test::GameFixture& f, int index) {
    // This reads the store's backing values rather than the game state, so it shows what a restart
    // would load; a missing key reads "(none)".
    return f.Store.Values.Read("High Scores", HighScoreKey(index)).value_or("(none)");
}

// A game on its last life whose only ball leaves the field at the next tick.
struct LastBall : PlayFixture {
    // With no lives left, losing this ball ends the game. Writes made while setting up are
    // cleared, so the checks see only what game over writes.
    explicit LastBall(std::int32_t score) {
        S().LivesRemaining = 0;
        S().Score = score;
        PlaceBall(100, 486, 6, 6, false, false);
        Store.Writes.clear();
    }
};

TEST(HighScoreTable, ABeatenScoreIsEnteredNamedListedAndStoredAtOnce) {
    struct Case {
        const char* Name;
        bool CustomSettings;
        std::optional<std::string> Reply; // nothing: the close box
        const char* StoredName;
    };
    const Case cases[] = {
        {"typed name", false, "Ann", "Ann"},
        {"close box keeps the current user", false, std::nullopt, "Unnamed Player"},
        {"custom settings mark the name", true, "Ann", "Ann*"},
    };
    for (const Case& c : cases) {
        LastBall f(101);
        f.S().PlaySounds = true;
        f.S().DefaultSettingsInUse = !c.CustomSettings;
        f.S().CurrentLevel = 3;
        f.Dialogs.NameReply = c.Reply;
        f.GameTick();

        EXPECT_EQ(f.Dialogs.GameOvers, 1) << c.Name;
        EXPECT_EQ(f.Dialogs.NamesOffered, std::vector<std::string>{"Unnamed Player"}) << c.Name;
        const std::vector<std::string> sounds = f.TakeSounds();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Applause.wav"), sounds.end()) << c.Name;
        // The list is shown once, with the new entry's rank 1 read from NewHighScoreRank while it
        // is open; the entry itself sits at index 0.
        EXPECT_EQ(f.Dialogs.HighScoreListRanks, std::vector<std::int16_t>{1}) << c.Name;
        EXPECT_EQ(f.S().HighScoreName[0], c.StoredName) << c.Name;
        EXPECT_EQ(f.S().HighScoreScore[0], 101) << c.Name;
        EXPECT_EQ(f.S().HighScoreLevel[0], 3) << c.Name;
        EXPECT_EQ(f.S().HighScoreName[49], "Marnoc") << c.Name;
        // In the store before any shutdown: a kill now keeps the entry.
        EXPECT_EQ(Stored(f, 0), std::string(c.StoredName) + ",3,12/16/2026,101") << c.Name;
        // The former top default entry moved down to index 1.
        EXPECT_EQ(Stored(f, 1), "Marnoc,1,4/3/2009,100") << c.Name;
        const auto& w = f.Store.Writes;
        // Finds the write of the last entry, then requires the very next write to be Current User.
        const auto last = std::find_if(w.begin(), w.end(), [](const std::string& write) {
            return write.rfind("High Scores/High Score 49=", 0) == 0;
        });
        ASSERT_TRUE(last != w.end() && last + 1 != w.end()) << c.Name;
        EXPECT_EQ(*(last + 1), "High Scores/Current User=" + f.S().CurrentUser) << c.Name;
        // A single outermost batch of 51 writes holds all 50 entries plus Current User.
        EXPECT_NE(std::find(f.Store.Batches.begin(), f.Store.Batches.end(), 51u),
                  f.Store.Batches.end())
            << c.Name << ": the table and the player in one step";
        EXPECT_EQ(f.S().GamePhase, Phase::Idle) << c.Name;
    }
}

TEST(HighScoreTable, AScoreNotAboveTheLastEntryAsksNothing) {
    // Only a score strictly above the last entry qualifies, so 100 does not.
    LastBall f(100); // equal to every default entry
    f.GameTick();
    EXPECT_EQ(f.Dialogs.GameOvers, 1);
    EXPECT_TRUE(f.Dialogs.NamesOffered.empty());
    EXPECT_TRUE(f.Dialogs.HighScoreListRanks.empty());
    EXPECT_TRUE(f.Store.Writes.size() == 1 &&
                f.Store.Writes[0].find("Current Hint") != std::string::npos)
        << "only the reset's hint is written";
}

// At level 71 the game asks whether to continue. Declining makes InitializeGame return false, but
// the score still enters the table.
TEST(HighScoreTable, DeclinedContinueAfterLevel70OffersTheScoreToo) {
    PlayFixture f;
    f.S().Score = 5000;
    f.S().CurrentLevel = 71;
    f.Dialogs.ContinueReplies = {ContinueAnswer::No};
    f.Dialogs.NameReply = "Zed";
    EXPECT_FALSE(f.G.InitializeGame(GameType::NextLevel, false));
    EXPECT_EQ(f.S().HighScoreName[0], "Zed");
    EXPECT_EQ(f.Dialogs.HighScoreListRanks, std::vector<std::int16_t>{1});
}

// Record 0 parses even with spaces around its fields. Record 7 has no commas and record 30 has
// month 13, day 45. A single Critical message lists both bad records in index order, and each
// takes the default entry.
TEST(HighScoreTable, DamagedRecordsAreReportedOnceAndTakeTheDefault) {
    StartedFixture f(false);
    f.Store.Set("High Scores", "High Score 0", "Ann, 3, 12/16/2026, 500");
    f.Store.Set("High Scores", "High Score 7", "no commas here");
    f.Store.Set("High Scores", "High Score 30", "Bob, 2, 13/45/2026, 400");
    f.G.StartUp();
    ASSERT_EQ(f.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.Dialogs.Messages[0].Icon, MessageIcon::Critical);
    EXPECT_EQ(f.Dialogs.Messages[0].Text,
              "Error 1004\nThese high score records could not be read, so the default entry "
              "takes their place: High Score 7, High Score 30.");
    EXPECT_EQ(f.S().HighScoreName[0], "Ann");
    EXPECT_EQ(f.S().HighScoreName[7], "Marnoc");
    EXPECT_EQ(f.S().HighScoreScore[30], 100);
}

TEST(HighScoreTable, ClearAsksAndOnlyYesResetsTable) {
    StartedFixture f(false);
    f.Store.Set("High Scores", "High Score 0", "Ann,3,12/16/2026,500");
    f.G.StartUp();
    f.Dialogs.Answers = {MessageAnswer::No};
    // Answering No returns false and leaves both the table and the store untouched.
    EXPECT_FALSE(f.G.ClearHighScores());
    EXPECT_EQ(f.Dialogs.Messages.back().Text, "This will clear all high scores, are you sure?");
    EXPECT_EQ(f.Dialogs.Messages.back().Buttons, MessageButtons::YesNo);
    EXPECT_EQ(f.S().HighScoreName[0], "Ann");
    EXPECT_TRUE(f.Store.Writes.empty());

    f.Dialogs.Answers = {MessageAnswer::Yes};
    EXPECT_TRUE(f.G.ClearHighScores());
    EXPECT_EQ(f.S().HighScoreName[0], "Marnoc");
    EXPECT_EQ(f.Store.Writes.size(), 50u);
    // A Yes rewrites all 50 entries as one batch.
    EXPECT_EQ(f.Store.Batches, std::vector<std::size_t>{50u});
    EXPECT_EQ(Stored(f, 0), "Marnoc, 1, 4/3/2009, 100");
}

TEST(HighScoreTable, ViewingTheListPausesARunningGameOnly) {
    struct Case {
        const char* Name;
        int PlayPresses; // after start-up: 0 opening screen, 1 playing, 2 paused
        bool RunningAfter;
    };
    // PlayTheGame toggles the state: one press starts play, a second press pauses it.
    const Case cases[] = {{"opening screen", 0, false}, {"playing", 1, true}, {"paused", 2, false}};
    for (const Case& c : cases) {
        StartedFixture f;
        for (int i = 0; i < c.PlayPresses; ++i)
            f.G.PlayTheGame();
        // Rank 7 is preset to show that viewing from the menu reports rank 0, so nothing blinks.
        f.S().NewHighScoreRank = 7;
        bool runningWhileShown = true;
        f.Dialogs.WhileHighScoresShow = [&] {
            // The hook samples the game timer while the list is "open".
            runningWhileShown = f.Timers.IsRunning(TimerId::GameTimer);
        };
        f.Dialogs.Infos.clear();
        f.G.ViewHighScores();
        EXPECT_EQ(f.Dialogs.Infos, std::vector<InfoKind>{InfoKind::Scoring}) << c.Name;
        EXPECT_EQ(f.Dialogs.HighScoreListRanks, std::vector<std::int16_t>{0})
            << c.Name << ": nothing blinks from the menu";
        EXPECT_FALSE(runningWhileShown) << c.Name;
        // The game timer is restarted afterwards only if it was running before the list was shown.
        EXPECT_EQ(f.Timers.IsRunning(TimerId::GameTimer), c.RunningAfter) << c.Name;
    }
}

} // namespace
} // namespace quorvel
