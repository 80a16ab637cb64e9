#include "platform/webview/qt/qt_window.h"

#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPalette>
#include <QRandomGenerator>
#include <QScreen>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWindow>

#include "platform/capture/capture_exclusions.h"
#include "platform/webview/qt/page_bridge.h"
#include "platform/webview/qt/page_scripts.h"
#include "platform/webview/qt/permissions.h"
#include "platform/webview/qt/qt_monitors.h"
#include "platform/webview/qt/scheme_handler.h"
#include "platform/webview/qt/x11_window_state.h"

namespace platform::qt {
namespace {

std::string random_token() {
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex().toStdString();
}

// Relative paths are pages of the application's origin; absolute URLs load as given.
QUrl page_url(const std::string& url) {
  const QUrl given = QUrl(QString::fromStdString(url));
  if (url.find("://") != std::string::npos) return given;
  return QUrl(QStringLiteral("app://localhost/")).resolved(given);
}

QColor qt_color(const Color& color) {
  return QColor(color.red, color.green, color.blue, color.alpha);
}

int logical(double physical, double scale) {
  return static_cast<int>(std::lround(physical / scale));
}

PhysicalSize physical_size(QSize size, double scale) {
  return {static_cast<std::uint32_t>(std::lround(std::max(0, size.width()) * scale)),
          static_cast<std::uint32_t>(std::lround(std::max(0, size.height()) * scale))};
}

Qt::WindowFlags flags_for(const WindowOptions& options) {
  Qt::WindowFlags flags = Qt::Window;
  if (!options.decorations) flags |= Qt::FramelessWindowHint;
  if (options.always_on_top) flags |= Qt::WindowStaysOnTopHint;
  // A tool window is what X11 window managers leave out of the task bar.
  if (options.skip_taskbar) flags |= Qt::Tool;
  if (!options.focusable) flags |= Qt::WindowDoesNotAcceptFocus;
  if (options.ignore_cursor_events) flags |= Qt::WindowTransparentForInput;
  if (options.decorations && !options.maximizable) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  }
  return flags;
}

}  // namespace

// --- BrowserWindow ---------------------------------------------------------------------------

BrowserWindow::~BrowserWindow() {
  // Before the base class takes the native window down: its id may be given to another window.
  excluded_from_capture_ = false;
  follow_native_window();
}

void BrowserWindow::set_excluded_from_capture(bool excluded) {
  excluded_from_capture_ = excluded;
  follow_native_window();
}

void BrowserWindow::follow_native_window() {
  const WId now = excluded_from_capture_ ? internalWinId() : 0;
  if (now == excluded_window_) return;
  if (excluded_window_) include_in_capture(static_cast<WindowHandle>(excluded_window_));
  if (now) exclude_from_capture(static_cast<WindowHandle>(now));
  excluded_window_ = now;
}

bool BrowserWindow::event(QEvent* event) {
  // Sent when the native window is made, made anew or destroyed.
  if (event->type() == QEvent::WinIdChange) follow_native_window();
  return QWebEngineView::event(event);
}

void BrowserWindow::closeEvent(QCloseEvent* event) {
  if (on_close_request && on_close_request()) {
    event->ignore();
    return;
  }
  event->accept();
  if (on_closed) on_closed();
}

void BrowserWindow::changeEvent(QEvent* event) {
  QWebEngineView::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  const bool active = isActiveWindow();
  if (active == active_) return;
  active_ = active;
  if (on_activation) on_activation(active);
}

void BrowserWindow::set_transparent_for_input(bool transparent) {
  transparent_for_input_ = transparent;
  setWindowFlag(Qt::WindowTransparentForInput, transparent);
  pass_input_through_frame(*this, transparent);
}

bool BrowserWindow::nativeEvent(const QByteArray& type, void* message, qintptr* result) {
  // A window manager reparents a window into its frame before mapping it: once mapped, the
  // frame it now has lets the clicks through too.
  if (transparent_for_input_ && type == "xcb_generic_event_t" && is_map_notify(message, *this)) {
    pass_input_through_frame(*this, true);
  }
  return QWebEngineView::nativeEvent(type, message, result);
}

// --- QtWindowBackend -------------------------------------------------------------------------

