// SPDX-License-Identifier: GPL-3.0-or-later
// The sound port the window hands the game. SDL's audio and the many libraries it loads live
// in the sound module (SoundBackEnd.h), which is opened when the first effect is asked for:
// the window paints without them, and a game played without sounds never loads them. A module
// that cannot be found or opened is said once on stderr, and the game plays on in silence.
#pragma once

#include "ui/SoundBackEnd.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The files the sound module may be, in the order they are tried (RuntimeModule.h).
QStringList SoundModuleFiles();

class LazySound final : public Sound {
  public:
    explicit LazySound(QStringList moduleFiles = SoundModuleFiles());
    ~LazySound() override;

    void PlaySoundEffect(std::string_view path) override;
    // A data file the player has already been told is missing (see SoundBackEnd).
    void SetReportedMissing(std::string path);

    // The back end once the module is open; null before the first effect and when the module
    // could not be opened.
    SoundBackEnd* BackEnd() const { return backEnd_.get(); }

  private:
    void Open();

    QStringList moduleFiles_;
    std::vector<std::string> reportedMissing_;
    std::unique_ptr<SoundBackEnd> backEnd_;
    bool opened_ = false; // tried, whether or not it worked
    // With QUORVEL_SOUND_TRACE set, the moment each effect is asked for goes to stderr, for
    // tools/measure-sound.sh to match with what reaches the speaker.
    bool trace_ = false;
};

} // namespace quorvel
