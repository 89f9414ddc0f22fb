// Sound effects through Qt Multimedia: one voice, a new effect stops the one playing. Never
// blocks and never waits for playback; a missing file rings the desktop's alert instead, and a
// missing audio device stays silent.
#pragma once

#include "game/Ports.h"

#include <memory>

class QSoundEffect;

namespace quorvel {

class QtSound final : public Sound {
  public:
    QtSound();
    ~QtSound() override;
    void PlaySoundEffect(std::string_view path) override;

  private:
    std::unique_ptr<QSoundEffect> voice_;
};

} // namespace quorvel
