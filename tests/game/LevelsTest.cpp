// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Levels.h"
#include "game/DesignedLevels.h"
#include "tests/game/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quorvel {
namespace {

// Counts the characters '1' to '3', the brick digits, to check BricksRemaining against the layout
// text.
int CountBricks(std::string_view layout) {
    return static_cast<int>(
        std::count_if(layout.begin(), layout.end(), [](char c) { return c >= '1' && c <= '3'; }));
}

GameState Build(std::string_view layout) {
    // The grid is placed before parsing, so each cell already has its position when the layout
    // sets its visibility and hits.
    GameState s;
    PlaceBrickGrid(s);
    s.LevelLayout = std::string(layout);
    // ParseLevel consumes LevelLayout: the checks below expect it empty afterwards.
    ParseLevel(s);
    return s;
}

// Row r of the built grid as digits, "0" for hidden cells.
std::string Row(const GameState& s, int r) {
    std::string row;
    for (int c = 0; c < kBrickColumns; ++c) {
        // Cells are row-major, so cell j is in column j % 11 and row j / 11, the same arithmetic
        // the position checks use.
        const int j = r * kBrickColumns + c;
        row.push_back(s.Brick[j].Visible ? static_cast<char>('0' + s.BrickHitsLeft[j]) : '0');
    }
    return row;
}

TEST(Levels, EveryDesignedLevelBuildsItsBricksAndTitle) {
    // Spot values guard against a damaged table; the loop checks the parser against it.
    const std::vector<std::pair<int, std::string>> titles{
        {1, "Quorvel: Level One"},      {21, "Quorvel: Level Twenty One"},
        {40, "Quorvel: Level Fourty"},  {49, "Quorvel: Level Fourty Nine"},
        {70, "Quorvel: Level Seventy"}, {71, "Quorvel: 71"},
        {123, "Quorvel: 123"},          {0, "Quorvel: 0"}};
    // Levels 1 to 70 are spelled out in words; 71 and above, and 0, fall back to the bare number.
    for (const auto& [level, title] : titles)
        EXPECT_EQ(LevelTitle(level), title);

    const std::vector<std::pair<int, int>> counts{{1, 12}, {2, 13}, {7, 26}, {28, 56}, {68, 106}};
    for (const auto& [level, bricks] : counts)
        EXPECT_EQ(Build(DesignedLayout(level)).BricksRemaining, bricks) << "level " << level;

    // Every designed level must give as many bricks as its layout has brick digits, and every
    // cell, shown or not, sits at Left 16 + 80 × column and Top 8 + 32 × row; cell 30, for
    // example, is at 656 and 72.
    for (int level = 1; level <= kDesignedLevels; ++level) {
        const std::string_view layout = DesignedLayout(level);
        GameState s = Build(layout);
        EXPECT_EQ(s.BricksRemaining, CountBricks(layout)) << "level " << level;
        EXPECT_TRUE(s.LevelLayout.empty());
        for (int j = 0; j < kBrickCells; ++j) {
            const BrickCell& cell = s.Brick[j];
            EXPECT_EQ(cell.Left, 16 + 80 * (j % 11));
            EXPECT_EQ(cell.Top, 8 + 32 * (j / 11));
            if (cell.Visible) {
                EXPECT_EQ(cell.Picture, PictureForHits(s.BrickHitsLeft[j]));
                EXPECT_EQ(cell.FillColour, FillColourForHits(s.BrickHitsLeft[j]));
            }
        }
    }
    // There is no designed layout past level 70.
    EXPECT_TRUE(DesignedLayout(71).empty());
}

TEST(Levels, IrregularLayoutsKeepTheirShape) {
    // Level 7: 98 digits, so the last twelve cells stay empty.
    GameState seven = Build(DesignedLayout(7));
    EXPECT_EQ(Row(seven, 6), "02222222220");
    EXPECT_EQ(Row(seven, 8), "00000000000");
    for (int j = 98; j < kBrickCells; ++j)
        EXPECT_FALSE(seven.Brick[j].Visible);

    // Level 22: the missing blank between rows 8 and 9 changes nothing.
    GameState twentyTwo = Build(DesignedLayout(22));
    EXPECT_EQ(Row(twentyTwo, 7), "00000002222");
    EXPECT_EQ(Row(twentyTwo, 8), "00000000000");
    EXPECT_EQ(twentyTwo.BricksRemaining, 32);

    // Level 27: a ten-digit first group shifts the shape one column left.
    GameState twentySeven = Build(DesignedLayout(27));
    EXPECT_EQ(Row(twentySeven, 0), "00000000000");
    EXPECT_EQ(Row(twentySeven, 1), "00333330000");
    EXPECT_EQ(Row(twentySeven, 2), "03000003000");
    EXPECT_EQ(Row(twentySeven, 3), "30000000300");
    // The shift empties the last cell, index 109.
    EXPECT_FALSE(twentySeven.Brick[109].Visible);

    // Level 39: the trailing blank is skipped.
    GameState thirtyNine = Build(DesignedLayout(39));
    EXPECT_EQ(Row(thirtyNine, 9), "30000000003");
    EXPECT_EQ(thirtyNine.BricksRemaining, CountBricks(DesignedLayout(39)));
}

TEST(Levels, ParserSkipsBlanksCountsZerosAndIgnoresOtherCharacters) {
    // Traced: '1' fills cell 0, '0' leaves cell 1 empty, the blank is skipped, '2' fills cell 2,
    // 'x' leaves cell 3 empty and '3' fills cell 4, for three bricks.
    GameState s = Build("1 0 2x3");
    EXPECT_TRUE(s.Brick[0].Visible);
    EXPECT_FALSE(s.Brick[1].Visible); // "0" uses a cell
    EXPECT_TRUE(s.Brick[2].Visible);  // blanks use none
    EXPECT_FALSE(s.Brick[3].Visible); // any other character uses a cell and builds nothing
    EXPECT_EQ(s.BrickHitsLeft[4], 3);
    EXPECT_EQ(s.BricksRemaining, 3);

    // More than 110 cells never writes beyond the grid.
    GameState full = Build(std::string(200, '1'));
    EXPECT_EQ(full.BricksRemaining, kBrickCells);
}

TEST(Levels, AlignAndHideTouchOnlyTheirFields) {
    // HideBricks clears only Visible and keeps the moved Top; AlignBricks restores the grid
    // position of cell 30 (row 2, column 8) but leaves it hidden.
    GameState s = Build(DesignedLayout(68));
    s.Brick[30].Top = 120.5;
    HideBricks(s);
    EXPECT_EQ(s.Brick[30].Top, 120.5);
    EXPECT_TRUE(std::none_of(s.Brick.begin(), s.Brick.end(), [](auto& c) { return c.Visible; }));
    s.Brick[30].Visible = true;
    AlignBricks(s);
    EXPECT_EQ(s.Brick[30].Top, 8 + 32 * 2);
    EXPECT_FALSE(s.Brick[30].Visible);
    EXPECT_EQ(s.Brick[30].Left, 16 + 80 * 8);
}

TEST(Levels, ColumnUnderAnXIsStrictlyInsideItsCells) {
    // The cases put column c inside the open interval from 16 + 80c to 89 + 80c. An x on either
    // edge, in the gap before the next column or outside the grid gives -1.
    const std::vector<std::pair<double, int>> cases{
        {16, -1},    {17, 0},   {88.5, 0},          {89, -1},         {92, -1},   {97, 1},
        {826, 10},   {889, -1}, {-40, -1},          {2000, -1},       {15.5, -1}, {896, -1},
        {895.5, -1}, {96, -1},  {95.999999999, -1}, {96.000000001, 1}};
    for (const auto& [x, column] : cases)
        EXPECT_EQ(BrickColumnAt(x), column) << x;
}

TEST(Levels, GeneratorUsesTheDigitAlphabetWithTheRightOdds) {
    test::ListRandom edges;
    // floor(5u): 0 and 4 both give an empty cell.
    edges.Values = {0.0, 0.2, 0.4, 0.6, 0.8, 0.999999};
    const std::string level = GenerateRandomLevel(edges);
    ASSERT_EQ(level.size(), 110u);
    EXPECT_EQ(level.substr(0, 6), "012300");

    struct MtRandom final : Random {
        // A fixed seed makes the 22,000 samples the same on every run, so the tolerance checks
        // cannot fail by chance.
        std::mt19937_64 Engine{42};
        double Next() override { return std::uniform_real_distribution<double>(0, 1)(Engine); }
    } random;
    std::array<int, 4> seen{};
    for (int i = 0; i < 200; ++i) {
        const std::string layout = GenerateRandomLevel(random);
        ASSERT_EQ(layout.size(), 110u);
        for (char c : layout) {
            ASSERT_TRUE(c >= '0' && c <= '3') << c;
            ++seen[static_cast<std::size_t>(c - '0')];
        }
    }
    const double total = 200.0 * 110.0;
    // Two of the five outcomes give '0', so it should appear about 40% of the time and each brick
    // digit about 20%, within 2 points.
    EXPECT_NEAR(seen[0] / total, 0.4, 0.02);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(seen[static_cast<std::size_t>(k)] / total, 0.2, 0.02);
}

} // namespace
} // namespace quorvel
