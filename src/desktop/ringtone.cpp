/*
 * Synthesises the ringtone in memory, with no sound file to load. The first call of ringtone_wave
 * builds it all: the header fields, then one sample after another, each computed from its index
 * alone. The byte writers append to one string, so the order of the calls is the file's layout.
 */
#include "src/desktop/ringtone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace teamloft {
namespace {

constexpr std::uint32_t kSampleRate = 16000;
constexpr std::int64_t kBurstSamples = 5600;  // 0.35 s
constexpr std::int64_t kBurstStarts[] = {0, 8000};
// Two sines add up to at most 2, so a sample stays within 3800 either way and fits 16 bits.
constexpr double kToneAmplitude = 1900;
constexpr double kFadeInSamples = 320;   // 20 ms
constexpr double kFadeOutSamples = 480;  // 30 ms

void put_u32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put_u16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

// Ramps at both ends keep a burst from clicking: i = 160 gives 0.5, 320 to 5120 give 1, and 5360
// gives 240 / 480 = 0.5.
double envelope(std::int64_t i) {
  return std::min({1.0, static_cast<double>(i) / kFadeInSamples,
                   static_cast<double>(kBurstSamples - i) / kFadeOutSamples});
}

std::int16_t sample_at(std::int64_t n) {
  for (std::int64_t start : kBurstStarts) {
    const std::int64_t i = n - start;
    if (i < 0 || i >= kBurstSamples) continue;
    const double t = static_cast<double>(n) / kSampleRate;
    const double tones =
        std::sin(2 * std::numbers::pi * 440 * t) + std::sin(2 * std::numbers::pi * 480 * t);
    return static_cast<std::int16_t>(std::trunc(kToneAmplitude * envelope(i) * tones));
  }
  return 0;
}

std::string make_ringtone() {
  constexpr std::uint32_t data_bytes = kRingtoneSamples * 2;
  std::string wave;
  wave.reserve(kRingtoneHeaderBytes + data_bytes);
  wave += "RIFF";
  // The RIFF size leaves out the file's first 8 bytes: 44 + 80000 - 8 = 80036.
  put_u32(wave, 36 + data_bytes);
  wave += "WAVEfmt ";
  put_u32(wave, 16);
  put_u16(wave, 1);  // PCM
  put_u16(wave, 1);  // mono
  put_u32(wave, kSampleRate);
  put_u32(wave, kSampleRate * 2);  // bytes per second
  put_u16(wave, 2);                // block align
  put_u16(wave, 16);               // bits per sample
  wave += "data";
  put_u32(wave, data_bytes);
  for (std::int64_t n = 0; n < static_cast<std::int64_t>(kRingtoneSamples); ++n) {
    // The cast keeps the bit pattern of a negative sample: -2 becomes 0xFFFE, written as FE FF.
    put_u16(wave, static_cast<std::uint16_t>(sample_at(n)));
  }
  return wave;
}

}  // namespace

const std::string& ringtone_wave() {
  static const std::string wave = make_ringtone();
  return wave;
}

}  // namespace teamloft
