// The thread of one computer-audio share: it captures what the computer plays (except the
// meeting's own sound), reports to its starter once the capture runs, and sends the page one
// chunk at a time, dropping sound while the page has not acknowledged the previous chunk.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/guard.h"
#include "platform/base/result.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/system/loopback_audio.h"

namespace teamloft {

enum class AudioStartReport { Started, Failed };

// One raw message on the page's byte channel; an empty one ends the stream. Fails once the page
// side is gone.
using AudioChannelSend = std::function<platform::Result<void>(std::string bytes)>;

using AudioHeartbeat = platform::BreakableMutex<platform::Clock::time_point>;

inline constexpr auto kAudioHeartbeatLimit = std::chrono::seconds(10);
inline constexpr auto kAudioPollInterval = std::chrono::milliseconds(5);

// What the thread is given: the page's channel, the process tree to leave out, the starter's
// report channel and the thread's own references to the share's three shared parts.
struct AudioThreadInputs {
  AudioChannelSend send;
  std::uint32_t excluded_process = 0;
  platform::OneShot<AudioStartReport> report;
  std::shared_ptr<std::atomic<bool>> stop;
  std::shared_ptr<std::atomic<bool>> chunk_in_flight;
  std::shared_ptr<AudioHeartbeat> heartbeat;
  platform::LoopbackAudio* audio = nullptr;
  // The pause after each drain of the capture. Tests of the heartbeat limit lengthen it so that
  // ten seconds of the virtual clock pass in a few steps.
  platform::Clock::duration poll_interval = kAudioPollInterval;
};

// The body of the audio thread: always ends with `stop` set and the end marker sent.
void run_audio_thread(AudioThreadInputs inputs);

}  // namespace teamloft
