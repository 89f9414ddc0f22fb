// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: the game's translations (in the data folder's "translations"), Qt's
// own for its standard buttons, and the way the rules' texts reach them.
#pragma once

#include <QString>

namespace quorvel {

// Lets the rules translate their texts through Qt's translations (English while none is
// installed). The window does this before it builds the game.
void TranslateGameTexts();

// Installs the translation for `language` ("de", "fr"...), or for the desktop's languages when
// it is empty, from `dataFolder`. English, silently, when there is none for it. Returns the
// language installed, empty for English.
QString InstallTranslations(const QString& dataFolder, const QString& language);

} // namespace quorvel
