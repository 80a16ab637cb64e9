// The mention notice window: a small always-on-top window at the bottom right of the work area
// of the workspace's display, showing the notice it reads back with `get_mention_notice`, gone
// by itself 12 s after it was shown unless a newer notice replaced it.
#pragma once

#include <optional>
#include <string>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/system/sound_player.h"
#include "platform/webview/app.h"
#include "src/mention_notice/notice.h"
#include "src/mention_notice/notices.h"

namespace teamloft {

inline constexpr char kMentionNoticeLabel[] = "mention-notice";
inline constexpr auto kMentionNoticeLifetime = std::chrono::seconds(12);

// Where the window's top left corner goes on `monitor`, in physical pixels: 16 logical pixels
// in from the right and the bottom of its work area for the 380 x 176 window.
platform::PhysicalPosition mention_notice_position(const platform::Monitor& monitor);

// Answers {notificationShown, soundStarted}. On the main thread, at the call's delivery: the
// window work is done when it returns, and the 12 s timer runs on as a task.
platform::Result<platform::Json> show_mention_notice(platform::App& app, platform::Window window,
                                                     Notice notice, Notices& state);
// The same with the sound output given, for tests.
platform::Result<platform::Json> show_mention_notice_on(platform::SoundPlayer& sounds,
                                                        platform::App& app, platform::Window window,
                                                        Notice notice, Notices& state);

// After 12 s, removes the notice and hides its window, if `message` is still the one offered.
platform::Task<void> hide_mention_notice_later(platform::App& app, Notices& state,
                                               std::string message);

// The offered notice (written in field order), or null.
platform::Result<std::optional<platform::RecordJson>> get_mention_notice(platform::Window window,
                                                                         Notices& state);
platform::Result<platform::Json> clear_mention_notice(platform::App& app, platform::Window window,
                                                      Notices& state);
platform::Result<platform::Json> finish_mention_notice(platform::App& app, platform::Window window,
                                                       std::string message, bool open,
                                                       Notices& state);

}  // namespace teamloft
