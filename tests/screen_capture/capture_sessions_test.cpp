/*
 * Drives the capture commands against the in-memory shell and the capture double, and checks how a
 * window's session is started, acknowledged, replaced and ended. The fixture lists the sources
 * first, a start turns a listed id into a capture, and the tests then compare the window's entry
 * in `Captures` with the double's record. An entry holds the listing and, apart from it, an
 * optional session, so a session can end while its listing stays. Tests that need a start halfway
 * hold the double's starts, act while they wait, and release the hold before asking for the
 * answers.
 */
#include <gtest/gtest.h>

#include "platform/runtime/clock.h"
#include "src/lib/dispatcher.h"
#include "tests/screen_capture/capture_fixture.h"

namespace teamloft::testing {
namespace {

using namespace std::chrono_literals;
using platform::FakeWindow;

class Sessions : public CaptureFixture {
 protected:
  void SetUp() override {
    CaptureFixture::SetUp();
    FakeWindow editor;
    editor.handle = 1;
    editor.title = "Editor";
    fake.set_windows({editor});
    // A listing makes new ids, so they are looked up by name here. A test that lists again for
    // this window must not go on using `screen` and `editor_id`.
    auto listed = list();
    ASSERT_TRUE(listed);
    screen = id_of(*listed, "Screen 1");
    editor_id = id_of(*listed, "Editor");
  }

  // Backdates the listing so that its age can be tested without waiting. The window must already
  // have an entry, since `at` throws otherwise; the lock is released at the end of the statement.
  void set_listed_at(platform::Clock::time_point when) {
    captures().windows.lock()->at(kCallLabel).listed_at = when;
  }

