// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a key setting can take: their names as the key lists show them, in list order, and
// their virtual-key codes, the numbers the settings store.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

struct KeyName {
    std::string_view Name;
    std::int16_t Code;
};

// "1" to "9", "0", "NumPad 0" to "NumPad 9", "Left Arrow", "Right Arrow", "Space Bar",
// "A" to "Z".
extern const std::array<KeyName, 49> kKeyNames;

// The character whose code is the key code ('A' for 65), as the hints and help texts show a
// key. Codes beyond 7 bits are folded into them, so the text stays plain ASCII.
std::string KeyCharacter(std::int16_t code);

// The code of a listed name; nothing for a name the lists do not offer.
std::optional<std::int16_t> KeyCodeOf(std::string_view name);

} // namespace quorvel
