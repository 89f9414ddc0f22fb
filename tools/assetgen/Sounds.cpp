// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sounds.h"

#include "ByteWriter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace assetgen {
namespace {

// Synthesises each effect by adding tones and band-passed noise bursts into a zeroed float buffer
// at kSampleRate. Finish then scales each buffer to a peak and fades both ends. Tone and Band
// describe one part each; designated initialisers name only what differs from their defaults, and
// both use Envelope. Parts that run past the buffer end are cut short. Each effect seeds its own
// Noise, so its random parts come out the same on every run. MakeSoundEffects gathers the effects,
// and EncodeWav packs the samples into 16-bit mono PCM.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Harmonics above this would alias at 22050 Hz.
constexpr double kHighestPartial = 10000.0;

// A fixed xorshift generator: the standard distributions differ between libraries, and the
// files must come out the same wherever they are rebuilt.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // The xorshift shifts 13, 17 and 5 over 32 bits, and dividing by 2^32 gives a value in [0, 1).
    // A zero state stays zero, so the seed must be nonzero.
    double Uniform() { // 0 .. 1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 4294967296.0;
    }
    double Signed() { return 2.0 * Uniform() - 1.0; }

  private:
    std::uint32_t state_;
};

enum class Wave { Sine, Square, Brass };

// The caller accumulates phase in radians; freq is used only to drop partials at or above
// kHighestPartial.
double Sample(Wave wave, double phase, double freq) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(phase);
    case Wave::Square: {
        double sum = 0.0;
        // Odd harmonics at 1/k build a square wave. At 1600 Hz, k = 1, 3 and 5 are kept and k = 7
        // (11200 Hz) is dropped. The 4/π factor scales the series toward ±1.
        for (int k = 1; k <= 9 && k * freq < kHighestPartial; k += 2) {
            sum += std::sin(k * phase) / k;
        }
        return sum * 4.0 / kPi * 0.8;
    }
    case Wave::Brass: {
        double sum = 0.0;
        // All harmonics up to the sixth at 1/k, scaled by 0.6.
        for (int k = 1; k <= 6 && k * freq < kHighestPartial; ++k) {
            sum += std::sin(k * phase) / k;
        }
        return sum * 0.6;
    }
    }
    return 0.0;
}

// Times are in seconds; the defaults give a 0.1 s sine at 440 Hz.
struct Tone {
    double start = 0.0;  // s
    double length = 0.1; // s
    double freqFrom = 440.0;
    double freqTo = 440.0; // Hz, an exponential glide from freqFrom
    double amp = 1.0;
    double attack = 0.002; // s
    double decay = 0.05;   // s, time constant of the exponential fall
    Wave wave = Wave::Sine;
    double vibratoDepth = 0.0; // fraction of the frequency
    double vibratoRate = 6.0;  // Hz
};

struct Band {
    double start = 0.0;
    double length = 0.05;
    double amp = 1.0;
    double attack = 0.001;
    double decay = 0.01;
    double lowCut = 500.0;   // Hz
    double highCut = 4000.0; // Hz
};

std::size_t Samples(double seconds) {
    // Rounds to the nearest sample: 0.002 s gives 44.1, which becomes 44.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

std::vector<float> Buffer(double seconds) {
    return std::vector<float>(Samples(seconds), 0.0f);
}

// Every tone ends with a short ramp so that overlapping notes never leave a step behind.
double Envelope(double t, double length, double attack, double decay) {
    // An exponential fall with time constant decay, so at t = decay the level is about 0.37. It is
    // scaled by a linear rise during the attack and a linear fade over the last 4 ms; max keeps
    // the fade from going negative.
    double env = std::exp(-t / decay);
    if (t < attack) {
        env *= t / attack;
    }
    const double release = 0.004;
    if (length - t < release) {
        env *= std::max(0.0, (length - t) / release);
    }
    return env;
}

void AddTone(std::vector<float>& out, const Tone& tone) {
    const std::size_t first = Samples(tone.start);
    const std::size_t count = Samples(tone.length);
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // An exponential glide; HitPaddle's 520 to 260 Hz is about 368 Hz halfway through.
        // freqFrom must be nonzero.
        double freq = tone.freqFrom * std::pow(tone.freqTo / tone.freqFrom, t / tone.length);
        freq *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
        // Phase is built up sample by sample, so changes in frequency from the glide and vibrato
        // never make the waveform jump.
        phase += kTwoPi * freq / kSampleRate;
        const double env = Envelope(t, tone.length, tone.attack, tone.decay);
        out[first + i] += static_cast<float>(tone.amp * env * Sample(tone.wave, phase, freq));
    }
}

