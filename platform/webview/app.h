// The application handle: windows, events to pages, byte channels, shared states, the tray and
// the event loop. Program code reaches the platform only through this and the other headers of
// this folder.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/ordered_lane.h"
#include "platform/webview/asset_provider.h"
#include "platform/webview/backend.h"
#include "platform/webview/command.h"
#include "platform/webview/main_calls.h"
#include "platform/webview/window_options.h"

namespace platform {

class App;

// Admits or refuses a page's call before any command runs.
class AccessAuthority {
 public:
  virtual ~AccessAuthority() = default;
  // Nothing when admitted; otherwise the refusal text sent to the page.
  virtual std::optional<std::string> check(std::string_view window_label, bool app_origin,
                                           std::string_view command_key) const = 0;
};

// Everything the shell is built from.
struct AppContext {
  std::string product_name;
  std::string version;
  std::string identifier;  // reverse-domain identifier; names the config and data folders
  std::vector<WindowOptions> windows;
  std::shared_ptr<const AssetProvider> assets;
  // The policy for HTML documents, without the per-document script hashes.
  std::string content_security_policy;
  std::optional<Icon> default_window_icon;
  std::shared_ptr<const AccessAuthority> access;
  RecordJson plugin_settings = RecordJson::object();  // plugin name -> settings, in order
};

// A window by label. Its operations reach the back end and run on the main thread only (a debug
// build stops at a call from another thread and names the method); a task awaits them inside
// `App::on_main`. A window that is gone answers with an error.
class Window {
 public:
  Window(App& app, std::string label) : app_(&app), label_(std::move(label)) {}

  const std::string& label() const { return label_; }
  App& app() const { return *app_; }

  Result<std::string> url() const;
  Result<void> show() const;
  Result<void> hide() const;
  Result<void> set_focus() const;
  Result<void> minimize() const;
  Result<void> unminimize() const;
  // Brings the window back to sight without giving it the keyboard focus.
  Result<void> show_without_focus() const;
  Result<void> unminimize_without_focus() const;
  Result<void> toggle_maximize() const;
  Result<void> set_fullscreen(bool fullscreen) const;
  Result<void> close() const;
  Result<void> destroy() const;
  Result<void> start_dragging() const;
  Result<void> request_user_attention(AttentionType type) const;
  Result<void> set_title(std::string title) const;
  Result<std::string> title() const;
  Result<void> set_theme(std::optional<Theme> theme) const;
  Result<Theme> theme() const;
  Result<void> set_position(PhysicalPosition position) const;
  Result<void> set_size(PhysicalSize size) const;
  Result<void> set_always_on_top(bool on_top) const;
  Result<void> set_ignore_cursor_events(bool ignore) const;
  Result<PhysicalPosition> outer_position() const;
  Result<PhysicalPosition> inner_position() const;
  Result<PhysicalSize> inner_size() const;
  Result<PhysicalSize> outer_size() const;
  Result<double> scale_factor() const;
  Result<bool> is_visible() const;
  Result<bool> is_minimized() const;
  Result<bool> is_maximized() const;
  Result<bool> is_fullscreen() const;
  Result<bool> is_focused() const;
  Result<bool> is_decorated() const;
  Result<std::optional<Monitor>> current_monitor() const;
  Result<std::uint64_t> native_id() const;
  // The options the window was made with; `always_on_top` follows later changes.
  Result<WindowOptions> options() const;

 private:
  template <class R, class F>
  R with_backend(const char* method, F&& work) const;
  App* app_;
  std::string label_;
};

// Window events as the program's handlers see them.
enum class WindowEventKind { CloseRequested, Destroyed, Focused, Unfocused };

struct WindowEvent {
  WindowEventKind kind;
  // Close requests only: set to keep the window.
  bool* prevent_close = nullptr;
  void prevent() const {
    if (prevent_close) *prevent_close = true;
  }
};

using WindowEventHandler = std::function<void(const Window&, const WindowEvent&)>;
using PermissionCallback = std::function<PermissionAnswer(const Window&, unsigned kind)>;
using SetupHook = std::function<Result<void>(App&)>;

class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string name() const = 0;
  // Runs during the build, in the order the plugins were added.
  virtual Result<void> initialize(App& app) = 0;
};

// A byte channel of a page, as a command received it.
struct ByteChannel {
  std::string webview_label;
  std::uint32_t id = 0;
};

inline constexpr std::string_view kChannelPrefix = "__CHANNEL__:";

// A built-in command of the shell, called under its key ("plugin:window|minimize").
using BuiltinCommand = std::function<void(App&, CommandRequest&&)>;

