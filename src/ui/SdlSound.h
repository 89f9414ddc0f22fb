// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects through SDL's audio: one output device, opened when the first effect is asked
// for, and one voice (a new effect stops the one playing). The first effect of a data folder
// loads every effect of that folder and keeps it, so that playing an effect reads no file and
// starts no thread: it only swaps the voice that SDL's audio callback copies out. The device is
// opened in the effects' own format, so they are kept as their files hold them, not at twice
// or four times the size; an effect in another format is converted once, when it is loaded.
// Never blocks on playback; a missing file rings the desktop's alert instead, and a missing or
// failing device is said once and then stays silent. Built into the sound module, which the
// program opens at the first effect (SoundBackEnd.h).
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

// The device's buffer, in frames at 44.1 kHz: about 12 ms, so an effect reaches the speaker
// within the tick that asked for it. 1024 frames would cut the audio thread's CPU by about a
// third (0.3 % of a core) but double the delay (median 11 to 23 ms), so the shorter stays.
inline constexpr std::uint16_t kSoundDeviceFrames = 512;

// The frames of a device at `rate` that last about as long as kSoundDeviceFrames at 44.1 kHz,
// rounded down to a power of two, as SDL's drivers want.
std::uint16_t DeviceFrames(int rate);

// What the device is asked to play, 16 bits a sample.
struct SoundFormat {
    int Rate = 44100;
    int Channels = 2;
    bool operator==(const SoundFormat&) const = default;
};

// The format that plays every one of `effects` without losing anything: the highest rate and
// the most channels (stereo at most) among them; 44.1 kHz stereo when there are none.
SoundFormat DeviceFormatFor(const std::vector<SoundFormat>& effects);

// The format of the effects the game comes with.
inline constexpr SoundFormat kBundledEffectsFormat{22050, 1};

// SDL's audio started as the game starts it: SDL's own signal handlers off, and the game's name
// for the sound server. False when it cannot be; SDL_GetError() says why.
bool StartSdlAudio();

// The default device opened as the game plays on it: in `format` with DeviceFrames a buffer,
// or whatever the device takes natively, which is written to `have`. SDL's audio thread calls
// `fill` with `userdata` for every buffer. 0 when no device opens; SDL_GetError() says why.
std::uint32_t OpenSoundDevice(void (*fill)(void*, std::uint8_t*, int), void* userdata,
                              SoundFormat format, SDL_AudioSpec& have);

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

    // The samples kept for `path`, in the device's format once it is open; null when none were
    // loaded.
    const std::vector<std::uint8_t>* Loaded(std::string_view path) const;
    // The samples of the effect sounding; null when silent.
    const std::vector<std::uint8_t>* Voice() const;
    bool HasDevice() const { return device_ != 0; }
    // What the open device takes; its rate is 0 when none is open.
    SoundFormat DeviceFormat() const { return {rate_, channels_}; }
    // SDL's id of the device; 0 when none is open.
    std::uint32_t Device() const { return device_; }
    // What the device's callback does with a buffer of `length` bytes: the voice's next
    // samples, then silence once it has ended.
    void Fill(std::uint8_t* out, int length);

  private:
    struct Effect {
        std::string Path;
        std::vector<std::uint8_t> Samples;
        // The samples' format: their file's until the device is open, the device's after.
        std::uint16_t Format = 0;
        std::uint8_t Channels = 0;
        int Rate = 0;
    };
    // Starts SDL's audio the first time; false, said once, when it cannot.
    bool StartAudio();
    // Opens the device the first time, in the format of the effects loaded so far, and brings
    // them to what it takes; false, said once, when there is none.
    bool OpenDevice();
    // Brings `effect` to the device's format; false when SDL cannot.
    bool Convert(Effect& effect) const;
    const Effect* Find(std::string_view path) const;
    // Reads `file`, in the device's format once it is open; null when it cannot be read.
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
    bool audioTried_ = false;
    bool audioStarted_ = false;
    bool deviceTried_ = false;
    bool failureSaid_ = false;
    // The device's format, which every effect is brought to.
    std::uint16_t format_ = 0;
    std::uint8_t channels_ = 0;
    int rate_ = 0;
    std::uint8_t silence_ = 0;
    // Shared with the callback, changed only under the device's lock.
    const Effect* voice_ = nullptr;
    std::size_t played_ = 0; // bytes of the voice already given to the device
};

} // namespace quorvel