// Band-passed noise: a one-pole low-pass at highCut less a one-pole low-pass at lowCut.
void AddBand(std::vector<float>& out, const Band& band, Noise& rng) {
    const std::size_t first = Samples(band.start);
    const std::size_t count = Samples(band.length);
    // One-pole coefficients 1 - exp(-2π·fc/fs). A highCut of 4000 Hz gives about 0.68.
    const double high = 1.0 - std::exp(-kTwoPi * band.highCut / kSampleRate);
    const double low = 1.0 - std::exp(-kTwoPi * band.lowCut / kSampleRate);
    double lp = 0.0;
    double lpLow = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        lp += high * (rng.Signed() - lp);
        lpLow += low * (lp - lpLow);
        const double env = Envelope(t, band.length, band.attack, band.decay);
        // The difference of the two low-passes keeps the band between the cuts; it is multiplied
        // by 3 along with amp and the envelope.
        out[first + i] += static_cast<float>(band.amp * env * (lp - lpLow) * 3.0);
    }
}

// Scales to the given peak and ramps both ends, so no effect starts or stops with a click.
std::vector<float> Finish(std::vector<float> s, double peak) {
    float highest = 0.0f;
    for (float v : s) {
        highest = std::max(highest, std::fabs(v));
    }
    // A silent buffer is left as it is rather than divided by zero.
    if (highest > 0.0f) {
        const float gain = static_cast<float>(peak) / highest;
        for (float& v : s) {
            v *= gain;
        }
    }
    // 44 samples in and 132 out at 22050 Hz, capped at the buffer size.
    const std::size_t fadeIn = std::min(s.size(), Samples(0.002));
    const std::size_t fadeOut = std::min(s.size(), Samples(0.006));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // The first sample becomes 0 and the gain rises linearly.
        s[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // The last sample is multiplied by 0, so the effect ends in silence.
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
    return s;
}

// A light wooden tick for the walls.
std::vector<float> HitEdge() {
    auto s = Buffer(0.07);
    // Each buffer is as long as its longest part, so nothing is cut.
    AddTone(s, {.length = 0.07, .freqFrom = 1320, .freqTo = 1250, .attack = 0.001, .decay = 0.016});
    AddTone(s, {.length = 0.05,
                .freqFrom = 2640,
                .freqTo = 2600,
                .amp = 0.35,
                .attack = 0.001,
                .decay = 0.01});
    return Finish(s, 0.55);
}

// A rubbery bonk whose pitch falls, lower than the wall tick.
std::vector<float> HitPaddle() {
    auto s = Buffer(0.13);
    AddTone(s, {.length = 0.13, .freqFrom = 520, .freqTo = 260, .decay = 0.045});
    AddTone(s, {.length = 0.1, .freqFrom = 1040, .freqTo = 520, .amp = 0.25, .decay = 0.03});
    return Finish(s, 0.7);
}

// A glassy clink: the brick still stands.
std::vector<float> HitaBrick32() {
    auto s = Buffer(0.11);
    AddTone(s, {.length = 0.11, .freqFrom = 1568, .freqTo = 1568, .attack = 0.001, .decay = 0.035});
    AddTone(s, {.length = 0.09,
                .freqFrom = 2352,
                .freqTo = 2352,
                .amp = 0.5,
                .attack = 0.001,
                .decay = 0.025});
    AddTone(s, {.length = 0.06,
                .freqFrom = 3136,
                .freqTo = 3136,
                .amp = 0.25,
                .attack = 0.001,
                .decay = 0.015});
    return Finish(s, 0.55);
}

// A pop with a crumble of noise: the brick breaks.
std::vector<float> HitaBrick1() {
    auto s = Buffer(0.2);
    // One generator serves every noise part of this effect.
    Noise rng(0x1B21C4u);
    AddTone(s, {.length = 0.2,
                .freqFrom = 784,
                .freqTo = 330,
                .amp = 0.6,
                .decay = 0.05,
                .wave = Wave::Square});
    AddBand(s, {.length = 0.18, .amp = 0.8, .decay = 0.045, .lowCut = 600, .highCut = 4000}, rng);
    return Finish(s, 0.65);
}

// A rising zap.
std::vector<float> Laser() {
    auto s = Buffer(0.26);
    AddTone(s, {.length = 0.26,
                .freqFrom = 320,
                .freqTo = 2200,
                .attack = 0.004,
                .decay = 0.15,
                .wave = Wave::Square});
    AddTone(s, {.length = 0.26,
                .freqFrom = 640,
                .freqTo = 4400,
                .amp = 0.2,
                .attack = 0.004,
                .decay = 0.12});
    return Finish(s, 0.5);
}

// A dull double click: the magazine is empty.
std::vector<float> EmptyLaser() {
    auto s = Buffer(0.13);
    Noise rng(0xE3B7u);
    // The second click starts 60 ms after the first and draws further values from the same
    // generator, so its noise differs.
    for (double start : {0.0, 0.06}) {
        AddTone(s, {.start = start,
                    .length = 0.035,
                    .freqFrom = 160,
                    .freqTo = 140,
                    .attack = 0.001,
                    .decay = 0.015,
                    .wave = Wave::Square});
        AddBand(s,
                {.start = start,
                 .length = 0.02,
                 .amp = 0.3,
                 .decay = 0.005,
                 .lowCut = 200,
                 .highCut = 1200},
                rng);
    }
    return Finish(s, 0.5);
}

// Four quick rising notes of a major chord.
std::vector<float> CollectBonus() {
    auto s = Buffer(0.3);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) {
        // Notes start 70 ms apart and last 90 ms, so neighbours overlap by 20 ms. The last ends at
        // 0.30 s, the buffer length.
        const double start = 0.07 * i;
        AddTone(s, {.start = start,
                    .length = 0.09,
                    .freqFrom = notes[i],
                    .freqTo = notes[i],
                    .attack = 0.003,
                    .decay = 0.08});
        AddTone(s, {.start = start,
                    .length = 0.09,
                    .freqFrom = 2 * notes[i],
                    .freqTo = 2 * notes[i],
                    .amp = 0.3,
                    .attack = 0.003,
                    .decay = 0.05});
    }
    return Finish(s, 0.55);
}

