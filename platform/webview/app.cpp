/*
 * Runs a webview application's event loop and keeps the windows, page listeners, commands and tray
 * icons that hang on it. A Window handle holds a label, and its operations look up the back-end
 * window under that label on the main thread. Page calls enter through page_call, pass the access
 * check and reach a built-in command or the program's handler; events leave through
 * emit_json_texts for the listeners the pages registered. windows_ belongs to the main thread,
 * while live_labels_ mirrors its keys under a mutex for other threads, so create_window and
 * destroyed must keep the two in step.
 */
#include "platform/webview/app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/webview/asset_serving.h"
#include "platform/webview/base_directories.h"
#include "platform/webview/builtin_events.h"

namespace platform {
namespace {

constexpr std::string_view kAppOrigin = "app://localhost";

Error window_gone(std::string_view label) {
  return error("window not found: " + std::string(label));
}

// Joins the base folder and the identifier: base "/home/ada/.config" with "org.example.app" gives
// "/home/ada/.config/org.example.app". An empty identifier is refused first, since it would
// otherwise name the shared base folder itself.
Result<std::string> application_folder(const char* variable, const char* under_home,
                                       const std::string& identifier) {
  if (identifier.empty()) return error("no application identifier");
  auto base = xdg_base_directory(variable, under_home);
  if (!base) return error("the home folder is not known");
  return *base + "/" + identifier;
}

}  // namespace

// --- Window ---------------------------------------------------------------------------------

template <class R, class F>
R Window::with_backend(const char* method, F&& work) const {
  // The label is looked up afresh on every call instead of keeping a back-end pointer in the
  // handle, so a handle that outlives its window gets an error and not a dangling pointer. R must
  // be constructible from Error for that path.
  app_->require_main_thread("Window", method);
  WindowBackend* backend = app_->window_backend(label_);
  if (!backend) return window_gone(label_);
  return work(*backend);
}

// Defines one forwarding method per use. __func__ stands outside the lambda on purpose: inside it
// would name the lambda's call operator, and the main-thread check would report that instead of
// the Window method.
#define TL_WINDOW_OP(Type, name, call)                                           \
  Type Window::name const {                                                      \
    return with_backend<Type>(__func__, [&](WindowBackend& w) { return call; }); \
  }

TL_WINDOW_OP(Result<std::string>, url(), w.url())
TL_WINDOW_OP(Result<void>, show(), w.show())
TL_WINDOW_OP(Result<void>, hide(), w.hide())
TL_WINDOW_OP(Result<void>, set_focus(), w.set_focus())
TL_WINDOW_OP(Result<void>, minimize(), w.minimize())
TL_WINDOW_OP(Result<void>, unminimize(), w.unminimize())
TL_WINDOW_OP(Result<void>, show_without_focus(), w.show_without_focus())
TL_WINDOW_OP(Result<void>, unminimize_without_focus(), w.unminimize_without_focus())
TL_WINDOW_OP(Result<void>, toggle_maximize(), w.toggle_maximize())
TL_WINDOW_OP(Result<void>, set_fullscreen(bool fullscreen), w.set_fullscreen(fullscreen))
TL_WINDOW_OP(Result<void>, close(), w.close())
TL_WINDOW_OP(Result<void>, destroy(), w.destroy())
TL_WINDOW_OP(Result<void>, start_dragging(), w.start_dragging())
TL_WINDOW_OP(Result<void>, request_user_attention(AttentionType type),
             w.request_user_attention(type))
TL_WINDOW_OP(Result<void>, set_title(std::string title), w.set_title(title))
TL_WINDOW_OP(Result<std::string>, title(), w.title())
TL_WINDOW_OP(Result<void>, set_theme(std::optional<Theme> theme), w.set_theme(theme))
TL_WINDOW_OP(Result<Theme>, theme(), w.theme())
TL_WINDOW_OP(Result<void>, set_position(PhysicalPosition position), w.set_position(position))
TL_WINDOW_OP(Result<void>, set_size(PhysicalSize size), w.set_size(size))
TL_WINDOW_OP(Result<void>, set_ignore_cursor_events(bool ignore),
             w.set_ignore_cursor_events(ignore))
TL_WINDOW_OP(Result<PhysicalPosition>, outer_position(), w.outer_position())
TL_WINDOW_OP(Result<PhysicalPosition>, inner_position(), w.inner_position())
TL_WINDOW_OP(Result<PhysicalSize>, inner_size(), w.inner_size())
TL_WINDOW_OP(Result<PhysicalSize>, outer_size(), w.outer_size())
TL_WINDOW_OP(Result<double>, scale_factor(), w.scale_factor())
TL_WINDOW_OP(Result<bool>, is_visible(), w.is_visible())
TL_WINDOW_OP(Result<bool>, is_minimized(), w.is_minimized())
TL_WINDOW_OP(Result<bool>, is_maximized(), w.is_maximized())
TL_WINDOW_OP(Result<bool>, is_fullscreen(), w.is_fullscreen())
TL_WINDOW_OP(Result<bool>, is_focused(), w.is_focused())
TL_WINDOW_OP(Result<bool>, is_decorated(), w.is_decorated())
TL_WINDOW_OP(Result<std::optional<Monitor>>, current_monitor(), w.current_monitor())
TL_WINDOW_OP(Result<std::uint64_t>, native_id(), w.native_id())

#undef TL_WINDOW_OP

Result<void> Window::set_always_on_top(bool on_top) const {
  App& app = *app_;
  const std::string& label = label_;
  return with_backend<Result<void>>(__func__, [&](WindowBackend& w) -> Result<void> {
    // The stored options change only after the back end accepted the call, so options() does not
    // report a state that was refused.
    auto done = w.set_always_on_top(on_top);
    if (done) app.window_options_[label].always_on_top = on_top;
    return done;
  });
}

Result<WindowOptions> Window::options() const {
  App& app = *app_;
  const std::string& label = label_;
  // Going through with_backend matters although the back end is not used: for a window that is
  // gone it returns the error before operator[] could insert default options under the dead label.
  return with_backend<Result<WindowOptions>>(
      __func__,
      [&](WindowBackend&) -> Result<WindowOptions> { return app.window_options_[label]; });
}

// --- App ------------------------------------------------------------------------------------

namespace {

// Adds the byte channels' origin to connect-src so that pages may fetch from it. An empty
// configured policy stays empty: adding a source would turn "no policy" into a restricting one.
std::string page_policy(const std::string& configured, const Backend& backend) {
  const std::string channels = backend.byte_channel_source();
  if (configured.empty() || channels.empty()) return configured;
  return policy_with_sources(configured, "connect-src", {channels});
}

}  // namespace

// The initialisers lean on the member order in the class: context_ and backend_ come before
// page_policy_, which reads both. By then the backend parameter has been moved from, so the policy
// must use the member. The back end must not be null.
App::App(AppContext context, std::unique_ptr<Backend> backend)
    : context_(std::move(context)),
      backend_(std::move(backend)),
      page_policy_(page_policy(context_.content_security_policy, *backend_)) {
  register_event_commands(*this);
}

App::~App() {
  // Tasks still awaiting a main-thread step are released first.
  main_calls_.close();
  // The windows and trays are cleared by hand while the other members still exist; left to member
  // destruction, the listener and command tables, declared later, would be gone before them.
  command_lane_.end();
  windows_.clear();
  live_labels_.clear();
  trays_.clear();
}

Result<int> App::run() {
  // Keeps the error for run() to return and ends the loop; the 1 passed to exit is not what the
  // caller sees, because start_failure_ takes precedence over the loop's code.
  auto fail = [this](Error failure) {
    start_failure_ = std::move(failure);
    exit(1);
  };
  // Start-up is posted so that it runs as a step of the loop, on the main thread that
  // create_window demands. The first window that fails ends the step, so later windows are not
  // made and the setup hook is not called.
  backend_->post([this, fail] {
    for (const auto& options : context_.windows) {
      auto created = create_window(options);
      if (!created) {
        return fail(
            error("Unable to create window " + options.label + ": " + created.error_text()));
      }
    }
    if (setup_hook_) {
      if (auto setup = setup_hook_(*this); !setup) fail(setup.error());
    }
  });
  main_calls_.open();
  command_lane_.open();
  const int code = backend_->run_loop();
  // Nothing runs a main-thread step from here on: the tasks that await one are released now,
  // before anything they wait in is taken down.
  main_calls_.close();
  command_lane_.end();
  if (start_failure_) return *start_failure_;
  return code;
}

void App::exit(int code) {
  backend_->exit(code);
}

// Labels name windows in events, grants and page calls: letters, digits, "-", "/", ":" and "_".
bool is_valid_window_label(std::string_view label) {
  // Needed because all_of answers true for an empty range, which would let the empty label
  // through.
  if (label.empty()) return false;
  return std::all_of(label.begin(), label.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '/' || c == ':' || c == '_';
  });
}

