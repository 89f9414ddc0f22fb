// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SdlSound.h"

#include <QApplication>
#include <QFileInfo>

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {

// SDL's audio thread calls this with the SdlSound passed as userdata in OpenDevice. SDL holds the
// device lock around the callback, which is why Fill reads voice_ and played_ without taking it.
void SDLCALL FillCallback(void* sound, Uint8* out, int length) {
    static_cast<SdlSound*>(sound)->Fill(out, length);
}

// Said once, whichever step fails: the game plays on silently.
void SayNoDevice() {
    qWarning("quorvel: No audio device detected (%s); the game plays on without sound",
             SDL_GetError());
}

} // namespace

bool StartSdlAudio() {
    // The program handles its own signals, and the sound server shows the game by its name.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorvel");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

std::uint16_t DeviceFrames(int rate) {
    // The 44.1 kHz buffer is scaled to `rate`, then the largest power of two from 16 to 16384 not
    // above it is taken. At 48000 Hz wanted is about 557, giving 512; at 22050 Hz it gives 256; at
    // 96000 Hz, 1024. A rate of 0 or less counts as 1, giving 16.
    const double wanted = static_cast<double>(kSoundDeviceFrames) * std::max(rate, 1) / 44100.0;
    std::uint16_t frames = 16;
    while (frames < 16384 && frames * 2 <= wanted)
        frames = static_cast<std::uint16_t>(frames * 2);
    return frames;
}

SoundFormat DeviceFormatFor(const std::vector<SoundFormat>& effects) {
    if (effects.empty())
        return SoundFormat{};
    // Rate starts at 0 so the first effect sets it. Channels start at 1, and the clamp only ever
    // raises them, to stereo at most. For example, {22050, 1} and {44100, 2} give {44100, 2}, and
    // a 6-channel effect counts as 2.
    SoundFormat format{0, 1};
    for (const SoundFormat& effect : effects) {
        format.Rate = std::max(format.Rate, effect.Rate);
        format.Channels = std::clamp(effect.Channels, format.Channels, 2);
    }
    return format;
}

std::uint32_t OpenSoundDevice(void (*fill)(void*, std::uint8_t*, int), void* userdata,
                              SoundFormat format, SDL_AudioSpec& have) {
    SDL_AudioSpec want{};
    want.freq = format.Rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(format.Channels);
    want.samples = DeviceFrames(format.Rate);
    want.callback = fill;
    want.userdata = userdata;
    // Whatever the device takes natively: the effects are converted to it once, at loading,
    // instead of by SDL in every callback.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                                   SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
}

SdlSound::SdlSound(QStringList effectNames) : effectNames_(std::move(effectNames)) {}

// The device closes before the audio subsystem quits, and each only if it was started. An SdlSound
// that never played anything therefore shuts nothing down.
SdlSound::~SdlSound() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (audioStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::StartAudio() {
    if (!audioTried_) {
        audioTried_ = true;
        audioStarted_ = StartSdlAudio();
        if (!audioStarted_)
            SayNoDevice();
    }
    return audioStarted_;
}

bool SdlSound::OpenDevice() {
    // A failed open is never retried; later calls return false at once.
    if (deviceTried_)
        return device_ != 0;
    deviceTried_ = true;
    std::vector<SoundFormat> formats;
    for (const auto& effect : effects_)
        formats.push_back({effect->Rate, effect->Channels});
    SDL_AudioSpec have{};
    device_ = OpenSoundDevice(FillCallback, this, DeviceFormatFor(formats), have);
    if (device_ == 0) {
        SayNoDevice();
        effects_.clear(); // nothing will play them
        return false;
    }
    format_ = have.format;
    channels_ = have.channels;
    rate_ = have.freq;
    silence_ = have.silence;
    // Nothing plays yet: no lock is needed to change what the callback will read.
    std::erase_if(effects_, [this](const auto& effect) { return !Convert(*effect); });
    // Unpausing starts the callback, which gives silence until SetVoice hands it an effect.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlSound::Convert(Effect& effect) const {
    SDL_AudioCVT cvt{};
    // A result of 0 means the formats already match: the samples stay untouched and only the
    // recorded format changes. A negative result is an error.
    const int built = SDL_BuildAudioCVT(&cvt, effect.Format, effect.Channels, effect.Rate, format_,
                                        channels_, rate_);
    if (built < 0)
        return false;
    if (built > 0) {
        const std::size_t length = effect.Samples.size();
        // SDL converts in place and may need len_mult times the input length. The result is
        // len_cvt bytes, so the buffer is cut back to that.
        cvt.len = static_cast<int>(length);
        effect.Samples.resize(length * static_cast<std::size_t>(cvt.len_mult));
        cvt.buf = effect.Samples.data();
        if (SDL_ConvertAudio(&cvt) != 0)
            return false;
        effect.Samples.resize(static_cast<std::size_t>(cvt.len_cvt));
        effect.Samples.shrink_to_fit();
    }
    effect.Format = format_;
    effect.Channels = channels_;
    effect.Rate = rate_;
    return true;
}

const SdlSound::Effect* SdlSound::Find(std::string_view path) const {
    const auto it = std::find_if(effects_.begin(), effects_.end(),
                                 [path](const auto& e) { return e->Path == path; });
    return it == effects_.end() ? nullptr : it->get();
}

const std::vector<std::uint8_t>* SdlSound::Loaded(std::string_view path) const {
    const Effect* effect = Find(path);
    return effect ? &effect->Samples : nullptr;
}

const std::vector<std::uint8_t>* SdlSound::Voice() const {
    if (device_ != 0)
        SDL_LockAudioDevice(device_);
    // Taking the lock keeps this read from racing the callback, which clears voice_ when an effect
    // ends.
    const std::vector<std::uint8_t>* voice = voice_ ? &voice_->Samples : nullptr;
    if (device_ != 0)
        SDL_UnlockAudioDevice(device_);
    return voice;
}

const SdlSound::Effect* SdlSound::Load(const QString& file) {
    const QByteArray name = QFile::encodeName(file);
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // An unreadable or broken file is left out, as a missing one is.
    if (!SDL_LoadWAV(name.constData(), &wav, &data, &length))
        return nullptr;
    // SDL's buffer is freed on every way out, including a failed conversion, once the samples have
    // been copied.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> loaded(data, &SDL_FreeWAV);
    auto effect = std::make_unique<Effect>();
    effect->Path = file.toStdString();
    effect->Samples.assign(data, data + length);
    effect->Format = wav.format;
    effect->Channels = wav.channels;
    effect->Rate = wav.freq;
    // Before the device opens, an effect keeps its file's format, and OpenDevice converts it
    // later.
    if (device_ != 0 && !Convert(*effect))
        return nullptr;
    effects_.push_back(std::move(effect));
    return effects_.back().get();
}

void SdlSound::Preload(const QString& folder) {
    if (std::find(preloadedFolders_.begin(), preloadedFolders_.end(), folder) !=
        preloadedFolders_.end())
        return;
    preloadedFolders_.push_back(folder);
    for (const QString& name : effectNames_) {
        const QString file = folder + name;
        // Effects already loaded, such as the one PlaySoundEffect has just read, and files absent
        // from the folder are skipped.
        if (!Find(file.toStdString()) && QFileInfo(file).isFile())
            Load(file);
    }
}

void SdlSound::SetVoice(const Effect* effect) {
    // This is called only after OpenDevice succeeded. Resetting played_ under the lock makes the
    // callback's next buffer start the new effect, cutting off the old one.
    SDL_LockAudioDevice(device_);
    voice_ = effect;
    played_ = 0;
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::Fill(std::uint8_t* out, int length) {
    // Example: with 1024 bytes wanted and 300 of the voice left, 300 are copied, the voice ends,
    // and the other 724 bytes get the device's silence value.
    const auto wanted = static_cast<std::size_t>(std::max(length, 0));
    std::size_t given = 0;
    if (voice_) {
        given = std::min(wanted, voice_->Samples.size() - played_);
        std::memcpy(out, voice_->Samples.data() + played_, given);
        played_ += given;
        if (played_ == voice_->Samples.size())
            voice_ = nullptr;
    }
    std::memset(out + given, silence_, wanted - given);
}

void SdlSound::PlaySoundEffect(std::string_view path) {
    // Once the device has failed to open, or audio cannot start, every call returns here without
    // touching the disk.
    if ((deviceTried_ && device_ == 0) || !StartAudio())
        return;
    // Only an effect not seen before costs a look at the disk. Before the device opens, the
    // folder's effects are read first, so that it opens in their format.
    if (!Find(path)) {
        const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
        const QFileInfo info(file);
        if (info.isFile())
            Load(file);
        // Preload runs even when `path` itself is missing, so the rest of its folder is still
        // loaded before the device opens.
        Preload(info.path() + QLatin1Char('/'));
    }
    if (!OpenDevice())
        return;
    // The device can stop after it opened, so this is checked on every call. The warning is given
    // once, but every later call still returns here.
    if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        // The device went away (a sound server that stopped, a headset unplugged).
        if (!failureSaid_)
            qWarning("quorvel: the audio device stopped working; the game plays on without "
                     "sound");
        failureSaid_ = true;
        return;
    }
    const Effect* effect = Find(path);
    if (!effect) {
        // Not reported and never in the way: the desktop's own alert stands in for it.
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), path) ==
            reportedMissing_.end())
            QApplication::beep();
        return;
    }
    SetVoice(effect);
}

} // namespace quorvel
