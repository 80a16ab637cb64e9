// The handle of one computer-audio capture, kept in the capture session it belongs to. Its three
// parts are shared with the audio thread, which keeps its own references and ends by itself
// once `stop` is set.
#pragma once

#include <atomic>
#include <memory>

#include "platform/base/guard.h"
#include "platform/runtime/runtime.h"

namespace teamloft {

struct AudioShare {
  std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> chunk_in_flight = std::make_shared<std::atomic<bool>>(false);
  // The page's last acknowledgement.
  std::shared_ptr<platform::BreakableMutex<platform::Clock::time_point>> heartbeat =
      std::make_shared<platform::BreakableMutex<platform::Clock::time_point>>(
          platform::monotonic_now());

  AudioShare() = default;
  AudioShare(AudioShare&&) = default;
  AudioShare& operator=(AudioShare&& other) noexcept {
    release();
    stop = std::move(other.stop);
    chunk_in_flight = std::move(other.chunk_in_flight);
    heartbeat = std::move(other.heartbeat);
    return *this;
  }
  // Releasing the handle is how the command side ends the audio: it never waits for the thread.
  ~AudioShare() { release(); }

 private:
  void release() {
    if (stop) stop->store(true);
  }
};

}  // namespace teamloft
