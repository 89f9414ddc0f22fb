// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key codes to the Windows virtual-key numbers that the settings store keys in.
#pragma once

#include <Qt>

#include <cstdint>

namespace quorvel {

// 0 for a key that has no virtual-key number.
std::int16_t VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace quorvel
