// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

TEST(HelpTexts, AboutTextOpensWithAnEmptyLineAndNamesTheVersion) {
    const std::string info = AboutInfoText("1.0.0");
    EXPECT_EQ(info.rfind("\nQuorvel version 1.0.0 ", 0), 0u) << info;
    EXPECT_TRUE(info.ends_with(".\n\n")) << info;
    // Credit and contact stay in the version's paragraph.
    EXPECT_EQ(info.find('\n', 1), info.size() - 2) << info;
}

TEST(HelpTexts, RunningMinutesCountsClockMinuteBoundaries) {
    struct Case {
        const char* Name;
        DateTime Start;
        DateTime Now;
        std::int64_t Minutes;
    };
    const Case cases[] = {
        {"same minute", {2024, 5, 1, 10, 0, 0}, {2024, 5, 1, 10, 0, 59}, 0},
        {"one second over a boundary", {2024, 5, 1, 10, 0, 59}, {2024, 5, 1, 10, 1, 0}, 1},
        {"59 seconds short of two", {2024, 5, 1, 10, 0, 0}, {2024, 5, 1, 10, 1, 59}, 1},
        {"across an hour", {2024, 5, 1, 10, 58, 30}, {2024, 5, 1, 11, 2, 0}, 4},
        {"across midnight", {2024, 5, 1, 23, 59, 59}, {2024, 5, 2, 0, 0, 0}, 1},
        {"across a month end", {2024, 4, 30, 23, 59, 0}, {2024, 5, 1, 0, 1, 0}, 2},
        {"across a leap day", {2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2 * 24 * 60},
        {"across a year end", {2023, 12, 31, 23, 59, 10}, {2024, 1, 1, 0, 0, 5}, 1},
        {"a whole day", {2023, 6, 15, 8, 30, 0}, {2023, 6, 16, 8, 30, 0}, 24 * 60},
        {"now a second before start", {2024, 5, 1, 10, 1, 0}, {2024, 5, 1, 10, 0, 59}, 0},
        {"now a year before start", {2024, 1, 1, 0, 0, 0}, {2023, 1, 1, 0, 0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunningMinutes(c.Start, c.Now), c.Minutes) << c.Name;
}

TEST(HelpTexts, StatsTextKeepsMinutesAndRunsOnIntoTheThanks) {
    EXPECT_EQ(AboutStatsText(0), "This session has lasted 0 minutes.Thanks for playing!");
    EXPECT_EQ(AboutStatsText(1), "This session has lasted 1 minutes.Thanks for playing!");
    EXPECT_EQ(AboutStatsText(1440), "This session has lasted 1440 minutes.Thanks for playing!");
}

std::vector<std::string> BlocksOf(const std::string& text) {
    std::vector<std::string> blocks;
    std::size_t from = 0;
    for (std::size_t at = text.find("\n\n"); at != std::string::npos;
         at = text.find("\n\n", from)) {
        blocks.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    blocks.push_back(text.substr(from));
    return blocks;
}

TEST(HelpTexts, RulesTextHasItsBlocksInOrderWithTheGamesPoints) {
    GameState state;
    state.BrickPoints = 31;
    state.BonusPoints = 52;
    state.LaserPoints = 17;
    const std::string text = RulesText(state);

    ASSERT_EQ(text.rfind("\n*** WELCOME TO QUORVEL RULES ***\n\n", 0), 0u);
    const std::vector<std::string> blocks = BlocksOf(text.substr(1));
    ASSERT_EQ(blocks.size(), 40u);
    for (const std::string& block : blocks) {
        EXPECT_FALSE(block.empty());
        EXPECT_EQ(block.find('\n'), std::string::npos) << block;
    }
    EXPECT_EQ(blocks[0], "*** WELCOME TO QUORVEL RULES ***");
    EXPECT_EQ(blocks[6], "*** Scoring ***");
    EXPECT_EQ(blocks[9], "*** Bonus Chips ***");
    EXPECT_EQ(blocks[29], "*** Aiming the Ball ***");
    EXPECT_EQ(blocks[34], "*** Ball Speed ***");
    EXPECT_EQ(blocks[7], "Every time the ball collides with a brick you earn 31 points. Every time "
                         "you catch a falling bonus with your paddle you are awarded 52 points. "
                         "Finally, when you hit a brick with a laser you are awarded 17 points.");
    EXPECT_EQ(blocks[10], "You will see the following bonus chips as you play Quorvel:");
    EXPECT_EQ(blocks[39], "- Marnoc");

    // Described paragraphs keep their opening words; the chips come in the given order.
    const std::vector<std::pair<std::size_t, std::string>> openings = {
        {1, "The object of Quorvel is to accumulate points"},
        {2, "There are three types of bricks"},
        {3, "If your ball hits the paddle more than 10 times,"},
        {4, "Some bricks contain bonus chips."},
        {5, "Not all bonus chips are desirable."},
        {8, "If you catch a bonus chip labeled 'Fast', 'Reverse' or 'Narrow Paddle', all point "
            "values are doubled."},
        {11, "+1 Life: "},
        {12, "+2 Paddle Hits: "},
        {13, "-5 Paddle Hits: "},
        {14, "+10 Laser Shots: "},
        {15, "15 Sec Invulnerability: "},
        {16, "Darkness: "},
        {17, "Drop Bricks: "},
        {18, "Fast: "},
        {19, "Multiple Balls: "},
        {20, "Mystery: "},
        {21, "Narrow Paddle: "},
        {22, "Reverse: "},
        {23, "Raise Bricks: "},
        {24, "Slow: "},
        {25, "Super Ball: "},
        {26, "Wide Paddle: "},
        {27, "Wrap Paddle: "},
        {28, "There are three stackable bonus chips;"},
        {30, "You can aim the ball using the keyboard or the paddle."},
        {31, "To use the aiming keys,"},
        {32, "To aim using the paddle,"},
        {33, "If you use the 'Random' aiming key,"},
        {35, "By default, the speed of the ball will gradually increase during each level."},
        {36, "If the ball speed increases as a result of a random aiming"},
        {37, "Because the ball speed changes with random aiming,"},
        {38, "Questions? Please see the 'About' dialog"},
    };
    for (const auto& [index, opening] : openings)
        EXPECT_EQ(blocks[index].rfind(opening, 0), 0u) << index << ": " << blocks[index];
    EXPECT_TRUE(blocks[5].ends_with("which leads us to how Quorvel scores points.")) << blocks[5];
}

} // namespace
} // namespace quorvel
