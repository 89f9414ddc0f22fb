// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language for the texts the rules make. The rules know only English; the window
// installs a translator before it builds the game, and without one (the simulator, the rules'
// tests) every text stays English. The translation tools find the texts by the names below.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text in a table for translation without translating it there; `Tr` translates it
// where it is shown, under the same context.
#define QV_TRANSLATE_NOOP(context, text) text

namespace quorvel {

// Returns the translation of `text` (English) in `context`, or nothing to keep the English.
using Translator = std::string (*)(const char* context, const char* text);

// One translator for the whole program: the language is chosen once, at start.
void SetTranslator(Translator translator);

// `text` in the player's language. Both are string literals (the tools read them from here).
std::string Tr(const char* context, const char* text);

// `pattern` with %1 to %9 replaced by the values, in one pass, so that a value holding "%2"
// stays as it is. A translation puts the values where its language wants them.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace quorvel
