// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Text.h"

#include <cctype>

namespace quorvel {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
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
