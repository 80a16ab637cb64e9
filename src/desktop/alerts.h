// Desktop alerts: a notification, the tray's tooltip and badge and the workspace window's
// attention request for a new message or an incoming call; the looping ringtone; the reply
// sound.
#pragma once

#include <string>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/system/sound_player.h"
#include "platform/webview/app.h"

namespace teamloft {

// Answers null. Does nothing while `main` has the focus; otherwise notifies, badges the tray and
// asks for attention (a call also shows and restores `main`, without focusing it).
platform::Result<platform::Json> desktop_attention(platform::App& app, std::string kind);

// Starts or stops the ringtone; answers {notificationShown, ringing, soundStarted}. The checks,
// the sound and the tooltip happen within the call, in the page's order of ring and stop; the
// returned task waits for the notification server's answer, which must hold up neither the
// event loop nor the commands delivered after this one.
platform::Task<platform::Result<platform::Json>> direct_call_alert(platform::App& app,
                                                                   platform::Window window,
                                                                   bool ringing,
                                                                   std::string caller);
// The same with the sound output given, for tests.
platform::Task<platform::Result<platform::Json>> direct_call_alert_on(platform::SoundPlayer& sounds,
                                                                      platform::App& app,
                                                                      platform::Window window,
                                                                      bool ringing,
                                                                      std::string caller);

// Plays the desktop's information sound; answers whether it played.
platform::Result<bool> play_reply_ding(platform::Window window);
platform::Result<bool> play_reply_ding_on(platform::SoundPlayer& sounds,
                                          const platform::Window& window);

}  // namespace teamloft