class App final : private BackendEvents {
 public:
  App(AppContext context, std::unique_ptr<Backend> backend);
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  const AppContext& context() const { return context_; }
  Backend& backend() { return *backend_; }

  // --- event loop -------------------------------------------------------------------------
  // Creates the configured windows, calls the setup hook, then runs the loop. The loop's exit
  // code, or the start's failure when a window could not be made or the setup hook failed (the
  // loop then ends at once).
  Result<int> run();
  void exit(int code);
  void post(std::function<void()> work) { backend_->post(std::move(work)); }
  bool on_main_thread() const { return backend_->on_main_thread(); }
  // A main-thread step for a task: posts `work` to the event loop and resumes the awaiting task
  // with its value, holding no thread while the step waits (on the main thread itself, `work`
  // runs at once). An exception from `work` is thrown in the task. `work` must own what it uses
  // (captures by value; the App and the shared states live for the process): an aborted task
  // stops waiting at once, and a step already posted still runs. Once the event loop has ended
  // the step fails at once with "the event loop has ended" (an empty value for a result
  // without an error), and so does a step still waiting then.
  template <class F>
  auto on_main(F work) -> Task<std::invoke_result_t<F&>>;
  // The one order of page commands: the dispatcher hands each ordered command's work in here as
  // the call is delivered; home is the main thread. Ends with the event loop.
  OrderedLane& command_lane() { return command_lane_; }

  // --- windows ----------------------------------------------------------------------------
  // These, the tray's and the monitors' calls reach the back end: the main thread only.
  Result<Window> create_window(const WindowOptions& options);
  std::optional<Window> find_window(std::string_view label);
  std::vector<std::string> window_labels() const;
  std::vector<Monitor> monitors();
  std::optional<Monitor> primary_monitor();
  std::optional<PhysicalPosition> cursor_position();

  // --- events and channels ----------------------------------------------------------------
  Result<void> emit_to_all_windows(std::string_view event, const Json& payload);
  Result<void> emit_to_all_windows(std::string_view event, const RecordJson& payload);
  Result<void> emit_to(std::string_view label, std::string_view event, const Json& payload);
  Result<void> emit_to(std::string_view label, std::string_view event, const RecordJson& payload);
  // Several events of one name, in order, their payloads JSON texts already; each page gets
  // them in one hand-over and its listeners see each as its own event.
  Result<void> emit_texts_to_all_windows(std::string_view event,
                                         std::vector<std::string> payloads_json);
  // Sends one message on a page's byte channel; an empty message ends the stream. Shared bytes
  // reach the page without a copy on the way.
  Result<void> send_channel_message(const ByteChannel& channel, std::string bytes);
  Result<void> send_channel_message(const ByteChannel& channel, SharedBytes bytes);

  // --- shared states ----------------------------------------------------------------------
  // Registers the one value of type T; false (and nothing changes) when T is registered.
  template <class T>
  bool manage(std::shared_ptr<T> value);
  template <class T>
  T* try_state() const;

  // --- hooks ------------------------------------------------------------------------------
  void set_command_handler(CommandHandler handler) { command_handler_ = std::move(handler); }
  void add_window_event_handler(WindowEventHandler handler);
  // A listener on one window: it sees that window's events, after the global handlers.
  void add_window_listener(std::string label, WindowEventHandler handler);
  void set_permission_callback(PermissionCallback callback) {
    permission_callback_ = std::move(callback);
  }
  void set_setup_hook(SetupHook hook) { setup_hook_ = std::move(hook); }
  void register_builtin(std::string key, BuiltinCommand command);
  bool has_builtin(std::string_view key) const { return builtins_.count(key) != 0; }
  Result<void> add_plugin(std::unique_ptr<Plugin> plugin);
  Plugin* find_plugin(std::string_view name) const;

  // --- tray -------------------------------------------------------------------------------
  Result<void> create_tray(const TrayOptions& options, TrayHandlers handlers);
  TrayBackend* tray(std::string_view id);

  // --- folders ----------------------------------------------------------------------------
  Result<std::string> app_config_dir() const;
  Result<std::string> app_local_data_dir() const;

  // For the back ends and for tests: the core's handling of back-end events.
  BackendEvents& events() { return *this; }

  // Event listeners registered by the pages through "plugin:event|listen".
  std::uint32_t add_listener(const std::string& label, const std::string& event,
                             std::uint32_t handler_id);
  void remove_listener(const std::string& label, const std::string& event,
                       std::uint32_t handler_id);

