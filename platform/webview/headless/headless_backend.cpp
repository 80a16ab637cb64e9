/*
 * Simulates windows, trays and an event loop in memory, so that an app can run without a window
 * system. Window operations change a shared record that tests read back, and tests can script an
 * operation to fail once. Work from any thread goes into one locked queue, and runs only while
 * some caller pumps it, on that caller's thread. Page calls and their replies travel through this
 * queue, as do window closing and destruction, whereas tray clicks, navigation and permission
 * requests call their handlers directly. Window and page events need the BackendEvents that
 * create_window stores, so before the first window is made they have nowhere to go.
 */
#include "platform/webview/headless/headless_backend.h"

#include <utility>

namespace platform::headless {

namespace {
constexpr char kOrigin[] = "app://localhost/";

// A URL with a scheme is kept as it is; any other text is taken as a path, and create_window puts
// kOrigin before it.
bool is_absolute(const std::string& url) {
  return url.find("://") != std::string::npos;
}
}  // namespace

// The record is shared with the back end's map, so this handle can still read and write it after
// the window has been removed there. The back end itself is held by reference and must outlive the
// handle.
class HeadlessWindowBackend final : public WindowBackend {
 public:
  HeadlessWindowBackend(HeadlessBackend& backend, std::shared_ptr<HeadlessWindow> record)
      : backend_(backend), record_(std::move(record)) {}

  Result<std::string> url() const override {
    // Queries that can be made to fail ask failure_for directly, so unlike the operations they
    // leave no entry in the record's list.
    if (auto failure = failure_for("url")) return *failure;
    return record_->url;
  }
  Result<void> show() override {
    return op("show", [&] { record_->visible = true; });
  }
  Result<void> hide() override {
    return op("hide", [&] { record_->visible = false; });
  }
  Result<void> set_focus() override {
    return op("set_focus", [&] { record_->focused = true; });
  }
  Result<void> minimize() override {
    return op("minimize", [&] { record_->minimized = true; });
  }
  // A window manager gives the focus to a window it brings back from the taskbar.
  Result<void> unminimize() override {
    return op("unminimize", [&] {
      // The minimized state must be read before the next line clears it. A hidden window, or one
      // that was not minimized, gains no focus here.
      if (record_->minimized && record_->visible) record_->focused = true;
      record_->minimized = false;
    });
  }
  Result<void> show_without_focus() override {
    return op("show_without_focus", [&] { record_->visible = true; });
  }
  Result<void> unminimize_without_focus() override {
    return op("unminimize_without_focus", [&] { record_->minimized = false; });
  }
  Result<void> toggle_maximize() override {
    return op("toggle_maximize", [&] { record_->maximized = !record_->maximized; });
  }
  Result<void> set_fullscreen(bool on) override {
    return op("set_fullscreen", [&] { record_->fullscreen = on; });
  }
  Result<void> close() override {
    // The empty step still records the call and lets a scripted failure stop it before anything is
    // posted.
    auto result = op("close", [] {});
    if (!result) return result;
    const std::string label = record_->options.label;
    auto& backend = backend_;
    // Closing waits for its turn in the queue, so the close handler never runs inside the caller's
    // own code. The work captures the back end and a copy of the label, not this object, which may
    // be gone by then.
    backend.post([&backend, label] { backend.user_close(label); });
    return result;
  }
  Result<void> destroy() override {
    auto result = op("destroy", [] {});
    if (!result) return result;
    const std::string label = record_->options.label;
    auto& backend = backend_;
    backend.post([&backend, label] {
      // Unlike close, this asks no handler for consent. erase returns 0 for a label already gone,
      // so a second destroy of the same window reports nothing.
      if (backend.windows_.erase(label) && backend.events_) backend.events_->destroyed(label);
    });
    return result;
  }
  Result<void> start_dragging() override {
    return op("start_dragging", [] {});
  }
  Result<void> request_user_attention(AttentionType type) override {
    return op("request_user_attention", [&] { record_->attention = type; });
  }
  Result<void> set_title(const std::string& title) override {
    return op("set_title", [&] { record_->options.title = title; });
  }
  Result<std::string> title() const override { return record_->options.title; }
  Result<void> set_theme(std::optional<Theme> theme) override {
    return op("set_theme", [&] { record_->theme = theme; });
  }
  // A window whose theme was never set, or was reset to nothing, reports Light.
  Result<Theme> theme() const override { return record_->theme.value_or(Theme::Light); }
  Result<void> set_position(PhysicalPosition position) override {
    return op("set_position", [&] { record_->position = position; });
  }
  Result<void> set_size(PhysicalSize size) override {
    return op("set_size", [&] { record_->size = size; });
  }
  Result<void> set_always_on_top(bool on_top) override {
    return op("set_always_on_top", [&] { record_->always_on_top = on_top; });
  }
  Result<void> set_ignore_cursor_events(bool ignore) override {
    return op("set_ignore_cursor_events", [&] { record_->ignore_cursor_events = ignore; });
  }
  Result<PhysicalPosition> outer_position() const override { return record_->position; }
  Result<PhysicalSize> inner_size() const override { return record_->size; }
  // There is no simulated frame, so the outer size equals the inner one even for a decorated
  // window.
  Result<PhysicalSize> outer_size() const override { return record_->size; }
  Result<double> scale_factor() const override { return 1.0; }
  Result<bool> is_visible() const override { return record_->visible; }
  Result<bool> is_minimized() const override { return record_->minimized; }
  Result<bool> is_maximized() const override { return record_->maximized; }
  Result<bool> is_fullscreen() const override { return record_->fullscreen; }
  Result<bool> is_focused() const override {
    if (auto failure = failure_for("is_focused")) return *failure;
    return record_->focused;
  }
  Result<bool> is_decorated() const override { return record_->options.decorations; }
  Result<std::optional<Monitor>> current_monitor() const override {
    if (auto failure = failure_for("current_monitor")) return *failure;
    for (const auto& monitor : backend_.monitors_) {
      // The window's top left corner alone decides, and the far edges are exclusive: on a monitor
      // at x 0 and 1920 wide, 1919 is inside and 1920 is not. The first match wins.
      const auto& p = record_->position;
      if (p.x >= monitor.position.x && p.y >= monitor.position.y &&
          p.x < monitor.position.x + static_cast<std::int32_t>(monitor.size.width) &&
          p.y < monitor.position.y + static_cast<std::int32_t>(monitor.size.height)) {
        return std::optional<Monitor>(monitor);
      }
    }
    // A window that lies on no monitor reports the first in the list, or nothing when the list is
    // empty.
    return backend_.primary_monitor();
  }
  Result<std::uint64_t> native_id() const override { return std::uint64_t{0}; }

