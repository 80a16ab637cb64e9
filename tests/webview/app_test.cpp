/*
 * Exercises the App's commands, events, channels, windows and tasks against a headless back end,
 * with the test's own thread as the main thread. Each test opens windows through a Shell, calls
 * commands as a page would, and reads the events and messages the back end recorded per window.
 * Messages sent from other threads are only queued, so a test has to serve the back end's queue
 * before it looks for them. The last test ends the loop and checks that work still waiting for it,
 * or arriving later, fails instead of hanging.
 */
#include "platform/webview/app.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <tuple>

#include "platform/runtime/runtime.h"
#include "platform/webview/app_tasks.h"
#include "platform/webview/headless/headless_app.h"
#include "tests/fixtures/wait.h"

namespace platform {
namespace {

using headless::HeadlessBackend;
using namespace std::chrono_literals;

// A headless application with a fixed identifier. Each test builds its own, so windows, listeners
// and managed state don't carry over from one test to the next.
struct Shell : headless::HeadlessApp {
  Shell() : HeadlessApp(context()) {}
  // Static because it runs as an argument to the base class's constructor, before the Shell object
  // itself exists.
  static AppContext context() {
    AppContext context;
    context.identifier = "com.example.test";
    return context;
  }
  // Hides the base class's open so that tests get a Window instead of a result to unwrap. The
  // default page is the application's own; a test passes another URL to load a foreign origin.
  Window open(const std::string& label, std::string url = "index.html") {
    auto window = HeadlessApp::open(label, std::move(url));
    EXPECT_TRUE(window) << (window ? "" : window.error_text());
    return window.value();
  }
};

TEST(App, UnknownCommandIsAnsweredNotFound) {
  Shell shell;
  shell.open("main");
  // Returning false means the handler doesn't know the command; the page then gets an error reply
  // that names it.
  shell.app->set_command_handler([](CommandRequest&&) { return false; });
  auto reply = shell.backend->invoke_and_wait("main", "nothing_here");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_EQ(reply->value(), "Command nothing_here not found");
}

TEST(App, PagesOfAnotherOriginAreRefusedEveryCommand) {
  Shell shell;
  shell.open("main", "https://example.com/");
  bool ran = false;
  // This handler would accept any command, so a refused reply together with `ran` still false
  // shows that the origin is checked before the handler is called.
  shell.app->set_command_handler([&](CommandRequest&& request) {
    ran = true;
    request.reply.resolve(Json(nullptr));
    return true;
  });
  auto reply = shell.backend->invoke_and_wait("main", "idle_seconds");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
  EXPECT_FALSE(ran);
}

TEST(App, AsyncHandlerAnswersFromTheRuntime) {
  Shell shell;
  shell.open("main");
  shell.app->set_command_handler([](CommandRequest&& request) {
    // Read before the request is moved into the task's closure below, which from then on owns the
    // request and its reply.
    App* app = request.app;
    spawn_app_task(app, [request = std::move(request)]() -> Task<void> {
      co_await sleep_for(std::chrono::milliseconds(5));
      request.reply.resolve(Json{{"b", 2}, {"a", 1}});
    });
    // True means only that the command was taken: the reply follows later from the task, and
    // invoke_and_wait keeps waiting for it.
    return true;
  });
  auto reply = shell.backend->invoke_and_wait("main", "later");
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok);
  // The keys were given as b, a but arrive as a, b, because Json objects are written with sorted
  // keys.
  EXPECT_EQ(reply->json_text, R"({"a":1,"b":2})");
}

// The App owns the tasks it starts: they end at `end_app_tasks` (quit) or with the App, whichever
// comes first, and each such end is over once every task has ended.
TEST(App, ItsTasksEndAtTheEndOfItsTasksOrWithTheApp) {
  struct Case {
    const char* end;
    bool by_the_app_going;
  };
  for (const Case c : {Case{"end_app_tasks", false}, Case{"the App going", true}}) {
    auto shell = std::make_unique<Shell>();
    // Shared with the tasks rather than held by the shell, so the count can still be read after
    // the shell is destroyed.
    auto alive = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < 3; ++i) {
      spawn_app_task(shell->app.get(), [alive]() -> Task<void> {
        // Counts down in its destructor, so the count drops when the coroutine's locals are
        // destroyed, even though the task is ended in the middle of its wait and doesn't reach its
        // last line.
        struct Leave {
          std::shared_ptr<std::atomic<int>> alive;
          ~Leave() { alive->fetch_sub(1); }
        } leave{alive};
        alive->fetch_add(1);
        // Nothing else can reach this temporary notifier, so no wake-up will come and the task can
        // finish only by being ended.
        co_await Notifier().notified();
      });
    }
    // Without this wait the tasks might not have started, and a count of zero below would prove
    // nothing.
    ASSERT_TRUE(
        teamloft::testing::wait_until([&] { return alive->load() == 3; }, "the three tasks' start"))
        << c.end;
    if (c.by_the_app_going) {
      shell.reset();
    } else {
      end_app_tasks(*shell->app);
    }
    // Checked at once, with no waiting: the call or destructor above must itself block until the
    // three tasks have ended.
    EXPECT_EQ(alive->load(), 0) << c.end;
  }
}

