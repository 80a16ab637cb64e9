#include "src/share_audio/audio_commands.h"

#include <utility>

#include "platform/webview/browser_process.h"
#include "src/screen_capture/capture_sessions.h"
#include "src/share_audio/computer_audio.h"

namespace teamloft {
namespace {

constexpr std::string_view kNoMeetingAudio = "Could not identify meeting audio.";
constexpr std::string_view kStartSharingFirst =
    "Start screen sharing before including computer audio.";
constexpr std::string_view kAlreadyStarting = "Computer audio is already starting or shared.";
constexpr std::string_view kSharingEnded = "Screen sharing has ended.";
constexpr std::string_view kAudioEnded = "Computer audio has ended.";

// Marks the start under way, or answers why it cannot begin.
Result<void> begin_start(Captures& captures, const std::string& label, const std::string& session) {
  auto windows = captures.windows.lock();
  if (windows.broken()) return platform::error(kCaptureBusy);
  CaptureSession* running = running_session(*windows, label, session);
  if (!running) return platform::error(kStartSharingFirst);
  if (running->audio || running->audio_starting) return platform::error(kAlreadyStarting);
  running->audio_starting = true;
  return platform::success();
}

// Stores the started share in its session, or releases it and answers why not.
Result<std::uint64_t> finish_start(Captures& captures, const std::string& label,
                                   const std::string& session, Result<AudioShare> started) {
  auto windows = captures.windows.lock();
  // Leaving this function drops `started`: a share that is not stored is released.
  if (windows.broken()) return platform::error(kCaptureBusy);
  CaptureSession* running = running_session(*windows, label, session);
  if (!running) return platform::error(kSharingEnded);
  running->audio_starting = false;
  if (!started) return started.error();
  running->audio = std::move(*started);
  return kComputerAudioRate;
}

}  // namespace

std::optional<std::uint32_t> read_browser_process_id(const platform::Window& window) {
  auto id = platform::browser_process_id(window);
  if (!id) return std::nullopt;
  return *id;
}

namespace {

// The rest of a start, after its first steps marked it under way: the audio thread starts on
// the blocking pool, and the session takes its share only if it is still there by then.
platform::Task<Result<std::uint64_t>> start_marked_audio(
    platform::Window window, std::string session, platform::ByteChannel frames, Captures& captures,
    ComputerAudioSystem system, std::uint32_t browser) {
  platform::App& app = window.app();
  AudioChannelSend send = [&app, frames](std::string bytes) {
    return app.send_channel_message(frames, std::move(bytes));
  };
  auto started = co_await start_computer_audio(std::move(send), browser, *system.audio,
                                               system.poll_interval, captures.work);
  co_return finish_start(captures, window.label(), session, std::move(started));
}

}  // namespace

platform::Task<Result<std::uint64_t>> start_screen_audio(platform::Window window,
                                                         std::string session,
                                                         platform::ByteChannel frames,
                                                         Captures& captures,
                                                         ComputerAudioSystem system) {
  using Answer = Result<std::uint64_t>;
  if (auto allowed = require_call_window_for_capture(window); !allowed) {
    return platform::ready_task<Answer>(allowed.error());
  }
  // The id 0 (no process) cannot tell the meeting apart either.
  const auto browser = system.read_browser_process(window);
  if (!browser || *browser == 0) {
    return platform::ready_task<Answer>(platform::error(kNoMeetingAudio));
  }
  if (auto begun = begin_start(captures, window.label(), session); !begun) {
    return platform::ready_task<Answer>(begun.error());
  }
  return start_marked_audio(std::move(window), std::move(session), std::move(frames), captures,
                            std::move(system), *browser);
}

platform::Task<Result<std::uint64_t>> screen_audio_start(platform::Window window,
                                                         std::string session,
                                                         platform::ByteChannel frames,
                                                         Captures& captures) {
  return start_screen_audio(std::move(window), std::move(session), std::move(frames), captures,
                            {&platform::system_loopback_audio(), kAudioPollInterval});
}

Result<Nothing> screen_audio_ack(platform::Window window, std::string session, Captures& captures) {
  if (auto allowed = require_call_window_for_capture(window); !allowed) return allowed.error();
  auto windows = captures.windows.lock();
  if (windows.broken()) return platform::error(kCaptureBusy);
  CaptureSession* running = running_session(*windows, window.label(), session);
  if (!running || !running->audio) return platform::error(kAudioEnded);
  touch_audio_heartbeat(*running->audio);
  return Nothing{};
}

Result<Nothing> screen_audio_stop(platform::Window window, std::string session,
                                  Captures& captures) {
  if (auto allowed = require_call_window_for_capture(window); !allowed) return allowed.error();
  auto windows = captures.windows.lock();
  if (windows.broken()) return platform::error(kCaptureBusy);
  if (CaptureSession* running = running_session(*windows, window.label(), session)) {
    // Dropping the share sets its stop flag. A start still under way is not called off: it
    // stores its share when it ends, and that audio runs until the next stop, the end of the
    // capture session or the heartbeat limit, whichever comes first.
    running->audio.reset();
  }
  return Nothing{};
}

}  // namespace teamloft