  void deliver_event(const std::string& event, const std::string& payload_json,
                     const std::vector<std::uint32_t>& handler_ids) override {
    // No page script runs: the event is only kept, with its handler ids, in the order of delivery.
    record_->events.push_back({event, payload_json, handler_ids});
  }
  void deliver_channel_message(std::uint32_t channel_id, SharedBytes bytes) override {
    record_->channel_messages[channel_id].emplace_back(bytes.view());
  }

 private:
  // A scripted failure is used up by the first call that meets it, so the next call of that name
  // succeeds. The error is copied out before erase destroys the entry it came from.
  std::optional<Error> failure_for(const std::string& name) const {
    auto found = record_->failing_operations.find(name);
    if (found == record_->failing_operations.end()) return std::nullopt;
    Error failure{found->second};
    record_->failing_operations.erase(found);
    return failure;
  }
  template <class F>
  Result<void> op(const std::string& name, F apply) {
    // The name is recorded before the failure check, so a failed attempt also appears in the list,
    // but its change to the record is never applied.
    record_->operations.push_back(name);
    if (auto failure = failure_for(name)) return *failure;
    apply();
    return success();
  }

  HeadlessBackend& backend_;
  std::shared_ptr<HeadlessWindow> record_;
};

// Tray changes go into the shared record and into its operation list, where a tooltip entry
// carries its text, as in "set_tooltip:Ready".
class HeadlessTrayBackend final : public TrayBackend {
 public:
  explicit HeadlessTrayBackend(std::shared_ptr<HeadlessTray> record) : record_(std::move(record)) {}
  Result<void> set_tooltip(const std::string& tooltip) override {
    record_->options.tooltip = tooltip;
    record_->operations.push_back("set_tooltip:" + tooltip);
    return success();
  }
  Result<void> set_icon(const Icon& icon) override {
    record_->options.icon = icon;
    record_->operations.push_back("set_icon");
    return success();
  }

 private:
  std::shared_ptr<HeadlessTray> record_;
};

// The constructing thread becomes the main thread for good. The starting monitor's work area is 40
// pixels shorter than its full height of 1080.
HeadlessBackend::HeadlessBackend() : main_thread_(std::this_thread::get_id()) {
  Monitor primary;
  primary.name = "HEADLESS-1";
  primary.size = {1920, 1080};
  primary.work_area_size = {1920, 1040};
  monitors_.push_back(primary);
}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  // The lock is released first, so a woken waiter does not at once block on the mutex.
  wake_.notify_all();
}

