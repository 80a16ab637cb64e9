// Whether a compositing manager runs on the X display, followed as it comes and goes. Without
// one, X draws a window's transparent pixels opaque: a transparent window would hide whatever is
// below it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include <QAbstractNativeEventFilter>

namespace platform::qt {

// Main thread only; made after the application object and dropped before it. Off X11 (or
// without XFixes to follow it) a compositor counts as running, so nothing is held back there.
class CompositingWatch final : public QAbstractNativeEventFilter {
 public:
  CompositingWatch();
  ~CompositingWatch() override;
  CompositingWatch(const CompositingWatch&) = delete;
  CompositingWatch& operator=(const CompositingWatch&) = delete;

  bool running() const { return running_; }

  // Calls `changed` with the new answer each time a compositing manager starts or ends, until
  // the subscription is dropped.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(CompositingWatch* watch, std::uint64_t id) : watch_(watch), id_(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

   private:
    CompositingWatch* watch_ = nullptr;
    std::uint64_t id_ = 0;
  };
  [[nodiscard]] Subscription subscribe(std::function<void(bool running)> changed);

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  void refresh();

  void* connection_ = nullptr;         // the application's xcb connection, or none off X11
  std::uint32_t selection_ = 0;        // _NET_WM_CM_S<screen>
  std::uint8_t selection_notify_ = 0;  // XFixes' selection-notify event code
  bool running_ = true;
  std::map<std::uint64_t, std::function<void(bool)>> listeners_;
  std::uint64_t next_id_ = 1;
};

}  // namespace platform::qt
