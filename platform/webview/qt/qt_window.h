// One shell window: a top-level QWebEngineView with the page bridge, and its WindowBackend.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>
#include <QWebEngineView>

#include "platform/webview/backend.h"
#include "platform/webview/qt/channel_sockets.h"
#include "platform/webview/qt/channel_store.h"
#include "platform/webview/qt/compositing_watch.h"
#include "platform/webview/qt/page_bridge.h"

class QWebEngineProfile;

namespace platform::qt {

// The view as a top-level window; hands close and activation changes to the back end.
class BrowserWindow final : public QWebEngineView {
 public:
  using QWebEngineView::QWebEngineView;
  ~BrowserWindow() override;
  // True when the close must be prevented.
  std::function<bool()> on_close_request;
  std::function<void()> on_closed;
  std::function<void(bool)> on_activation;
  // Click-through: on X11 the window takes no input, and neither does the frame a window
  // manager puts around it.
  void set_transparent_for_input(bool transparent);
  // Content protection: the native window is left out of every capture of a monitor, the one
  // Qt makes anew (on some flag changes) included.
  void set_excluded_from_capture(bool excluded);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;

 private:
  bool active_ = false;
  bool transparent_for_input_ = false;
  void follow_native_window();
  bool excluded_from_capture_ = false;
  WId excluded_window_ = 0;  // the native window named to the capture back end
};

class QtWindowBackend final : public WindowBackend {
 public:
  QtWindowBackend(const WindowOptions& options, BackendEvents& events, QWebEngineProfile& profile,
                  ChannelStore& channels, ChannelSockets& sockets, CompositingWatch& compositing);
  ~QtWindowBackend() override;

  Result<std::string> url() const override;
  Result<void> show() override;
  Result<void> hide() override;
  Result<void> set_focus() override;
  Result<void> minimize() override;
  Result<void> unminimize() override;
  Result<void> show_without_focus() override;
  Result<void> unminimize_without_focus() override;
  Result<void> toggle_maximize() override;
  Result<void> set_fullscreen(bool fullscreen) override;
  Result<void> close() override;
  Result<void> destroy() override;
  Result<void> start_dragging() override;
  Result<void> request_user_attention(AttentionType type) override;
  Result<void> set_title(const std::string& title) override;
  Result<std::string> title() const override;
  Result<void> set_theme(std::optional<Theme> theme) override;
  Result<Theme> theme() const override;
  Result<void> set_position(PhysicalPosition position) override;
  Result<void> set_size(PhysicalSize size) override;
  Result<void> set_always_on_top(bool on_top) override;
  Result<void> set_ignore_cursor_events(bool ignore) override;
  Result<PhysicalPosition> outer_position() const override;
  Result<PhysicalSize> inner_size() const override;
  Result<PhysicalSize> outer_size() const override;
  Result<double> scale_factor() const override;
  Result<bool> is_visible() const override;
  Result<bool> is_minimized() const override;
  Result<bool> is_maximized() const override;
  Result<bool> is_fullscreen() const override;
  Result<bool> is_focused() const override;
  Result<bool> is_decorated() const override;
  Result<std::optional<Monitor>> current_monitor() const override;
  Result<std::uint64_t> native_id() const override;

  void deliver_event(const std::string& event, const std::string& payload_json,
                     const std::vector<std::uint32_t>& handler_ids) override;
  void deliver_events(const std::string& event, const std::vector<std::string>& payloads_json,
                      const std::vector<std::uint32_t>& handler_ids) override;
  void deliver_channel_message(std::uint32_t channel_id, SharedBytes bytes) override;

 private:
  void apply_options(const WindowOptions& options);
  void set_window_flag(Qt::WindowType flag, bool on);
  // Shows the widget, first marking a window kept out of the taskbar as such. A transparent
  // window is only put on screen while a compositing manager runs.
  void show_view();
  // Runs `show` (which maps the window) so that the window manager is told not to focus it.
  template <class F>
  void without_activation(F show);
  void follow_compositor(bool running);
  // The window left the screen for good: tell the core once, after the hide has happened.
  void report_gone();
  // The page's URL changed: what the bridge and the core owe to a document of the
  // application's origin goes once the page has left that origin.
  void follow_url(const QUrl& url);
  double scale() const;

  std::string label_;
  BackendEvents& events_;
  ChannelStore& channels_;
  ChannelSockets& sockets_;
  // Unguessable part of this window's channel addresses, so no other page can read them.
  std::string channel_token_;
  std::unique_ptr<BrowserWindow> view_;
  // Owned by the page's web channel; guarded, since the page can ask a published object to
  // delete itself.
  QPointer<PageBridge> bridge_;
  QMetaObject::Connection url_followed_;
  std::optional<Theme> theme_;
  bool skip_taskbar_ = false;
  bool gone_ = false;
  CompositingWatch& compositing_;
  CompositingWatch::Subscription compositing_subscription_;
  // Transparent: without a compositing manager it would be drawn opaque over what is below.
  bool needs_compositor_ = false;
  // Asked to be on screen (shown and not hidden since), whether or not it can be now.
  bool shown_ = false;
};

}  // namespace platform::qt
