// The page commands of computer-audio sharing: start, acknowledge and stop the computer's sound
// beside a running screen share.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/system/loopback_audio.h"
#include "platform/webview/app.h"
#include "src/lib/command_args.h"
#include "src/screen_capture/captures.h"
#include "src/share_audio/audio_thread.h"

namespace teamloft {

inline constexpr std::uint64_t kComputerAudioRate = 48000;

// The process whose tree holds the calling window's browser (the meeting's own sound), read on
// the main thread, where the start's first steps run; nothing when it cannot be read.
std::optional<std::uint32_t> read_browser_process_id(const platform::Window& window);
using BrowserProcessReader = std::function<std::optional<std::uint32_t>(const platform::Window&)>;

// What the start uses of the system; tests give a scripted capture and their own reading of the
// browser process.
struct ComputerAudioSystem {
  platform::LoopbackAudio* audio = nullptr;
  platform::Clock::duration poll_interval = kAudioPollInterval;
  BrowserProcessReader read_browser_process = read_browser_process_id;
};

// The first steps (the window guard, the browser process, the session's check and its mark of a
// start under way) happen within the call, on the main thread in the page's order when the
// dispatcher calls it; the returned task starts the audio thread and waits for its report.
platform::Task<Result<std::uint64_t>> start_screen_audio(platform::Window window,
                                                         std::string session,
                                                         platform::ByteChannel frames,
                                                         Captures& captures,
                                                         ComputerAudioSystem system);

platform::Task<Result<std::uint64_t>> screen_audio_start(platform::Window window,
                                                         std::string session,
                                                         platform::ByteChannel frames,
                                                         Captures& captures);
Result<Nothing> screen_audio_ack(platform::Window window, std::string session, Captures& captures);
Result<Nothing> screen_audio_stop(platform::Window window, std::string session, Captures& captures);

}  // namespace teamloft
