#include "src/lib/teardown_bound.h"

#include <cstdio>
#include <cstdlib>

namespace teamloft {

void TeardownBound::arm(int exit_code, std::chrono::milliseconds bound) {
  if (watch_.joinable()) return;
  // The real clock: the runtime, and with it its clock, has stopped by now.
  const auto give_up = std::chrono::steady_clock::now() + bound;
  watch_ = std::thread([this, exit_code, bound, give_up] {
    std::unique_lock lock(mutex_);
    if (ended_.wait_until(lock, give_up, [this] { return disarmed_; })) return;
    std::fprintf(stderr, "Teamloft: the teardown did not end within %lld ms; ending now\n",
                 static_cast<long long>(bound.count()));
    std::fflush(nullptr);
    std::_Exit(exit_code);
  });
}

TeardownBound::~TeardownBound() {
  if (!watch_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    disarmed_ = true;
  }
  ended_.notify_all();
  watch_.join();
}

}  // namespace teamloft
