#include "platform/webview/qt/qt_backend.h"

#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>
#include <QWebEngineProfile>

#include "platform/base/large_buffers.h"
#include "platform/webview/qt/browser_flags.h"
#include "platform/webview/qt/channel_sockets.h"
#include "platform/webview/qt/channel_store.h"
#include "platform/webview/qt/compositing_watch.h"
#include "platform/webview/qt/qt_monitors.h"
#include "platform/webview/qt/qt_tray.h"
#include "platform/webview/qt/qt_window.h"
#include "platform/webview/qt/scheme_handler.h"

namespace platform::qt {
namespace {

constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

void add_browser_arguments(const AppContext& context) {
  const char* existing = std::getenv(kFlagsVariable);
  const std::string merged = merged_chromium_flags(existing ? existing : "", context.windows);
  ::setenv(kFlagsVariable, merged.c_str(), 1);
}

class QtBackend final : public Backend {
 public:
  QtBackend(int& argc, char** argv, const AppContext& context)
      : application_(std::make_unique<QApplication>(argc, argv)) {
    // Windows close under the core's control; the loop ends only when the program says so.
    QApplication::setQuitOnLastWindowClosed(false);
    // The name becomes the windows' X class, so window managers and task bars group them.
    QApplication::setApplicationName(QString::fromStdString(context.product_name));
    QApplication::setApplicationVersion(QString::fromStdString(context.version));
    if (!context.identifier.empty()) {
      QGuiApplication::setDesktopFileName(QString::fromStdString(context.identifier));
    }
    if (context.default_window_icon) {
      QApplication::setWindowIcon(icon_from_rgba(*context.default_window_icon));
    }
    // No storage name: off the record. Every window uses it, so nothing is written under $HOME
    // and private windows need no second profile.
    profile_ = std::make_unique<QWebEngineProfile>();
    scheme_handler_ = std::make_unique<AppSchemeHandler>(nullptr);
    profile_->installUrlSchemeHandler(kAppScheme, scheme_handler_.get());
    compositing_ = std::make_unique<CompositingWatch>();
  }

  ~QtBackend() override {
    sockets_.close_all();
    profile_->removeAllUrlSchemeHandlers();
    scheme_handler_.reset();
    profile_.reset();
  }

  void post(std::function<void()> work) override {
    QMetaObject::invokeMethod(application_.get(), std::move(work), Qt::QueuedConnection);
  }

  bool on_main_thread() const override {
    return QThread::currentThread() == application_->thread();
  }

  int run_loop() override {
    const int code = QApplication::exec();
    // The pages hear nothing more once the loop has ended.
    sockets_.close_all();
    return exit_code_.value_or(code);
  }

  void exit(int code) override {
    // Through the queue: QApplication::exit before the loop runs would be lost.
    post([this, code] {
      exit_code_ = code;
      QApplication::exit(code);
    });
  }

  Result<std::unique_ptr<WindowBackend>> create_window(const WindowOptions& options,
                                                       BackendEvents& events) override {
    scheme_handler_->set_events(&events);
    return std::unique_ptr<WindowBackend>(std::make_unique<QtWindowBackend>(
        options, events, *profile_, channels_, sockets_, *compositing_));
  }

  std::string byte_channel_source() const override { return sockets_.origin(); }

  std::vector<Monitor> monitors() const override { return all_monitors(); }
  std::optional<Monitor> primary_monitor() const override { return primary_monitor_now(); }
  std::optional<PhysicalPosition> cursor_position() const override { return cursor_position_now(); }

  Result<std::unique_ptr<TrayBackend>> create_tray(const TrayOptions& options,
                                                   TrayHandlers handlers) override {
    return std::unique_ptr<TrayBackend>(
        std::make_unique<QtTrayBackend>(options, std::move(handlers)));
  }

 private:
  std::unique_ptr<QApplication> application_;
  ChannelStore channels_;
  ChannelSockets sockets_{channels_};
  std::unique_ptr<QWebEngineProfile> profile_;
  std::unique_ptr<AppSchemeHandler> scheme_handler_;
  // Dropped before the application object, after every window (the core drops its windows
  // before the back end).
  std::unique_ptr<CompositingWatch> compositing_;
  std::optional<int> exit_code_;
};

}  // namespace

// Qt ends the process from inside the application object when no window system answers. Telling
// that case apart first lets a failed start end with the program's own exit code and sentence.
bool window_system_configured() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (platform.isEmpty()) return x11 || wayland;
  if (platform.startsWith("xcb")) return x11;
  if (platform.startsWith("wayland")) return wayland;
  return true;  // offscreen, vnc and the like need no display server
}

std::unique_ptr<Backend> make_qt_backend(int& argc, char** argv, const AppContext& context) {
  if (!window_system_configured()) return nullptr;
  keep_large_buffers_on_heap();
  add_browser_arguments(context);
  register_app_scheme();
  return std::make_unique<QtBackend>(argc, argv, context);
}

}  // namespace platform::qt