QtWindowBackend::QtWindowBackend(const WindowOptions& options, BackendEvents& events,
                                 QWebEngineProfile& profile, ChannelStore& channels,
                                 ChannelSockets& sockets, CompositingWatch& compositing)
    : label_(options.label),
      events_(events),
      channels_(channels),
      sockets_(sockets),
      channel_token_(random_token()),
      view_(std::make_unique<BrowserWindow>()),
      theme_(options.theme),
      skip_taskbar_(options.skip_taskbar),
      compositing_(compositing) {
  auto* page = new QWebEnginePage(&profile, view_.get());
  // The relay first: the bridge finds it in place when it runs.
  page->scripts().insert(transport_relay_script());
  page->scripts().insert(desktop_page_script());
  auto* channel = new QWebChannel(page);
  channels_.open_window(channel_token_);
  bridge_ = new PageBridge(
      label_, sockets_.window_address(channel_token_), events_, [page] { return page->url(); },
      channel);
  channel->registerObject(QString::fromLatin1(kBridgeObjectName), bridge_.data());
  page->setWebChannel(channel, kTransportWorld);
  url_followed_ = QObject::connect(page, &QWebEnginePage::urlChanged, view_.get(),
                                   [this](const QUrl& url) { follow_url(url); });
  route_permission_requests(*page, label_, events_);
  view_->setPage(page);

  view_->on_close_request = [this] { return !gone_ && events_.close_requested(label_); };
  view_->on_closed = [this] { report_gone(); };
  view_->on_activation = [this](bool active) {
    if (!gone_) events_.focus_changed(label_, active);
  };

  apply_options(options);
  page->load(page_url(options.url));
  // Kept for every later show too: a window made hidden and shown afterwards still does not
  // take the focus.
  if (!options.focus) view_->setAttribute(Qt::WA_ShowWithoutActivating);
  if (options.visible) {
    show_view();
    if (options.focus) {
      view_->activateWindow();
      view_->raise();
    }
  }
}

QtWindowBackend::~QtWindowBackend() {
  // The view and its page outlive this object's other members by a little.
  QObject::disconnect(url_followed_);
  sockets_.close_window(channel_token_);
  channels_.drop_window(channel_token_);
}

void QtWindowBackend::apply_options(const WindowOptions& options) {
  view_->setWindowFlags(flags_for(options));
  if (options.ignore_cursor_events) view_->set_transparent_for_input(true);
  view_->setWindowTitle(QString::fromStdString(options.title));
  view_->set_excluded_from_capture(options.content_protected);
  // File drops: Qt WebEngine hands them to the page by default, which is what a window with
  // drag_drop_enabled=false wants; the shell has no native drop events to take them instead.
  if (options.transparent) {
    view_->setAttribute(Qt::WA_TranslucentBackground);
    view_->page()->setBackgroundColor(Qt::transparent);
    needs_compositor_ = true;
    compositing_subscription_ =
        compositing_.subscribe([this](bool running) { follow_compositor(running); });
  } else if (options.background_color) {
    view_->page()->setBackgroundColor(qt_color(*options.background_color));
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double ratio = screen ? screen->devicePixelRatio() : 1.0;
  if (options.inner_size) {
    view_->resize(static_cast<int>(std::lround(options.inner_size->width)),
                  static_cast<int>(std::lround(options.inner_size->height)));
  }
  if (options.physical_size) {
    view_->resize(logical(options.physical_size->width, ratio),
                  logical(options.physical_size->height, ratio));
  }
  if (options.min_inner_size) {
    view_->setMinimumSize(static_cast<int>(std::lround(options.min_inner_size->width)),
                          static_cast<int>(std::lround(options.min_inner_size->height)));
  }
  if (!options.resizable) view_->setFixedSize(view_->size());
  if (options.position) {
    view_->move(logical(options.position->x, ratio), logical(options.position->y, ratio));
  } else if (options.center && screen) {
    QRect frame(QPoint(0, 0), view_->size());
    frame.moveCenter(screen->availableGeometry().center());
    view_->move(frame.topLeft());
  }
}

double QtWindowBackend::scale() const {
  return view_->devicePixelRatioF();
}

void QtWindowBackend::set_window_flag(Qt::WindowType flag, bool on) {
  // Changing a flag re-creates the native window, which hides it.
  const bool visible = view_->isVisible();
  view_->setWindowFlag(flag, on);
  if (visible) show_view();
}

void QtWindowBackend::show_view() {
  shown_ = true;
  // Without a compositing manager X draws the transparent pixels opaque: the window would hide
  // the screen below it. It stays unmapped (its page still runs) until a compositor comes.
  if (needs_compositor_ && !compositing_.running()) return;
  // A tool window is left out of the taskbar by some window managers only; the state says it
  // to all of them. It must be in place before the window is mapped.
  if (skip_taskbar_ && !view_->isVisible()) keep_out_of_taskbar(*view_);
  view_->show();
}

void QtWindowBackend::follow_compositor(bool running) {
  if (gone_ || !shown_) return;
  if (running) {
    show_view();
  } else {
    view_->hide();
  }
}

void QtWindowBackend::report_gone() {
  if (gone_) return;
  gone_ = true;
  view_->hide();
  BackendEvents* events = &events_;
  std::string label = label_;
  // Queued: the close or destroy that led here finishes first, so the core (which releases
  // this object) is told only once the window is off the screen.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [events, label] { events->destroyed(label); },
      Qt::QueuedConnection);
}

