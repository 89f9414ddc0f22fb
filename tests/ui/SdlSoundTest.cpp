// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player on SDL's dummy audio driver, which takes samples as a device would: which
// effect is loaded, kept and chosen to sound, and what the device is given; and the module it
// is built into, opened by the window at the first effect. Real playback is checked end to end
// (tests/e2e/sound.sh).
#include "UiFixture.h"

#include "ui/DataFolder.h"
#include "ui/LazySound.h"
#include "ui/RuntimeModule.h"
#include "ui/SdlSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

using test::App;

// A private copy of the ten effects, which a test may take away again.
struct EffectFolder {
    // Removed with the folder when the test ends.
    QTemporaryDir Dir;
    // The .wav names in DataFileNames' order, used both to build the player and to index its
    // loaded effects.
    QStringList Names;
    EffectFolder() {
        for (const QString& name : DataFileNames())
            if (name.endsWith(QLatin1String(".wav"))) {
                Names << name;
                QFile::copy(QStringLiteral(QUORVEL_DATA_FOLDER "/") + name, Dir.filePath(name));
            }
    }
    // Ends in a slash so that a file name can be appended directly.
    QString Folder() const { return Dir.path() + QLatin1Char('/'); }
    std::string Path(const QString& name) const { return (Folder() + name).toStdString(); }
};

