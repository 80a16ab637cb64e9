// A loopback capture that plays back a script of packets and failures, for tests.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/loopback_audio.h"

namespace platform {

struct ScriptedPacket {
  std::string bytes;  // frames * 4 bytes, or empty for a silent packet
  std::uint32_t frames = 0;
  bool silent = false;
};

class ScriptedLoopbackAudio final : public LoopbackAudio {
 public:
  Result<std::unique_ptr<LoopbackCapture>> capture_excluding_tree(
      std::uint32_t process_id) override;

  // --- for tests ---------------------------------------------------------------------------
  // Queues a packet for the capture (the one open now, or the next).
  void push_packet(ScriptedPacket packet);
  // Without a queued packet, this one is ready once per reading of the runtime's clock (a
  // continuous stream on the virtual clock, which stands still between its steps).
  void repeat_packet(std::optional<ScriptedPacket> packet);
  void fail_start(std::string text);
  // While held, a start waits (a sound server that is slow to answer) until released.
  void hold_starts(bool held);
  std::size_t held_starts() const;
  // Called on the starting thread each time a start begins to wait while held, so that a test
  // waiting for it can be woken.
  void on_held_start(std::function<void()> call);
  // The next `next_packet_frames` fails with this text.
  void fail_next_poll(std::string text);
  std::vector<std::uint32_t> excluded_processes() const;
  std::size_t open_captures() const;
  std::size_t released_packets() const;

 private:
  friend class ScriptedCapture;
  mutable std::mutex mutex_;
  std::deque<ScriptedPacket> queued_;
  std::optional<ScriptedPacket> repeated_;
  std::optional<std::int64_t> repeated_at_;
  std::optional<std::string> start_failure_;
  std::optional<std::string> poll_failure_;
  std::vector<std::uint32_t> excluded_;
  std::size_t open_ = 0;
  std::size_t released_ = 0;
  bool hold_ = false;
  std::size_t waiting_ = 0;
  std::condition_variable held_;
  std::function<void()> on_held_start_;
};

}  // namespace platform
