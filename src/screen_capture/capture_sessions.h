// Capture sessions: the window guard of every capture command, the start, acknowledgement and
// stop commands, the acknowledgement watchdog and the one way every session ends.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"
#include "src/lib/command_args.h"
#include "src/screen_capture/captures.h"

namespace teamloft {

inline constexpr std::string_view kCaptureWindowOnly =
    "Screen capture is only available in an Teamloft call window.";
inline constexpr std::string_view kInvalidCaptureSession = "Invalid capture session.";
inline constexpr std::string_view kReopenPicker = "Reopen the screen picker to choose a source.";
inline constexpr std::string_view kSourceGone = "That source is no longer available.";
inline constexpr std::string_view kSourceNotCaptured =
    "This source could not be captured. Try another screen or window. ";
inline constexpr std::string_view kSelectionCancelled = "Screen selection was cancelled.";

// The title of the shared-marks overlay window: never offered as a source. Its pixels are left
// out of this program's own monitor captures by its native window (content protection), not by
// this title.
inline constexpr std::string_view kSharedMarksTitle = "Teamloft shared marks";

inline constexpr auto kListingLifetime = std::chrono::seconds(300);
inline constexpr auto kAckTimeout = std::chrono::seconds(20);
inline constexpr auto kWatchdogPeriod = std::chrono::seconds(2);

// Nothing when the window is a trusted call, meeting or main window showing the application's
// own page; otherwise the refusal.
Result<void> require_call_window_for_capture(const platform::Window& window);

// The window's running capture session when its id is `session` (compared byte for byte).
CaptureSession* running_session(std::map<std::string, WindowCapture>& windows,
                                const std::string& label, std::string_view session);

// A listing is refused once 300 whole seconds have passed since it was stored.
bool listing_expired(platform::Clock::time_point listed_at, platform::Clock::time_point now);
// A session times out when more than 20 s have passed since its last acknowledgement.
bool acks_expired(platform::Clock::time_point last_ack, platform::Clock::time_point now);

// Ends a session without waiting: releases its computer audio, aborts its watchdog and stops its
// capture on the runtime's blocking pool, kept in `captures.work` until that is done. Safe to
// call with the `Captures` lock held and on the main thread: nothing here joins.
void stop_capture_in_background(Captures& captures, std::optional<CaptureSession> session);

// Quit: ends every session, then waits until their captures have stopped and every
// computer-audio thread has ended. Once the event loop has ended, none of them waits for it.
void end_all_captures(Captures& captures);

// Starts the capture of `target` and blocks until it runs or has failed. For the blocking pool.
Result<std::unique_ptr<platform::CaptureControl>> start_capture_session(
    platform::App& app, const CaptureTarget& target, const platform::ByteChannel& frames,
    std::shared_ptr<std::atomic<bool>> frame_in_flight);

// Steps 1-8 (the checks, the end of the window's session and the new one in its place) happen
// within the call, so that starts take effect in the page's order; the returned task starts the
// capture and waits for it.
platform::Task<Result<Nothing>> screen_capture_start(platform::Window window, platform::App& app,
                                                     std::string picker, std::string source,
                                                     std::string session,
                                                     platform::ByteChannel frames,
                                                     Captures& captures);
Result<Nothing> screen_capture_ack(platform::Window window, std::string session, bool frame,
                                   Captures& captures);
Result<Nothing> screen_capture_stop(platform::Window window, std::optional<std::string> session,
                                    std::optional<std::string> picker, Captures& captures);

// The watchdog of one running session: every 2 s, ends the session once its acknowledgements
// have stopped for more than 20 s; ends by itself when the session is replaced or removed.
platform::Task<void> watch_capture_acks(platform::App& app, std::string label, std::string session);

}  // namespace teamloft