// SDL's audio driver while it lives: "dummy" takes samples in real time and plays nothing.
class AudioDriver {
  public:
    // Declared before the SdlSound, so the variable is set when the player opens its device. It is
    // also destroyed after the player. The destructor unsets the variable rather than restoring an
    // earlier value.
    explicit AudioDriver(const char* name) { qputenv("SDL_AUDIODRIVER", name); }
    ~AudioDriver() { qunsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlSound, TheFirstEffectLoadsTheFolderOnceAndLaterOnesPlayFromMemory) {
    App();
    const AudioDriver dummy("dummy");
    EffectFolder effects;
    ASSERT_EQ(effects.Names.size(), 10);
    SdlSound sound(effects.Names);
    sound.PlaySoundEffect(effects.Path(QStringLiteral("HitEdge.wav")));
    // Only the first effect is played, yet every one of the ten must already be in memory.
    ASSERT_TRUE(sound.HasDevice());
    std::vector<const std::vector<std::uint8_t>*> first;
    for (const QString& name : effects.Names) {
        first.push_back(sound.Loaded(effects.Path(name)));
        ASSERT_NE(first.back(), nullptr) << name.toStdString();
        EXPECT_FALSE(first.back()->empty()) << name.toStdString();
    }

    // With the files gone, an effect that still sounds cannot have been read again.
    for (const QString& name : effects.Names)
        ASSERT_TRUE(QFile::remove(effects.Dir.filePath(name)));
    for (int i = 0; i < effects.Names.size(); ++i) {
        sound.PlaySoundEffect(effects.Path(effects.Names[i]));
        // The same pointer proves the kept buffer was neither reloaded nor moved.
        EXPECT_EQ(sound.Loaded(effects.Path(effects.Names[i])), first[i]);
    }
}

TEST(SdlSound, TheDeviceTakesTheEffectsOwnFormatSoTheyAreKeptAsTheirFilesHoldThem) {
    App();
    const AudioDriver dummy("dummy");
    EffectFolder effects;
    SdlSound sound(effects.Names);
    sound.PlaySoundEffect(effects.Path(QStringLiteral("Laser.wav")));
    ASSERT_TRUE(sound.HasDevice());
    // Because the device takes the bundled format, no conversion takes place and the kept bytes
    // must equal the file's own PCM data.
    EXPECT_EQ(sound.DeviceFormat(), kBundledEffectsFormat);
    for (const QString& name : effects.Names) {
        SDL_AudioSpec wav{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_NE(
            SDL_LoadWAV(effects.Dir.filePath(name).toUtf8().constData(), &wav, &data, &length),
            nullptr);
        // Each bundled file must itself be in that format, or the byte comparison below would
        // fail.
        EXPECT_EQ(SoundFormat({wav.freq, wav.channels}), kBundledEffectsFormat);
        const std::vector<std::uint8_t> file(data, data + length);
        SDL_FreeWAV(data);
        const std::vector<std::uint8_t>* kept = sound.Loaded(effects.Path(name));
        ASSERT_NE(kept, nullptr) << name.toStdString();
        EXPECT_EQ(*kept, file) << name.toStdString();
    }
}

// A 16-bit WAV file of `frames` frames of a quiet tone.
void WriteWav(const QString& file, int rate, int channels, int frames) {
    // Little-endian, as RIFF requires.
    const auto u32 = [](QByteArray& b, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [](QByteArray& b, std::uint16_t v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>(v >> 8));
    };
    // Two bytes per 16-bit sample per channel. 4410 stereo frames make 17,640 data bytes and a
    // RIFF size of 17,676.
    const auto bytes = static_cast<std::uint32_t>(frames * channels * 2);
    QByteArray wav("RIFF");
    // The RIFF size counts everything after this field: the 36 bytes of "WAVE", the fmt chunk and
    // the data chunk header, plus the data.
    u32(wav, 36 + bytes);
    wav.append("WAVEfmt ");
    u32(wav, 16);
    u16(wav, 1); // PCM
    u16(wav, static_cast<std::uint16_t>(channels));
    u32(wav, static_cast<std::uint32_t>(rate));
    // Byte rate, then block align: 44,100 × 2 × 2 = 176,400 bytes a second in 4-byte frames.
    u32(wav, static_cast<std::uint32_t>(rate * channels * 2));
    u16(wav, static_cast<std::uint16_t>(channels * 2));
    u16(wav, 16);
    wav.append("data");
    u32(wav, bytes);
    for (int i = 0; i < frames * channels; ++i)
        u16(wav, static_cast<std::uint16_t>((i / channels) % 64 < 32 ? 1000 : -1000));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(wav);
}

TEST(SdlSound, AnEffectInAnotherFormatIsConvertedOnceToTheDevicesWhenLoaded) {
    App();
    const AudioDriver dummy("dummy");
    EffectFolder effects;
    const QTemporaryDir elsewhere;
    const QString stereo = elsewhere.filePath(QStringLiteral("Stereo.wav"));
    WriteWav(stereo, 44100, 2, 4410); // 0.1 s
    SdlSound sound(effects.Names);
    sound.PlaySoundEffect(effects.Path(QStringLiteral("Laser.wav")));
    ASSERT_EQ(sound.DeviceFormat(), kBundledEffectsFormat);
    // Paused so that the device's callback cannot play the new voice to its end before the test
    // looks at it.
    SDL_PauseAudioDevice(sound.Device(), 1);
    sound.PlaySoundEffect(stereo.toStdString());
    const std::vector<std::uint8_t>* kept = sound.Loaded(stereo.toStdString());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(sound.Voice(), kept);
    // 0.1 s at 22.05 kHz, mono, 16 bits: 2,205 frames of 2 bytes, give or take the resampler's
    // edges.
    EXPECT_NEAR(static_cast<double>(kept->size()), 4410.0, 64.0);
    // Whole 16-bit samples only.
    EXPECT_EQ(kept->size() % 2, 0u);
}

TEST(SdlSound, TheDeviceFormatLosesNothingOfAnyEffectAndItsBufferKeepsItsDelay) {
    struct Case {
        std::vector<SoundFormat> Effects;
        SoundFormat Device;
    };
    // No effects gives 44,100 Hz stereo. Equal effects keep their format. A mix takes the highest
    // rate and the most channels, and more than two channels come down to stereo.
    const Case cases[] = {
        {{}, {44100, 2}},
        {{{22050, 1}, {22050, 1}}, {22050, 1}},
        {{{22050, 1}, {44100, 1}, {11025, 2}}, {44100, 2}},
        {{{48000, 6}}, {48000, 2}},
    };
    for (const Case& c : cases) {
        const SoundFormat device = DeviceFormatFor(c.Effects);
        EXPECT_EQ(device.Rate, c.Device.Rate) << c.Effects.size();
        EXPECT_EQ(device.Channels, c.Device.Channels) << c.Effects.size();
    }
    // About 12 ms at every rate, in a power of two.
    const std::pair<int, int> frames[] = {{44100, 512}, {22050, 256},  {48000, 512},
                                          {11025, 128}, {96000, 1024}, {8000, 64}};
    for (const auto& [rate, expected] : frames)
        EXPECT_EQ(DeviceFrames(rate), expected) << rate;
}

TEST(SdlSound, OneVoiceANewEffectStartsFromItsBeginningAndSilenceFollowsTheEnd) {
    App();
    const AudioDriver dummy("dummy");
    EffectFolder effects;
    SdlSound sound(effects.Names);
    const std::string laser = effects.Path(QStringLiteral("Laser.wav"));
    const std::string applause = effects.Path(QStringLiteral("Applause.wav"));
    sound.PlaySoundEffect(laser);
    ASSERT_TRUE(sound.HasDevice());
    // Held still, so that the test alone takes samples from here on.
    SDL_PauseAudioDevice(sound.Device(), 1);
    sound.PlaySoundEffect(laser);
    EXPECT_EQ(sound.Voice(), sound.Loaded(laser));
    std::vector<std::uint8_t> out(256);
    // Fill hands the device the next bytes of the current voice, so two calls give bytes 0–255 and
    // then 256–511.
    sound.Fill(out.data(), static_cast<int>(out.size()));
    const std::vector<std::uint8_t>& laserSamples = *sound.Loaded(laser);
    // Ensures both 256-byte blocks lie inside the laser's samples.
    ASSERT_GT(laserSamples.size(), out.size() * 2);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), laserSamples.begin()));
    sound.Fill(out.data(), static_cast<int>(out.size()));
    EXPECT_TRUE(std::equal(out.begin(), out.end(), laserSamples.begin() + 256));

    // The laser stops, the applause sounds from its start to its end, then silence.
    sound.PlaySoundEffect(applause);
    EXPECT_EQ(sound.Voice(), sound.Loaded(applause));
    const std::vector<std::uint8_t>& applauseSamples = *sound.Loaded(applause);
    // Prefilled with 0x55, so the zeros in the last 100 bytes must have been written by Fill.
    std::vector<std::uint8_t> whole(applauseSamples.size() + 100, 0x55);
    sound.Fill(whole.data(), static_cast<int>(whole.size()));
    EXPECT_TRUE(std::equal(applauseSamples.begin(), applauseSamples.end(), whole.begin()));
    EXPECT_TRUE(std::all_of(whole.end() - 100, whole.end(), [](std::uint8_t b) { return b == 0; }));
    // After its last byte the voice is dropped, so a later Fill has nothing to play.
    EXPECT_EQ(sound.Voice(), nullptr);
    sound.Fill(out.data(), static_cast<int>(out.size()));
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(SdlSound, AMissingOrBrokenFileLoadsNothingAndLeavesTheVoiceAlone) {
    App();
    const AudioDriver dummy("dummy");
    EffectFolder effects;
    // Three cases: Slide is deleted, HitPaddle gets a RIFF header cut short, and NotAnEffect is
    // not among the names the player was built with.
    QFile::remove(effects.Dir.filePath(QStringLiteral("Slide.wav")));
    QFile broken(effects.Dir.filePath(QStringLiteral("HitPaddle.wav")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("RIFF0000WAVEfmt broken");
    broken.close();
    SdlSound sound(effects.Names);
    const std::string missing = effects.Path(QStringLiteral("Slide.wav"));
    // Slide's path is marked through SetReportedMissing before the first play.
    sound.SetReportedMissing(missing);
    sound.PlaySoundEffect(effects.Path(QStringLiteral("Laser.wav")));
    SDL_PauseAudioDevice(sound.Device(), 1);
    const auto* laser = sound.Voice();
    ASSERT_NE(laser, nullptr);
    for (const char* name : {"Slide.wav", "HitPaddle.wav", "NotAnEffect.wav"}) {
        sound.PlaySoundEffect(effects.Path(QString::fromLatin1(name)));
        EXPECT_EQ(sound.Loaded(effects.Path(QString::fromLatin1(name))), nullptr) << name;
        // A failed load must neither stop nor replace the laser that is already sounding.
        EXPECT_EQ(sound.Voice(), laser) << name;
    }
}

// Qt's warnings while it lives, in order.
class Warnings {
  public:
    Warnings() {
        Said().clear();
        // QtMessageHandler is a plain function pointer, so the handler cannot capture this object
        // and collects into the static list instead.
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg)
                    Said() << text;
            });
    }
    // Restores whatever handler was installed before.
    ~Warnings() { qInstallMessageHandler(previous_); }
    static QStringList& Said() {
        static QStringList said;
        return said;
    }

  private:
    QtMessageHandler previous_ = nullptr;
};

