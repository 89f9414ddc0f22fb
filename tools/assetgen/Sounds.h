// SPDX-License-Identifier: GPL-3.0-or-later
// The game's ten sound effects, synthesised so that the data folder can be rebuilt from source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

struct SoundEffect {
    std::string fileName;
    std::vector<float> samples; // mono, -1 .. 1, at kSampleRate
};

std::vector<SoundEffect> MakeSoundEffects();

// A 16-bit mono PCM WAV file holding the samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

} // namespace assetgen
