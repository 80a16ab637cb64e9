/*
 * Follows a mention notice from the request to its end: where its window goes, what is stored and
 * sent, who may read, clear or finish it, and how a 12 s timer removes it. The fixture shares the
 * Notices state with the app, so a test can call the show directly with a recording sound player,
 * or send commands from a chosen window through the dispatcher, and then compare state and window.
 * The timer tests run the same show from a coroutine on a virtual clock. Events are queued, so
 * tests pump the shell before they read them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>

#include "platform/runtime/clock.h"
#include "platform/system/fake/recording_sound_player.h"
#include "platform/webview/headless/headless_app.h"
#include "src/desktop/tray.h"
#include "src/lib/dispatcher.h"
#include "src/mention_notice/notice_window.h"

namespace teamloft {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using platform::Monitor;
using platform::PhysicalPosition;
using platform::Result;

constexpr char kMessage[] = "67e55044-10b1-426f-9247-bb680e5fe0ca";
// Differs from the id above in its last character alone, so a match has to compare the whole id.
constexpr char kOtherMessage[] = "67e55044-10b1-426f-9247-bb680e5fe0cb";
// At scale -1e12 the inset saturates to the lowest 32-bit value; subtracting that from 2560 would
// pass this limit, so the expected position stops here.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Notices made here differ in the message id alone, so comparing whole notices, or their
// serialised text, tells which one is stored. The values are positional and must follow the field
// order of Notice.
Notice notice_about(const std::string& message) {
  return Notice{"67e55044-10b1-426f-9247-bb680e5fe0c8",
                "Acme",
                "67e55044-10b1-426f-9247-bb680e5fe0c9",
                "org:general",
                message,
                "Ann",
                "General",
                "dark"};
}

Monitor monitor(std::int32_t left, std::int32_t top, std::uint32_t width, std::uint32_t height,
                double scale, std::string name = "M") {
  Monitor m;
  m.name = std::move(name);
  m.position = {left, top};
  m.size = {width, height};
  // The work area gets the same rectangle as the monitor, so its bottom right corner is left +
  // width, top + height.
  m.work_area_position = {left, top};
  m.work_area_size = {width, height};
  m.scale_factor = scale;
  return m;
}

TEST(MentionNoticePlacement, BottomRightOfTheWorkArea) {
  struct Case {
    Monitor monitor;
    PhysicalPosition at;
  };
  // The insets are 396 by 192 logical pixels: the 380 by 176 window plus 16 on each axis. Scaled
  // by 1.5 they are 594 and 288, so 2560 - 594 = 1966 and 1400 - 288 = 1112. The work area's
  // origin is added, which makes positions negative on a monitor left of 0. A scale that is not a
  // number gives insets of 0: 10 + 300 = 310.
  const Case cases[] = {
      {monitor(0, 0, 2560, 1400, 1.5), {1966, 1112}},
      {monitor(0, 0, 1920, 1040, 1.0), {1524, 848}},
      {monitor(100, 50, 1000, 800, 1.25), {605, 610}},
      {monitor(0, 0, 1000, 1000, 1.1), {565, 789}},  // 435.6 and 211.2 truncated
      {monitor(-1920, 0, 1920, 1050, 1.0), {-396, 858}},
      {monitor(-2560, -300, 2560, 1440, 2.0), {-792, 756}},
      {monitor(10, 20, 300, 400, std::nan("")), {310, 420}},
      // The scaled insets saturate to the 32-bit range; so does a sum past its end.
      {monitor(0, 0, 2560, 1400, 1e12), {2560 - kMax, 1400 - kMax}},
      {monitor(0, 0, 2560, 1400, -1e12), {kMax, kMax}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mention_notice_position(c.monitor), c.at) << c.monitor.scale_factor;
  }
}

// The workspace, a call window and the tray on the in-memory shell, with the Notices state.
class MentionNotice : public ::testing::Test {
 protected:
  MentionNotice() {
    platform::AppContext context;
    // Filled in before the shell is made, because the context is moved into it. The icon is 4 by 4
    // pixels of 4 bytes, 64 bytes in all.
    context.default_window_icon = platform::Icon{std::string(4 * 4 * 4, '\x10'), 4, 4};
    shell = std::make_unique<platform::headless::HeadlessApp>(std::move(context));
    app().set_command_handler(dispatch_command);
    // App and fixture share one Notices object, so what a command stores can be read through
    // offered().
    app().manage(notices);
    // LEFT covers x from 0 to 1919 and RIGHT starts at 1920, so the workspace's position decides
    // between them. LEFT is the primary one, as the fallback test shows.
    backend().set_monitors(
        {monitor(0, 0, 1920, 1080, 1.0, "LEFT"), monitor(1920, 0, 2560, 1400, 1.5, "RIGHT")});
    EXPECT_TRUE(shell->open("main"));
    EXPECT_TRUE(shell->open("call-67e55044-10b1-426f-9247-bb680e5fe0c8"));
    EXPECT_TRUE(build_tray_menu(app()));
    // The workspace sits on the right-hand monitor.
    backend().window("main")->position = {2000, 100};
  }
  // A show leaves a 12 s hide timer behind that refers to the app and its Notices state, which
  // in the client live for the whole process: here they do too, so a timer that ends after its
  // test finds them still there (and changes nothing that another test looks at).
  ~MentionNotice() override {
    // The vector is never deleted, so the shells also outlast the destruction of statics at exit.
    static auto* kept = new std::vector<std::unique_ptr<platform::headless::HeadlessApp>>();
    kept->push_back(std::move(shell));
  }

  platform::App& app() { return *shell->app; }
  platform::headless::HeadlessBackend& backend() { return *shell->backend; }
  // Null until something has opened a window with that label, so tests check it before the first
  // use.
  platform::headless::HeadlessWindow* notice_window() {
    return backend().window(kMentionNoticeLabel);
  }
  // Copies the notice out while the lock's temporary result exists; a test therefore does not hold
  // the lock when it sends its next command, which needs it too.
  std::optional<Notice> offered() { return *notices->current.lock(); }

  // The show as the dispatcher runs it: on this thread, the shell's main thread.
  Result<Json> show(const Notice& notice, const std::string& from = "main") {
    // Passes the recording player in directly, so that sounds are counted and can be made to fail.
    return show_mention_notice_on(sounds, app(), platform::Window(app(), from), notice, *notices);
  }

  // A page listener, so that events sent to `label` are recorded.
  void listen(const std::string& label, const std::string& event) {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(backend().invoke_and_wait(label, "plugin:event|listen",
                                          {{"event", event}, {"handler", 1}}));
  }

  std::shared_ptr<Notices> notices = std::make_shared<Notices>();
  platform::RecordingSoundPlayer sounds;
  std::unique_ptr<platform::headless::HeadlessApp> shell;
};

TEST_F(MentionNotice, ShowMakesTheWindowAsDescribed) {
  const auto answer = show(notice_about(kMessage));
  ASSERT_TRUE(answer) << answer.error_text();
  EXPECT_EQ(platform::write_json(*answer), R"({"notificationShown":true,"soundStarted":true})");
  EXPECT_EQ(offered(), notice_about(kMessage));
  auto* window = notice_window();
  ASSERT_TRUE(window);
  const auto& options = window->options;
  EXPECT_EQ(window->url, "app://localhost/index.html?mentionNotice=1");
  EXPECT_EQ(options.title, "Teamloft \xE2\x80\x94 You were mentioned");
  EXPECT_EQ(options.inner_size->width, 380);
  EXPECT_EQ(options.inner_size->height, 176);
  EXPECT_FALSE(options.min_inner_size);
  EXPECT_FALSE(options.decorations);
  EXPECT_FALSE(options.resizable);
  EXPECT_FALSE(options.visible) << "made hidden, then shown";
  EXPECT_TRUE(options.always_on_top);
  EXPECT_TRUE(options.skip_taskbar);
  EXPECT_FALSE(options.focus);
  EXPECT_TRUE(options.incognito);
  EXPECT_EQ(options.additional_browser_args,
            "--disable-background-timer-throttling --disable-renderer-backgrounding "
            "--disable-backgrounding-occluded-windows");
  EXPECT_TRUE(window->visible);
  EXPECT_FALSE(window->focused);
  // On the workspace's monitor: 1920 + 2560 - 594, 1400 - 288.
  EXPECT_EQ(window->position, (PhysicalPosition{3886, 1112}));
  // The position is set while the window is still hidden, so it does not appear in one place and
  // then jump to another.
  EXPECT_EQ(window->operations, (std::vector<std::string>{"set_position", "show"}));
  EXPECT_EQ(sounds.system_sounds(),
            std::vector<platform::SystemSound>{platform::SystemSound::Information});
}

TEST_F(MentionNotice, ASecondShowReusesTheWindowAndSendsTheNotice) {
  ASSERT_TRUE(show(notice_about(kMessage)));
  // Registered after the first show, so the single event counted below belongs to the second.
  listen(kMentionNoticeLabel, "teamloft-mention-notice");
  // Serves as a mark: applying the options to the open window again would overwrite this title.
  notice_window()->options.title = "changed";
  notice_window()->operations.clear();
  backend().window("main")->position = {10, 10};  // the workspace moved to the left monitor

  // The sound does not decide the outcome: when it fails, the show still succeeds and reports
  // soundStarted as false.
  sounds.fail_system_sounds(true);
  const auto answer = show(notice_about(kOtherMessage));
  ASSERT_TRUE(answer);
  EXPECT_EQ(platform::write_json(*answer), R"({"notificationShown":true,"soundStarted":false})");
  EXPECT_EQ(notice_window()->options.title, "changed") << "nothing applied again";
  // Worked out again from the workspace's new monitor at scale 1: 1920 - 396 = 1524 and 1080 - 192
  // = 888.
  EXPECT_EQ(notice_window()->position, (PhysicalPosition{1524, 1080 - 192}));
  backend().pump();
  ASSERT_EQ(notice_window()->events.size(), 1u);
  EXPECT_EQ(notice_window()->events[0].event, "teamloft-mention-notice");
  EXPECT_EQ(notice_window()->events[0].payload_json, serialize_notice(notice_about(kOtherMessage)));
  EXPECT_EQ(app().window_labels().size(), 3u);
}

TEST_F(MentionNotice, MonitorFallbacks) {
  // No monitor for the workspace: the primary one.
  backend().window("main")->failing_operations["current_monitor"] = "no answer";
  ASSERT_TRUE(show(notice_about(kMessage)));
  // This is LEFT at scale 1, although the workspace itself is on RIGHT, where x would be 3886.
  EXPECT_EQ(notice_window()->position, (PhysicalPosition{1524, 888}));
  // No monitor at all: the window stays where it is.
  backend().set_monitors({});
  // The first show left a set_position in the list, which would hide whether the second one moved
  // the window.
  notice_window()->operations.clear();
  ASSERT_TRUE(show(notice_about(kOtherMessage)));
  EXPECT_EQ(notice_window()->operations, std::vector<std::string>{"show"});
}

TEST_F(MentionNotice, ShowRefusalsAndFailures) {
  // A wrong caller and a malformed notice get the same words, so the answer does not tell which
  // check refused.
  const auto from_call = show(notice_about(kMessage), "call-67e55044-10b1-426f-9247-bb680e5fe0c8");
  ASSERT_FALSE(from_call);
  EXPECT_EQ(from_call.error_text(), "Invalid mention notification.");
  Notice invalid = notice_about(kMessage);
  invalid.channel = "a.b";
  EXPECT_EQ(show(invalid).error_text(), "Invalid mention notification.");
  // Both refusals come before the notice is stored.
  EXPECT_FALSE(offered());

  // Affects a single creation: the next show that gets this far makes its window.
  backend().fail_next_window_creation("no display");
  EXPECT_EQ(show(notice_about(kMessage)).error_text(),
            "Mention notification could not open: no display");
  EXPECT_EQ(offered(), notice_about(kMessage)) << "offered before the window work";

  // Succeeds and leaves a window whose operations can then be made to fail one by one. The one
  // sound counted at the end comes from here.
  ASSERT_TRUE(show(notice_about(kMessage)));
  notice_window()->failing_operations["set_position"] = "cannot move";
  // The shell's text comes back bare, whereas a failed creation gets a prefix.
  EXPECT_EQ(show(notice_about(kOtherMessage)).error_text(), "cannot move");
  notice_window()->failing_operations["show"] = "cannot show";
  EXPECT_EQ(show(notice_about(kOtherMessage)).error_text(), "cannot show");
  // The newer notice had replaced the older one before the window work failed, so it stays on
  // offer.
  EXPECT_EQ(offered(), notice_about(kOtherMessage));
  EXPECT_EQ(sounds.system_sounds().size(), 1u) << "no sound after a failure";
}

TEST_F(MentionNotice, CallerChecksComeBeforeTheLock) {
  // With the state broken, a command that reaches the lock gets the busy answer. A caller refusal
  // therefore proves that the caller was checked first.
  notices->current.mark_broken();
  struct Case {
    const char* from;
    const char* command;
    Json args;
    const char* answer;
  };
  // Each command is sent by a wrong caller and by the right one: the first is refused by name, the
  // second gets as far as the lock. The last row has a wrong caller as well as a missing argument,
  // and the argument is what gets reported.
  const std::vector<Case> cases{
      {"main", "get_mention_notice", Json::object(),
       "Only the mention notification can read its contents."},
      {"mention-notice", "get_mention_notice", Json::object(), "Mention notification is busy."},
      {"mention-notice", "clear_mention_notice", Json::object(),
       "Only the workspace can clear mention notifications."},
      {"main", "clear_mention_notice", Json::object(), "Mention notification is busy."},
      {"main",
       "finish_mention_notice",
       {{"message", kMessage}, {"open", true}},
       "Only the mention notification can dismiss itself."},
      {"mention-notice",
       "finish_mention_notice",
       {{"message", kMessage}, {"open", true}},
       "Mention notification is busy."},
      // Argument errors are the shell's and come first.
      {"main",
       "finish_mention_notice",
       {{"message", kMessage}},
       "command finish_mention_notice missing required key open"},
  };
  // No show can succeed while the lock is broken, so the window is opened by hand to have a sender
  // with that label.
  ASSERT_TRUE(shell->open(kMentionNoticeLabel));
  for (const auto& c : cases) {
    auto reply = backend().invoke_and_wait(c.from, c.command, c.args);
    ASSERT_TRUE(reply) << c.command;
    EXPECT_FALSE(reply->ok) << c.command;
    EXPECT_EQ(reply->value(), c.answer) << c.from << " " << c.command;
  }
  EXPECT_EQ(show(notice_about(kMessage)).error_text(), "Mention notification is busy.");
  // The show keeps the same order: the notice window is refused as a caller before the lock is
  // tried.
  EXPECT_EQ(show(notice_about(kMessage), "mention-notice").error_text(),
            "Invalid mention notification.");
}

TEST_F(MentionNotice, ReadClearAndFinish) {
  ASSERT_TRUE(show(notice_about(kMessage)));
  auto read = backend().invoke_and_wait(kMentionNoticeLabel, "get_mention_notice");
  ASSERT_TRUE(read && read->ok);
  EXPECT_EQ(read->json_text, serialize_notice(notice_about(kMessage)));

  // Another id, or the same id in another case, does not match: nothing happens.
  for (const std::string& message :
       {std::string(kOtherMessage), std::string("67E55044-10B1-426F-9247-BB680E5FE0CA")}) {
    auto finish = backend().invoke_and_wait(kMentionNoticeLabel, "finish_mention_notice",
                                            {{"message", message}, {"open", true}});
    // A mismatch is answered as a success with null, so a late answer about a notice that has
    // since been replaced is no error for the page.
    ASSERT_TRUE(finish && finish->ok);
    EXPECT_EQ(finish->json_text, "null");
  }
  EXPECT_TRUE(offered());
  EXPECT_TRUE(notice_window()->visible);

  // With open false the notice is just dismissed: the state is emptied and the window hidden but
  // not destroyed, so the checks below can still read it.
  auto finish = backend().invoke_and_wait(kMentionNoticeLabel, "finish_mention_notice",
                                          {{"message", kMessage}, {"open", false}});
  ASSERT_TRUE(finish && finish->ok);
  EXPECT_FALSE(offered());
  EXPECT_FALSE(notice_window()->visible);
  read = backend().invoke_and_wait(kMentionNoticeLabel, "get_mention_notice");
  // Reading with nothing on offer is a success with null, not an error.
  EXPECT_EQ(read->json_text, "null");

  // A finished notice can be shown again under the same id; this time the workspace ends it with a
  // clear.
  ASSERT_TRUE(show(notice_about(kMessage)));
  auto clear = backend().invoke_and_wait("main", "clear_mention_notice");
  ASSERT_TRUE(clear && clear->ok);
  EXPECT_FALSE(offered());
  EXPECT_FALSE(notice_window()->visible);
}

TEST_F(MentionNotice, OpeningBringsTheWorkspaceForwardWithTheNotice) {
  // Has to come before the finish, or the event sent to the workspace would not be recorded.
  listen("main", "teamloft-open-mention");
  ASSERT_TRUE(show(notice_about(kMessage)));
  auto* main = backend().window("main");
  // Opening has to undo three things set here: the workspace is hidden, it is minimised, and the
  // tray's tooltip announces new messages.
  main->visible = false;
  main->minimized = true;
  backend().tray(kTrayId)->options.tooltip = "Teamloft \xE2\x80\x94 New messages";
  auto finish = backend().invoke_and_wait(kMentionNoticeLabel, "finish_mention_notice",
                                          {{"message", kMessage}, {"open", true}});
  ASSERT_TRUE(finish && finish->ok);
  EXPECT_TRUE(main->visible && !main->minimized && main->focused);
  EXPECT_EQ(backend().tray(kTrayId)->options.tooltip, "Teamloft \xE2\x80\x94 Running");
  backend().pump();
  ASSERT_EQ(main->events.size(), 1u);
  EXPECT_EQ(main->events[0].event, "teamloft-open-mention");
  // The page receives the whole notice, so it need not ask for it after the state has been
  // emptied.
  EXPECT_EQ(main->events[0].payload_json, serialize_notice(notice_about(kMessage)));
  EXPECT_FALSE(offered());
  EXPECT_FALSE(notice_window()->visible);

  // A failed hide is reported; the notice is gone all the same.
  ASSERT_TRUE(show(notice_about(kMessage)));
  notice_window()->failing_operations["hide"] = "cannot hide";
  finish = backend().invoke_and_wait(kMentionNoticeLabel, "finish_mention_notice",
                                     {{"message", kMessage}, {"open", false}});
  EXPECT_EQ(finish->value(), "cannot hide");
  EXPECT_FALSE(offered());
}

// A clear sent right after a show, without waiting for the show's answer, ends as the page
// sent them: no notice offered and its window hidden, whatever the runtime does in between.
TEST_F(MentionNotice, AClearSentRightAfterAShowLeavesNoNotice) {
  // The command takes the notice as an object, so the serialised text is parsed back into one.
  const Json notice = platform::parse_json(serialize_notice(notice_about(kMessage))).value();
  // The rounds reuse one window and one message id, and give the two commands many chances to
  // interleave.
  for (int round = 0; round < 50; ++round) {
    auto shown = backend().invoke("main", "show_mention_notice", {{"notice", notice}});
    auto cleared = backend().invoke("main", "clear_mention_notice");
    ASSERT_TRUE(backend().run_until([&] { return *shown && *cleared; }))
        << "round " << round << ": the show's and the clear's answers";
    // The show must really have succeeded; after a refused one, finding nothing on offer would
    // prove nothing about the order.
    ASSERT_TRUE((*shown)->ok) << "round " << round << ": " << (*shown)->value();
    EXPECT_EQ((*cleared)->json_text, "null") << "round " << round;
    // Window work still queued runs here, so a show that landed after the clear would leave the
    // window visible and fail the check.
    backend().pump();
    EXPECT_FALSE(offered()) << "round " << round;
    ASSERT_TRUE(notice_window()) << "round " << round;
    EXPECT_FALSE(notice_window()->visible) << "round " << round;
  }
}

// The notice's life on the virtual clock: what is offered and whether the window shows, at the
// virtual times the scenario looks.
class MentionNoticeLife : public MentionNotice {
 protected:
  template <class F>
  void run_scenario(F scenario) {
    // Set up before the task starts, so that its sleeps and the hide timers follow virtual time.
    platform::VirtualClockScope clock;
    // Atomic because the coroutine may set it on another thread than the one that polls it.
    std::atomic<bool> done = false;
    auto running = platform::spawn_task([&]() -> platform::Task<void> {
      co_await scenario();
      done = true;
      // An empty step that gives the shell's loop something to run, so that run_until looks at
      // done again.
      app().post([] {});
    });
    // The coroutine refers to scenario and done by reference, so this function must not return
    // before it has ended. The limit turns a stuck scenario into a failure.
    ASSERT_TRUE(backend().run_until([&] { return done.load(); }, 60s));
  }

  // The show in a main-thread step, where the dispatcher runs it.
  platform::Task<Result<Json>> show_now(const std::string& message) {
    // The step runs later on the main thread, so it carries its own copy of the message.
    co_return co_await app().on_main([this, message] {
      return show_mention_notice_on(sounds, app(), platform::Window(app(), "main"),
                                    notice_about(message), *notices);
    });
  }

  // The message offered (or "none") and whether the window is on screen, asked on the main
  // thread, where window work posted before it has run.
  platform::Task<std::string> look() {
    co_return co_await app().on_main([this] {
      const auto current = offered();
      const auto visible = platform::Window(app(), kMentionNoticeLabel).is_visible();
      // A visibility query that fails counts as hidden.
      return (current ? current->message : std::string("none")) +
             (visible && *visible ? " shown" : " hidden");
    });
  }
};

TEST_F(MentionNoticeLife, ANewerNoticeGetsItsFullTwelveSeconds) {
  // Filled inside the coroutine and compared after it: the ASSERT macros contain a plain return,
  // which a coroutine may not have.
  std::vector<std::string> seen;
  run_scenario([&]() -> platform::Task<void> {
    // This show's timer is due at 12 s; the second show, at 5 s, gets its own, due at 5 + 12 = 17
    // s.
    EXPECT_TRUE(co_await show_now(kMessage));
    co_await platform::sleep_for(5s);
    EXPECT_TRUE(co_await show_now(kOtherMessage));
    co_await platform::sleep_for(8s);  // 13 s: the first timer found the newer notice
    seen.push_back(co_await look());
    // The looks at 16 s and 18 s lie on either side of 17 s, when the second timer is due, so they
    // catch a removal that comes too early or too late.
    co_await platform::sleep_for(3s);  // 16 s
    seen.push_back(co_await look());
    co_await platform::sleep_for(2s);  // 18 s: 12 s after the second show
    seen.push_back(co_await look());
  });
  EXPECT_EQ(seen, (std::vector<std::string>{std::string(kOtherMessage) + " shown",
                                            std::string(kOtherMessage) + " shown", "none hidden"}));
}

TEST_F(MentionNoticeLife, ShowingTheSameIdAgainDoesNotRestartTheTime) {
  std::vector<std::string> seen;
  run_scenario([&]() -> platform::Task<void> {
    EXPECT_TRUE(co_await show_now(kMessage));
    co_await platform::sleep_for(10s);
    // The first timer finds the same message id at 12 s and takes the notice away. Had this show
    // restarted the time, the notice would have stayed until 22 s.
    EXPECT_TRUE(co_await show_now(kMessage));
    co_await platform::sleep_for(3s);  // 13 s: the first show's timer removed it
    seen.push_back(co_await look());
  });
  EXPECT_EQ(seen, std::vector<std::string>{"none hidden"});
}

TEST_F(MentionNoticeLife, AFailedShowArmsNoTimer) {
  std::vector<std::string> seen;
  run_scenario([&]() -> platform::Task<void> {
    backend().fail_next_window_creation("no display");
    EXPECT_FALSE(co_await show_now(kMessage));
    // Well past 12 s, so a timer started by the failed show would have removed the notice by now.
    co_await platform::sleep_for(30s);
    const auto current = offered();
    seen.push_back(current ? current->message : "none");
  });
  EXPECT_EQ(seen, std::vector<std::string>{kMessage});
}

}  // namespace
}  // namespace teamloft
