// The computer-audio commands over a capture session of the in-memory shell and the scripted
// loopback capture.
#include "src/share_audio/audio_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/system/fake/scripted_loopback_audio.h"
#include "platform/webview/app_tasks.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/headless/headless_app.h"
#include "src/lib/dispatcher.h"
#include "src/share_audio/computer_audio.h"
#include "tests/fixtures/wait.h"

namespace teamloft {
namespace {

using namespace std::chrono_literals;

// Serves both as the window's label and as the key of its entry in the captures map.
constexpr char kCall[] = "call-67e55044-10b1-426f-9247-bb680e5fe0c8";
constexpr char kSession[] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
// The same number appears as "__CHANNEL__:9" where a test passes the channel by text.
constexpr std::uint32_t kChannel = 9;
const std::string kNeedsLoopback(kAudioNeedsLoopback);

// Calls the commands directly from the test's thread, which plays the main thread. Nothing on it
// runs by itself: posted work moves only while a helper pumps the backend or runs it until a
// condition holds.
class AudioCommands : public ::testing::Test {
 protected:
  AudioCommands() {
    shell_.app->manage(std::make_shared<Captures>());
    EXPECT_TRUE(shell_.open(kCall));
    // Two frames of four bytes each. It is the only packet pushed in these tests, so a page that
    // gets audio sees exactly one chunk, "abcdefgh".
    audio_.push_packet({"abcdefgh", 2, false});
    // A start that reaches a held sound server wakes the main thread's wait for it.
    audio_.on_held_start([app = shell_.app.get()] { app->post([] {}); });
  }
  ~AudioCommands() override {
    // Every audio thread is told to end and gets the time to do so.
    captures().windows.lock()->clear();
    // Comes after the shares are cleared, so a thread still held in its start finds its share
    // released once it goes on. Without this line such a thread would stay held and the wait below
    // would fail.
    audio_.hold_starts(false);
    // The captures must be closed before the members go, because the audio threads use audio_
    // through the pointer in system_.
    EXPECT_TRUE(teamloft::testing::wait_until(
        [&] {
          shell_.backend->pump();
          return audio_.open_captures() == 0;
        },
        "every audio capture's end"));
  }

  Captures& captures() { return platform::managed_state<Captures>(*shell_.app); }
  platform::Window window(const std::string& label = kCall) {
    return platform::Window(*shell_.app, label);
  }
  // Sets up a running screen share by hand, with nothing but its session id, so its audio is
  // unset. A share already stored for the window is replaced.
  void share_screen(const std::string& session = kSession) {
    CaptureSession running;
    running.session = session;
    (*captures().windows.lock())[kCall].capture = std::move(running);
  }
  // Null when the window has no entry or its entry has no capture. The lock is released on return,
  // so the pointer holds only until the entry is erased or its capture replaced; the tests fetch
  // it anew for each check.
  CaptureSession* running() {
    auto windows = captures().windows.lock();
    auto found = windows->find(kCall);
    return found == windows->end() || !found->second.capture ? nullptr : &*found->second.capture;
  }

