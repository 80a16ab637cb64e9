// The command dispatcher: finds a page command among the program's own, reads its values in the
// table's order and runs its body: in the order of delivery on the shell's command lane (on the
// main thread, or on the lane's own thread where the event loop must not wait), or as a task
// that the App owns (`app_tasks.h`).
#pragma once

#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/runtime/runtime.h"
#include "platform/webview/app_tasks.h"
#include "platform/webview/command.h"
#include "src/lib/command_args.h"
#include "src/lib/command_reply.h"

namespace teamloft {

enum class CommandMode { Sync, Async };

struct CommandEntry {
  std::string_view name;
  CommandMode mode;
  void (*run)(platform::CommandRequest&& request);
};

// The program's command handler: false when the name is not one of its commands.
bool dispatch_command(platform::CommandRequest&& request);
// Finds a command by exact name, or nothing.
const CommandEntry* find_command(std::string_view name);
std::span<const CommandEntry> command_table();

// The answer to a call whose body ended by an exception instead of a value: the page gets this
// one sentence, and the process keeps running.
inline constexpr std::string_view kCommandFailed = "The command failed unexpectedly.";

// --- adapters between the table and the bodies ------------------------------------------------

namespace detail {

// Answers the call with kCommandFailed unless it was answered already. Nothing escapes: this
// runs where an exception would end the process (the event loop) or be lost (a task's end).
inline void answer_failed(const platform::ReplyHandle& reply) noexcept {
  try {
    reply.reject(kCommandFailed);
  } catch (...) {
    // The page's side is gone; there is no one left to tell.
  }
}

// The barrier around every command body on the main thread.
template <class F>
void guarded(const platform::ReplyHandle& reply, F&& work) noexcept {
  try {
    work();
  } catch (...) {
    answer_failed(reply);
  }
}

// Reads the values in order; at the first failure the call is answered with its error and
// nothing is returned. The braced list makes the reads run left to right.
template <class... Specs>
std::optional<std::tuple<typename Specs::type...>> read_values(platform::CommandRequest& request) {
  std::optional<platform::Error> failure;
  auto read_one = [&]<class Spec>(Spec*) -> std::optional<typename Spec::type> {
    if (failure) return std::nullopt;
    auto value = Spec::read(request);
    if (!value) {
      failure = value.error();
      return std::nullopt;
    }
    return std::move(value).value();
  };
  (void)read_one;  // unused when a command takes no values
  std::tuple<std::optional<typename Specs::type>...> values{
      read_one(static_cast<Specs*>(nullptr))...};
  if (failure) {
    request.reply.reject(failure->text);
    return std::nullopt;
  }
  return std::apply(
      [](auto&&... value) { return std::tuple<typename Specs::type...>(std::move(*value)...); },
      std::move(values));
}

template <class T>
void answer(const platform::ReplyHandle& reply, const platform::Result<T>& result) {
  if (result) {
    reply.resolve_json_text(reply_text(result.value()));
  } else {
    reply.reject(result.error_text());
  }
}

// Answers the call with a body's result: at once for a value, or, for a body that hands back
// the rest of its work as a task (one of the App's tasks), when that task ends. The
// task's barrier answers an exception that escapes it, before or after a suspension.
template <class T>
void settle(platform::App*, const platform::ReplyHandle& reply, platform::Result<T> result) {
  answer(reply, result);
}
template <class T>
void settle(platform::App* app, const platform::ReplyHandle& reply,
            platform::Task<platform::Result<T>> rest) {
  platform::spawn_app_task(app, [reply, rest = std::move(rest)]() mutable -> platform::Task<void> {
    try {
      answer(reply, co_await std::move(rest));
    } catch (...) {
      answer_failed(reply);
    }
  });
}

// A command that keeps its place in the order of delivery: its values are read and its body
// runs on the shell's command lane, at home (the main thread) or on the lane's own thread, after
// every ordered command delivered before it. A body may hand back the rest of its work as a
// task, which then runs unordered, as an asynchronous command's does.
template <platform::OrderedLane::Place Place, auto Body, class... Specs>
void run_ordered(platform::CommandRequest&& request) {
  platform::App* app = request.app;
  auto step = [request = std::move(request)]() mutable {
    guarded(request.reply, [&] {
      auto values = read_values<Specs...>(request);
      if (!values) return;
      settle(request.app, request.reply, std::apply(Body, std::move(*values)));
    });
  };
  // An entry called without a shell behind it (a test of the entry alone) runs at once.
  if (!app) return step();
  // Once the lane has ended, so has the event loop: no page is left to answer.
  (void)app->command_lane().run(Place, std::move(step));
}

template <auto Body, class... Specs>
void run_sync(platform::CommandRequest&& request) {
  run_ordered<platform::OrderedLane::Place::Home, Body, Specs...>(std::move(request));
}

// The barrier of a task: an exception anywhere in the body, before or after a suspension, is
// answered here rather than dropped by the task's end.
template <auto Body, class... Specs>
void run_async(platform::CommandRequest&& request) {
  auto reply = request.reply;
  platform::App* app = request.app;
  guarded(reply, [&] {
    platform::spawn_app_task(app, [request = std::move(request)]() mutable -> platform::Task<void> {
      try {
        auto values = read_values<Specs...>(request);
        if (!values) co_return;
        auto result = co_await std::apply(Body, std::move(*values));
        answer(request.reply, result);
      } catch (...) {
        answer_failed(request.reply);
      }
    });
  });
}

}  // namespace detail

// A synchronous command: on the main thread, in the order of delivery.
template <auto Body, class... Specs>
constexpr CommandEntry sync_command(std::string_view name) {
  return {name, CommandMode::Sync, &detail::run_sync<Body, Specs...>};
}
// A synchronous command whose body must not hold up the event loop (a file that may take a
// while to parse, a peer that may be slow): in the order of delivery, on the lane's own thread.
template <auto Body, class... Specs>
constexpr CommandEntry lane_command(std::string_view name) {
  return {name, CommandMode::Sync,
          &detail::run_ordered<platform::OrderedLane::Place::Lane, Body, Specs...>};
}
// An asynchronous command: a task, ordered against nothing.
template <auto Body, class... Specs>
constexpr CommandEntry async_command(std::string_view name) {
  return {name, CommandMode::Async, &detail::run_async<Body, Specs...>};
}
// An asynchronous command whose first steps change shared state: the body takes those steps on
// the main thread in the order of delivery and hands back the rest, which waits as a task.
template <auto Body, class... Specs>
constexpr CommandEntry staged_command(std::string_view name) {
  return {name, CommandMode::Async, &detail::run_sync<Body, Specs...>};
}

}  // namespace teamloft