bool HeadlessBackend::has_queued_work() const {
  std::lock_guard lock(mutex_);
  return !queue_.empty();
}

bool HeadlessBackend::on_main_thread() const {
  return std::this_thread::get_id() == main_thread_;
}

// Runs until the queue is empty, including work that the running work posts, so work that keeps
// posting itself would keep this from returning.
void HeadlessBackend::pump() {
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    // The mutex is free while the work runs; otherwise a post from inside it would deadlock.
    work();
  }
}

// `done` is tested before every piece and once more after the last, so when it holds at the start
// nothing runs. False means that the queue ran dry first.
bool HeadlessBackend::pump_until(const std::function<bool()>& done) {
  for (;;) {
    if (done()) return true;
    std::function<void()> work;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return false;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    work();
  }
}

bool HeadlessBackend::run_until(const std::function<bool()>& done,
                                std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    // One piece of work at a time: like a real event loop, it stops as soon as `done` holds and
    // leaves what is still queued (an exit ends the loop before the work posted ahead of it).
    if (pump_until(done)) return true;
    std::unique_lock lock(mutex_);
    // The predicate catches work posted between the pump above and this lock. A condition that
    // another thread makes true without posting is noticed only with the next work or at the
    // deadline.
    if (!wake_.wait_until(lock, until, [&] { return !queue_.empty(); })) {
      // pump_until locks the same mutex, which is not recursive, so it must be released before
      // this last look at `done`. The deadline is checked only while the queue is empty and never
      // interrupts running work.
      lock.unlock();
      return pump_until(done);
    }
  }
}

int HeadlessBackend::run_loop() {
  // A code left from an earlier run would end this one at once. An exit still waiting in the queue
  // is not lost, as it sets the code when its turn comes.
  exit_code_.reset();
  loop_running_ = true;
  // Without an exit the loop gives up after 24 hours and returns 0.
  run_until([this] { return exit_code_.has_value(); }, std::chrono::hours(24));
  loop_running_ = false;
  return exit_code_.value_or(0);
}

void HeadlessBackend::exit(int code) {
  {
    std::lock_guard lock(mutex_);
    // Each request is listed, even one whose code is not used.
    exit_requests_.push_back(code);
  }
  // As a real event loop does, an exit asked on the main thread while the loop runs ends it once
  // the running work returns; from another thread it takes its turn in the queue.
  if (loop_running_ && on_main_thread()) {
    // The first code wins: exit(3) followed by exit(5) ends the loop with 3, though both are
    // listed.
    if (!exit_code_) exit_code_ = code;
    return;
  }
  post([this, code] {
    if (!exit_code_) exit_code_ = code;
  });
}

Result<std::unique_ptr<WindowBackend>> HeadlessBackend::create_window(const WindowOptions& options,
                                                                      BackendEvents& events) {
  // A scripted creation failure serves once and leaves no trace: no record is made and the event
  // receiver is not stored.
  if (failing_creation_) {
    Error failure{*failing_creation_};
    failing_creation_.reset();
    return failure;
  }
  // Only the address is kept, so the receiver must outlive every later event and queued page call.
  events_ = &events;
  auto record = std::make_shared<HeadlessWindow>();
  record->options = options;
  record->url = is_absolute(options.url) ? options.url : kOrigin + options.url;
  record->visible = options.visible;
  // A window created hidden never starts with the focus, whatever its options ask.
  record->focused = options.visible && options.focus;
  if (options.position) record->position = *options.position;
  // A physical size takes precedence. An inner size is used without scaling, as scale_factor is
  // 1.0 here, and the cast drops any fraction. With neither, the record keeps its default size.
  if (options.physical_size) {
    record->size = *options.physical_size;
  } else if (options.inner_size) {
    record->size = {static_cast<std::uint32_t>(options.inner_size->width),
                    static_cast<std::uint32_t>(options.inner_size->height)};
  }
  record->ignore_cursor_events = options.ignore_cursor_events;
  record->always_on_top = options.always_on_top;
  record->theme = options.theme;
  // A label used again replaces the record in the map, while an older handle keeps its own.
  windows_[options.label] = record;
  return std::unique_ptr<WindowBackend>(std::make_unique<HeadlessWindowBackend>(*this, record));
}