  using Answer = std::shared_ptr<std::optional<Result<std::uint64_t>>>;
  // Starts the command without waiting for it, so a test can act while the start is under way. The
  // answer is shared between the task and the test and stays empty until the command has finished.
  Answer begin_start(const std::string& session = kSession, const std::string& label = kCall) {
    auto answer = std::make_shared<std::optional<Result<std::uint64_t>>>();
    platform::App& app = *shell_.app;
    // The first steps on this (main) thread, as the dispatcher runs them; the rest as a task.
    auto rest = start_screen_audio(window(label), session, platform::ByteChannel{label, kChannel},
                                   captures(), system_);
    platform::spawn_app_task(
        &app, [answer, &app, rest = std::move(rest)]() mutable -> platform::Task<void> {
          answer->emplace(co_await std::move(rest));
          // An empty post wakes the main loop, so that a run_until waiting for this answer looks
          // at its condition again.
          app.post([] {});
        });
    return answer;
  }
  // Turns the outcome into one comparable text: "48000" for a start that worked, "error " and the
  // sentence for a refusal, "no answer" after 30 seconds without either. The three stars go
  // through the shared pointer, the optional and the result; the wait before them makes sure the
  // optional is filled.
  std::string finish(const Answer& answer) {
    if (!shell_.backend->run_until([&] { return answer->has_value(); }, 30s)) return "no answer";
    return **answer ? std::to_string(***answer) : "error " + (*answer)->error_text();
  }
  std::string start(const std::string& session = kSession, const std::string& label = kCall) {
    return finish(begin_start(session, label));
  }
  // Pumps first, so that messages still queued for the page are counted. It reads only the call
  // window's channel 9.
  std::vector<std::string> page_messages() {
    shell_.backend->pump();
    return shell_.backend->window(kCall)->channel_messages[kChannel];
  }
  // An empty message is the end marker, so the stream is over when the last message is empty:
  // {"abcdefgh", ""} has ended, {"abcdefgh"} has not. A start that failed leaves the marker alone,
  // which counts as well.
  bool page_heard_end() {
    return teamloft::testing::wait_until(
        [&] {
          auto messages = page_messages();
          return !messages.empty() && messages.back().empty();
        },
        "the end of the audio stream at the page");
  }
  // "null" is also the JSON text the page gets for a command without a value, as the test by name
  // shows.
  static std::string text_of(const Result<Nothing>& result) {
    return result ? "null" : "error " + result.error_text();
  }