void QtWindowBackend::follow_url(const QUrl& url) {
  if (bridge_) bridge_->follow_url(url);
  if (!gone_) events_.url_changed(label_);
}

Result<std::string> QtWindowBackend::url() const {
  return view_->page()->url().toString(QUrl::FullyEncoded).toStdString();
}

Result<void> QtWindowBackend::show() {
  show_view();
  return success();
}

Result<void> QtWindowBackend::hide() {
  shown_ = false;
  view_->hide();
  return success();
}

Result<void> QtWindowBackend::set_focus() {
  show_view();
  view_->raise();
  view_->activateWindow();
  view_->setFocus();
  return success();
}

template <class F>
void QtWindowBackend::without_activation(F show) {
  // Qt gives a window shown with this mark the user time 0, which window managers read as "do
  // not focus". The widget attribute sets the mark only when the native window is made, so the
  // mark is set on the window itself; the window's own setting comes back for every later show.
  const bool own = view_->testAttribute(Qt::WA_ShowWithoutActivating);
  view_->setAttribute(Qt::WA_ShowWithoutActivating, true);
  QWindow* window = view_->windowHandle();
  if (window) window->setProperty("_q_showWithoutActivating", true);
  show();
  view_->setAttribute(Qt::WA_ShowWithoutActivating, own);
  if (window) window->setProperty("_q_showWithoutActivating", own);
}

Result<void> QtWindowBackend::show_without_focus() {
  if (view_->isVisible()) return success();
  without_activation([this] { show_view(); });
  return success();
}

Result<void> QtWindowBackend::unminimize_without_focus() {
  if (!view_->isMinimized()) return success();
  // Qt would map the iconified window again, which window managers answer with the focus.
  if (unminimize_through_window_manager(*view_)) return success();
  without_activation([this] {
    view_->setWindowState(view_->windowState() & ~Qt::WindowMinimized);
    show_view();
  });
  return success();
}

Result<void> QtWindowBackend::minimize() {
  view_->showMinimized();
  return success();
}

Result<void> QtWindowBackend::unminimize() {
  view_->setWindowState(view_->windowState() & ~Qt::WindowMinimized);
  show_view();
  return success();
}

Result<void> QtWindowBackend::toggle_maximize() {
  if (view_->isMaximized()) {
    view_->showNormal();
  } else {
    view_->showMaximized();
  }
  return success();
}

Result<void> QtWindowBackend::set_fullscreen(bool fullscreen) {
  if (fullscreen) {
    view_->showFullScreen();
  } else {
    view_->setWindowState(view_->windowState() & ~Qt::WindowFullScreen);
  }
  return success();
}

Result<void> QtWindowBackend::close() {
  // Through the widget, so the close request is asked exactly as for the user's close.
  view_->close();
  return success();
}

Result<void> QtWindowBackend::destroy() {
  report_gone();
  return success();
}

Result<void> QtWindowBackend::start_dragging() {
  QWindow* window = view_->windowHandle();
  if (!window || !window->startSystemMove()) {
    return error("the window manager does not support moving the window");
  }
  return success();
}

Result<void> QtWindowBackend::request_user_attention(AttentionType) {
  // Asked of the window manager, as the focus question is, so that an alert right after another
  // window took the focus is not lost while Qt still believes this one active. X11 has no
  // milder kind of request; both kinds ask the same.
  if (demand_attention_through_window_manager(*view_)) return success();
  // No window manager to ask, or a window not mapped: the urgency hint, kept until the window is
  // activated.
  QApplication::alert(view_.get(), 0);
  return success();
}

Result<void> QtWindowBackend::set_title(const std::string& title) {
  view_->setWindowTitle(QString::fromStdString(title));
  return success();
}

Result<std::string> QtWindowBackend::title() const {
  return view_->windowTitle().toStdString();
}