Result<Window> App::create_window(const WindowOptions& options) {
  require_main_thread("App", __func__);
  if (!is_valid_window_label(options.label)) {
    return error("window labels may hold only letters, digits, `-`, `/`, `:` and `_`: `" +
                 options.label + "`");
  }
  if (windows_.count(options.label)) {
    return error("a window with the label `" + options.label + "` already exists");
  }
  // The window enters windows_ only after this call returns. An event the back end raised during
  // it would find no window under the label, and is_app_origin would answer false.
  auto created = backend_->create_window(options, *this);
  if (!created) return created.error();
  windows_.emplace(options.label, std::move(created.value()));
  // Marked live after the table holds the window, so a thread that sees the label as live can post
  // a message that will find its window.
  set_window_live(options.label, true);
  window_options_[options.label] = options;
  return Window(*this, options.label);
}

// The result is a handle by label and owns nothing; the window may go while the handle is kept,
// and later operations then answer with an error.
std::optional<Window> App::find_window(std::string_view label) {
  require_main_thread("App", __func__);
  if (!windows_.count(label)) return std::nullopt;
  return Window(*this, std::string(label));
}

std::vector<std::string> App::window_labels() const {
  require_main_thread("App", __func__);
  std::vector<std::string> labels;
  for (const auto& [label, window] : windows_) labels.push_back(label);
  return labels;
}

