// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpTexts.h"

#include "game/Product.h"
#include "game/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {
namespace {

// The prefix check uses rfind at position 0 as a starts-with test. The final check requires the
// only newline after the leading one to be the first of the two closing newlines, so the whole
// paragraph stays on a single line.
TEST(HelpTexts, AboutTextOpensWithAnEmptyLineAndNamesTheVersion) {
    const std::string info = AboutInfoText("1.0.0");
    EXPECT_EQ(info.rfind("\nQuorvel version 1.0.0 ", 0), 0u) << info;
    EXPECT_TRUE(info.ends_with(".\n\n")) << info;
    // Credit and contact stay in the version's paragraph.
    EXPECT_EQ(info.find('\n', 1), info.size() - 2) << info;
}

// RunningMinutes counts clock-minute boundaries crossed, not elapsed seconds divided by 60. From
// 10:00:59 to 10:01:00 is one second but counts as 1, and from 10:00:00 to 10:01:59 is 119 seconds
// but also counts as 1. A Now earlier than Start gives 0, never a negative count.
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
    // The case name goes into the failure message, so a failing row can be identified.
    for (const Case& c : cases)
        EXPECT_EQ(RunningMinutes(c.Start, c.Now), c.Minutes) << c.Name;
}

TEST(HelpTexts, StatsTextKeepsMinutesAndRunsOnIntoTheThanks) {
    // The expected strings pin two details: the two sentences have no space between them, and 1
    // still reads "minutes".
    EXPECT_EQ(AboutStatsText(0), "This session has lasted 0 minutes.Thanks for playing!");
    EXPECT_EQ(AboutStatsText(1), "This session has lasted 1 minutes.Thanks for playing!");
    EXPECT_EQ(AboutStatsText(1440), "This session has lasted 1440 minutes.Thanks for playing!");
}

// BlocksOf splits at every "\n\n" and resumes searching after it. So "a\n\nb" gives {"a","b"}, and
// a trailing "\n\n" leaves an empty last block. The piece after the last separator is always
// pushed, so an empty text gives one empty block.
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

bool IsHeading(const std::string& block) {
    // A heading needs both the opening "*** " and the closing " ***" markers.
    return block.starts_with("*** ") && block.ends_with(" ***");
}

// The rules text as headings, each with the paragraphs under it.
struct Section {
    std::string Heading;
    std::vector<std::string> Paragraphs;
};

// Heading text is the block with four marker characters cut from each end. Blocks that come before
// the first heading belong to no section and are dropped.
std::vector<Section> SectionsOf(const std::string& text) {
    std::vector<Section> sections;
    for (const std::string& block : BlocksOf(text)) {
        if (IsHeading(block))
            sections.push_back({block.substr(4, block.size() - 8), {}});
        else if (!sections.empty())
            sections.back().Paragraphs.push_back(block);
    }
    return sections;
}

