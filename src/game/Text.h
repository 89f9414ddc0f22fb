// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for the texts the game reads and writes.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The text without the blanks (spaces, tabs, line breaks) at either end.
std::string_view Trim(std::string_view text);

// A reason given by someone else, as a sentence: ending with one full stop, whether it came
// with one or not.
std::string AsSentence(std::string_view reason);

} // namespace quorvel