std::vector<Monitor> App::monitors() {
  require_main_thread("App", __func__);
  return backend_->monitors();
}

std::optional<Monitor> App::primary_monitor() {
  require_main_thread("App", __func__);
  return backend_->primary_monitor();
}

std::optional<PhysicalPosition> App::cursor_position() {
  require_main_thread("App", __func__);
  return backend_->cursor_position();
}

void App::require_main_thread(const char* type, const char* method) const {
#ifndef NDEBUG
  if (on_main_thread()) return;
  std::fprintf(stderr,
               "platform::%s::%s reaches the back end and runs on the main thread only; a task "
               "awaits it in App::on_main\n",
               type, method);
  std::abort();
#else
  (void)type;
  (void)method;
#endif
}

// Returns a borrowed pointer, or null for an unknown label. It does no thread check of its own, so
// callers must already be on the main thread. Don't keep the pointer across loop steps:
// destroyed() posts the release of the object.
WindowBackend* App::window_backend(std::string_view label) {
  auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second.get();
}

// The answer is a snapshot: the window may go as soon as the lock is released, so whatever is
// posted on the strength of it must look the window up again.
bool App::window_is_live(std::string_view label) const {
  std::lock_guard lock(live_labels_mutex_);
  return live_labels_.find(label) != live_labels_.end();
}

