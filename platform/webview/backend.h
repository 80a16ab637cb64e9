// What a back end (Qt WebEngine, or the in-memory one for tests) gives the shell core. Every
// method of a window or tray back end is called on the main thread only; `Backend::post` is the
// one entry that any thread may use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/base/shared_bytes.h"
#include "platform/webview/asset_provider.h"
#include "platform/webview/command.h"
#include "platform/webview/window_options.h"

namespace platform {

class App;

// The shell's answer to a browser permission request.
enum class PermissionAnswer { Allow, Deny, Default };

// How strongly a window asks for the user's attention. X11 knows one urgency level; a critical
// request and an informational one both last until the window is focused there.
enum class AttentionType { Critical, Informational };

// Permission kinds as the shell reports them; the first two are the ones the program decides.
enum PermissionKind : unsigned { kMicrophone = 0, kCamera = 1, kOtherPermission = 2 };

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  // The webview's current URL as the browser reports it.
  virtual Result<std::string> url() const = 0;
  virtual Result<void> show() = 0;
  virtual Result<void> hide() = 0;
  virtual Result<void> set_focus() = 0;
  virtual Result<void> minimize() = 0;
  virtual Result<void> unminimize() = 0;
  // Show and unminimize that leave the keyboard focus where it is, whatever the window's own
  // focus setting: for bringing a window back to the user's sight without taking their input.
  virtual Result<void> show_without_focus() = 0;
  virtual Result<void> unminimize_without_focus() = 0;
  virtual Result<void> toggle_maximize() = 0;
  virtual Result<void> set_fullscreen(bool fullscreen) = 0;
  // Asks the window to close: the shell's close-request handling runs as for a user's close.
  virtual Result<void> close() = 0;
  // Destroys the window without a close request.
  virtual Result<void> destroy() = 0;
  virtual Result<void> start_dragging() = 0;
  virtual Result<void> request_user_attention(AttentionType type) = 0;
  virtual Result<void> set_title(const std::string& title) = 0;
  virtual Result<std::string> title() const = 0;
  virtual Result<void> set_theme(std::optional<Theme> theme) = 0;
  virtual Result<Theme> theme() const = 0;
  virtual Result<void> set_position(PhysicalPosition position) = 0;
  virtual Result<void> set_size(PhysicalSize size) = 0;
  virtual Result<void> set_always_on_top(bool on_top) = 0;
  virtual Result<void> set_ignore_cursor_events(bool ignore) = 0;
  virtual Result<PhysicalPosition> outer_position() const = 0;
  // The client area's top-left corner. The program's windows have no native frame, so a back
  // end that does not say otherwise puts it at the outer position.
  virtual Result<PhysicalPosition> inner_position() const { return outer_position(); }
  virtual Result<PhysicalSize> inner_size() const = 0;
  virtual Result<PhysicalSize> outer_size() const = 0;
  virtual Result<double> scale_factor() const = 0;
  virtual Result<bool> is_visible() const = 0;
  virtual Result<bool> is_minimized() const = 0;
  virtual Result<bool> is_maximized() const = 0;
  virtual Result<bool> is_fullscreen() const = 0;
  virtual Result<bool> is_focused() const = 0;
  virtual Result<bool> is_decorated() const = 0;
  virtual Result<std::optional<Monitor>> current_monitor() const = 0;
  // The native window id (an X11 window on Linux).
  virtual Result<std::uint64_t> native_id() const = 0;

  // Page side: an event for the page's listeners `handler_ids`, with its JSON payload text.
  virtual void deliver_event(const std::string& event, const std::string& payload_json,
                             const std::vector<std::uint32_t>& handler_ids) = 0;
  // Page side: several events of one name, in order, each with its own payload. A back end that
  // can hand them to the page at once does; this one hands them over one by one.
  virtual void deliver_events(const std::string& event,
                              const std::vector<std::string>& payloads_json,
                              const std::vector<std::uint32_t>& handler_ids) {
    for (const auto& payload : payloads_json) deliver_event(event, payload, handler_ids);
  }
  // Page side: one message of the page's byte channel `channel_id`; empty ends the stream.
  virtual void deliver_channel_message(std::uint32_t channel_id, SharedBytes bytes) = 0;
};

struct TrayMenuItem {
  std::string id;
  std::string text;
};

struct TrayOptions {
  std::string id;
  Icon icon;
  std::string tooltip;
  std::vector<TrayMenuItem> menu;
  bool menu_on_left_click = false;
};

enum class TrayClick { LeftPress, LeftRelease, RightRelease, DoubleClick };

struct TrayHandlers {
  std::function<void(const std::string& item_id)> on_menu_item;
  std::function<void(TrayClick click)> on_click;
};

class TrayBackend {
 public:
  virtual ~TrayBackend() = default;
  virtual Result<void> set_tooltip(const std::string& tooltip) = 0;
  virtual Result<void> set_icon(const Icon& icon) = 0;
};

// Calls from the back end into the shell core, all on the main thread.
class BackendEvents {
 public:
  virtual ~BackendEvents() = default;
  virtual void page_call(const std::string& label, std::string command, InvokeBody body,
                         ReplyHandle reply) = 0;
  // True when the close must be prevented.
  virtual bool close_requested(const std::string& label) = 0;
  virtual void destroyed(const std::string& label) = 0;
  virtual void focus_changed(const std::string& label, bool focused) = 0;
  // The window's page shows another URL (a navigation, or a change within the document).
  virtual void url_changed(const std::string& label) = 0;
  // Permission kinds: 0 microphone, 1 camera, larger numbers for every other kind.
  virtual PermissionAnswer permission_requested(const std::string& label, unsigned kind) = 0;
  // The document at `path` (path and query of an app-origin URL); nothing when not found.
  virtual std::optional<ServedAsset> serve(const std::string& path) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Runs `work` on the main thread, later. Any thread.
  virtual void post(std::function<void()> work) = 0;
  virtual bool on_main_thread() const = 0;
  // Runs the event loop until `exit`, which returns the code.
  virtual int run_loop() = 0;
  virtual void exit(int code) = 0;

  virtual Result<std::unique_ptr<WindowBackend>> create_window(const WindowOptions& options,
                                                               BackendEvents& events) = 0;
  virtual std::vector<Monitor> monitors() const = 0;
  virtual std::optional<Monitor> primary_monitor() const = 0;
  virtual std::optional<PhysicalPosition> cursor_position() const = 0;
  virtual Result<std::unique_ptr<TrayBackend>> create_tray(const TrayOptions& options,
                                                           TrayHandlers handlers) = 0;
  // The origin that the pages' byte channels are read from, when it is not the application's own
  // (the pages' connection policy must then admit it); empty when it is.
  virtual std::string byte_channel_source() const { return {}; }
};

}  // namespace platform
