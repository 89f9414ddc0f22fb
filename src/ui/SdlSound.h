// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects through SDL's audio: one output device, opened when the first effect is asked
// for, and one voice (a new effect stops the one playing). The first effect of a data folder
// loads every effect of that folder, each converted once to the device's format and kept, so
// that playing an effect reads no file and starts no thread: it only swaps the voice that SDL's
// audio callback copies out. Never blocks on playback; a missing file rings the desktop's
// alert instead, and a missing or failing device is said once and then stays silent. Built
// into the sound module, which the program opens at the first effect (SoundBackEnd.h).
#pragma once

#include "ui/SoundBackEnd.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_AudioSpec;

namespace quorvel {

// The device's buffer, in frames: about 12 ms at 44.1 kHz, so an effect reaches the speaker
// within the tick that asked for it. 1024 frames would cut the audio thread's CPU by about a
// third (0.3 % of a core) but double the delay (median 11 to 23 ms), so the shorter stays.
inline constexpr std::uint16_t kSoundDeviceFrames = 512;

// SDL's audio started as the game starts it: SDL's own signal handlers off, and the game's name
// for the sound server. False when it cannot be; SDL_GetError() says why.
bool StartSdlAudio();

// The default device opened as the game plays on it: 44.1 kHz, 16 bits, stereo and
// kSoundDeviceFrames a buffer, or whatever the device takes natively, which is written to
// `have`. SDL's audio thread calls `fill` with `userdata` for every buffer. 0 when no device
// opens; SDL_GetError() says why.
std::uint32_t OpenSoundDevice(void (*fill)(void*, std::uint8_t*, int), void* userdata,
                              SDL_AudioSpec& have);

class SdlSound final : public SoundBackEnd {
  public:
    // `effectNames`: the files of a data folder that are loaded together, the first time an
    // effect of that folder is asked for.
    explicit SdlSound(QStringList effectNames);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void PlaySoundEffect(std::string_view path) override;
    void SetReportedMissing(std::string path) override {
        reportedMissing_.push_back(std::move(path));
    }

    // The samples kept for `path`, in the device's format; null when none were loaded.
    const std::vector<std::uint8_t>* Loaded(std::string_view path) const;
    // The samples of the effect sounding; null when silent.
    const std::vector<std::uint8_t>* Voice() const;
    bool HasDevice() const { return device_ != 0; }
    // SDL's id of the device; 0 when none is open.
    std::uint32_t Device() const { return device_; }
    // What the device's callback does with a buffer of `length` bytes: the voice's next
    // samples, then silence once it has ended.
    void Fill(std::uint8_t* out, int length);

  private:
    struct Effect {
        std::string Path;
        std::vector<std::uint8_t> Samples;
    };
    // Opens the device the first time; false, said once, when there is none.
    bool OpenDevice();
    const Effect* Find(std::string_view path) const;
    const Effect* Load(const QString& file);
    // Loads every effect of the data folder `folder` (ending with "/") not loaded yet; once per
    // folder.
    void Preload(const QString& folder);
    // Gives the callback another voice, from its start (null: silence).
    void SetVoice(const Effect* effect);

    QStringList effectNames_;
    std::vector<std::unique_ptr<Effect>> effects_; // stable addresses: the callback holds one
    std::vector<QString> preloadedFolders_;
    std::vector<std::string> reportedMissing_;
    std::uint32_t device_ = 0; // SDL's device id; 0 when none is open
    bool audioStarted_ = false;
    bool deviceTried_ = false;
    bool failureSaid_ = false;
    // The device's format, which every effect is converted to.
    std::uint16_t format_ = 0;
    std::uint8_t channels_ = 0;
    int rate_ = 0;
    std::uint8_t silence_ = 0;
    // Shared with the callback, changed only under the device's lock.
    const Effect* voice_ = nullptr;
    std::size_t played_ = 0; // bytes of the voice already given to the device
};

} // namespace quorvel