// A long descending slide with a little wobble: the ball is gone.
std::vector<float> Slide() {
    auto s = Buffer(0.7);
    AddTone(s, {.length = 0.7,
                .freqFrom = 880,
                .freqTo = 110,
                .attack = 0.01,
                .decay = 0.5,
                .vibratoDepth = 0.03,
                .vibratoRate = 7});
    AddTone(s, {.length = 0.7,
                .freqFrom = 880,
                .freqTo = 110,
                .amp = 0.15,
                .attack = 0.01,
                .decay = 0.4,
                .wave = Wave::Square,
                .vibratoDepth = 0.03,
                .vibratoRate = 7});
    return Finish(s, 0.55);
}

// An arpeggio up to a held C major chord.
std::vector<float> LevelComplete() {
    auto s = Buffer(1.7);
    const double run[] = {392.0, 523.25, 659.25, 784.0};
    for (int i = 0; i < 4; ++i) {
        // Run notes start 0.12 s apart; the last ends at 0.50 s, when the chord begins. The
        // chord's 1.2 s then ends at 1.7 s, the buffer length.
        AddTone(s, {.start = 0.12 * i,
                    .length = 0.14,
                    .freqFrom = run[i],
                    .freqTo = run[i],
                    .attack = 0.008,
                    .decay = 0.2,
                    .wave = Wave::Brass});
    }
    const double chord[] = {523.25, 659.25, 784.0, 1046.5};
    for (double f : chord) {
        AddTone(s, {.start = 0.5,
                    .length = 1.2,
                    .freqFrom = f,
                    .freqTo = f,
                    .amp = 0.5,
                    .attack = 0.015,
                    .decay = 0.6,
                    .wave = Wave::Brass,
                    .vibratoDepth = f > 1000 ? 0.004 : 0.0,
                    .vibratoRate = 5.5});
    }
    return Finish(s, 0.6);
}

