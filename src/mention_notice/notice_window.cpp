#include "src/mention_notice/notice_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "config/main_window.h"
#include "src/desktop/tray.h"

namespace teamloft {
namespace {

using platform::App;
using platform::Json;
using platform::Result;

constexpr char kInvalidNotice[] = "Invalid mention notification.";
constexpr char kBusy[] = "Mention notification is busy.";
// The window's logical size plus the 16 logical pixels it keeps from the work area's edges.
constexpr double kRightInset = 396;
constexpr double kBottomInset = 192;

// Truncates toward zero, saturating to the signed 32-bit range; not-a-number gives 0.
std::int64_t scaled(double logical, double scale) {
  const double value = std::trunc(logical * scale);
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (value >= std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int64_t>(value);
}

// A position outside the signed 32-bit range is pinned to its end rather than wrapped to the
// other side of the screen.
std::int32_t clamp_to_i32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

platform::WindowOptions notice_window_options() {
  platform::WindowOptions options;
  options.label = kMentionNoticeLabel;
  options.url = "index.html?mentionNotice=1";
  options.title = "Teamloft \u2014 You were mentioned";
  options.inner_size = platform::LogicalSize{380, 176};
  options.decorations = false;
  options.resizable = false;
  options.visible = false;
  options.always_on_top = true;
  options.skip_taskbar = true;
  options.focus = false;
  options.incognito = true;
  options.additional_browser_args = std::string(config::kBrowserArgs);
  return options;
}

// The monitor of the workspace window, else the primary one, else none.
std::optional<platform::Monitor> notice_monitor(App& app, const platform::Window& window) {
  if (auto current = window.current_monitor(); current && *current) return **current;
  return app.primary_monitor();
}

// Asks the main thread to hide the notice window and returns at once: the caller holds the
// `Notices` lock, which is never held across a wait.
void post_hide_notice_window(App& app) {
  app.post([&app] {
    if (auto window = app.find_window(kMentionNoticeLabel)) (void)window->hide();
  });
}

// The window work of a show, on the main thread: the window found or made, placed, sent the
// notice and shown.
Result<void> place_and_show_notice_window(App& app, const platform::Window& window,
                                          const platform::RecordJson& record) {
  auto notice_window = app.find_window(kMentionNoticeLabel);
  if (!notice_window) {
    // An existing window is reused as it is; only a new one is described.
    auto created = app.create_window(notice_window_options());
    if (!created) {
      return platform::error("Mention notification could not open: " + created.error_text());
    }
    notice_window = *created;
  }
  if (auto monitor = notice_monitor(app, window)) {
    auto placed = notice_window->set_position(mention_notice_position(*monitor));
    if (!placed) return placed.error();
  }
  (void)app.emit_to(kMentionNoticeLabel, "teamloft-mention-notice", record);
  return notice_window->show();
}

}  // namespace

platform::PhysicalPosition mention_notice_position(const platform::Monitor& monitor) {
  const double scale = monitor.scale_factor;
  const std::int64_t x = std::int64_t{monitor.work_area_position.x} +
                         std::int64_t{monitor.work_area_size.width} - scaled(kRightInset, scale);
  const std::int64_t y = std::int64_t{monitor.work_area_position.y} +
                         std::int64_t{monitor.work_area_size.height} - scaled(kBottomInset, scale);
  return {clamp_to_i32(x), clamp_to_i32(y)};
}

// Runs at the call's delivery on the main thread, in the page's order: the notice is stored
// and its window made, placed and shown before a clear or another show sent after it is looked
// at. Nothing here waits (the sound is only asked for), so the call is answered at once.
Result<Json> show_mention_notice_on(platform::SoundPlayer& sounds, App& app,
                                    platform::Window window, Notice notice, Notices& state) {
  if (window.label() != "main" || !is_valid_notice(notice)) {
    return platform::error(kInvalidNotice);
  }
  {
    auto offered = state.current.lock();
    if (offered.broken()) return platform::error(kBusy);
    *offered = clone_notice(notice);
  }
  // The lock is released before the window work: a failure below leaves the notice offered.
  if (auto shown = place_and_show_notice_window(app, window, notice_record(notice)); !shown) {
    return shown.error();
  }
  const bool sound_started = sounds.play_system_sound(platform::SystemSound::Information).ok();
  state.timers.spawn(hide_mention_notice_later(app, state, notice.message));
  Json answer = Json::object();
  answer["notificationShown"] = true;
  answer["soundStarted"] = sound_started;
  return answer;
}

Result<Json> show_mention_notice(App& app, platform::Window window, Notice notice, Notices& state) {
  return show_mention_notice_on(platform::system_sound_player(), app, std::move(window),
                                std::move(notice), state);
}

platform::Task<void> hide_mention_notice_later(App& app, Notices& state, std::string message) {
  co_await platform::sleep_for(kMentionNoticeLifetime);
  auto offered = state.current.lock();
  if (offered.broken()) co_return;
  // Only the notice this timer was armed for: a newer one keeps its own full time.
  if (!*offered || (*offered)->message != message) co_return;
  offered->reset();
  post_hide_notice_window(app);
}

Result<std::optional<platform::RecordJson>> get_mention_notice(platform::Window window,
                                                               Notices& state) {
  if (window.label() != kMentionNoticeLabel) {
    return platform::error("Only the mention notification can read its contents.");
  }
  auto offered = state.current.lock();
  if (offered.broken()) return platform::error(kBusy);
  if (!*offered) return std::optional<platform::RecordJson>();
  return std::optional<platform::RecordJson>(notice_record(**offered));
}

Result<Json> clear_mention_notice(App& app, platform::Window window, Notices& state) {
  if (window.label() != "main") {
    return platform::error("Only the workspace can clear mention notifications.");
  }
  {
    auto offered = state.current.lock();
    if (offered.broken()) return platform::error(kBusy);
    offered->reset();
  }
  if (auto notice_window = app.find_window(kMentionNoticeLabel)) (void)notice_window->hide();
  return Json(nullptr);
}

Result<Json> finish_mention_notice(App& app, platform::Window window, std::string message,
                                   bool open, Notices& state) {
  if (window.label() != kMentionNoticeLabel) {
    return platform::error("Only the mention notification can dismiss itself.");
  }
  // Held to the end: this runs on the main thread, where the window work below is immediate.
  auto offered = state.current.lock();
  if (offered.broken()) return platform::error(kBusy);
  // Compared byte for byte: another form of the same id is another notice.
  if (!*offered || (*offered)->message != message) return Json(nullptr);
  if (open) {
    const Notice opened = clone_notice(**offered);
    show_main_window(app);
    if (auto sent = app.emit_to("main", "teamloft-open-mention", notice_record(opened)); !sent) {
      return sent.error();
    }
  }
  offered->reset();
  if (auto hidden = window.hide(); !hidden) return hidden.error();
  return Json(nullptr);
}

}  // namespace teamloft
