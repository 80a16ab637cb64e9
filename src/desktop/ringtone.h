// The incoming-call ringtone: a complete RIFF/WAVE file (16 kHz, mono, 16-bit PCM, 2.5 s) with
// two 0.35 s bursts of the 440 Hz + 480 Hz pair, 0.15 s apart, then silence; played in a loop.
#pragma once

#include <string>

namespace teamloft {

inline constexpr std::size_t kRingtoneHeaderBytes = 44;
inline constexpr std::size_t kRingtoneSamples = 40000;

// Built once, on first use, and kept for the process.
const std::string& ringtone_wave();

}  // namespace teamloft
