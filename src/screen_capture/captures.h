// Screen capture state: per calling window, its source listing and its capture session.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/guard.h"
#include "platform/capture/screen_capture.h"
#include "platform/runtime/owned.h"
#include "platform/runtime/runtime.h"
#include "src/share_audio/audio_share.h"

namespace teamloft {

inline constexpr std::string_view kCaptureBusy = "Capture is busy.";

// What a listed source id stands for: a monitor or a top-level window of the system.
using CaptureTarget = platform::CaptureItem;

// One capture session of a window. Ending it always means taking it out of its entry and
// handing it to `stop_capture_in_background`, which hands what still runs to `Captures::work`.
struct CaptureSession {
  std::string session;  // exactly as the page sent it
  platform::Clock::time_point last_ack;
  // Shared with the session's frame sender: set when a frame goes out, cleared by the page's
  // acknowledgement.
  std::shared_ptr<std::atomic<bool>> frame_in_flight = std::make_shared<std::atomic<bool>>(false);
  // Present once the capture runs.
  std::unique_ptr<platform::CaptureControl> control;
  std::optional<AudioShare> audio;
  bool audio_starting = false;
  // The acknowledgement watchdog of a running capture; it is stopped with the session.
  platform::OwnedTask watchdog;
};

// One window's entry: its latest source listing and its capture session, if any.
struct WindowCapture {
  std::string picker;  // exactly as the page sent it
  platform::Clock::time_point listed_at;
  std::map<std::string, CaptureTarget> sources;
  std::optional<CaptureSession> capture;
};

struct Captures {
  platform::BreakableMutex<std::map<std::string, WindowCapture>> windows;
  // What ended sessions leave running until it is over (their capture stops, their watchdogs)
  // and the computer-audio threads. Kept apart from the sessions so that ending a session never
  // waits, and ended with the state or at quit (`end_all_captures`).
  platform::BackgroundWork work;
};

}  // namespace teamloft
