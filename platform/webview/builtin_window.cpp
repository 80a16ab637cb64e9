// The window and webview commands that pages may call: queries of state, geometry, monitors,
// cursor, title and theme, and the few actions a frameless window's page needs (close,
// minimise, maximise from its drag region, full screen, dragging, focus, theme).
//
// A command acts on the calling window unless its `label` argument names another window; a
// label that names no window is an error rather than a silent fall-back to the caller.
#include <cmath>
#include <string>

#include "platform/webview/app.h"
#include "platform/webview/builtin_commands.h"
#include "platform/webview/builtin_support.h"

namespace platform {
namespace {

Json position_json(PhysicalPosition position) {
  return Json{{"x", position.x}, {"y", position.y}};
}

Json size_json(PhysicalSize size) {
  return Json{{"width", size.width}, {"height", size.height}};
}

Json monitor_json(const Monitor& monitor) {
  // The keys are what the page reads, so they keep the page's spelling, as in "workArea" and
  // "scaleFactor". The work area nests its own position and size in the same shape as the
  // monitor's.
  return Json{{"name", monitor.name},
              {"position", position_json(monitor.position)},
              {"size", size_json(monitor.size)},
              {"workArea",
               {{"position", position_json(monitor.work_area_position)},
                {"size", size_json(monitor.work_area_size)}}},
              {"scaleFactor", monitor.scale_factor}};
}

// No monitor is a valid answer, sent as null and not as an error.
Json optional_monitor_json(const std::optional<Monitor>& monitor) {
  return monitor ? monitor_json(*monitor) : Json(nullptr);
}

const char* theme_name(Theme theme) {
  return theme == Theme::Dark ? "dark" : "light";
}

// The window a command acts on, or nothing after answering the call with the error.
std::optional<Window> target_window(App& app, const CommandRequest& request) {
  auto label = read_optional_text(request, "label");
  if (refused(request, label)) return std::nullopt;
  // value_or returns a new string, and binding it to a const reference keeps it alive to the end
  // of the function.
  const std::string& wanted = label->value_or(request.webview_label);
  auto window = app.find_window(wanted);
  // The call is answered here, so a caller that gets nothing must return without replying again.
  if (!window) request.reply.reject("window not found: " + wanted);
  return window;
}

// Answers a call with the value or the error of a window operation. The value's type picks its
// JSON form while compiling; `if constexpr` is needed because the branches not taken, such as
// position_json on a bool, would not compile. Types without a branch of their own, such as flags,
// numbers and texts, must convert to Json directly.
template <class T>
void answer(const CommandRequest& request, const Result<T>& result) {
  if (!result) {
    request.reply.reject(result.error_text());
    return;
  }
  if constexpr (std::is_same_v<T, PhysicalPosition>) {
    request.reply.resolve(position_json(*result));
  } else if constexpr (std::is_same_v<T, PhysicalSize>) {
    request.reply.resolve(size_json(*result));
  } else if constexpr (std::is_same_v<T, Theme>) {
    request.reply.resolve(Json(theme_name(*result)));
  } else if constexpr (std::is_same_v<T, std::optional<Monitor>>) {
    request.reply.resolve(optional_monitor_json(*result));
  } else {
    request.reply.resolve(Json(*result));
  }
}

// The overload for operations that yield no value: there is nothing to dereference, so success is
// answered with null. Being no template, it is preferred over the one above for Result<void>.
void answer(const CommandRequest& request, const Result<void>& result) {
  if (result) {
    request.reply.resolve(Json(nullptr));
  } else {
    request.reply.reject(result.error_text());
  }
}

// A command on one window that takes no argument besides the optional label.
template <class Operation>
void offer_on_window(App& app, const std::string& key, Operation operation) {
  // The window is looked up on each call, not at registration, so one command serves every window
  // and a window that has gone gives an error. The type `operation` returns selects the `answer`
  // overload.
  builtin::offer(app, key, [operation](App& app, CommandRequest&& request) {
    auto window = target_window(app, request);
    if (!window) return;
    answer(request, operation(*window));
  });
}

// A flag that follows from the window's options; these cannot change in this shell once the
// window exists.
template <class Read>
void offer_option_flag(App& app, const std::string& key, Read read) {
  // The return type is spelled out because the two returns differ: an error when the options
  // cannot be read, otherwise a plain bool.
  offer_on_window(app, key, [read](const Window& window) -> Result<bool> {
    auto options = window.options();
    if (!options) return options.error();
    return read(*options);
  });
}

// "light", "dark", or absent or null for the system's theme.
Result<std::optional<Theme>> read_theme(const CommandRequest& request) {
  auto value = read_optional_json(request, "value");
  if (!value) return value.error();
  // An empty optional inside a good Result stands for the system's theme; an error would mean a
  // bad argument instead.
  if (!*value) return std::optional<Theme>();
  // The comparison is exact, so "Dark" or a number falls through to the error below.
  if (**value == "light") return std::optional<Theme>(Theme::Light);
  if (**value == "dark") return std::optional<Theme>(Theme::Dark);
  return invalid_argument(request, "value", "expected \"light\", \"dark\" or null");
}

// The left and top edges belong to the monitor, the right and bottom ones do not. With two
// monitors 1920 wide side by side, x = 1919.5 is on the first and x = 1920 only on the second, so
// neighbours never both claim a point.
bool contains(const Monitor& monitor, double x, double y) {
  const double left = monitor.position.x;
  const double top = monitor.position.y;
  return x >= left && y >= top && x < left + monitor.size.width && y < top + monitor.size.height;
}

// Offers the commands that read state. Most go through offer_on_window, which handles the label,
// the lookup and the reply, so a lambda here only names the method to call. The part after the
// group must match a name in builtin_groups.cpp, from which the grants are read.
void register_window_queries(App& app) {
  const std::string group = "plugin:window|";
  offer_on_window(app, group + "scale_factor", [](const Window& w) { return w.scale_factor(); });
  offer_on_window(app, group + "inner_position",
                  [](const Window& w) { return w.inner_position(); });
  offer_on_window(app, group + "outer_position",
                  [](const Window& w) { return w.outer_position(); });
  offer_on_window(app, group + "inner_size", [](const Window& w) { return w.inner_size(); });
  offer_on_window(app, group + "outer_size", [](const Window& w) { return w.outer_size(); });
  offer_on_window(app, group + "is_fullscreen", [](const Window& w) { return w.is_fullscreen(); });
  offer_on_window(app, group + "is_minimized", [](const Window& w) { return w.is_minimized(); });
  offer_on_window(app, group + "is_maximized", [](const Window& w) { return w.is_maximized(); });
  offer_on_window(app, group + "is_focused", [](const Window& w) { return w.is_focused(); });
  offer_on_window(app, group + "is_decorated", [](const Window& w) { return w.is_decorated(); });
  offer_on_window(app, group + "is_visible", [](const Window& w) { return w.is_visible(); });
  offer_on_window(app, group + "title", [](const Window& w) { return w.title(); });
  offer_on_window(app, group + "theme", [](const Window& w) { return w.theme(); });
  offer_on_window(app, group + "current_monitor",
                  [](const Window& w) { return w.current_monitor(); });
  // Read from the window's options on each call, so a window that cannot give them answers with an
  // error and not a guess.
  offer_option_flag(app, group + "is_resizable",
                    [](const WindowOptions& o) { return o.resizable; });
  offer_option_flag(app, group + "is_maximizable",
                    [](const WindowOptions& o) { return o.maximizable; });
  offer_option_flag(app, group + "is_always_on_top",
                    [](const WindowOptions& o) { return o.always_on_top; });
  // The shell makes every window closable, minimisable and enabled, and offers no way to change
  // that.
  offer_option_flag(app, group + "is_minimizable", [](const WindowOptions&) { return true; });
  // A fixed answer still goes through the window: an unknown label or unreadable options give an
  // error, not true.
  offer_option_flag(app, group + "is_closable", [](const WindowOptions&) { return true; });
  offer_option_flag(app, group + "is_enabled", [](const WindowOptions&) { return true; });

  // Concerns the whole app, so no `label` argument is read; the answer is a list of labels.
  builtin::offer(app, group + "get_all_windows", [](App& app, CommandRequest&& request) {
    request.reply.resolve(Json(app.window_labels()));
  });
  builtin::offer(app, group + "available_monitors", [](App& app, CommandRequest&& request) {
    // Started as an array, so that an app without monitors answers [] and not null.
    Json monitors = Json::array();
    for (const auto& monitor : app.monitors()) monitors.push_back(monitor_json(monitor));
    request.reply.resolve(monitors);
  });
  builtin::offer(app, group + "primary_monitor", [](App& app, CommandRequest&& request) {
    request.reply.resolve(optional_monitor_json(app.primary_monitor()));
  });
  builtin::offer(app, group + "monitor_from_point", [](App& app, CommandRequest&& request) {
    auto x = read_number(request, "x");
    if (refused(request, x)) return;
    auto y = read_number(request, "y");
    if (refused(request, y)) return;
    for (const auto& monitor : app.monitors()) {
      // The first match in the order of app.monitors() wins, which matters when monitors overlap,
      // as mirrored ones do.
      if (contains(monitor, *x, *y)) return void(request.reply.resolve(monitor_json(monitor)));
    }
    // A point outside every monitor, such as one in a gap between two, is answered with null.
    request.reply.resolve(Json(nullptr));
  });
  builtin::offer(app, group + "cursor_position", [](App& app, CommandRequest&& request) {
    auto cursor = app.cursor_position();
    // Unlike a missing monitor, a missing cursor position is an error, so the page gets no null
    // here.
    if (!cursor) return void(request.reply.reject("The cursor position is not available."));
    request.reply.resolve(position_json(*cursor));
  });
}

// Offers the commands that act on a window. Those without further arguments use offer_on_window;
// full screen and theme read a `value` as well and so call target_window themselves.
void register_window_actions(App& app) {
  const std::string group = "plugin:window|";
  offer_on_window(app, group + "close", [](const Window& w) { return w.close(); });
  offer_on_window(app, group + "destroy", [](const Window& w) { return w.destroy(); });
  offer_on_window(app, group + "minimize", [](const Window& w) { return w.minimize(); });
  offer_on_window(app, group + "unminimize", [](const Window& w) { return w.unminimize(); });
  offer_on_window(app, group + "set_focus", [](const Window& w) { return w.set_focus(); });
  offer_on_window(app, group + "start_dragging",
                  [](const Window& w) { return w.start_dragging(); });
  // Calls the window directly, without the check of the options that the drag region's command
  // makes below.
  offer_on_window(app, group + "toggle_maximize",
                  [](const Window& w) { return w.toggle_maximize(); });
  // The drag region's double click: only a window that may be maximised changes.
  offer_on_window(app, group + "internal_toggle_maximize", [](const Window& w) -> Result<void> {
    auto options = w.options();
    if (!options) return options.error();
    // Both flags must be set, and otherwise the call succeeds without doing anything: a double
    // click on the drag region of a fixed-size window is no error for the page.
    if (!options->resizable || !options->maximizable) return success();
    return w.toggle_maximize();
  });

  builtin::offer(app, group + "set_fullscreen", [](App& app, CommandRequest&& request) {
    // The window comes first, so an unknown label is reported even when `value` is bad too. Both
    // steps answer the call themselves when they fail, hence the bare returns.
    auto window = target_window(app, request);
    if (!window) return;
    auto on = read_flag(request, "value");
    if (refused(request, on)) return;
    answer(request, window->set_fullscreen(*on));
  });
  builtin::offer(app, group + "set_theme", [](App& app, CommandRequest&& request) {
    auto window = target_window(app, request);
    if (!window) return;
    auto theme = read_theme(request);
    if (refused(request, theme)) return;
    // The inner optional is passed on as it is, so the window receives either a theme or an empty
    // value for the system's.
    answer(request, window->set_theme(*theme));
  });
}

}  // namespace

void register_window_commands(App& app) {
  register_window_queries(app);
  register_window_actions(app);
}

void register_webview_commands(App& app) {
  // Each window of this shell holds one webview that fills it and carries the window's label.
  builtin::offer(app, "plugin:webview|get_all_webviews", [](App& app, CommandRequest&& request) {
    Json webviews = Json::array();
    for (const auto& label : app.window_labels()) {
      // One label fills both fields: a window "main" is listed as {"label": "main", "windowLabel":
      // "main"}.
      webviews.push_back(Json{{"label", label}, {"windowLabel", label}});
    }
    request.reply.resolve(webviews);
  });
  // The webview fills its window, so its position is the default one whichever window is meant.
  // The label is still looked up, and an unknown one is an error.
  offer_on_window(app, "plugin:webview|webview_position",
                  [](const Window&) -> Result<PhysicalPosition> { return PhysicalPosition{}; });
  // The webview's size is the window's inner size, for the same reason.
  offer_on_window(app, "plugin:webview|webview_size",
                  [](const Window& w) { return w.inner_size(); });
}

}  // namespace platform
