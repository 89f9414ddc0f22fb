// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's sound module (quorvel-sound.so, built from SdlSound) offers the program. The
// module holds everything that needs SDL's audio, so the window opens without loading SDL and
// its libraries, and a game played without sounds never starts an audio device.
#pragma once

#include "game/Ports.h"

#include <QStringList>

#include <string>

namespace quorvel {

class SoundBackEnd : public Sound {
  public:
    // A data file the player has already been told is missing: it stays silent instead of
    // ringing the alert at every event.
    virtual void SetReportedMissing(std::string path) = 0;
};

// The module's one exported function: a new back end that loads, with the first effect asked
// for from a folder, the other files of `effectNames` in that folder. The caller owns it.
// The name carries the interface's version, so a module built for another one is refused.
using CreateSoundBackEndFunction = SoundBackEnd* (*)(const QStringList& effectNames);
inline constexpr char kCreateSoundBackEnd[] = "quorvel_create_sound_back_end_1";

// The module's file name, beside the program or in its installed folder.
inline constexpr char kSoundModuleName[] = "quorvel-sound.so";

} // namespace quorvel
