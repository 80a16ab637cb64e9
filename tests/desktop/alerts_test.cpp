/*
 * Drives the desktop alerts on an in-memory shell and compares what the user would notice:
 * notifications, tray tooltip and icon, window state and sounds. Attention requests go through the
 * command dispatcher as a page would send them, while most ring tests call the command body
 * directly with a recording sound player. Ringing runs on the runtime while the test thread serves
 * the window work, so the helpers wait and pump the queue before anything is checked. One test
 * sends ring and stop commands without waiting between them, to prove that their order holds.
 */
#include "src/desktop/alerts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/plugins/notification.h"
#include "platform/system/fake/recording_notification_service.h"
#include "platform/system/fake/recording_sound_player.h"
#include "platform/webview/headless/headless_app.h"
#include "src/desktop/badge.h"
#include "src/desktop/ringtone.h"
#include "src/desktop/tray.h"
#include "src/lib/dispatcher.h"
#include "tests/fixtures/wait.h"

namespace teamloft {
namespace {

using platform::AttentionType;
using platform::Json;
using platform::RecordingNotifications;
using Shown = RecordingNotifications::Shown;

// The tooltips the tests expect: the first at rest and after a stop, the second after a message
// alert, the third after a call alert or a ring.
constexpr char kRunning[] = "Teamloft \xE2\x80\x94 Running";
constexpr char kNewMessages[] = "Teamloft \xE2\x80\x94 New messages";
constexpr char kIncomingCall[] = "Teamloft \xE2\x80\x94 Incoming call";

// The pixel buffer has to match the size: 32 * 32 pixels at four bytes each, 4096 bytes. Tests
// compare the tray's image with this icon, or with a badge drawn on a new copy of it.
platform::Icon app_icon() {
  platform::Icon icon;
  icon.width = icon.height = 32;
  icon.rgba.assign(32 * 32 * 4, '\x7f');
  return icon;
}

// The workspace window, the tray and the notification plugin on the in-memory shell.
class Alerts : public ::testing::Test {
 protected:
  // EXPECT is used because the ASSERT macros return from the function and don't compile in a
  // constructor. The main window is left unfocused at the end, since an attention request does
  // nothing while it has the focus.
  Alerts() {
    platform::AppContext context;
    context.default_window_icon = app_icon();
    shell = std::make_unique<platform::headless::HeadlessApp>(std::move(context));
    app().set_command_handler(dispatch_command);
    EXPECT_TRUE(app().add_plugin(std::make_unique<platform::NotificationPlugin>(notifications)));
    EXPECT_TRUE(shell->open("main"));
    EXPECT_TRUE(shell->open("mention-notice"));
    EXPECT_TRUE(build_tray_menu(app()));
    main().focused = false;
  }

  // The window and tray are looked up on each call and dereferenced unchecked, so they must exist
  // when a test asks for them.
  platform::App& app() { return *shell->app; }
  platform::headless::HeadlessWindow& main() { return *shell->backend->window("main"); }
  platform::headless::HeadlessTray& tray() { return *shell->backend->tray(kTrayId); }
  platform::Window window(const std::string& label) { return platform::Window(app(), label); }

  // The command as the page calls it: through the dispatcher, with the shell's answer.
  platform::headless::PageReply attention(const std::string& kind,
                                          const std::string& from = "main") {
    auto reply = shell->backend->invoke_and_wait(from, "desktop_attention", {{"kind", kind}});
    EXPECT_TRUE(reply);
    // Falls back to an empty reply, so a missing answer is reported above and the test goes on
    // without reading an empty optional.
    return reply.value_or(platform::headless::PageReply{});
  }

  // Runs the ring command on the runtime while this (main) thread serves the window work.
  platform::Result<Json> ring(const std::string& label, bool ringing, const std::string& caller) {
    std::optional<platform::Result<Json>> result;
    std::atomic<bool> done = false;
    auto running = platform::spawn_task([&]() -> platform::Task<void> {
      // The result is stored before the flag is set, so once the main thread sees the flag it can
      // read the result. The lambda captures locals by reference, which is why this function waits
      // for it to finish.
      result.emplace(co_await direct_call_alert_on(sounds, app(), window(label), ringing, caller));
      done = true;
      app().post([] {});  // wakes the main thread's wait
    });
    EXPECT_TRUE(shell->backend->run_until([&] { return done.load(); }));
    // The tray's changes are posted to the main thread without waiting: they are in its queue.
    shell->backend->pump();
    // The fallback error turns a command that never answered into an ordinary failed result for
    // the caller to check.
    return result.value_or(platform::error("no answer"));
  }