std::optional<Monitor> HeadlessBackend::primary_monitor() const {
  if (monitors_.empty()) return std::nullopt;
  return monitors_.front();
}

Result<std::unique_ptr<TrayBackend>> HeadlessBackend::create_tray(const TrayOptions& options,
                                                                  TrayHandlers handlers) {
  auto record = std::make_shared<HeadlessTray>();
  record->options = options;
  record->handlers = std::move(handlers);
  trays_[options.id] = record;
  return std::unique_ptr<TrayBackend>(std::make_unique<HeadlessTrayBackend>(record));
}

// The pointer is borrowed and null for an unknown label. Look it up again after pumping, since
// queued work may have removed the window.
HeadlessWindow* HeadlessBackend::window(const std::string& label) {
  auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second.get();
}

HeadlessTray* HeadlessBackend::tray(const std::string& id) {
  auto found = trays_.find(id);
  return found == trays_.end() ? nullptr : found->second.get();
}

namespace {
std::shared_ptr<std::optional<PageReply>> make_call(HeadlessBackend& backend, BackendEvents* events,
                                                    const std::string& label,
                                                    const std::string& command, InvokeBody body) {
  // The slot stays empty until the reply is delivered. The reply handle shares it, so a late
  // answer still has a place to go after the caller has dropped its copy.
  auto slot = std::make_shared<std::optional<PageReply>>();
  ReplyHandle reply([slot, &backend](bool ok, std::string json_text) {
    // Replies reach the page on the main thread, as they do in the real shell.
    backend.post([slot, ok, json_text = std::move(json_text)]() mutable {
      *slot = PageReply{ok, std::move(json_text)};
    });
  });
  // The call and its reply each take a turn in the queue, so even a command that answers at once
  // fills the slot only in a later turn. `events` is the receiver known when the call was made;
  // when that is null, no one answers.
  backend.post([events, label, command, body = std::move(body), reply]() mutable {
    if (events) events->page_call(label, command, std::move(body), reply);
  });
  return slot;
}
}  // namespace

std::shared_ptr<std::optional<PageReply>> HeadlessBackend::invoke(const std::string& label,
                                                                  const std::string& command,
                                                                  Json args) {
  return make_call(*this, events_, label, command, InvokeBody{std::move(args)});
}

std::shared_ptr<std::optional<PageReply>> HeadlessBackend::invoke_bytes(const std::string& label,
                                                                        const std::string& command,
                                                                        std::string bytes) {
  InvokeBody body;
  body.value = std::move(bytes);
  return make_call(*this, events_, label, command, std::move(body));
}

std::optional<PageReply> HeadlessBackend::invoke_and_wait(const std::string& label,
                                                          const std::string& command, Json args,
                                                          std::chrono::milliseconds deadline) {
  auto slot = invoke(label, command, std::move(args));
  // Nothing comes back when no reply arrives by the deadline, but the command is not cancelled.
  // This pumps on the calling thread, so handlers run there.
  if (!run_until([&] { return slot->has_value(); }, deadline)) return std::nullopt;
  return *slot;
}

void HeadlessBackend::user_close(const std::string& label) {
  if (!events_ || !windows_.count(label)) return;
  // True from the handler keeps the window open; its record stays and no destruction is reported.
  if (events_->close_requested(label)) return;
  // The record goes before the report, so a handler that looks the label up no longer finds the
  // window.
  windows_.erase(label);
  events_->destroyed(label);
}

PermissionAnswer HeadlessBackend::request_permission(const std::string& label, unsigned kind) {
  if (!events_) return PermissionAnswer::Default;
  return events_->permission_requested(label, kind);
}

void HeadlessBackend::navigate(const std::string& label, std::string url) {
  auto* record = window(label);
  if (!record) return;
  // The URL is stored as given, without kOrigin, and before the event, so a handler that asks for
  // it gets the new one.
  record->url = std::move(url);
  if (events_) events_->url_changed(label);
}

void HeadlessBackend::click_tray(const std::string& id, TrayClick click) {
  // The handler runs at once on the caller's thread, not through the queue. An unknown tray or an
  // unset handler makes the click a no-op.
  if (auto* record = tray(id); record && record->handlers.on_click)
    record->handlers.on_click(click);
}

void HeadlessBackend::choose_tray_item(const std::string& id, const std::string& item) {
  // The item's id is passed on as given, without a look at the tray's options.
  if (auto* record = tray(id); record && record->handlers.on_menu_item) {
    record->handlers.on_menu_item(item);
  }
}

}  // namespace platform::headless
