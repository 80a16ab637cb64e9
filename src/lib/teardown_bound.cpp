#include "src/lib/teardown_bound.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stop_token>

namespace teamloft {

void TeardownBound::arm(int exit_code, std::chrono::milliseconds bound) {
  if (watch_.valid()) return;
  // The real clock: the runtime, and with it its clock, has stopped by now.
  const auto give_up = std::chrono::steady_clock::now() + bound;
  auto watch = platform::OwnedThread::start(
      "teardown-bound", [exit_code, bound, give_up](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        // Only the stop (this object going) or the bound ends the wait.
        never.wait_until(lock, stop, give_up, [] { return false; });
        if (stop.stop_requested()) return;
        std::fprintf(stderr, "Teamloft: the teardown did not end within %lld ms; ending now\n",
                     static_cast<long long>(bound.count()));
        std::fflush(nullptr);
        std::_Exit(exit_code);
      });
  // Without a thread there is no bound, and the teardown ends as it would have.
  if (watch) watch_ = std::move(*watch);
}

}  // namespace teamloft