// Many short claps at random moments, swelling and dying away over a soft crowd hiss.
std::vector<float> Applause() {
    const double length = 2.0;
    auto s = Buffer(length);
    Noise rng(0x5EED1234u);
    // Smoothstep rise over 0.35 s, full level until 1.2 s, then a linear fall reaching 0 at 1.95
    // s; at t = 1.5 it is 0.6.
    auto swell = [](double t) {
        if (t < 0.35) {
            const double x = t / 0.35;
            return x * x * (3 - 2 * x);
        }
        if (t < 1.2) {
            return 1.0;
        }
        return std::max(0.0, (1.95 - t) / 0.75);
    };
    // No clap starts in the last 50 ms, where its 30 ms would be cut short.
    for (double t = 0.0; t < length - 0.05;) {
        const double clap = 0.03;
        AddBand(s,
                {.start = t,
                 .length = clap,
                 .amp = (0.4 + 0.6 * rng.Uniform()) * swell(t),
                 .decay = 0.008,
                 .lowCut = 700 + 500 * rng.Uniform(),
                 .highCut = 2500 + 2500 * rng.Uniform()},
                rng);
        // Exponentially distributed gaps with about 18 ms scale. The 0.999 factor keeps the log
        // argument at least 0.001, so a gap never exceeds about 0.124 s.
        t += -0.018 * std::log(1.0 - rng.Uniform() * 0.999);
    }
    auto hiss = Buffer(length);
    // A decay of 1e9 keeps the envelope flat, so only the 1 ms attack and the end fade shape the
    // hiss.
    AddBand(hiss, {.length = length, .decay = 1e9, .lowCut = 300, .highCut = 2500}, rng);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The hiss follows the same swell as the claps, evaluated at each sample's time.
        s[i] += 0.15f * hiss[i] * static_cast<float>(swell(static_cast<double>(i) / kSampleRate));
    }
    return Finish(s, 0.5);
}

} // namespace

std::vector<SoundEffect> MakeSoundEffects() {
    // Each generator runs once while the list is built.
    return {
        {"HitEdge.wav", HitEdge()},
        {"HitPaddle.wav", HitPaddle()},
        {"HitaBrick32.wav", HitaBrick32()},
        {"HitaBrick1.wav", HitaBrick1()},
        {"Laser.wav", Laser()},
        {"EmptyLaser.wav", EmptyLaser()},
        {"CollectBonus.wav", CollectBonus()},
        {"Slide.wav", Slide()},
        {"LevelComplete.wav", LevelComplete()},
        {"Applause.wav", Applause()},
    };
}

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
    // Two bytes per sample; the sizes are 32-bit fields.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    ByteWriter w;
    w.Tag("RIFF");
    // The RIFF size excludes its first 8 bytes: "WAVE" (4) plus the fmt chunk (24) plus the data
    // header (8) is 36, plus the data.
    w.U32(36 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(1); // PCM
    w.U16(1); // mono
    w.U32(static_cast<std::uint32_t>(sampleRate));
    // Byte rate is rate × 2, followed by a block align of 2 bytes and 16 bits per sample.
    w.U32(static_cast<std::uint32_t>(sampleRate) * 2);
    w.U16(2);
    w.U16(16);
    w.Tag("data");
    w.U32(dataBytes);
    for (float v : samples) {
        // Clamped, then scaled by 32767, so -1 maps to -32767 and 0.5 rounds to 16384.
        const double clamped = std::clamp(static_cast<double>(v), -1.0, 1.0);
        w.I16(static_cast<std::int16_t>(std::lround(clamped * 32767.0)));
    }
    return w.Bytes();
}

} // namespace assetgen
