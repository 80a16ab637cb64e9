#include "src/desktop/alerts.h"

#include "platform/base/utf8.h"
#include "platform/plugins/notification.h"
#include "src/desktop/badge.h"
#include "src/desktop/ringtone.h"
#include "src/desktop/tray.h"

namespace teamloft {
namespace {

using platform::App;
using platform::AttentionType;
using platform::Json;
using platform::Result;

constexpr char kAppTitle[] = "Teamloft";
constexpr std::size_t kMaxCallerCharacters = 200;

struct AlertKind {
  const char* kind;
  const char* body;
  const char* tooltip;
  bool restore_main;
  AttentionType attention;
};

constexpr AlertKind kAlertKinds[] = {
    {"message", "You have a new workspace message.", "Teamloft \u2014 New messages", false,
     AttentionType::Informational},
    {"call", "You have an incoming call.", "Teamloft \u2014 Incoming call", true,
     AttentionType::Critical},
};

const AlertKind* find_alert_kind(const std::string& kind) {
  for (const auto& known : kAlertKinds) {
    if (kind == known.kind) return &known;
  }
  return nullptr;
}

// Tray changes are cosmetic: a missing tray or a failed change is not reported. The ring runs on
// the command lane's thread, which waits for nothing: the change is posted to the main thread,
// where it takes its place before the steps delivered after the ring.
void post_tray_tooltip(App& app, std::string tooltip) {
  app.post([&app, tooltip = std::move(tooltip)] {
    if (auto* tray = app.tray(kTrayId)) (void)tray->set_tooltip(tooltip);
  });
}

// On the main thread.
void set_tray_alert(App& app, const std::string& tooltip) {
  platform::TrayBackend* tray = app.tray(kTrayId);
  if (!tray) return;
  (void)tray->set_tooltip(tooltip);
  // Always a fresh copy of the plain icon, so repeated alerts never accumulate.
  if (const auto& icon = app.context().default_window_icon) {
    (void)tray->set_icon(draw_badge(*icon));
  }
}

Json call_alert_answer(bool ringing, bool sound_started, bool notification_shown) {
  Json answer = Json::object();
  answer["ringing"] = ringing;
  answer["soundStarted"] = sound_started;
  answer["notificationShown"] = notification_shown;
  return answer;
}

// What a ring waits for comes after the sound and the notification were asked for, so that a
// stop delivered next never waits behind a slow peer: the notification server's answer, then the
// attention request, then the sound server's answer.
platform::Task<Result<Json>> finish_ring(App& app, platform::Task<Result<void>> sound,
                                         platform::Task<Result<void>> notification) {
  const bool shown = (co_await std::move(notification)).ok();
  co_await app.on_main([&app] {
    if (auto main = app.find_window("main")) {
      (void)main->request_user_attention(AttentionType::Critical);
    }
  });
  const bool sound_started = (co_await std::move(sound)).ok();
  co_return call_alert_answer(true, sound_started, shown);
}

}  // namespace

Result<Json> desktop_attention(App& app, std::string kind) {
  const AlertKind* alert = find_alert_kind(kind);
  if (!alert) return platform::error("Unsupported desktop alert.");
  auto main = app.find_window("main");
  if (!main) return platform::error("Window unavailable.");
  // A failed focus query counts as "not focused": the alert is then shown.
  if (auto focused = main->is_focused(); focused && *focused) return Json(nullptr);
  // Shown whenever the desktop gets to it: the answer is not waited for.
  platform::post_notification(app, alert->kind, kAppTitle, alert->body);
  set_tray_alert(app, alert->tooltip);
  if (alert->restore_main) {
    // In sight, but the user's input stays where it is; focusing `main` would also end the
    // tray alert just set.
    (void)main->show_without_focus();
    (void)main->unminimize_without_focus();
  }
  // The notification and the tray stay as they are when this fails.
  if (auto requested = main->request_user_attention(alert->attention); !requested) {
    return requested.error();
  }
  return Json(nullptr);
}

platform::Task<Result<Json>> direct_call_alert_on(platform::SoundPlayer& sounds, App& app,
                                                  platform::Window window, bool ringing,
                                                  std::string caller) {
  if (window.label() != "main") {
    return platform::ready_task<Result<Json>>(platform::error("Only the workspace can ring."));
  }
  if (platform::count_scalar_values(caller) > kMaxCallerCharacters) {
    return platform::ready_task<Result<Json>>(platform::error("Invalid caller name."));
  }
  if (!ringing) {
    sounds.stop_looping();
    // Only the tooltip: a badge of an earlier alert stays until the tray is restored.
    post_tray_tooltip(app, kTrayRunning);
    return platform::ready_task<Result<Json>>(call_alert_answer(false, false, false));
  }
  // A new ring replaces the one playing. The sound and the notification take their places in
  // their peers' lines now, in the order of the calls.
  auto sound = sounds.play_looping(ringtone_wave());
  post_tray_tooltip(app, "Teamloft \u2014 Incoming call");
  auto notification = platform::show_notification(app, "ringing", "Incoming Teamloft call",
                                                  caller + " is calling you.");
  return finish_ring(app, std::move(sound), std::move(notification));
}

platform::Task<Result<Json>> direct_call_alert(App& app, platform::Window window, bool ringing,
                                               std::string caller) {
  return direct_call_alert_on(platform::system_sound_player(), app, std::move(window), ringing,
                              std::move(caller));
}

Result<bool> play_reply_ding_on(platform::SoundPlayer& sounds, const platform::Window& window) {
  if (window.label() != "main") {
    return platform::error("Only the workspace can play reply alerts.");
  }
  return sounds.play_system_sound(platform::SystemSound::Information).ok();
}

Result<bool> play_reply_ding(platform::Window window) {
  return play_reply_ding_on(platform::system_sound_player(), window);
}

}  // namespace teamloft
