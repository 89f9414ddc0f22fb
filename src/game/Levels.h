// SPDX-License-Identifier: GPL-3.0-or-later
// The brick grid and the levels: the designed layouts, the generator, the parser and
// the procedures that realign and hide the grid.
#pragma once

#include "game/GameState.h"
#include "game/Numbers.h"
#include "game/Ports.h"
#include "game/Product.h"

#include <string>

namespace quorvel {

// Cell geometry in px: fixed left edges, tops as realigned.
constexpr std::int16_t BrickCellLeft(int cell) {
    return static_cast<std::int16_t>(16 + 80 * (cell % kBrickColumns));
}
constexpr double BrickRowTop(int row) {
    return 8.0 + 32.0 * row;
}
// The column whose cells lie strictly around x, or -1 for the gaps and beyond the grid.
// Inline: every flying shot asks it every game tick.
inline int BrickColumnAt(double x) {
    // Times the reciprocal instead of a division: where the two differ in the last place, x
    // lies on a column's left edge and is in no cell either way.
    const double column = (x - BrickCellLeft(0)) * (1.0 / 80.0);
    // Int(column) lies in 0 to 10 exactly when column does; there truncation is Int.
    if (!(column >= 0) || column >= kBrickColumns)
        return -1;
    const int c = static_cast<int>(column);
    const double left = BrickCellLeft(0) + 80 * c;
    return left < x && x < left + kBrickWidth ? c : -1;
}

// The picture and fill colour of a brick with the given hits left (1 to 3).
BrickPicture PictureForHits(int hits);
std::uint32_t FillColourForHits(int hits);

// Gives every cell its fixed left edge and size; done once at start-up.
void PlaceBrickGrid(GameState& state);

// Every cell back to its row's top, and invisible. Left edges are not touched.
void AlignBricks(GameState& state);

// Every cell invisible; tops are not touched.
void HideBricks(GameState& state);

// 110 digits, no blanks: each cell empty with odds 2/5, else Pink, Red or Maroon.
std::string GenerateRandomLevel(Random& random);
// The same into an existing text, reusing its storage.
void GenerateRandomLevel(Random& random, std::string& layout);

// The layout of a designed level (1 to 70); empty for any other number.
std::string_view DesignedLayout(int level);

// The window title while the level is played: "Quorvel: Level One", "Quorvel: 71".
std::string LevelTitle(int level);
void AppendLevelTitle(TextBuffer& title, int level);

// Builds the grid from LevelLayout, consuming it: BrickHitsLeft, cell looks, BricksRemaining.
void ParseLevel(GameState& state);

} // namespace quorvel
