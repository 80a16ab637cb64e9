// The command dispatcher: finds a page command among the program's own, reads its values in the
// table's order and runs its body, on the main thread or as a task.
#pragma once

#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/runtime/runtime.h"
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

template <auto Body, class... Specs>
void run_sync(platform::CommandRequest&& request) {
  guarded(request.reply, [&] {
    auto values = read_values<Specs...>(request);
    if (!values) return;
    answer(request.reply, std::apply(Body, std::move(*values)));
  });
}

// The barrier of a task: an exception anywhere in the body, before or after a suspension, is
// answered here rather than dropped by the task's end.
template <auto Body, class... Specs>
void run_async(platform::CommandRequest&& request) {
  auto reply = request.reply;
  guarded(reply, [&] {
    platform::spawn_task([request = std::move(request)]() mutable -> platform::Task<void> {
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

template <auto Body, class... Specs>
constexpr CommandEntry sync_command(std::string_view name) {
  return {name, CommandMode::Sync, &detail::run_sync<Body, Specs...>};
}
template <auto Body, class... Specs>
constexpr CommandEntry async_command(std::string_view name) {
  return {name, CommandMode::Async, &detail::run_async<Body, Specs...>};
}

}  // namespace teamloft
