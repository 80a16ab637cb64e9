// A page's call of a command, and the handle that answers it exactly once.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/base/json.h"

namespace platform {

class App;

// The arguments of a call: a JSON value, or raw bytes when the page passed a byte buffer.
struct InvokeBody {
  std::variant<Json, std::string> value = Json::object();

  bool is_bytes() const { return value.index() == 1; }
  const Json& json() const { return std::get<0>(value); }
  const std::string& bytes() const { return std::get<1>(value); }
};

// Answers one call. Copies share the call: the first answer wins and every later one is
// ignored. The sink runs on the thread that answers; back ends hop to their own thread.
class ReplyHandle {
 public:
  // ok: `json_text` is the success value as JSON text; otherwise it is the failure value.
  using Sink = std::function<void(bool ok, std::string json_text)>;

  ReplyHandle() = default;
  explicit ReplyHandle(Sink sink) : state_(std::make_shared<State>(std::move(sink))) {}

  // Each returns false when the call was answered already.
  bool resolve_json_text(std::string json_text) const { return answer(true, std::move(json_text)); }
  bool resolve(const Json& value) const { return answer(true, write_json(value)); }
  bool resolve(const RecordJson& value) const { return answer(true, write_json(value)); }
  bool reject(std::string_view text) const { return answer(false, write_json(Json(text))); }
  bool answered() const { return !state_ || state_->done.load(std::memory_order_acquire); }

 private:
  struct State {
    explicit State(Sink s) : sink(std::move(s)) {}
    std::atomic<bool> done{false};
    Sink sink;
  };
  bool answer(bool ok, std::string json_text) const {
    if (!state_ || state_->done.exchange(true, std::memory_order_acq_rel)) return false;
    auto sink = std::move(state_->sink);
    state_->sink = nullptr;
    if (sink) sink(ok, std::move(json_text));
    return true;
  }
  std::shared_ptr<State> state_;
};

struct CommandRequest {
  std::string command;
  InvokeBody body;
  std::string webview_label;  // the calling webview, which carries its window's label
  App* app = nullptr;
  ReplyHandle reply;
};

// The program's command handler: true when it took the call (and answers it, now or later);
// false leaves the call to the shell, which answers "Command {} not found".
using CommandHandler = std::function<bool(CommandRequest&&)>;

}  // namespace platform