Result<void> QtWindowBackend::set_theme(std::optional<Theme> theme) {
  theme_ = theme;
  return success();
}

Result<Theme> QtWindowBackend::theme() const {
  if (theme_) return *theme_;
  // Qt 6.4 has no colour-scheme query; the palette's window colour tells light from dark.
  return view_->palette().color(QPalette::Window).lightness() < 128 ? Theme::Dark : Theme::Light;
}

Result<void> QtWindowBackend::set_position(PhysicalPosition position) {
  // Qt keeps the nearest logical position; the native window then goes to the exact pixel,
  // which Qt takes over from the window system's answer.
  view_->move(logical(position.x, scale()), logical(position.y, scale()));
  move_native_window(*view_, position.x, position.y);
  return success();
}

Result<void> QtWindowBackend::set_size(PhysicalSize size) {
  const QSize wanted(logical(size.width, scale()), logical(size.height, scale()));
  // A window that the user may not resize keeps a fixed size, which a plain resize cannot
  // change: the program moves the bounds with it.
  if (view_->minimumSize() == view_->maximumSize()) {
    view_->setFixedSize(wanted);
  } else {
    view_->resize(wanted);
  }
  return success();
}

Result<void> QtWindowBackend::set_always_on_top(bool on_top) {
  set_window_flag(Qt::WindowStaysOnTopHint, on_top);
  return success();
}

Result<void> QtWindowBackend::set_ignore_cursor_events(bool ignore) {
  // Changing the flag may re-create the native window, which hides it.
  const bool visible = view_->isVisible();
  view_->set_transparent_for_input(ignore);
  if (visible) show_view();
  return success();
}

Result<PhysicalPosition> QtWindowBackend::outer_position() const {
  const QPoint at = view_->frameGeometry().topLeft();
  return PhysicalPosition{static_cast<std::int32_t>(std::lround(at.x() * scale())),
                          static_cast<std::int32_t>(std::lround(at.y() * scale()))};
}

Result<PhysicalSize> QtWindowBackend::inner_size() const {
  return physical_size(view_->size(), scale());
}

Result<PhysicalSize> QtWindowBackend::outer_size() const {
  return physical_size(view_->frameGeometry().size(), scale());
}

Result<double> QtWindowBackend::scale_factor() const {
  return scale();
}
Result<bool> QtWindowBackend::is_visible() const {
  return view_->isVisible();
}
Result<bool> QtWindowBackend::is_minimized() const {
  return view_->isMinimized();
}
Result<bool> QtWindowBackend::is_maximized() const {
  return view_->isMaximized();
}
Result<bool> QtWindowBackend::is_fullscreen() const {
  return view_->isFullScreen();
}
Result<bool> QtWindowBackend::is_focused() const {
  // The X server's answer is current; Qt's own follows only once the focus event arrives.
  if (auto focused = holds_x11_focus(*view_)) return *focused;
  return view_->isActiveWindow();
}

Result<bool> QtWindowBackend::is_decorated() const {
  return !view_->windowFlags().testFlag(Qt::FramelessWindowHint);
}

Result<std::optional<Monitor>> QtWindowBackend::current_monitor() const {
  const QRect frame = view_->frameGeometry();
  const PhysicalPosition centre{
      static_cast<std::int32_t>(std::lround(frame.center().x() * scale())),
      static_cast<std::int32_t>(std::lround(frame.center().y() * scale()))};
  if (auto monitor = monitor_at(centre)) return std::optional<Monitor>(std::move(*monitor));
  const QScreen* screen = view_->screen();
  if (!screen) return std::optional<Monitor>();
  return std::optional<Monitor>(monitor_of(*screen));
}

Result<std::uint64_t> QtWindowBackend::native_id() const {
  return static_cast<std::uint64_t>(view_->winId());
}

void QtWindowBackend::deliver_event(const std::string& event, const std::string& payload_json,
                                    const std::vector<std::uint32_t>& handler_ids) {
  if (bridge_) bridge_->deliver_events(event, {payload_json}, handler_ids);
}

void QtWindowBackend::deliver_events(const std::string& event,
                                     const std::vector<std::string>& payloads_json,
                                     const std::vector<std::uint32_t>& handler_ids) {
  if (bridge_) bridge_->deliver_events(event, payloads_json, handler_ids);
}

void QtWindowBackend::deliver_channel_message(std::uint32_t channel_id, SharedBytes bytes) {
  channels_.put(channel_token_, channel_id, std::move(bytes));
}

}  // namespace platform::qt
