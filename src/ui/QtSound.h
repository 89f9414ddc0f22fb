// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects through Qt Multimedia: one voice, a new effect stops the one playing. Every
// effect file is loaded once and kept, so that playing an effect starts no loader thread and
// reads no file. Never blocks and never waits for playback; a missing file rings the desktop's
// alert instead, and a missing audio device stays silent. Built into the sound module, which
// the program opens when the first effect is asked for (see SoundBackEnd.h, LazySound.h).
#pragma once

#include "ui/SoundBackEnd.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QSoundEffect;

namespace quorvel {

class QtSound final : public SoundBackEnd {
  public:
    // `effectNames`: the files of a data folder that are loaded together, the first time an
    // effect of that folder is asked for.
    explicit QtSound(QStringList effectNames);
    ~QtSound() override;
    // An effect asked for before its file has loaded starts once it has, unless another
    // effect was asked for meanwhile. The first effect of a folder loads the folder's other
    // effects too.
    void PlaySoundEffect(std::string_view path) override;
    void SetReportedMissing(std::string path) override {
        reportedMissing_.push_back(std::move(path));
    }

    // The effect asked for last, loaded or still loading; null before any.
    const QSoundEffect* Voice() const { return voice_; }
    // The effect kept for `path`; null when none was loaded.
    const QSoundEffect* Loaded(std::string_view path) const { return Find(path); }

  private:
    struct Effect {
        std::string Path;
        std::unique_ptr<QSoundEffect> Player;
    };
    QSoundEffect* Find(std::string_view path) const;
    QSoundEffect* Load(const QString& file);
    // Starts loading, in the background, every effect of the game's data folder `folder`
    // (ending with "/") that is not loaded yet. Once per folder; later calls do nothing.
    void Preload(const QString& folder);

    QStringList effectNames_;
    std::vector<Effect> effects_;
    QSoundEffect* voice_ = nullptr;
    std::vector<QString> preloadedFolders_;
    std::vector<std::string> reportedMissing_;
};

} // namespace quorvel