TEST(App, EventsReachOnlyListeningPagesAndStopAfterUnlisten) {
  Shell shell;
  shell.open("main");
  shell.open("call-1");
  auto listened = shell.backend->invoke_and_wait(
      "main", "plugin:event|listen", Json{{"event", "teamloft-backgrounded"}, {"handler", 7}});
  ASSERT_TRUE(listened && listened->ok);
  // The reply carries the handler's number back; unlisten passes the same number as its eventId.
  EXPECT_EQ(listened->value(), 7);

  ASSERT_TRUE(shell.app->emit_to_all_windows("teamloft-backgrounded", Json(nullptr)));
  // Emitting to a window that doesn't listen still succeeds; the event simply isn't delivered
  // there.
  ASSERT_TRUE(shell.app->emit_to("call-1", "teamloft-backgrounded", Json(nullptr)));
  shell.backend->pump();
  const auto& events = shell.backend->window("main")->events;
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, "teamloft-backgrounded");
  EXPECT_EQ(events[0].payload_json, "null");
  EXPECT_EQ(events[0].handler_ids, std::vector<std::uint32_t>{7});
  EXPECT_TRUE(shell.backend->window("call-1")->events.empty());

  shell.backend->invoke_and_wait("main", "plugin:event|unlisten",
                                 Json{{"event", "teamloft-backgrounded"}, {"eventId", 7}});
  ASSERT_TRUE(shell.app->emit_to_all_windows("teamloft-backgrounded", Json(nullptr)));
  shell.backend->pump();
  EXPECT_EQ(shell.backend->window("main")->events.size(), 1u);
}

TEST(App, ListenersGoWhenTheWindowLeavesTheApplicationOrigin) {
  // The flag says whether the listener survives the navigation. Only a change of path and fragment
  // keeps it. A port, a user name, another scheme or about:blank is enough to count as leaving,
  // even where the host name is still localhost.
  const std::vector<std::pair<std::string, bool>> cases{
      {"app://localhost/other.html#part", true},
      {"https://example.com/", false},
      {"http://127.0.0.1:8080/", false},
      {"app://localhost:8080/index.html", false},
      {"app://user@localhost/index.html", false},
      {"http://app.localhost/index.html", false},
      {"about:blank", false},
  };
  for (const auto& [url, kept] : cases) {
    Shell shell;
    shell.open("main");
    auto listened = shell.backend->invoke_and_wait(
        "main", "plugin:event|listen", Json{{"event", "teamloft-backgrounded"}, {"handler", 7}});
    ASSERT_TRUE(listened && listened->ok) << url;

    shell.backend->navigate("main", url);
    ASSERT_TRUE(shell.app->emit_to_all_windows("teamloft-backgrounded", Json(nullptr)));
    shell.backend->pump();
    EXPECT_EQ(shell.backend->window("main")->events.size(), kept ? 1u : 0u) << url;

    // Back on the application's origin, a document starts clean: only what it registers
    // itself is heard.
    shell.backend->navigate("main", "app://localhost/index.html");
    ASSERT_TRUE(shell.app->emit_to_all_windows("teamloft-backgrounded", Json(nullptr)));
    shell.backend->pump();
    // A listener that was dropped does not come back with the return to the origin: a kept one has
    // now heard two events, a dropped one none.
    EXPECT_EQ(shell.backend->window("main")->events.size(), kept ? 2u : 0u) << url;
    listened = shell.backend->invoke_and_wait(
        "main", "plugin:event|listen", Json{{"event", "teamloft-backgrounded"}, {"handler", 9}});
    ASSERT_TRUE(listened && listened->ok) << url;
    ASSERT_TRUE(shell.app->emit_to_all_windows("teamloft-backgrounded", Json(nullptr)));
    shell.backend->pump();
    const auto& events = shell.backend->window("main")->events;
    // The new handler 9 hears the third event in both cases. The totals are 3 where 7 was kept (1
    // + 1 + 1) and 1 where it was dropped, and the kept page gets one event naming both handlers.
    ASSERT_EQ(events.size(), kept ? 3u : 1u) << url;
    const std::vector<std::uint32_t> heard_by =
        kept ? std::vector<std::uint32_t>{7, 9} : std::vector<std::uint32_t>{9};
    EXPECT_EQ(events.back().handler_ids, heard_by) << url;
  }
}