  // What the notification server has been asked to show, once `count` notifications are in:
  // desktop alerts hand theirs over without waiting.
  std::vector<Shown> shown(std::size_t count) {
    (void)teamloft::testing::wait_until([&] { return notifications->shown().size() >= count; },
                                        "the notifications shown");
    // The wait's own result is dropped above; a timeout shows up here as too few notifications.
    // More than the requested count is accepted.
    auto all = notifications->shown();
    EXPECT_GE(all.size(), count);
    return all;
  }

  // Shared between the fixture and the plugin, so tests can read what the plugin was asked to
  // show.
  std::shared_ptr<RecordingNotifications> notifications =
      std::make_shared<RecordingNotifications>();
  platform::RecordingSoundPlayer sounds;
  // Declared last and therefore destroyed first, while the recording fakes above still exist.
  std::unique_ptr<platform::headless::HeadlessApp> shell;
};

TEST_F(Alerts, AttentionRefusalsInCheckOrder) {
  // Kinds are case-sensitive: "Message" is refused where "message" is accepted.
  auto reply = attention("Message");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value(), "Unsupported desktop alert.");
  // The kind is checked before `main` is looked for.
  ASSERT_TRUE(window("main").destroy());
  shell->backend->pump();
  // Any window may ask.
  EXPECT_EQ(attention("", "mention-notice").value(), "Unsupported desktop alert.");
  // A valid kind passes the first check, so this time the missing main window is what stops the
  // request.
  reply = attention("call", "mention-notice");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value(), "Window unavailable.");
  EXPECT_TRUE(notifications->shown().empty());
}

TEST_F(Alerts, AttentionDoesNothingWhileMainHasTheFocus) {
  main().focused = true;
  // The count is taken before the request, since setup may already have recorded operations; what
  // matters is that none is added.
  const auto before = main().operations.size();
  auto reply = attention("message");
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.json_text, "null");
  EXPECT_TRUE(notifications->shown().empty());
  EXPECT_EQ(tray().options.tooltip, kRunning);
  EXPECT_TRUE(tray().operations.empty());
  EXPECT_EQ(main().operations.size(), before);
  EXPECT_FALSE(main().attention);
}

TEST_F(Alerts, AttentionByKind) {
  struct Case {
    const char* kind;
    const char* body;
    const char* tooltip;
    bool restores_main;
    AttentionType attention;
  };
  const Case cases[] = {
      {"message", "You have a new workspace message.", kNewMessages, false,
       AttentionType::Informational},
      {"call", "You have an incoming call.", kIncomingCall, true, AttentionType::Critical},
  };
  // Notifications pile up across both passes, so the expected count grows with each one instead of
  // starting over.
  std::size_t notified = 0;
  for (const auto& c : cases) {
    // Both kinds share one fixture, so each pass starts again from a hidden, minimized window with
    // empty records. Without this, the second pass would see what the first one left.
    main().visible = false;
    main().minimized = true;
    main().attention.reset();
    main().operations.clear();
    tray().operations.clear();
    auto reply = attention(c.kind);
    EXPECT_TRUE(reply.ok) << c.kind;
    EXPECT_EQ(shown(++notified).back(), (Shown{"Teamloft", c.body})) << c.kind;
    EXPECT_EQ(tray().options.tooltip, c.tooltip);
    EXPECT_EQ(tray().operations,
              (std::vector<std::string>{std::string("set_tooltip:") + c.tooltip, "set_icon"}));
    // The expected badge is drawn on the plain icon. In the second pass the tray already shows a
    // badge, so this also checks that badges don't build up on each other.
    EXPECT_EQ(tray().options.icon.rgba, draw_badge(app_icon()).rgba) << "a fresh badge each time";
    EXPECT_EQ(main().visible, c.restores_main);
    // A call shows the window and restores it from minimized, without giving it the focus. A
    // message leaves it hidden and minimized and only requests attention.
    EXPECT_EQ(main().minimized, !c.restores_main);
    EXPECT_FALSE(main().focused);
    EXPECT_EQ(main().attention, c.attention);
    const std::vector<std::string> restoring{"show_without_focus", "unminimize_without_focus",
                                             "request_user_attention"};
    EXPECT_EQ(main().operations,
              c.restores_main ? restoring : std::vector<std::string>{"request_user_attention"});
  }
}

TEST_F(Alerts, AttentionFailuresAreIgnoredButTheAttentionRequest) {
  notifications->fail_with("no notification server");
  // When the focus can't be read, the alert goes ahead as if the window were unfocused. Of the
  // four failures set here, only the last one's text reaches the reply.
  main().failing_operations["is_focused"] = "focus unknown";
  main().failing_operations["show_without_focus"] = "cannot show";
  main().failing_operations["request_user_attention"] = "window manager said no";
  auto reply = attention("call");
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value(), "window manager said no");
  // The tray changes stay, and the steps after the failed ones still ran.
  EXPECT_EQ(tray().options.tooltip, kIncomingCall);
  EXPECT_EQ(tray().options.icon.rgba, draw_badge(app_icon()).rgba);
  EXPECT_FALSE(main().minimized);
}

