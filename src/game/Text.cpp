// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Text.h"

namespace quorvel {

namespace {

// The blanks of the C locale, whatever locale the program runs in.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string AsSentence(std::string_view reason) {
    std::string sentence(Trim(reason));
    if (sentence.empty() || sentence.back() != '.')
        sentence.push_back('.');
    return sentence;
}

} // namespace quorvel
