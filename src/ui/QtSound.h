// Sound effects through Qt Multimedia: one voice, a new effect stops the one playing. Never
// blocks and never waits for playback; a missing file rings the desktop's alert instead, and a
// missing audio device stays silent.
#pragma once

#include "game/Ports.h"

#include <memory>
#include <string>
#include <vector>

class QSoundEffect;

namespace quorvel {

class QtSound final : public Sound {
  public:
    QtSound();
    ~QtSound() override;
    void PlaySoundEffect(std::string_view path) override;
    // A data file the player has already been told is missing: it stays silent instead of
    // ringing the alert at every event.
    void SetReportedMissing(std::string path) { reportedMissing_.push_back(std::move(path)); }

  private:
    std::unique_ptr<QSoundEffect> voice_;
    std::vector<std::string> reportedMissing_;
};

} // namespace quorvel
