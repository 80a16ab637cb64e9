// The shell in memory, for tests: windows are records, pages are test code. The thread that
// makes the back end is its main thread; `pump` and `run_until` run the queued main-thread work.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/webview/app.h"
#include "platform/webview/backend.h"

namespace platform::headless {

struct DeliveredEvent {
  std::string event;
  std::string payload_json;
  std::vector<std::uint32_t> handler_ids;
};

// One window's record: its options, its state, and what reached its page.
struct HeadlessWindow {
  WindowOptions options;
  std::string url;
  bool visible = true;
  bool minimized = false;
  bool maximized = false;
  bool fullscreen = false;
  bool focused = false;
  bool ignore_cursor_events = false;
  std::optional<AttentionType> attention;  // the last request
  bool always_on_top = false;
  std::optional<Theme> theme;
  PhysicalPosition position;
  PhysicalSize size{800, 600};
  std::vector<std::string> operations;  // "show", "hide", "set_focus", ...
  std::vector<DeliveredEvent> events;
  std::map<std::uint32_t, std::vector<std::string>> channel_messages;
  // Makes the next operation named here fail with this text.
  std::map<std::string, std::string> failing_operations;
};

struct HeadlessTray {
  TrayOptions options;
  TrayHandlers handlers;
  std::vector<std::string> operations;
};

// The answer a page received.
struct PageReply {
  bool ok = false;
  std::string json_text;
  Json value() const { return Json::parse(json_text); }
};

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // Backend
  void post(std::function<void()> work) override;
  bool on_main_thread() const override;
  int run_loop() override;
  void exit(int code) override;
  Result<std::unique_ptr<WindowBackend>> create_window(const WindowOptions& options,
                                                       BackendEvents& events) override;
  std::vector<Monitor> monitors() const override { return monitors_; }
  std::optional<Monitor> primary_monitor() const override;
  std::optional<PhysicalPosition> cursor_position() const override { return cursor_; }
  Result<std::unique_ptr<TrayBackend>> create_tray(const TrayOptions& options,
                                                   TrayHandlers handlers) override;

  // --- for tests ---------------------------------------------------------------------------
  // Runs queued main-thread work until the queue is empty.
  void pump();
  // True while posted work waits to run.
  bool has_queued_work() const;
  // Runs queued work, one piece at a time, until `done` holds or the deadline passes; false on
  // time-out.
  bool run_until(const std::function<bool()>& done,
                 std::chrono::milliseconds deadline = std::chrono::seconds(10));
  std::optional<int> exit_code() const { return exit_code_; }
  // Every exit the program asked for, in order, whether or not a loop was running.
  const std::vector<int>& exit_requests() const { return exit_requests_; }

  HeadlessWindow* window(const std::string& label);
  HeadlessTray* tray(const std::string& id);
  void set_monitors(std::vector<Monitor> monitors) { monitors_ = std::move(monitors); }
  void set_cursor(std::optional<PhysicalPosition> cursor) { cursor_ = cursor; }
  void fail_next_window_creation(std::string text) { failing_creation_ = std::move(text); }

  // A page calls a command; the reply arrives once the call is answered (pump to let async
  // commands finish). Bytes instead of JSON when `bytes` is set.
  std::shared_ptr<std::optional<PageReply>> invoke(const std::string& label,
                                                   const std::string& command,
                                                   Json args = Json::object());
  std::shared_ptr<std::optional<PageReply>> invoke_bytes(const std::string& label,
                                                         const std::string& command,
                                                         std::string bytes);
  // Invokes and pumps until answered; fails the process-side wait after `deadline`.
  std::optional<PageReply> invoke_and_wait(
      const std::string& label, const std::string& command, Json args = Json::object(),
      std::chrono::milliseconds deadline = std::chrono::seconds(10));
  // The user closes the window (close request first; destroyed unless prevented).
  void user_close(const std::string& label);
  PermissionAnswer request_permission(const std::string& label, unsigned kind);
  // The window's page navigates.
  void navigate(const std::string& label, std::string url);
  void click_tray(const std::string& id, TrayClick click);
  void choose_tray_item(const std::string& id, const std::string& item);

 private:
  friend class HeadlessWindowBackend;
  friend class HeadlessTrayBackend;
  std::thread::id main_thread_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  // Runs queued work until `done` holds (true) or the queue is empty (false).
  bool pump_until(const std::function<bool()>& done);
  std::deque<std::function<void()>> queue_;
  std::optional<int> exit_code_;
  bool loop_running_ = false;  // main thread only
  std::vector<int> exit_requests_;
  BackendEvents* events_ = nullptr;
  std::map<std::string, std::shared_ptr<HeadlessWindow>> windows_;
  std::map<std::string, std::shared_ptr<HeadlessTray>> trays_;
  std::vector<Monitor> monitors_;
  std::optional<PhysicalPosition> cursor_;
  std::optional<std::string> failing_creation_;
};

}  // namespace platform::headless
