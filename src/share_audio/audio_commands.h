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
inline constexpr auto kBrowserProcessWait = std::chrono::seconds(5);

using BrowserProcessAnswer = platform::OneShot<std::optional<std::uint32_t>>;
// Hands the reading of the window's browser process to the main thread, which sends the id (or
// nothing when it cannot be read) on the answer channel.
using BrowserProcessRequest = std::function<void(platform::Window, BrowserProcessAnswer)>;

// Posts the reading to the main thread of the window's shell.
void request_browser_process_on_main_thread(platform::Window window, BrowserProcessAnswer answer);

// What the start uses of the system; tests give a scripted capture and a main thread that may
// not get to the request.
struct ComputerAudioSystem {
  platform::LoopbackAudio* audio = nullptr;
  platform::Clock::duration poll_interval = kAudioPollInterval;
  BrowserProcessRequest request_browser_process = request_browser_process_on_main_thread;
};

// The process whose tree holds the calling window's browser (the meeting's own sound), read on
// the main thread; nothing when it cannot be read within 5 s.
platform::Task<std::optional<std::uint32_t>> read_browser_process_id(platform::Window window,
                                                                     BrowserProcessRequest request);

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
