// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the sound module.
#include "ui/SdlSound.h"

extern "C" Q_DECL_EXPORT quorvel::SoundBackEnd*
quorvel_create_sound_back_end_1(const QStringList& effectNames) {
    return new quorvel::SdlSound(effectNames);
}