TEST(App, ChannelMessagesArriveInOrderFromAnyThread) {
  Shell shell;
  shell.open("call-1");
  ByteChannel channel{"call-1", 3};
  std::thread sender([&] {
    for (int i = 0; i < 50; ++i)
      ASSERT_TRUE(shell.app->send_channel_message(channel, std::to_string(i)));
    // An empty message is a message too. It has to arrive as the 51st, after the fifty numbered
    // ones.
    ASSERT_TRUE(shell.app->send_channel_message(channel, ""));
  });
  // Serves the queue here while the sender is still running, so sending and delivery overlap.
  ASSERT_TRUE(shell.backend->run_until([&] {
    auto& messages = shell.backend->window("call-1")->channel_messages[3];
    return messages.size() == 51;
  }));
  sender.join();
  const auto& messages = shell.backend->window("call-1")->channel_messages[3];
  for (int i = 0; i < 50; ++i) EXPECT_EQ(messages[i], std::to_string(i));
  EXPECT_EQ(messages.back(), "");
}

// Frames and sound chunks are sent many times a second from capture threads: a send posts its
// message and returns, whatever the main thread is doing, and a window that is gone fails it.
TEST(App, ChannelSendsFromOtherThreadsNeverWaitForTheMainThread) {
  Shell shell;
  shell.open("call-1");
  // The explicit launch policy forces a second thread. A deferred call would run inside get() on
  // this thread and would not test a send from elsewhere.
  auto sends = std::async(std::launch::async, [&] {
    std::vector<bool> sent;
    for (int i = 0; i < 20; ++i) {
      sent.push_back(shell.app->send_channel_message({"call-1", 3}, std::to_string(i)).ok());
    }
    // No window "call-9" was opened, so this send must report failure, again without asking the
    // main thread.
    sent.push_back(shell.app->send_channel_message({"call-9", 3}, "frame").ok());
    return sent;
  });
  // The main thread runs nothing meanwhile.
  ASSERT_EQ(sends.wait_for(5s), std::future_status::ready) << "a send waited for the main thread";
  std::vector<bool> expected(20, true);
  expected.push_back(false);
  EXPECT_EQ(sends.get(), expected);
  // The sends succeeded, yet nothing has been delivered: success means queued, and delivery needs
  // the main thread to serve its queue.
  EXPECT_TRUE(shell.backend->window("call-1")->channel_messages[3].empty());
  ASSERT_TRUE(shell.backend->run_until(
      [&] { return shell.backend->window("call-1")->channel_messages[3].size() == 20; }));
}

