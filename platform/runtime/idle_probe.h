// Inside the runtime: how the virtual clock learns that nothing is on its way. Every worker's
// context (and every context a test registers beside them) is asked to run what it has ready,
// including what the kernel already holds for its sockets, until a round finds nothing at all.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include <boost/asio/io_context.hpp>

namespace platform::detail {

// Asks every worker and every watched context, each on its own thread, to run all it has ready:
// its queued handlers and a look at its sockets that does not wait. The handlers run that way,
// across all contexts; nothing when a context did not answer within `bound` (busy with a long
// step, or stopped), which the caller takes as "not idle".
std::optional<std::size_t> drain_contexts(std::chrono::milliseconds bound);

// Counts an io_context outside the runtime (a test's in-process server, run by a thread of its
// own) as part of the runtime for the virtual clock while the registration lasts: a request that
// has reached its sockets, or a reply on its way from them, holds the clock back as a task would.
// The registration must end before the context is stopped or destroyed.
class WatchedContext {
 public:
  explicit WatchedContext(boost::asio::io_context& context);
  ~WatchedContext();
  WatchedContext(const WatchedContext&) = delete;
  WatchedContext& operator=(const WatchedContext&) = delete;

 private:
  boost::asio::io_context& context_;
};

}  // namespace platform::detail
