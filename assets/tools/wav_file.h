#pragma once

#include <string>
#include <vector>

namespace kelvara_assets {

inline constexpr int kSampleRate = 44100;

// Writes samples (-1 … 1, clipped) as a 16-bit PCM mono WAV at kSampleRate.
void write_wav(const std::string& path, const std::vector<double>& samples);

}  // namespace kelvara_assets