TEST(App, ClosePreventedKeepsTheWindowOtherwiseDestroyedEventFollows) {
  Shell shell;
  shell.open("main");
  shell.open("call-1");
  std::vector<std::string> seen;
  shell.app->add_window_event_handler([&](const Window& window, const WindowEvent& event) {
    seen.push_back(window.label() + (event.kind == WindowEventKind::CloseRequested ? ":close"
                                     : event.kind == WindowEventKind::Destroyed    ? ":destroyed"
                                                                                   : ":other"));
    // Only "main" vetoes its closing, so it gets a close request and no destroyed event, while
    // "call-1" gets both, in that order.
    if (event.kind == WindowEventKind::CloseRequested && window.label() == "main") event.prevent();
  });
  shell.backend->user_close("main");
  shell.backend->user_close("call-1");
  EXPECT_EQ(seen, (std::vector<std::string>{"main:close", "call-1:close", "call-1:destroyed"}));
  EXPECT_TRUE(shell.app->find_window("main"));
  EXPECT_FALSE(shell.app->find_window("call-1"));
  // A Window can still be built from a label whose window is gone; its operations then fail.
  EXPECT_FALSE(Window(*shell.app, "call-1").show());
}

TEST(App, DuplicateLabelsAndStatesAreRefused) {
  Shell shell;
  shell.open("main");
  WindowOptions again;
  again.label = "main";
  EXPECT_FALSE(shell.app->create_window(again));
  EXPECT_TRUE(shell.app->manage(std::make_shared<int>(1)));
  // Managed state is kept per type, one value each. The second int is refused and the first stays
  // in place, as the next line checks.
  EXPECT_FALSE(shell.app->manage(std::make_shared<int>(2)));
  EXPECT_EQ(managed_state<int>(*shell.app), 1);
}

WindowOptions later_window() {
  WindowOptions options;
  options.label = "later";
  return options;
}

// A task that awaits a main-thread step when the loop ends (a window step of a command as the
// program quits) is released at once, and later steps fail without waiting: nothing waits for a
// loop that has ended. Each wait here has a deadline, so a hang fails the test.
TEST(App, MainThreadStepsFailOnceTheLoopHasEnded) {
  Shell shell;
  shell.open("call-1");
  const ByteChannel channel{"call-1", 3};
  auto& app = *shell.app;

  // The loop runs until a task's step is waiting for it, then ends without having run the step.
  // The ending work is queued first, so the step lands behind it whenever its task runs.
  app.post([&] {
    (void)teamloft::testing::wait_until([&] { return shell.backend->has_queued_work(); },
                                        "the call from another thread");
    app.exit(0);
  });
  // The promise is declared before the task that fills it, and the test holds the task object, so
  // both stay alive while the step waits.
  std::promise<Result<void>> waiting_answer;
  auto waiting = waiting_answer.get_future();
  auto waiting_task = spawn_task([&]() -> Task<void> {
    waiting_answer.set_value(
        co_await app.on_main([]() -> Result<void> { return error("ran after the loop ended"); }));
  });
  ASSERT_TRUE(app.run());
  ASSERT_EQ(waiting.wait_for(5s), std::future_status::ready) << "the waiting step was kept";
  EXPECT_EQ(waiting.get().error_text(), "the event loop has ended");

  // Later steps and channel sends fail at once.
  std::promise<std::tuple<bool, bool, bool, bool>> later_answer;
  auto later = later_answer.get_future();
  auto later_task = spawn_task([&]() -> Task<void> {
    // These steps have plain return types with no room for an error. Once the loop has ended they
    // yield false and an empty list, the default values of those types, so a caller can't tell
    // that from a real answer.
    const bool found =
        co_await app.on_main([&app] { return app.find_window("call-1").has_value(); });
    const auto labels = co_await app.on_main([&app] { return app.window_labels(); });
    const bool sent = app.send_channel_message(channel, "frame").ok();
    const auto created =
        co_await app.on_main([&app] { return app.create_window(later_window()).ok(); });
    later_answer.set_value(std::make_tuple(found, labels.empty(), sent, created));
  });
  ASSERT_EQ(later.wait_for(5s), std::future_status::ready) << "a step waited for the loop";
  // In order: window not found, no labels, frame not sent, window not created.
  EXPECT_EQ(later.get(), std::make_tuple(false, true, false, false));
  EXPECT_TRUE(shell.backend->window("call-1")->channel_messages[3].empty());
}

}  // namespace
}  // namespace platform