void App::set_window_live(const std::string& label, bool live) {
  std::lock_guard lock(live_labels_mutex_);
  if (live) {
    live_labels_.insert(label);
  } else {
    live_labels_.erase(label);
  }
}

// --- events ---------------------------------------------------------------------------------

Result<void> App::emit_json_texts(std::optional<std::string_view> label, std::string_view event,
                                  std::vector<std::string> payloads_json) {
  if (payloads_json.empty()) return success();
  // The event name and label are copied because the views may point at the caller's buffers, which
  // can be gone by the time a posted delivery runs.
  std::string event_name(event);
  std::optional<std::string> target;
  if (label) target = std::string(*label);
  // Windows and listeners are looked up when this runs, not when the event is emitted, so a
  // listener added in between still gets the event. Success is returned even when nobody listens
  // or the target label is unknown.
  auto deliver = [this, event_name, target, payloads = std::move(payloads_json)] {
    for (auto& [window_label, window] : windows_) {
      if (target && *target != window_label) continue;
      auto per_window = listeners_.find(window_label);
      if (per_window == listeners_.end()) continue;
      auto handlers = per_window->second.find(event_name);
      // remove_listener leaves an empty set behind, so an entry for the event does not prove that
      // a handler remains.
      if (handlers == per_window->second.end() || handlers->second.empty()) continue;
      window->deliver_events(event_name, payloads,
                             {handlers->second.begin(), handlers->second.end()});
    }
  };
  // On the main thread delivery happens before the emit returns; from another thread it is queued
  // and the emit returns at once.
  if (on_main_thread()) {
    deliver();
  } else {
    backend_->post(std::move(deliver));
  }
  return success();
}

// The payload is written to text on the calling thread, so the caller's object need not live until
// a posted delivery.
Result<void> App::emit_to_all_windows(std::string_view event, const Json& payload) {
  return emit_json_texts(std::nullopt, event, {write_json(payload)});
}
Result<void> App::emit_to_all_windows(std::string_view event, const RecordJson& payload) {
  return emit_json_texts(std::nullopt, event, {write_json(payload)});
}
Result<void> App::emit_texts_to_all_windows(std::string_view event,
                                            std::vector<std::string> payloads_json) {
  return emit_json_texts(std::nullopt, event, std::move(payloads_json));
}
Result<void> App::emit_to(std::string_view label, std::string_view event, const Json& payload) {
  return emit_json_texts(label, event, {write_json(payload)});
}
Result<void> App::emit_to(std::string_view label, std::string_view event,
                          const RecordJson& payload) {
  return emit_json_texts(label, event, {write_json(payload)});
}

std::uint32_t App::add_listener(const std::string& label, const std::string& event,
                                std::uint32_t handler_id) {
  // Ids are kept in a set per window and event: registering id 7 twice stores it once, and a
  // single remove_listener drops it.
  listeners_[label][event].insert(handler_id);
  return handler_id;
}

void App::remove_listener(const std::string& label, const std::string& event,
                          std::uint32_t handler_id) {
  // Uses find rather than operator[], so removing an unknown listener changes nothing and creates
  // no empty entries.
  auto per_window = listeners_.find(label);
  if (per_window == listeners_.end()) return;
  auto handlers = per_window->second.find(event);
  if (handlers != per_window->second.end()) handlers->second.erase(handler_id);
}

Result<void> App::send_channel_message(const ByteChannel& channel, std::string bytes) {
  return send_channel_message(channel, SharedBytes(std::move(bytes)));
}