TEST(SdlSound, WithoutADeviceItIsSaidOnceAndPlayGoesOnSilently) {
    App();
    // A driver name SDL does not know, so no audio device can open.
    const AudioDriver none("no-such-driver");
    EffectFolder effects;
    const Warnings warnings;
    SdlSound sound(effects.Names);
    for (int i = 0; i < 3; ++i)
        sound.PlaySoundEffect(effects.Path(QStringLiteral("Laser.wav")));
    EXPECT_FALSE(sound.HasDevice());
    EXPECT_EQ(sound.Voice(), nullptr);
    // Three plays but one warning: the missing device is reported once only.
    ASSERT_EQ(warnings.Said().size(), 1);
    EXPECT_TRUE(warnings.Said()[0].contains(QLatin1String("No audio device detected")));
    EXPECT_TRUE(warnings.Said()[0].contains(QLatin1String("without sound")));
}

TEST(SoundModule, TheProgramsFolderComesFirstThenTheInstalledFolder) {
    const QString name = QStringLiteral("quorvel-sound.so");
    // The second path is the installed folder resolved against the program's folder:
    // "/opt/q/games" with "../lib/quorvel" gives "/opt/q/lib/quorvel".
    EXPECT_EQ(ModuleFiles(name, QStringLiteral("/opt/q/games"), QStringLiteral("../lib/quorvel")),
              (QStringList{QStringLiteral("/opt/q/games/quorvel-sound.so"),
                           QStringLiteral("/opt/q/lib/quorvel/quorvel-sound.so")}));
    // A trailing slash gives no doubled separator, and an empty installed folder adds no second
    // candidate.
    EXPECT_EQ(ModuleFiles(name, QStringLiteral("/build/bin/"), QString()),
              QStringList{QStringLiteral("/build/bin/quorvel-sound.so")});
}

