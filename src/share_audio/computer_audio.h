// The start of one computer-audio share and the page's acknowledgement of its chunks.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/base/result.h"
#include "platform/runtime/owned.h"
#include "platform/runtime/runtime.h"
#include "platform/system/loopback_audio.h"
#include "src/share_audio/audio_share.h"
#include "src/share_audio/audio_thread.h"

namespace teamloft {

inline constexpr auto kAudioStartReportWait = std::chrono::seconds(8);
inline constexpr std::string_view kAudioCouldNotStart = "Computer audio could not start.";
inline constexpr std::string_view kAudioNeedsLoopback =
    "Computer audio could not start. Windows 11 or Windows 10 build 20348 or later is required.";

// Starts the audio thread for the page's channel, leaving out the sound of `excluded_process`'s
// tree, keeps it in `threads`, and waits up to 8 s for it to report that the capture runs. A share
// that does not start is released, so that a thread still setting up ends as soon as it reaches its
// loop.
platform::Task<platform::Result<AudioShare>> start_computer_audio(
    AudioChannelSend send, std::uint32_t excluded_process, platform::LoopbackAudio& audio,
    platform::Clock::duration poll, platform::BackgroundWork& threads);

// The page acknowledged a chunk: the heartbeat is now, and the next chunk may go.
void touch_audio_heartbeat(AudioShare& share);

}  // namespace teamloft