 private:
  friend class Window;
  // Stops a debug build at a back-end call from a thread other than the main thread, naming
  // the method (`type`::`method`); nothing in a release build.
  void require_main_thread(const char* type, const char* method) const;
  WindowBackend* window_backend(std::string_view label);
  Result<void> emit_json_texts(std::optional<std::string_view> label, std::string_view event,
                               std::vector<std::string> payloads_json);
  bool is_app_origin(const std::string& label);

  // BackendEvents
  void page_call(const std::string& label, std::string command, InvokeBody body,
                 ReplyHandle reply) override;
  bool close_requested(const std::string& label) override;
  void destroyed(const std::string& label) override;
  void focus_changed(const std::string& label, bool focused) override;
  void url_changed(const std::string& label) override;
  PermissionAnswer permission_requested(const std::string& label, unsigned kind) override;
  std::optional<ServedAsset> serve(const std::string& path) override;
  void fire_window_event(const std::string& label, WindowEvent event);

  AppContext context_;
  std::unique_ptr<Backend> backend_;
  // The policy the pages carry: the configured one, with the origin of the back end's byte
  // channels admitted. Made once: the origin stays what it was at the back end's start.
  std::string page_policy_;
  std::map<std::string, std::unique_ptr<WindowBackend>, std::less<>> windows_;  // main thread
  // The labels of `windows_`, for threads that must not wait for the main thread to ask.
  mutable std::mutex live_labels_mutex_;
  std::set<std::string, std::less<>> live_labels_;
  bool window_is_live(std::string_view label) const;
  void set_window_live(const std::string& label, bool live);
  std::map<std::string, WindowOptions, std::less<>> window_options_;        // main thread
  std::map<std::string, std::unique_ptr<TrayBackend>, std::less<>> trays_;  // main thread
  std::vector<std::unique_ptr<Plugin>> plugins_;
  mutable std::mutex states_mutex_;
  std::map<std::type_index, std::shared_ptr<void>> states_;
  CommandHandler command_handler_;
  std::vector<WindowEventHandler> window_event_handlers_;
  std::multimap<std::string, WindowEventHandler, std::less<>> window_listeners_;
  PermissionCallback permission_callback_;
  SetupHook setup_hook_;
  std::optional<Error> start_failure_;
  MainCalls main_calls_;
  OrderedLane command_lane_{"command-lane",
                            [this](OrderedLane::Step step) { backend_->post(std::move(step)); }};
  std::map<std::string, BuiltinCommand, std::less<>> builtins_;
  // label -> event -> page handler ids (main thread)
  std::map<std::string, std::map<std::string, std::set<std::uint32_t>>, std::less<>> listeners_;
};

// --- free functions under the names the program uses --------------------------------------

template <class T>
T& managed_state(const App& app) {
  T* value = app.try_state<T>();
  // Every state is registered before the first command; a miss is a programming error.
  if (!value) std::terminate();
  return *value;
}

Window calling_window(CommandRequest& request);
bool is_valid_window_label(std::string_view label);
Result<std::string> read_webview_url(const Window& window);

// --- template definitions -----------------------------------------------------------------

namespace detail {
// What a main-thread call answers once the event loop has ended.
template <class R>
R loop_ended_answer() {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_constructible_v<R, Error>) {
    return R(error("the event loop has ended"));
  } else {
    return R{};
  }
}
}  // namespace detail

template <class F>
auto App::on_main(F work) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  auto call = std::make_shared<MainCallOf<R>>();
  if (on_main_thread()) {
    call->run(work);
  } else {
    // Shared, so that the posted function can be copied whatever `work` holds.
    auto shared_work = std::make_shared<F>(std::move(work));
    co_await detail::await_job([this, call, shared_work](std::shared_ptr<detail::JobWait> wait) {
      call->set_waiter(std::move(wait));
      if (!main_calls_.add(call)) return;
      backend_->post([this, call, shared_work] {
        call->run(*shared_work);
        main_calls_.remove(call);
      });
    });
    main_calls_.remove(call);
  }
  auto value = call->take();
  if constexpr (std::is_void_v<R>) {
    co_return;
  } else {
    if (!value) co_return detail::loop_ended_answer<R>();
    co_return std::move(*value);
  }
}

template <class T>
bool App::manage(std::shared_ptr<T> value) {
  std::lock_guard lock(states_mutex_);
  return states_.emplace(std::type_index(typeid(T)), std::shared_ptr<void>(std::move(value)))
      .second;
}

template <class T>
T* App::try_state() const {
  std::lock_guard lock(states_mutex_);
  auto found = states_.find(std::type_index(typeid(T)));
  return found == states_.end() ? nullptr : static_cast<T*>(found->second.get());
}

}  // namespace platform