TEST(SoundModule, OpensWhenTheFirstEffectIsAskedFor) {
    App();
    // A folder without effects: nothing starts loading that the test would have to wait for.
    const QTemporaryDir empty;
    const Warnings warnings;
    // The first candidate does not exist, so the module must be found at the second.
    LazySound sound({QStringLiteral("/nonexistent/quorvel-sound.so"),
                     QStringLiteral(QUORVEL_SOUND_MODULE_FILE)});
    const std::string missing = (empty.path() + QStringLiteral("/Laser.wav")).toStdString();
    sound.SetReportedMissing(missing);
    // Nothing is opened until an effect is asked for.
    EXPECT_EQ(sound.BackEnd(), nullptr);
    sound.PlaySoundEffect(missing);
    ASSERT_NE(sound.BackEnd(), nullptr);
    sound.PlaySoundEffect(missing);
    // The absent first candidate is not reported when a later one opens.
    EXPECT_EQ(warnings.Said().filter(QStringLiteral("sound module")), QStringList());
}

TEST(SoundModule, AModuleThatCannotBeOpenedIsSaidOnceAndPlayGoesOnSilently) {
    App();
    EffectFolder effects;
    // Named as the module but holding text, so the loader finds it and fails to open it.
    QFile junk(effects.Dir.filePath(QStringLiteral("quorvel-sound.so")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    struct Case {
        const char* Name;
        QStringList Files;
        const char* Said;
    };
    const Case cases[] = {
        {"none found", {QStringLiteral("/nonexistent/quorvel-sound.so")}, "was not found"},
        {"not a library", {junk.fileName()}, "could not be opened"},
    };
    for (const Case& c : cases) {
        const Warnings warnings;
        LazySound sound(c.Files);
        for (int i = 0; i < 3; ++i)
            sound.PlaySoundEffect(effects.Path(QStringLiteral("Laser.wav")));
        EXPECT_EQ(sound.BackEnd(), nullptr) << c.Name;
        // Each case reports once in three plays and names its own cause.
        ASSERT_EQ(warnings.Said().size(), 1) << c.Name;
        EXPECT_TRUE(warnings.Said()[0].contains(QLatin1String(c.Said))) << c.Name;
        EXPECT_TRUE(warnings.Said()[0].contains(QLatin1String("without sound"))) << c.Name;
    }
}

} // namespace
} // namespace quorvel