  // Ids from the listing made for `kPicker` on the `kCallLabel` window; "Screen 1" is the display
  // LEFT, whose monitor handle is 11.
  std::string screen;
  std::string editor_id;
};

// The two limits treat equality differently. A listing has expired once its age reaches 300 s,
// while acknowledgements have expired only past 20 s: at exactly 20 s they still count, at 20 s +
// 1 ns they do not.
TEST(CaptureTimes, ListingAgeAndAcknowledgementBoundaries) {
  const platform::Clock::time_point t0{};
  const struct {
    platform::Clock::duration age;
    bool listing_expired;
    bool acks_expired;
  } cases[] = {
      {0s, false, false}, {20s, false, false},     {20s + 1ns, false, true},
      {21s, false, true}, {299999ms, false, true}, {300s - 1ns, false, true},
      {300s, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(listing_expired(t0, t0 + c.age), c.listing_expired) << c.age.count();
    EXPECT_EQ(acks_expired(t0, t0 + c.age), c.acks_expired) << c.age.count();
  }
}

// One window has a label that is not a call's, the other a call label but a page from elsewhere.
// Neither has a listing, so an answer other than `kReopenPicker` shows that the window is checked
// before its entry.
TEST_F(Sessions, EveryCommandRefusesAnUntrustedWindow) {
  ASSERT_TRUE(shell.open("mention-notice"));
  ASSERT_TRUE(shell.open("call-16fd2706-8baf-433b-82eb-8c7fada847da", "https://example.com/"));
  for (const std::string label : {"mention-notice", "call-16fd2706-8baf-433b-82eb-8c7fada847da"}) {
    EXPECT_EQ(finish(begin_start(screen, kSession, kPicker, label)).error_text(),
              kCaptureWindowOnly);
    EXPECT_EQ(screen_capture_ack(window(label), kSession, true, captures()).error_text(),
              kCaptureWindowOnly);
    EXPECT_EQ(screen_capture_stop(window(label), kSession, kPicker, captures()).error_text(),
              kCaptureWindowOnly);
  }
  EXPECT_EQ(fake.capture_count(), 0u);
}

TEST_F(Sessions, StartRunsTheCaptureOfTheChosenSource) {
  ASSERT_TRUE(start(screen));
  ASSERT_EQ(fake.capture_count(), 1u);
  EXPECT_EQ(fake.settings(0).item, (CaptureTarget{platform::CaptureKind::Monitor, 11}));
  const CaptureSession* session = session_of();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->session, kSession);
  EXPECT_NE(session->control, nullptr);
  EXPECT_FALSE(session->audio_starting);

  platform::FakeFrame frame(64, 48);
  ASSERT_TRUE(fake.push_frame(0, frame));
  ASSERT_EQ(messages().size(), 1u);
  // FF D8 is the marker that opens a JPEG image, so the frame reaches the page already encoded.
  EXPECT_EQ(messages()[0].substr(0, 2), "\xFF\xD8");
  EXPECT_TRUE(session_of()->frame_in_flight->load());

  // An acknowledgement without a frame keeps the session alive, and only that.
  ASSERT_TRUE(screen_capture_ack(window(), kSession, false, captures()));
  EXPECT_TRUE(session_of()->frame_in_flight->load());
  // An acknowledgement naming another session is answered with success but changes nothing, so a
  // late one from a replaced session cannot release the current session's frame.
  ASSERT_TRUE(screen_capture_ack(window(), kOtherSession, true, captures()));
  EXPECT_TRUE(session_of()->frame_in_flight->load());
  ASSERT_TRUE(screen_capture_ack(window(), kSession, true, captures()));
  EXPECT_FALSE(session_of()->frame_in_flight->load());
}

TEST_F(Sessions, StartRefusals) {
  const auto braced = std::string("{") + kPicker + "}";
  std::string upper = editor_id;
  // `toupper` is undefined for negative values, hence the cast to unsigned char first.
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Each row spoils one argument. Picker and source are matched as exact text, so braces or
  // capitals that denote the same UUID are refused; the session id only has to parse as a UUID.
  const struct {
    std::string source;
    std::string session;
    std::string picker;
    std::string_view answer;
  } cases[] = {
      {screen, "not-a-session", kPicker, kInvalidCaptureSession},
      {screen, kSession, "16fd2706-8baf-433b-82eb-8c7fada847da", kReopenPicker},
      {screen, kSession, braced, kReopenPicker},
      {upper, kSession, kPicker, kSourceGone},
      {"screen", kSession, kPicker, kSourceGone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(start(c.source, c.session, c.picker).error_text(), c.answer) << c.source;
  }
  EXPECT_EQ(session_of(), nullptr);
  EXPECT_EQ(fake.capture_count(), 0u);

  // A braced session id is a UUID; the start fails only for want of a listing elsewhere.
  ASSERT_TRUE(shell.open("call-16fd2706-8baf-433b-82eb-8c7fada847da"));
  EXPECT_EQ(finish(begin_start(screen, "{7C9E6679-7425-40DE-944B-E07FC1F90AE7}", kPicker,
                               "call-16fd2706-8baf-433b-82eb-8c7fada847da"))
                .error_text(),
            kReopenPicker);
}

TEST_F(Sessions, AListingServesStartsFor300Seconds) {
  const auto now = platform::monotonic_now();
  set_listed_at(now - 300s);
  EXPECT_EQ(start(screen).error_text(), kReopenPicker);
  // One second short of the limit, which leaves the start that much real time to run before the
  // listing expires.
  set_listed_at(platform::monotonic_now() - 299s);
  EXPECT_TRUE(start(screen));
}

TEST_F(Sessions, AFailedStartKeepsItsSessionWithoutAControl) {
  fake.fail_starts("Graphics capture error: no such monitor");
  EXPECT_EQ(start(screen).error_text(),
            "This source could not be captured. Try another screen or window. Graphics capture "
            "error: no such monitor");
  // The session is stored before the capture is known to run, and only a successful start gives it
  // a control. Code that reads a session must therefore expect a null control.
  const CaptureSession* session = session_of();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->control, nullptr);
  ASSERT_TRUE(screen_capture_ack(window(), kSession, true, captures()));
}

TEST_F(Sessions, ANewerStartCancelsTheOneUnderWay) {
  fake.hold_starts(true);
  auto first = begin_start(screen, kSession);
  ASSERT_TRUE(wait_for_held_starts(1));
  auto second = begin_start(editor_id, kOtherSession);
  ASSERT_TRUE(wait_for_held_starts(2));
  ASSERT_NE(session_of(), nullptr);
  // The second start has taken over the entry while both captures are still held, so the
  // replacement does not wait for either of them.
  EXPECT_EQ(session_of()->session, kOtherSession);
  fake.hold_starts(false);
  EXPECT_EQ(finish(first).error_text(), kSelectionCancelled);
  EXPECT_TRUE(finish(second));

  ASSERT_EQ(fake.capture_count(), 2u);
  // The released starts may reach the double in either order, so the cancelled capture is found by
  // its source: the first start asked for the monitor, the second for a window. If capture 0 is
  // the window, `cancelled` is 1 and the survivor is 1 - 1 = 0.
  const std::size_t cancelled =
      fake.settings(0).item.kind == platform::CaptureKind::Monitor ? 0 : 1;
  EXPECT_TRUE(fake.wait_until_stopped(cancelled));
  EXPECT_FALSE(fake.stopped(1 - cancelled));
  EXPECT_EQ(session_of()->session, kOtherSession);
  EXPECT_NE(session_of()->control, nullptr);
}

// The page starts twice for the same window without waiting: the first start is cancelled and
// the second goes on, every time, as the calls are delivered in that order.
TEST_F(Sessions, TwoStartsSentBackToBackEndInTheirOrder) {
  // Sends the calls through the staged command entry instead of calling the function directly,
  // because the order in which the first steps run on the main thread is what is being tested.
  shell.app->set_command_handler([](platform::CommandRequest&& request) {
    static constexpr CommandEntry kStart =
        staged_command<screen_capture_start, WindowArg, AppArg, Text<"picker">, Text<"source">,
                       Text<"session">, Channel<"frames">, StateArg<Captures>>(
            "screen_capture_start");
    if (request.command != "screen_capture_start") return false;
    kStart.run(std::move(request));
    return true;
  });
  // The keys must match the names in the command entry, and the 7 in the channel text is
  // `kFramesChannel`. One listing serves all rounds, as replacing a session leaves it in place.
  auto start_args = [&](const std::string& session) {
    return platform::Json{
        {"picker", kPicker}, {"source", screen}, {"session", session}, {"frames", "__CHANNEL__:7"}};
  };
  // A wrong order might show only now and then, so the rounds are repeated and counted. A bad
  // round can add two: one for the answers, one for the session left behind.
  int out_of_order = 0;
  for (int round = 0; round < 36; ++round) {
    // Both calls are in before either capture has started.
    fake.hold_starts(true);
    auto first = shell.backend->invoke(kCallLabel, "screen_capture_start", start_args(kSession));
    auto second =
        shell.backend->invoke(kCallLabel, "screen_capture_start", start_args(kOtherSession));
    ASSERT_TRUE(wait_for_held_starts(2));
    fake.hold_starts(false);
    ASSERT_TRUE(shell.backend->run_until([&] { return *first && *second; }));
    const bool in_order =
        !(*first)->ok && (*first)->value() == kSelectionCancelled && (*second)->ok;
    out_of_order += !in_order;
    ASSERT_NE(session_of(), nullptr);
    out_of_order += session_of()->session != kOtherSession;
  }
  EXPECT_EQ(out_of_order, 0);
}

TEST_F(Sessions, DestroyingTheWindowDuringTheStartCancelsIt) {
  fake.hold_starts(true);
  auto pending = begin_start(screen);
  ASSERT_TRUE(wait_for_held_starts(1));
  ASSERT_TRUE(window().destroy());
  shell.backend->pump();
  // The fixture's handler for the destroyed window removes the whole entry, listing included. The
  // held start then finds its session gone, answers as cancelled and has its capture stopped.
  EXPECT_FALSE(has_entry());
  fake.hold_starts(false);
  EXPECT_EQ(finish(pending).error_text(), kSelectionCancelled);
  EXPECT_TRUE(fake.wait_until_stopped(0));
}

TEST_F(Sessions, StopByPickerOrBySession) {
  ASSERT_TRUE(start(screen));
  // Neither argument, or neither matching: nothing changes.
  ASSERT_TRUE(screen_capture_stop(window(), std::nullopt, std::nullopt, captures()));
  // The braces make the picker differ as text, so it does not match although it denotes the same
  // UUID.
  ASSERT_TRUE(
      screen_capture_stop(window(), kOtherSession, "{" + std::string(kPicker) + "}", captures()));
  ASSERT_NE(session_of(), nullptr);
  EXPECT_FALSE(fake.stopped(0));

  // A foreign picker with the matching session ends the session and keeps the listing.
  ASSERT_TRUE(screen_capture_stop(window(), kSession, kOtherSession, captures()));
  EXPECT_EQ(session_of(), nullptr);
  EXPECT_TRUE(has_entry());
  EXPECT_TRUE(fake.wait_until_stopped(0));

  // Works without listing again, because ending by session kept the entry.
  ASSERT_TRUE(start(screen));
  ASSERT_TRUE(screen_capture_stop(window(), std::nullopt, kPicker, captures()));
  // A matching picker removes the entry with its listing, so the next start has to be refused.
  EXPECT_FALSE(has_entry());
  EXPECT_TRUE(fake.wait_until_stopped(1));
  EXPECT_EQ(start(screen).error_text(), kReopenPicker);
}

// Quit ends every session and returns once their captures have stopped; the stops run on the
// runtime's blocking pool, never on the thread that ends the sessions, which holds no lock then.
TEST_F(Sessions, QuitEndsEverySessionAndWaitsForItsStopOffTheCallingThread) {
  ASSERT_TRUE(start(screen));
  ASSERT_EQ(fake.capture_count(), 1u);
  end_all_captures(captures());
  // Read without waiting, unlike in the other tests: the call itself must not return before the
  // stop is done.
  EXPECT_TRUE(fake.stopped(0));
  EXPECT_NE(fake.stop_thread(0), std::this_thread::get_id());
  EXPECT_EQ(session_of(), nullptr);
  EXPECT_TRUE(has_entry());
}

TEST_F(Sessions, ABrokenLockAnswersCaptureIsBusy) {
  // The fixture's teardown still ends all captures on this broken lock, so that path has to cope
  // with it too.
  captures().windows.mark_broken();
  EXPECT_EQ(start(screen).error_text(), kCaptureBusy);
  EXPECT_EQ(screen_capture_ack(window(), kSession, true, captures()).error_text(), kCaptureBusy);
  EXPECT_EQ(screen_capture_stop(window(), kSession, kPicker, captures()).error_text(),
            kCaptureBusy);
}

}  // namespace
}  // namespace teamloft::testing

