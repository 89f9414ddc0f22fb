// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Levels.h"

#include "game/DesignedLevels.h"
#include "game/Numbers.h"

namespace quorvel {

// 1, 2 and 3 hits left give Pink, Red and Maroon; any other count gives None.
BrickPicture PictureForHits(int hits) {
    switch (hits) {
    case 1:
        return BrickPicture::Pink;
    case 2:
        return BrickPicture::Red;
    case 3:
        return BrickPicture::Maroon;
    default:
        return BrickPicture::None;
    }
}

// Same 1 to 3 order as the pictures; any other count gets 0xFFFFFF.
std::uint32_t FillColourForHits(int hits) {
    switch (hits) {
    case 1:
        return 0xFF0000;
    case 2:
        return 0xC00000;
    case 3:
        return 0x800000;
    default:
        return 0xFFFFFF;
    }
}

// Only the left edges are set here; AlignBricks then gives the tops and leaves every cell hidden.
void PlaceBrickGrid(GameState& state) {
    for (int j = 0; j < kBrickCells; ++j)
        state.Brick[j].Left = BrickCellLeft(j);
    AlignBricks(state);
}

void AlignBricks(GameState& state) {
    for (int j = 0; j < kBrickCells; ++j) {
        state.Brick[j].Top = BrickRowTop(j / kBrickColumns);
        state.Brick[j].Visible = false;
    }
}

void HideBricks(GameState& state) {
    for (auto& cell : state.Brick)
        cell.Visible = false;
}

void GenerateRandomLevel(Random& random, std::string& layout) {
    // Cleared first, so reused storage ends with exactly kBrickCells digits.
    layout.clear();
    for (int j = 0; j < kBrickCells; ++j) {
        const int v = static_cast<int>(Int(5.0 * random.Next()));
        // A drawn value of 1 to 3 becomes that digit; any other value becomes '0', an empty cell.
        layout.push_back(v >= 1 && v <= 3 ? static_cast<char>('0' + v) : '0');
    }
}

std::string GenerateRandomLevel(Random& random) {
    std::string layout;
    GenerateRandomLevel(random, layout);
    return layout;
}

std::string_view DesignedLayout(int level) {
    // Out-of-range levels get an empty view, which BuildLevel takes as the cue to generate a
    // random layout.
    if (level < 1 || level > kDesignedLevels)
        return {};
    return kDesignedLevelTable[static_cast<std::size_t>(level - 1)].Layout;
}

void AppendLevelTitle(TextBuffer& title, int level) {
    title << kProductName;
    if (level >= 1 && level <= kDesignedLevels)
        title << ": " << kDesignedLevelTable[static_cast<std::size_t>(level - 1)].Name;
    else
        title << ": " << static_cast<std::int64_t>(level);
}

std::string LevelTitle(int level) {
    TextBuffer title;
    AppendLevelTitle(title, level);
    return std::string(title.View());
}

// Blanks are skipped without using a cell; every other character uses one. A '0' or an unknown
// character leaves the cell as it was, so the grid must already be hidden, as BuildLevel's
// AlignBricks makes it. Example: "1 0 3" fills cells 0 and 2 and gives BricksRemaining 2.
void ParseLevel(GameState& state) {
    state.BricksRemaining = 0;
    int j = 0;
    for (const char ch : state.LevelLayout) {
        if (ch == ' ')
            continue;
        // A layout never holds more than 110 cells; anything beyond the grid is ignored.
        if (j >= kBrickCells)
            break;
        if (ch >= '1' && ch <= '3') {
            const int hits = ch - '0';
            BrickCell& cell = state.Brick[j];
            cell.Picture = PictureForHits(hits);
            cell.FillColour = FillColourForHits(hits);
            cell.Visible = true;
            state.BrickHitsLeft[j] = static_cast<std::int16_t>(hits);
        }
        if (state.Brick[j].Visible)
            ++state.BricksRemaining;
        ++j;
    }
    state.LevelLayout.clear();
}

} // namespace quorvel
