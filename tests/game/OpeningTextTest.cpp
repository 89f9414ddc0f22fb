// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/OpeningText.h"
#include "tests/game/Fakes.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// HintText returns no value for a number outside 1..kHintCount; hint 1 is built from the current
// key bindings.
TEST(Hints, FirstHintNamesTheCurrentKeys) {
    test::GameFixture f;
    f.G.StartUp();
    EXPECT_EQ(*HintText(1, f.G.State), "To use Aiming Keys:\n"
                                       "'A' - reflects ball to the left\n"
                                       "'S' - reflects ball up\n"
                                       "'D' - reflects ball to the right\n"
                                       "'W'- ball is sent in a random direction and speed\n"
                                       "'Space Bar'- fires lasers");
    // With key code 70 the fire-key line shows 'F'; only the text after the last line break is
    // compared.
    f.G.State.FireLaserKey = 70;
    const std::string remapped = *HintText(1, f.G.State);
    EXPECT_EQ(remapped.substr(remapped.rfind('\n') + 1), "'F'- fires lasers");
    EXPECT_EQ(*HintText(11, f.G.State), "\nQuorvel Scoring: You will earn\n\n"
                                        "* 15 points for each laser collision\n"
                                        "* 30 points for each brick collision\n"
                                        "* 50 points for catching a bonus chip\n");
    // Hint 2 is the plain start text.
    EXPECT_EQ(*HintText(2, f.G.State), StartText());
    for (int h = 1; h <= kHintCount; ++h)
        EXPECT_TRUE(HintText(h, f.G.State)) << h;
    // Hint 0 and hint 16 both lie outside the range, so neither returns a text.
    EXPECT_FALSE(HintText(0, f.G.State));
    EXPECT_FALSE(HintText(16, f.G.State));
}

TEST(Hints, EachOpeningScreenShowsTheStoredHintAndStoresTheNext) {
    test::GameFixture f;
    f.G.StartUp();
    // No stored hint: hint 1, then 2 is stored.
    f.G.ShowOpeningTextWithHint();
    EXPECT_EQ(f.G.View.AimingTools.Text, *HintText(1, f.G.State));
    EXPECT_EQ(f.Store.Values.Read("Game Options", "Current Hint"), "2");
    EXPECT_TRUE(f.G.View.AimingTools.Visible);

    // Hint 15 is the last one, so after it is shown the stored value wraps back to 1.
    f.Store.Set("Game Options", "Current Hint", "15");
    f.G.ShowOpeningTextWithHint();
    EXPECT_EQ(f.G.View.AimingTools.Text, *HintText(15, f.G.State));
    EXPECT_EQ(f.Store.Values.Read("Game Options", "Current Hint"), "1");

    // Out of range: the previous text stays and the rotation restarts at 1.
    for (const char* stored : {"0", "32767"}) {
        f.Store.Set("Game Options", "Current Hint", stored);
        f.G.ShowOpeningTextWithHint();
        // The text from the previous call, hint 15, is still on screen.
        EXPECT_EQ(f.G.View.AimingTools.Text, *HintText(15, f.G.State)) << stored;
        EXPECT_EQ(f.Store.Values.Read("Game Options", "Current Hint"), "1") << stored;
    }
    // Unreadable: taken as the default, hint 1.
    f.Store.Set("Game Options", "Current Hint", "garbage");
    f.G.ShowOpeningTextWithHint();
    EXPECT_EQ(f.G.View.AimingTools.Text, *HintText(1, f.G.State));
    EXPECT_EQ(f.Store.Values.Read("Game Options", "Current Hint"), "2");
}

} // namespace
} // namespace quorvel