TEST_F(Alerts, RingingAndStopping) {
  const auto rang = ring("main", true, "<b>Ann</b> & Bo");
  ASSERT_TRUE(rang);
  // A generic object: keys in ascending order.
  EXPECT_EQ(platform::write_json(*rang),
            R"({"notificationShown":true,"ringing":true,"soundStarted":true})");
  EXPECT_EQ(sounds.looping(), ringtone_wave());
  EXPECT_EQ(notifications->shown().back(),
            (Shown{"Incoming Teamloft call", "<b>Ann</b> & Bo is calling you."}));
  EXPECT_EQ(tray().options.tooltip, kIncomingCall);
  // Ringing changes the tooltip but draws no badge, unlike an attention request for a call.
  EXPECT_EQ(tray().options.icon.rgba, app_icon().rgba) << "the image is not changed";
  EXPECT_EQ(main().attention, AttentionType::Critical);

  // Ringing twice, then one stop: silence.
  ASSERT_TRUE(ring("main", true, ""));
  // An empty caller name is allowed and leaves the sentence starting with its space.
  EXPECT_EQ(notifications->shown().back().body, " is calling you.");
  // The second ring starts the sound again instead of being skipped, yet the single stop below
  // ends it.
  EXPECT_EQ(sounds.looping_starts(), 2);
  const auto stop = ring("main", false, "");
  ASSERT_TRUE(stop);
  EXPECT_EQ(platform::write_json(*stop),
            R"({"notificationShown":false,"ringing":false,"soundStarted":false})");
  EXPECT_FALSE(sounds.looping());
  EXPECT_EQ(tray().options.tooltip, kRunning);
}

// The ring command as the table has it, with the sound output of the test running now.
platform::SoundPlayer* sounds_under_test = nullptr;
// Not a coroutine itself: it returns the inner task directly, so the pointer is read when the
// command is called, not when the task later resumes.
platform::Task<platform::Result<Json>> ring_with_test_sounds(platform::App& app,
                                                             platform::Window window, bool ringing,
                                                             std::string caller) {
  return direct_call_alert_on(*sounds_under_test, app, std::move(window), ringing,
                              std::move(caller));
}
constexpr CommandEntry kRingEntry =
    lane_command<ring_with_test_sounds, AppArg, WindowArg, Flag<"ringing">, Text<"caller">>(
        "direct_call_alert");

TEST_F(Alerts, RingsAndStopsSentBackToBackEndInSilence) {
  // The table runs the command as this entry does: on the command lane.
  EXPECT_EQ(find_command("direct_call_alert")->run,
            (lane_command<direct_call_alert, AppArg, WindowArg, Flag<"ringing">, Text<"caller">>(
                 "direct_call_alert")
                 .run));
  sounds_under_test = &sounds;
  // Replaces the dispatcher set up by the fixture. Returning false reports any other command as
  // not handled.
  app().set_command_handler([](platform::CommandRequest&& request) {
    if (request.command != "direct_call_alert") return false;
    kRingEntry.run(std::move(request));
    return true;
  });
  // The page rings, rings again and stops without waiting for any answer: silence every time.
  int ringing_after_stop = 0;
  for (int round = 0; round < 100; ++round) {
    auto first =
        shell->backend->invoke("main", "direct_call_alert", {{"ringing", true}, {"caller", "Ann"}});
    auto second =
        shell->backend->invoke("main", "direct_call_alert", {{"ringing", true}, {"caller", "Ann"}});
    auto stop =
        shell->backend->invoke("main", "direct_call_alert", {{"ringing", false}, {"caller", ""}});
    // All three replies must be in before the sound is checked; the sends themselves don't wait
    // for one another.
    ASSERT_TRUE(shell->backend->run_until([&] { return *first && *second && *stop; }));
    EXPECT_TRUE((*stop)->ok);
    // Adds one for each round in which a sound is still looping after the stop.
    ringing_after_stop += sounds.looping().has_value();
  }
  EXPECT_EQ(ringing_after_stop, 0);
  // Two rings and one stop in each of 100 rounds give 200 starts and 100 stops, so no command was
  // lost or merged with another.
  EXPECT_EQ(sounds.looping_starts(), 200);
  EXPECT_EQ(sounds.stops(), 100);
  sounds_under_test = nullptr;
}

