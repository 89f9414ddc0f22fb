// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/KeyNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace quorvel {
namespace {

TEST(KeyNames, ListOrderAndCodesBothWays) {
    EXPECT_EQ(kKeyNames.front().Name, "1");
    EXPECT_EQ(kKeyNames[9].Name, "0");
    EXPECT_EQ(kKeyNames[10].Name, "NumPad 0");
    EXPECT_EQ(kKeyNames[22].Name, "Space Bar");
    EXPECT_EQ(kKeyNames.back().Name, "Z");
    // Every listed name goes to its code, and no code is listed twice, so a list can select
    // the entry of a stored code.
    for (const KeyName& key : kKeyNames) {
        EXPECT_EQ(KeyCodeOf(key.Name), key.Code) << key.Name;
        EXPECT_EQ(std::count_if(kKeyNames.begin(), kKeyNames.end(),
                                [&](const KeyName& other) { return other.Code == key.Code; }),
                  1)
            << key.Name;
    }
}

TEST(KeyNames, KeysShowAsOnePlainCharacterAndUnlistedNamesHaveNoCode) {
    const std::pair<std::int16_t, std::string> codes[] = {
        {38, "&"},    // the up arrow has no name of its own
        {187, ";"},   // folded to 7 bits: 187 & 127 is 59
        {-1, "\x7f"}, // a damaged setting still gives one plain character
    };
    for (const auto& [code, name] : codes)
        EXPECT_EQ(KeyCharacter(code), name) << code;
    EXPECT_EQ(KeyCodeOf("Up Arrow"), std::nullopt);
    EXPECT_EQ(KeyCodeOf("a"), std::nullopt) << "names are matched exactly";
}

} // namespace
} // namespace quorvel