Result<void> App::send_channel_message(const ByteChannel& channel, SharedBytes bytes) {
  // Mutable so that the bytes can be moved out to the window, which means this may run only once.
  // The window is looked up here again because it can go between posting and delivery; the message
  // is then dropped.
  auto deliver = [this, channel, bytes = std::move(bytes)]() mutable {
    if (auto* window = window_backend(channel.webview_label)) {
      window->deliver_channel_message(channel.id, std::move(bytes));
    }
  };
  if (on_main_thread()) {
    deliver();
    return success();
  }
  // Off the main thread the sender never waits for it: frames and sound chunks come many times a
  // second. A window that is gone, or a loop that has ended, fails the send at once; a window
  // that goes before the message is delivered drops it there.
  if (main_calls_.closed() || !window_is_live(channel.webview_label)) {
    // Both causes share this answer, so an ended loop also reads as "window not found" to the
    // sender.
    return window_gone(channel.webview_label);
  }
  backend_->post(std::move(deliver));
  return success();
}

// --- hooks, plugins, tray -------------------------------------------------------------------

void App::add_window_event_handler(WindowEventHandler handler) {
  window_event_handlers_.push_back(std::move(handler));
}

void App::add_window_listener(std::string label, WindowEventHandler handler) {
  // Several listeners may share a label and are called in the order they were added. The window
  // need not exist yet; the entries go when its Destroyed event has been handled.
  window_listeners_.emplace(std::move(label), std::move(handler));
}

void App::register_builtin(std::string key, BuiltinCommand command) {
  builtins_[std::move(key)] = std::move(command);
}

Result<void> App::add_plugin(std::unique_ptr<Plugin> plugin) {
  for (auto& existing : plugins_) {
    if (existing->name() == plugin->name()) {
      // A plugin of the same name takes the old one's place in the list. The old object is
      // destroyed before the new one is initialised, which ends the pointers find_plugin gave out
      // for it. If initialize fails, the new plugin stays in the list and the error goes to the
      // caller.
      existing = std::move(plugin);
      return existing->initialize(*this);
    }
  }
  plugins_.push_back(std::move(plugin));
  return plugins_.back()->initialize(*this);
}

Plugin* App::find_plugin(std::string_view name) const {
  for (const auto& plugin : plugins_) {
    if (plugin->name() == name) return plugin.get();
  }
  return nullptr;
}

Result<void> App::create_tray(const TrayOptions& options, TrayHandlers handlers) {
  require_main_thread("App", __func__);
  auto created = backend_->create_tray(options, std::move(handlers));
  if (!created) return created.error();
  // The new tray is created before an existing one under the same id is released, and a failed
  // creation leaves the existing one in place.
  trays_[options.id] = std::move(created.value());
  return success();
}

TrayBackend* App::tray(std::string_view id) {
  require_main_thread("App", __func__);
  auto found = trays_.find(id);
  return found == trays_.end() ? nullptr : found->second.get();
}

Result<std::string> App::app_config_dir() const {
  return application_folder("XDG_CONFIG_HOME", ".config", context_.identifier);
}

Result<std::string> App::app_local_data_dir() const {
  return application_folder("XDG_DATA_HOME", ".local/share", context_.identifier);
}

// --- calls from the back end ----------------------------------------------------------------

bool App::is_app_origin(const std::string& label) {
  // Asks the window for its current address, so the answer follows navigation. An unknown window
  // or an unreadable address counts as foreign.
  WindowBackend* window = window_backend(label);
  if (!window) return false;
  auto url = window->url();
  if (!url) return false;
  const std::string& text = url.value();
  return text.size() >= kAppOrigin.size() && text.compare(0, kAppOrigin.size(), kAppOrigin) == 0 &&
         (text.size() == kAppOrigin.size() || text[kAppOrigin.size()] == '/');
}