// A stop resets only the tooltip. The badge from the message stays, because the user may still
// have something unread.
TEST_F(Alerts, StoppingKeepsTheBadgeOfAnEarlierAlert) {
  ASSERT_TRUE(attention("message").ok);
  ASSERT_TRUE(ring("main", false, "Ann"));
  EXPECT_EQ(tray().options.tooltip, kRunning);
  EXPECT_EQ(tray().options.icon.rgba, draw_badge(app_icon()).rgba);
  EXPECT_EQ(sounds.stops(), 1) << "a stop without a ring is a stop like any other";
}

// A failed sound or notification is not an error of the command: it still succeeds, and the two
// flags in the answer say what didn't happen.
TEST_F(Alerts, RingFailuresShowInTheAnswer) {
  sounds.fail_looping(true);
  notifications->fail_with("no notification server");
  const auto rang = ring("main", true, "Ann");
  ASSERT_TRUE(rang);
  EXPECT_EQ(platform::write_json(*rang),
            R"({"notificationShown":false,"ringing":true,"soundStarted":false})");
  EXPECT_EQ(tray().options.tooltip, kIncomingCall) << "everything else still happens";
  EXPECT_EQ(main().attention, AttentionType::Critical);
}

TEST_F(Alerts, CallerNamesAreCountedInCharacters) {
  std::string two_byte_200;
  // Each step adds one character of two bytes, giving 200 characters in 400 bytes. That name is
  // accepted and one more letter makes it too long, so the limit can't be counting bytes.
  for (int i = 0; i < 200; ++i) two_byte_200 += "\xC3\xA9";
  struct Case {
    std::string caller;
    bool rings;
  };
  const Case cases[] = {{std::string(200, 'a'), true},
                        {std::string(201, 'a'), false},
                        {two_byte_200, true},
                        {two_byte_200 + "x", false}};
  for (const auto& c : cases) {
    const auto answer = ring("main", true, c.caller);
    EXPECT_EQ(answer.ok(), c.rings) << c.caller.size();
    if (!c.rings) {
      EXPECT_EQ(answer.error_text(), "Invalid caller name.");
    }
  }
  // Only the two accepted names started the sound; the refused ones never got that far.
  EXPECT_EQ(sounds.looping_starts(), 2);
}

TEST_F(Alerts, RejectedCallsChangeNothing) {
  struct Case {
    const char* label;
    bool ringing;
    std::string caller;
    const char* refusal;
  };
  // The second row breaks both rules and gets the window's refusal, which shows the order of the
  // checks. The third shows that the name is checked for a stop as well, not just for a ring.
  const Case cases[] = {
      {"mention-notice", true, "Ann", "Only the workspace can ring."},
      // The caller is checked first, before the name.
      {"mention-notice", false, std::string(300, 'a'), "Only the workspace can ring."},
      {"main", false, std::string(201, 'a'), "Invalid caller name."},
  };
  for (const auto& c : cases) {
    const auto answer = ring(c.label, c.ringing, c.caller);
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error_text(), c.refusal);
  }
  EXPECT_EQ(sounds.looping_starts() + sounds.stops(), 0);
  EXPECT_TRUE(tray().operations.empty());
  EXPECT_TRUE(notifications->shown().empty());
}

TEST_F(Alerts, ReplyDing) {
  const auto refused = play_reply_ding_on(sounds, window("mention-notice"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error_text(), "Only the workspace can play reply alerts.");
  EXPECT_TRUE(sounds.system_sounds().empty());

  EXPECT_EQ(play_reply_ding_on(sounds, window("main")).value(), true);
  EXPECT_EQ(sounds.system_sounds(),
            std::vector<platform::SystemSound>{platform::SystemSound::Information});
  sounds.fail_system_sounds(true);
  // A sound that can't be played gives a successful answer of false; an error is kept for the
  // wrong window.
  EXPECT_EQ(play_reply_ding_on(sounds, window("main")).value(), false);
}

// These calls use the real command table set in the fixture, and each one ends in a refusal. The
// first also leaves out the caller, but the wrong type of `ringing` is what gets reported.
TEST_F(Alerts, CommandsReachTheirBodiesThroughTheTable) {
  // The argument error comes before the caller check.
  auto reply =
      shell->backend->invoke_and_wait("mention-notice", "direct_call_alert", {{"ringing", "yes"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value(),
            "invalid args `ringing` for command `direct_call_alert`: invalid type: string "
            "\"yes\", expected a boolean");
  reply = shell->backend->invoke_and_wait("mention-notice", "direct_call_alert",
                                          {{"ringing", false}, {"caller", ""}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value(), "Only the workspace can ring.");
  reply = shell->backend->invoke_and_wait("mention-notice", "play_reply_ding");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value(), "Only the workspace can play reply alerts.");
}

}  // namespace
}  // namespace teamloft
