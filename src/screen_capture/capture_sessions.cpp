#include "src/screen_capture/capture_sessions.h"

#include <chrono>
#include <vector>

#include "platform/base/uuid.h"
#include "src/lib/trust.h"
#include "src/screen_capture/frame_sender.h"

namespace teamloft {
namespace {

// How long quit lets the stops of running captures finish.
constexpr std::chrono::milliseconds kCaptureStopBound{1000};

// The library's stop joins the capture thread, which may itself wait for the main thread (a
// frame on its way to the page): it runs on the blocking pool, whose threads exist already, and
// its task is kept in the state so that quit can wait for it. The caller never waits.
void stop_capture_later(Captures& captures, std::unique_ptr<platform::CaptureControl> control) {
  auto shared = std::shared_ptr<platform::CaptureControl>(std::move(control));
  captures.work.spawn([shared]() -> platform::Task<void> {
    co_await platform::run_blocking([shared] { (void)shared->stop_capture(); });
  });
}

WindowCapture* find_entry(std::map<std::string, WindowCapture>& windows, const std::string& label) {
  auto found = windows.find(label);
  return found == windows.end() ? nullptr : &found->second;
}

// The entry's session when it is `session`, byte for byte.
CaptureSession* matching_session(WindowCapture* entry, std::string_view session) {
  if (!entry || !entry->capture || entry->capture->session != session) return nullptr;
  return &*entry->capture;
}

}  // namespace

CaptureSession* running_session(std::map<std::string, WindowCapture>& windows,
                                const std::string& label, std::string_view session) {
  return matching_session(find_entry(windows, label), session);
}

Result<void> require_call_window_for_capture(const platform::Window& window) {
  const auto answer =
      is_untrusted_webview(window.label(), read_window_url(window), platform::kCamera);
  if (answer != platform::PermissionAnswer::Allow) {
    return platform::error(kCaptureWindowOnly);
  }
  return platform::success();
}

bool listing_expired(platform::Clock::time_point listed_at, platform::Clock::time_point now) {
  return now - listed_at >= kListingLifetime;
}

bool acks_expired(platform::Clock::time_point last_ack, platform::Clock::time_point now) {
  return now - last_ack > kAckTimeout;
}

void stop_capture_in_background(Captures& captures, std::optional<CaptureSession> session) {
  if (!session) return;
  session->audio.reset();
  // The watchdog would find its session gone at its next check; ending it now spares the wait.
  // It may wait for the lock held here: it is asked to stop, and waited for only by quit.
  if (session->watchdog.valid()) {
    session->watchdog.abort();
    captures.work.keep(std::move(session->watchdog));
  }
  if (session->control) stop_capture_later(captures, std::move(session->control));
}

void end_all_captures(Captures& captures) {
  std::vector<CaptureSession> ended;
  {
    // A broken lock still holds the sessions, and they must end all the same.
    auto windows = captures.windows.lock();
    for (auto& [label, entry] : *windows) {
      if (entry.capture) ended.push_back(*std::exchange(entry.capture, std::nullopt));
    }
  }
  for (auto& session : ended) stop_capture_in_background(captures, std::move(session));
  // The stops run to their end (a stop cut short would leave its capture thread running), within
  // kCaptureStopBound; the audio threads are then told to stop, if their released share has not
  // ended them already. A stop still running then is abandoned: it owns its capture.
  captures.work.join_tasks(kCaptureStopBound);
  captures.work.end_all();
}

Result<std::unique_ptr<platform::CaptureControl>> start_capture_session(
    platform::App& app, const CaptureTarget& target, const platform::ByteChannel& frames,
    std::shared_ptr<std::atomic<bool>> frame_in_flight) {
  platform::CaptureSettings settings;
  settings.item = target;
  return platform::system_screen_capture().start_capture(
      settings,
      [&app, frames, frame_in_flight]() -> Result<std::unique_ptr<platform::FrameHandler>> {
        return std::unique_ptr<platform::FrameHandler>(
            create_frame_sender(app, frames, frame_in_flight));
      });
}

namespace {

// Steps 1-8 of a start: checks the caller and the choice, ends the window's session and puts a
// new one in its place. The chosen target, or why the start cannot go on.
Result<CaptureTarget> register_capture_session(const platform::Window& window,
                                               const std::string& picker, const std::string& source,
                                               const std::string& session,
                                               std::shared_ptr<std::atomic<bool>> frame_in_flight,
                                               Captures& captures) {
  if (auto allowed = require_call_window_for_capture(window); !allowed) return allowed.error();
  if (!platform::parse_uuid(session)) return platform::error(kInvalidCaptureSession);
  auto windows = captures.windows.lock();
  if (windows.broken()) return platform::error(kCaptureBusy);
  WindowCapture* entry = find_entry(*windows, window.label());
  if (!entry || entry->picker != picker ||
      listing_expired(entry->listed_at, platform::monotonic_now())) {
    return platform::error(kReopenPicker);
  }
  auto found = entry->sources.find(source);
  if (found == entry->sources.end()) return platform::error(kSourceGone);
  stop_capture_in_background(captures, std::exchange(entry->capture, std::nullopt));
  CaptureSession fresh;
  fresh.session = session;
  fresh.last_ack = platform::monotonic_now();
  fresh.frame_in_flight = std::move(frame_in_flight);
  entry->capture = std::move(fresh);
  return found->second;
}

// The rest of a start: the capture starts on the blocking pool, and the session takes it only
// if it is still the window's session by then.
platform::Task<Result<Nothing>> start_registered_capture(
    platform::Window window, platform::App& app, CaptureTarget target, std::string session,
    platform::ByteChannel frames, std::shared_ptr<std::atomic<bool>> frame_in_flight,
    Captures& captures) {
  // Held in an optional: the blocking pool hands back only values it can default-construct.
  std::optional<Result<std::unique_ptr<platform::CaptureControl>>> outcome;
  try {
    // The App lives for the process; everything else goes to the job as copies.
    outcome = co_await platform::run_blocking(
        [&app, target, frames,
         frame_in_flight]() -> std::optional<Result<std::unique_ptr<platform::CaptureControl>>> {
          return start_capture_session(app, target, frames, frame_in_flight);
        });
  } catch (const std::exception& failure) {
    co_return platform::error(std::string("The capture start task failed: ") + failure.what());
  }
  auto& started = *outcome;
  if (!started) {
    co_return platform::error(std::string(kSourceNotCaptured) + started.error_text());
  }
  std::unique_ptr<platform::CaptureControl> control = std::move(started).value();

  {
    auto windows = captures.windows.lock();
    if (windows.broken()) {
      windows.unlock();
      stop_capture_later(captures, std::move(control));
      co_return platform::error(kCaptureBusy);
    }
    CaptureSession* current = running_session(*windows, window.label(), session);
    if (current) {
      if (current->control) stop_capture_later(captures, std::move(current->control));
      current->control = std::move(control);
      current->watchdog = platform::spawn_task(watch_capture_acks(app, window.label(), session));
      co_return Nothing{};
    }
  }
  stop_capture_later(captures, std::move(control));
  co_return platform::error(kSelectionCancelled);
}

}  // namespace

platform::Task<Result<Nothing>> screen_capture_start(platform::Window window, platform::App& app,
                                                     std::string picker, std::string source,
                                                     std::string session,
                                                     platform::ByteChannel frames,
                                                     Captures& captures) {
  auto frame_in_flight = std::make_shared<std::atomic<bool>>(false);
  auto target =
      register_capture_session(window, picker, source, session, frame_in_flight, captures);
  if (!target) return platform::ready_task<Result<Nothing>>(target.error());
  return start_registered_capture(std::move(window), app, std::move(*target), std::move(session),
                                  std::move(frames), std::move(frame_in_flight), captures);
}

Result<Nothing> screen_capture_ack(platform::Window window, std::string session, bool frame,
                                   Captures& captures) {
  if (auto allowed = require_call_window_for_capture(window); !allowed) return allowed.error();
  auto windows = captures.windows.lock();
  if (windows.broken()) return platform::error(kCaptureBusy);
  if (CaptureSession* current = running_session(*windows, window.label(), session)) {
    current->last_ack = platform::monotonic_now();
    if (frame) current->frame_in_flight->store(false);
  }
  return Nothing{};
}

Result<Nothing> screen_capture_stop(platform::Window window, std::optional<std::string> session,
                                    std::optional<std::string> picker, Captures& captures) {
  if (auto allowed = require_call_window_for_capture(window); !allowed) return allowed.error();
  auto windows = captures.windows.lock();
  if (windows.broken()) return platform::error(kCaptureBusy);
  auto found = windows->find(window.label());
  if (found == windows->end()) return Nothing{};
  if (picker && *picker == found->second.picker) {
    auto ended = std::move(found->second.capture);
    windows->erase(found);
    stop_capture_in_background(captures, std::move(ended));
  } else if (session && matching_session(&found->second, *session)) {
    stop_capture_in_background(captures, std::exchange(found->second.capture, std::nullopt));
  }
  return Nothing{};
}

platform::Task<void> watch_capture_acks(platform::App& app, std::string label,
                                        std::string session) {
  auto& captures = platform::managed_state<Captures>(app);
  for (;;) {
    co_await platform::sleep_for(kWatchdogPeriod);
    auto windows = captures.windows.lock();
    if (windows.broken()) co_return;
    WindowCapture* entry = find_entry(*windows, label);
    CaptureSession* current = matching_session(entry, session);
    if (!current) co_return;
    if (acks_expired(current->last_ack, platform::monotonic_now())) {
      stop_capture_in_background(captures, std::exchange(entry->capture, std::nullopt));
      co_return;
    }
  }
}

}  // namespace teamloft