void App::page_call(const std::string& label, std::string command, InvokeBody body,
                    ReplyHandle reply) {
  // The access decision comes before any command lookup, so a refused page does not learn whether
  // the command exists. Without an authority, pages of the application's origin are admitted and
  // all others rejected.
  const bool app_origin = is_app_origin(label);
  if (context_.access) {
    if (auto refusal = context_.access->check(label, app_origin, command)) {
      reply.reject(*refusal);
      return;
    }
  } else if (!app_origin) {
    reply.reject("Command " + command + " not allowed by ACL");
    return;
  }

  if (auto builtin = builtins_.find(command); builtin != builtins_.end()) {
    // The body is moved into the request, while the command and the reply are copied; in the
    // program's branch below they are still needed for the rejection if the handler declines.
    CommandRequest request{command, std::move(body), label, this, reply};
    builtin->second(*this, std::move(request));
    return;
  }
  // Keys that start with "plugin:" are kept from the program's handler, so an unregistered
  // "plugin:window|foo" is answered "not found" here. For other commands the handler returns true
  // when it has taken the call.
  if (command.rfind("plugin:", 0) != 0 && command_handler_) {
    CommandRequest request{command, std::move(body), label, this, reply};
    if (command_handler_(std::move(request))) return;
  }
  reply.reject("Command " + command + " not found");
}

void App::fire_window_event(const std::string& label, WindowEvent event) {
  Window window(*this, label);
  // Global handlers run before the window's own listeners, and the same event object goes to all
  // of them.
  for (auto& handler : window_event_handlers_) handler(window, event);
  auto [first, last] = window_listeners_.equal_range(label);
  for (auto it = first; it != last; ++it) it->second(window, event);
  // Erased after the loop, since erasing inside it would invalidate the iterators. A later window
  // that reuses the label starts without these listeners.
  if (event.kind == WindowEventKind::Destroyed) window_listeners_.erase(label);
}

bool App::close_requested(const std::string& label) {
  // The handlers write to this local through the event's pointer, so prevent() may be called only
  // while they run, not from a stored copy of the event. One handler is enough to keep the window,
  // and the others still run.
  bool prevent = false;
  fire_window_event(label, WindowEvent{WindowEventKind::CloseRequested, &prevent});
  return prevent;
}

void App::destroyed(const std::string& label) {
  // The handlers see the label; the window's own operations answer "window not found".
  auto node = windows_.extract(label);
  set_window_live(label, false);
  window_options_.erase(label);
  listeners_.erase(label);
  fire_window_event(label, WindowEvent{WindowEventKind::Destroyed});
  // The back end object may be the caller of this notification: release it later.
  if (node) {
    // A captured unique_ptr would make the lambda impossible to copy; the shared pointer keeps it
    // copyable for the post.
    std::shared_ptr<WindowBackend> released(std::move(node.mapped()));
    backend_->post([released]() mutable { released.reset(); });
  }
}

void App::focus_changed(const std::string& label, bool focused) {
  fire_window_event(label,
                    WindowEvent{focused ? WindowEventKind::Focused : WindowEventKind::Unfocused});
}

void App::url_changed(const std::string& label) {
  // The listeners were registered by documents of the application's origin: once the window
  // shows another origin they are no one's, and a later document of ours registers its own.
  if (!is_app_origin(label)) listeners_.erase(label);
}

PermissionAnswer App::permission_requested(const std::string& label, unsigned kind) {
  // Without a callback, or for a label not in the table, the choice is left to the default answer.
  if (!permission_callback_ || !windows_.count(label)) return PermissionAnswer::Default;
  return permission_callback_(Window(*this, label), kind);
}

std::optional<ServedAsset> App::serve(const std::string& path) {
  // Without an asset provider nothing is served. Otherwise the asset goes out with the policy
  // prepared at construction, not the configured one, so pages can reach the byte channels.
  if (!context_.assets) return std::nullopt;
  return serve_asset(*context_.assets, path, page_policy_);
}

// --- free functions -------------------------------------------------------------------------

Window calling_window(CommandRequest& request) {
  // Expects the app pointer and label that page_call put into the request; a request built
  // elsewhere must set the pointer, which is dereferenced unchecked.
  return Window(*request.app, request.webview_label);
}

Result<std::string> read_webview_url(const Window& window) {
  return window.url();
}

}  // namespace platform
