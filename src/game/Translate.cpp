// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Translate.h"

namespace quorvel {

namespace {

// Null until SetTranslator runs; while null, Tr returns the English text.
Translator gTranslator = nullptr;

} // namespace

void SetTranslator(Translator translator) {
    gTranslator = translator;
}

std::string Tr(const char* context, const char* text) {
    if (gTranslator == nullptr)
        return text;
    std::string translated = gTranslator(context, text);
    // An empty translation counts as none, so the English is kept.
    return translated.empty() ? std::string(text) : translated;
}

// A digit 1 to 9 after % picks value 0 to 8; "%3" with two values, or "%0", is copied as it
// stands. Fill("Error %1\n%2", {"7", "x"}) gives "Error 7\nx".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                text += values.begin()[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace quorvel