namespace teamloft::testing {
namespace {

using namespace std::chrono_literals;

// On the runtime's virtual clock: the watchdog checks every 2 s from the start; an
// acknowledgement at 20 s is exactly 20 s old at the 40 s check, which passes, and 22 s old at
// the 42 s check, which ends the session.
TEST_F(Sessions, TheWatchdogEndsTheSessionAtItsFirstCheckPast20Seconds) {
  // Must come before the start, so that the watchdog and `t0` both run on the virtual clock.
  platform::VirtualClockScope clock;
  ASSERT_TRUE(start(screen));
  const auto t0 = platform::monotonic_now();
  auto alive = std::make_shared<std::vector<bool>>();
  auto done = std::make_shared<std::atomic<bool>>(false);
  platform::App& app = *shell.app;
  Captures& state = captures();
  auto has_session = [&state] {
    // One lock covers both the lookup and the read, so the entry cannot vanish in between.
    auto windows = state.windows.lock();
    return windows->count(kCallLabel) && windows->at(kCallLabel).capture.has_value();
  };
  auto running = platform::spawn_task([=, &app, &state]() -> platform::Task<void> {
    co_await platform::sleep_until(t0 + 20s);
    // Sets the time directly in place of an acknowledgement from the page. The lock is gone before
    // the next wait, so the watchdog can take it.
    state.windows.lock()->at(kCallLabel).capture->last_ack = platform::monotonic_now();
    // Samples at 41 s and 43 s fall between the checks at 40, 42 and 44 s, so neither races with a
    // check.
    co_await platform::sleep_until(t0 + 41s);
    alive->push_back(has_session());
    co_await platform::sleep_until(t0 + 43s);
    alive->push_back(has_session());
    *done = true;
    // Wakes the test thread's loop, which then sees `done`; the flag is therefore set first.
    app.post([] {});
  });
  ASSERT_TRUE(shell.backend->run_until([&] { return done->load(); }));
  EXPECT_EQ(*alive, (std::vector<bool>{true, false}));
  EXPECT_TRUE(fake.wait_until_stopped(0));
  EXPECT_TRUE(has_entry());  // the listing stays
}

}  // namespace
}  // namespace teamloft::testing