std::string Upper(std::string_view s) {
    // Only ASCII a to z are raised; other bytes pass through unchanged.
    std::string upper(s);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Every occurrence of `value` in `text` replaced by `by`.
std::string ReplacedAll(std::string text, const std::string& value, const std::string& by) {
    // The search resumes after the inserted replacement, so a `by` that contains `value` is not
    // replaced again.
    for (std::size_t at = text.find(value); at != std::string::npos;
         at = text.find(value, at + by.size()))
        text.replace(at, value.size(), by);
    return text;
}

// Only the three point fields differ from a default GameState.
GameState Points(std::int16_t brick, std::int16_t bonus, std::int16_t laser) {
    GameState state;
    state.BrickPoints = brick;
    state.BonusPoints = bonus;
    state.LaserPoints = laser;
    return state;
}

// The text's shape: an empty first line, then one-line blocks under five headings, the first
// naming the game, and no heading left without paragraphs.
TEST(HelpTexts, RulesTextIsParagraphsUnderItsFiveHeadings) {
    const std::string text = RulesText(Points(31, 52, 17));
    ASSERT_TRUE(text.starts_with("\n")) << text;
    // Dropping the leading newline makes the first block the heading; without this, BlocksOf would
    // start with "\nWELCOME…".
    const std::vector<std::string> blocks = BlocksOf(text.substr(1));
    ASSERT_TRUE(IsHeading(blocks.front())) << blocks.front();
    for (const std::string& block : blocks) {
        EXPECT_FALSE(block.empty());
        // Each block must be one line, so paragraphs never wrap with single newlines.
        EXPECT_EQ(block.find('\n'), std::string::npos) << block;
    }
    const std::vector<Section> sections = SectionsOf(text.substr(1));
    std::vector<std::string> headings;
    for (const Section& section : sections) {
        headings.push_back(section.Heading);
        EXPECT_FALSE(section.Paragraphs.empty()) << section.Heading;
    }
    const std::vector<std::string> want = {"WELCOME TO " + Upper(kProductName) + " RULES",
                                           "Scoring", "Bonus Chips", "Aiming the Ball",
                                           "Ball Speed"};
    EXPECT_EQ(headings, want);
}

// The game's point values go into the scoring paragraph, brick, bonus and laser in that order,
// and nowhere else: two games with other values have texts that differ only there.
TEST(HelpTexts, RulesTextStatesTheGamesPointsInTheScoringParagraph) {
    const std::string text = RulesText(Points(31, 52, 17));
    const std::vector<Section> sections = SectionsOf(text.substr(1));
    ASSERT_GE(sections.size(), 2u);
    const std::string& scoring = sections[1].Paragraphs.front();
    // The leading space keeps " 31 points" from matching inside a longer number such as "131
    // points".
    const std::size_t brick = scoring.find(" 31 points");
    const std::size_t bonus = scoring.find(" 52 points");
    const std::size_t laser = scoring.find(" 17 points");
    ASSERT_NE(brick, std::string::npos) << scoring;
    ASSERT_NE(bonus, std::string::npos) << scoring;
    ASSERT_NE(laser, std::string::npos) << scoring;
    EXPECT_LT(brick, bonus);
    EXPECT_LT(bonus, laser);

    const std::string other = RulesText(Points(1234, 5678, 9012));
    // Each value phrase is turned into " N points", so " 1234 points" and " 31 points" both become
    // " N points". After that, the two texts must be identical.
    const auto neutral = [](std::string t, const std::vector<std::string>& values) {
        for (const std::string& v : values)
            t = ReplacedAll(std::move(t), " " + v + " points", " N points");
        return t;
    };
    EXPECT_EQ(neutral(text, {"31", "52", "17"}), neutral(other, {"1234", "5678", "9012"}));
    // This guards against a text that ignores the values, which would make the neutral comparison
    // pass trivially.
    EXPECT_NE(text, other);
}

// Every kind of chip the game drops is described once, under its own name, in the bonus
// chips section.
TEST(HelpTexts, RulesTextDescribesEveryChipOnce) {
    const std::vector<Section> sections = SectionsOf(RulesText(Points(1, 2, 3)).substr(1));
    ASSERT_GE(sections.size(), 3u);
    // Sections[2] is "Bonus Chips"; its first paragraph must name the product.
    const std::vector<std::string>& chips = sections[2].Paragraphs;
    EXPECT_NE(chips.front().find(kProductName), std::string::npos) << chips.front();
    for (const NameSpriteInfo& chip : kNameSprites) {
        const std::string opening = std::string(chip.Text) + ": ";
        // A chip counts as described only by a paragraph that opens with "Name: " and has text
        // after it. Exactly one such paragraph is expected per entry in kNameSprites.
        const auto described = std::count_if(chips.begin(), chips.end(), [&](const std::string& p) {
            return p.starts_with(opening) && p.size() > opening.size();
        });
        EXPECT_EQ(described, 1) << chip.Text;
    }
}

} // namespace
} // namespace quorvel
