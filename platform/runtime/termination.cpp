#include "platform/runtime/termination.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include <boost/asio/posix/stream_descriptor.hpp>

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

Task<int> termination_requested() {
  if (!install_termination_handlers()) {
    // Without the pipe the signals keep their default action; nothing comes here.
    co_await Notifier().notified();
    co_return 0;
  }
  // A duplicate, so that the descriptor object owns what it closes.
  asio::posix::stream_descriptor pipe(co_await asio::this_coro::executor,
                                      ::fcntl(signal_pipe_read, F_DUPFD_CLOEXEC, 0));
  unsigned char number = 0;
  for (;;) {
    co_await pipe.async_wait(asio::posix::stream_descriptor::wait_read, asio::use_awaitable);
    const ssize_t got = ::read(pipe.native_handle(), &number, 1);
    if (got == 1) co_return number;
  }
}

}  // namespace platform
