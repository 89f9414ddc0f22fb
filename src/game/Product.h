// SPDX-License-Identifier: GPL-3.0-or-later
// The product's name, shown in the window title, on the opening screen, in every message box
// and dialog title, and used to name the settings file.
#pragma once

#include <string_view>

namespace quorvel {

inline constexpr std::string_view kProductName = "Quorvel";

} // namespace quorvel
