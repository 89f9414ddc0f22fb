// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/KeyNames.h"

#include "game/Translate.h"

namespace quorvel {

// Lookup returns the first match in this order, and each name appears once; only the arrow and
// space names are marked for translation.
const std::array<KeyName, 49> kKeyNames{{
    {"1", 49},
    {"2", 50},
    {"3", 51},
    {"4", 52},
    {"5", 53},
    {"6", 54},
    {"7", 55},
    {"8", 56},
    {"9", 57},
    {"0", 48},
    {"NumPad 0", 96},
    {"NumPad 1", 97},
    {"NumPad 2", 98},
    {"NumPad 3", 99},
    {"NumPad 4", 100},
    {"NumPad 5", 101},
    {"NumPad 6", 102},
    {"NumPad 7", 103},
    {"NumPad 8", 104},
    {"NumPad 9", 105},
    {QV_TRANSLATE_NOOP("Keys", "Left Arrow"), 37},
    {QV_TRANSLATE_NOOP("Keys", "Right Arrow"), 39},
    {QV_TRANSLATE_NOOP("Keys", "Space Bar"), 32},
    {"A", 65},
    {"B", 66},
    {"C", 67},
    {"D", 68},
    {"E", 69},
    {"F", 70},
    {"G", 71},
    {"H", 72},
    {"I", 73},
    {"J", 74},
    {"K", 75},
    {"L", 76},
    {"M", 77},
    {"N", 78},
    {"O", 79},
    {"P", 80},
    {"Q", 81},
    {"R", 82},
    {"S", 83},
    {"T", 84},
    {"U", 85},
    {"V", 86},
    {"W", 87},
    {"X", 88},
    {"Y", 89},
    {"Z", 90},
}};

// Only the low seven bits are kept, so 65 gives "A" and 97, the NumPad 1 code here, gives "a".
std::string KeyCharacter(std::int16_t code) {
    return std::string(1, static_cast<char>(code & 0x7F));
}

// An exact, case-sensitive linear search over the stored names; a name not in the table gives
// empty.
std::optional<std::int16_t> KeyCodeOf(std::string_view name) {
    for (const KeyName& key : kKeyNames)
        if (key.Name == name)
            return key.Code;
    return std::nullopt;
}

} // namespace quorvel
