#include "platform/runtime/termination.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <utility>

namespace platform {
namespace {

// The pipe's write end, for the handler; -1 until installed.
int signal_pipe_write = -1;
int signal_pipe_read = -1;

void on_termination_signal(int number) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  // A full pipe already holds a request: dropping this one loses nothing.
  (void)!::write(signal_pipe_write, &byte, 1);
  errno = saved;
}

bool install_handlers() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  signal_pipe_read = ends[0];
  signal_pipe_write = ends[1];
  struct sigaction action = {};
  action.sa_handler = on_termination_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

// Waits until a signal's byte can be read from the pipe or `wake` is written. The signal's number,
// or 0 when the watch was ended first.
int wait_for_signal(int wake) {
  for (;;) {
    pollfd watched[2] = {{signal_pipe_read, POLLIN, 0}, {wake, POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    if (watched[1].revents != 0) return 0;
    if (watched[0].revents == 0) continue;
    unsigned char number = 0;
    // Another reader may have taken the byte first (nonblocking): then wait again.
    if (::read(signal_pipe_read, &number, 1) == 1) return number;
  }
}

}  // namespace

bool install_termination_handlers() {
  static std::once_flag once;
  static bool installed = false;
  std::call_once(once, [] { installed = install_handlers(); });
  return installed;
}

bool termination_pending() {
  if (signal_pipe_read < 0) return false;
  pollfd pending = {signal_pipe_read, POLLIN, 0};
  return ::poll(&pending, 1, 0) == 1 && (pending.revents & POLLIN) != 0;
}

TerminationWatch::TerminationWatch(std::function<void(int)> on_signal) {
  // Without the pipe the signals keep their default action: there is nothing to watch.
  if (!install_termination_handlers()) return;
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_ < 0) return;
  thread_ = std::thread([wake = wake_, on_signal = std::move(on_signal)] {
    if (const int number = wait_for_signal(wake)) on_signal(number);
  });
}

TerminationWatch::~TerminationWatch() {
  end();
}

void TerminationWatch::end() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    (void)!::write(wake_, &one, sizeof one);
    thread_.join();
  }
  if (wake_ >= 0) ::close(wake_);
  wake_ = -1;
}

}  // namespace platform