  // Declared first and so destroyed last: the hook given to audio_ keeps a plain pointer to this
  // shell's app.
  platform::headless::HeadlessApp shell_;
  platform::ScriptedLoopbackAudio audio_;
  // Must follow audio_, whose address it takes. Tests change its poll interval or its process
  // reader before they start the audio.
  ComputerAudioSystem system_{&audio_, kAudioPollInterval};
};

TEST_F(AudioCommands, AStartAnswers48000AndStreamsUntilStopped) {
  share_screen();
  EXPECT_EQ(start(), "48000");
  // The capture is told to leave out the browser process that belongs to the call window.
  EXPECT_EQ(audio_.excluded_processes(),
            std::vector<std::uint32_t>{*platform::browser_process_id(window())});
  ASSERT_NE(running(), nullptr);
  EXPECT_TRUE(running()->audio.has_value());
  EXPECT_FALSE(running()->audio_starting);
  // The chunk comes from the audio thread and may arrive after the start has been answered, hence
  // the wait.
  EXPECT_TRUE(testing::wait_until([&] { return !page_messages().empty(); }, "a chunk at the page"));
  EXPECT_EQ(page_messages(), std::vector<std::string>{"abcdefgh"});

  EXPECT_EQ(text_of(screen_audio_ack(window(), kSession, captures())), "null");
  // The acknowledgement clears the flag that holds back the next chunk.
  EXPECT_FALSE(running()->audio->chunk_in_flight->load());
  // The refusal comes from the stored share; the starting flag was already seen to be down.
  EXPECT_EQ(start(), "error Computer audio is already starting or shared.");

  EXPECT_EQ(text_of(screen_audio_stop(window(), kSession, captures())), "null");
  EXPECT_TRUE(page_heard_end());
  EXPECT_EQ(text_of(screen_audio_ack(window(), kSession, captures())),
            "error Computer audio has ended.");
  // A stop can be repeated and may name an unknown session: with nothing to stop it still answers
  // null. An acknowledgement in the same state is an error.
  EXPECT_EQ(text_of(screen_audio_stop(window(), kSession, captures())), "null");
  EXPECT_EQ(text_of(screen_audio_stop(window(), "unknown", captures())), "null");
}

TEST_F(AudioCommands, AShareWhoseThreadEndedByItselfStaysUntilStopped) {
  share_screen();
  // Long pauses between drains, so that the heartbeat limit passes in a few steps.
  system_.poll_interval = 1s;
  // Set up before the start, so that the elapsed time covers the whole life of the stream.
  platform::VirtualClockScope clock;
  EXPECT_EQ(start(), "48000");
  // Never acknowledged: one chunk, then the end marker once ten seconds have passed.
  ASSERT_TRUE(page_heard_end());
  EXPECT_EQ(page_messages(), (std::vector<std::string>{"abcdefgh", ""}));
  EXPECT_GE(clock.elapsed(), 10s);
  // The limit is noticed at a poll, and polls are one second apart, so the end may come a little
  // after ten seconds.
  EXPECT_LT(clock.elapsed(), 12s);

  // The page learns of the end from the channel; the share stays until it is stopped.
  EXPECT_EQ(text_of(screen_audio_ack(window(), kSession, captures())), "null");
  // The thread is gone, but its share is still stored, and that is what a new start looks at.
  EXPECT_EQ(start(), "error Computer audio is already starting or shared.");
  EXPECT_EQ(text_of(screen_audio_stop(window(), kSession, captures())), "null");
  EXPECT_EQ(text_of(screen_audio_ack(window(), kSession, captures())),
            "error Computer audio has ended.");
}

TEST_F(AudioCommands, ThePageReachesTheCommandsByName) {
  // Goes through the real command table, which checks the names, the argument keys and the JSON
  // form of the answers.
  shell_.app->set_command_handler(dispatch_command);
  share_screen();
  // Errors keep their JSON quotes here, unlike in finish(), which is why the expected sentences
  // below contain escaped ones.
  auto call = [&](const std::string& command, platform::Json args) {
    auto reply = shell_.backend->invoke_and_wait(kCall, command, std::move(args));
    if (!reply) return std::string("no answer");
    return (reply->ok ? "" : "error ") + reply->json_text;
  };
  // The channel is well formed and the session is not the shared one, so the refusal comes from
  // the command itself and not from reading its arguments.
  EXPECT_EQ(call("screen_audio_start", {{"session", "another"}, {"frames", "__CHANNEL__:9"}}),
            "error \"Start screen sharing before including computer audio.\"");
  EXPECT_EQ(call("screen_audio_ack", {{"session", kSession}}),
            "error \"Computer audio has ended.\"");
  EXPECT_EQ(call("screen_audio_stop", {{"session", kSession}}), "null");
  // Here the session is right and the channel is absent. The dispatcher refuses the call before
  // the command runs.
  EXPECT_EQ(call("screen_audio_start", {{"session", kSession}}),
            "error \"command screen_audio_start missing required key frames\"");
}

// Each step removes the obstacle just reported, so the next refusal in line becomes visible.
TEST_F(AudioCommands, StartsAreRefusedInTheirOrder) {
  ASSERT_TRUE(shell_.open("mention-notice", "index.html?mentionNotice=1"));
  EXPECT_EQ(start(kSession, "mention-notice"),
            "error Screen capture is only available in an Teamloft call window.");
  EXPECT_EQ(start(), "error Start screen sharing before including computer audio.");
  share_screen();
  // This is kSession in capitals: session ids are compared exactly, letter case included.
  EXPECT_EQ(start("7C9E6679-7425-40DE-944B-E07FC1F90AE7"),
            "error Start screen sharing before including computer audio.");
  // Raised by hand with no audio stored, which shows that the flag alone is enough to refuse a
  // second start.
  running()->audio_starting = true;
  EXPECT_EQ(start(), "error Computer audio is already starting or shared.");
  running()->audio_starting = false;
  // A broken lock makes all three commands answer "busy". It comes last because no step here
  // repairs it.
  captures().windows.mark_broken();
  EXPECT_EQ(start(), "error Capture is busy.");
  EXPECT_EQ(text_of(screen_audio_ack(window(), kSession, captures())), "error Capture is busy.");
  EXPECT_EQ(text_of(screen_audio_stop(window(), kSession, captures())), "error Capture is busy.");
  // None of the refused starts got as far as opening a capture.
  EXPECT_TRUE(audio_.excluded_processes().empty());
}

TEST_F(AudioCommands, AFailedStartAnswersTheLoopbackSentenceAndClearsTheFlag) {
  share_screen();
  audio_.fail_start("no sound server");
  // The page gets the fixed sentence; the cause "no sound server" does not appear in it.
  EXPECT_EQ(start(), "error " + kNeedsLoopback);
  // A flag left up would have every later start refused as already starting.
  EXPECT_FALSE(running()->audio_starting);
  EXPECT_FALSE(running()->audio.has_value());
  // The marker is sent even though no audio ever flowed, so the page's stream does not stay open.
  EXPECT_TRUE(page_heard_end());
}

TEST_F(AudioCommands, AnUnreadableOrZeroBrowserProcessIsRefusedAtOnce) {
  share_screen();
  // Zero and "not readable" take the same way out: neither names a process that could be excluded.
  for (const std::optional<std::uint32_t> id :
       {std::optional<std::uint32_t>(0), std::optional<std::uint32_t>()}) {
    system_.read_browser_process = [id](const platform::Window&) { return id; };
    platform::VirtualClockScope clock;
    EXPECT_EQ(start(), "error Could not identify meeting audio.");
    // No virtual time has passed, so the refusal did not wait out any limit.
    EXPECT_EQ(clock.elapsed(), platform::Clock::duration::zero());
  }
  EXPECT_TRUE(audio_.excluded_processes().empty());
  EXPECT_FALSE(running()->audio_starting);
}

// The start command as the table has it, with the scripted capture of the test running now.
ComputerAudioSystem* system_under_test = nullptr;
// The table takes its function as a template argument, which leaves no room for a captured
// fixture. The wrapper therefore finds the test's system through the pointer above and hands on
// the command's own task.
platform::Task<Result<std::uint64_t>> start_with_test_audio(platform::Window window,
                                                            std::string session,
                                                            platform::ByteChannel frames,
                                                            Captures& captures) {
  return start_screen_audio(std::move(window), std::move(session), std::move(frames), captures,
                            *system_under_test);
}

// Two starts sent back to back without waiting: the first is the one under way, whose channel
// gets the audio; the second is refused, every time.
TEST_F(AudioCommands, TwoStartsSentBackToBackEndInTheirOrder) {
  system_under_test = &system_;
  // Knows a single command and returns false for any other name. The entry is built like one of
  // the real table, so arguments and staging are handled the same way.
  shell_.app->set_command_handler([](platform::CommandRequest&& request) {
    static constexpr CommandEntry kStart =
        staged_command<start_with_test_audio, WindowArg, Text<"session">, Channel<"frames">,
                       StateArg<Captures>>("screen_audio_start");
    if (request.command != "screen_audio_start") return false;
    kStart.run(std::move(request));
    return true;
  });
  share_screen();
  int out_of_order = 0;
  for (int round = 0; round < 30; ++round) {
    // Holding the sound server keeps the first start unfinished while the second one arrives.
    audio_.hold_starts(true);
    auto first = shell_.backend->invoke(kCall, "screen_audio_start",
                                        {{"session", kSession}, {"frames", "__CHANNEL__:9"}});
    // A different channel, 10 instead of 9, sets the second request apart from the first.
    auto second = shell_.backend->invoke(kCall, "screen_audio_start",
                                         {{"session", kSession}, {"frames", "__CHANNEL__:10"}});
    // Exactly one held start: the other request did not reach the sound server.
    ASSERT_TRUE(shell_.backend->run_until([&] { return audio_.held_starts() == 1; }, 10s));
    audio_.hold_starts(false);
    ASSERT_TRUE(shell_.backend->run_until([&] { return *first && *second; }, 30s));
    // Adds one for a round in which the first was not answered 48000 or the second was not refused
    // with this sentence. Thirty rounds give a wrong order, which may depend on timing, a chance
    // to show.
    out_of_order += !((*first)->ok && (*first)->json_text == "48000" && !(*second)->ok &&
                      (*second)->value() == "Computer audio is already starting or shared.");
    // Ends this round's audio; otherwise the next round's first start would be refused.
    EXPECT_EQ(text_of(screen_audio_stop(window(), kSession, captures())), "null");
  }
  EXPECT_EQ(out_of_order, 0);
  // The pointer must not outlive the fixture's system_.
  system_under_test = nullptr;
}

TEST_F(AudioCommands, TheStartReportIsAwaitedEightSeconds) {
  share_screen();
  audio_.hold_starts(true);
  platform::VirtualClockScope clock;
  // The browser process is read at once (the test serves the main thread), then the sound
  // server is held past the limit.
  EXPECT_EQ(start(), "error " + kNeedsLoopback);
  // The lower bound shows that the full limit was waited for, the upper one that no second wait
  // was added to it.
  EXPECT_GE(clock.elapsed(), 8s);
  EXPECT_LT(clock.elapsed(), 10s);
  // The flag is already down while the thread is still held, so the page could try again.
  EXPECT_FALSE(running()->audio_starting);
  // Once the server answers, the thread finds its share released and ends at once.
  audio_.hold_starts(false);
  EXPECT_TRUE(page_heard_end());
  // The single message is the end marker, so the waiting packet was not sent after the start had
  // been given up.
  EXPECT_TRUE(page_messages().size() == 1);
}

TEST_F(AudioCommands, AStopDuringTheStartLeavesItToStoreItsShare) {
  share_screen();
  audio_.hold_starts(true);
  auto answer = begin_start();
  // From here the start has passed its checks and its thread waits at the sound server, with no
  // share stored yet.
  ASSERT_TRUE(shell_.backend->run_until([&] { return audio_.held_starts() == 1; }));
  // No share is there yet to stop: the stop answers null and the start goes on.
  EXPECT_EQ(text_of(screen_audio_stop(window(), kSession, captures())), "null");
  audio_.hold_starts(false);
  EXPECT_EQ(finish(answer), "48000");
  // The stop left no mark behind: the start stores its share as if nothing had happened.
  ASSERT_TRUE(running()->audio.has_value());
  EXPECT_FALSE(running()->audio_starting);
  EXPECT_TRUE(testing::wait_until([&] { return !page_messages().empty(); }, "a chunk at the page"));
  EXPECT_EQ(page_messages(), std::vector<std::string>{"abcdefgh"});
  // The audio runs until the next stop.
  EXPECT_EQ(text_of(screen_audio_ack(window(), kSession, captures())), "null");
  EXPECT_EQ(text_of(screen_audio_stop(window(), kSession, captures())), "null");
  EXPECT_TRUE(page_heard_end());
}

TEST_F(AudioCommands, AnEndedShareDuringTheStartCallsItOff) {
  // The screen share itself ends while the audio starts, whether the audio then starts or not.
  for (const bool start_fails : {false, true}) {
    // The failing pass comes second, so the failure need not be undone for the other one.
    if (start_fails) audio_.fail_start("no sound server");
    share_screen();
    // The end marker of the first pass would otherwise satisfy the second pass's wait at once.
    shell_.backend->window(kCall)->channel_messages.clear();
    audio_.hold_starts(true);
    auto answer = begin_start();
    ASSERT_TRUE(shell_.backend->run_until([&] { return audio_.held_starts() == 1; }));
    // Removes the window's whole entry, and the starting flag with it. The start must cope with
    // finding nothing when it returns.
    captures().windows.lock()->erase(kCall);
    audio_.hold_starts(false);
    // The ended share takes precedence: even when the audio fails too, the page does not get the
    // loopback sentence.
    EXPECT_EQ(finish(answer), "error Screen sharing has ended.") << start_fails;
    EXPECT_TRUE(page_heard_end()) << start_fails;
  }
  EXPECT_EQ(audio_.open_captures(), 0u);
}

}  // namespace
}  // namespace teamloft
