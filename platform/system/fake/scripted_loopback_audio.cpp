/*
 * Feeds scripted packets to a capture through its poll, take and release calls. The queue, the
 * repeated packet, the failures and the counters belong to the `ScriptedLoopbackAudio` and are
 * guarded by its mutex, so it must outlive the captures it hands out. Queued packets go first, in
 * order; the repeated one fills in when the queue is empty.
 */
#include "platform/system/fake/scripted_loopback_audio.h"

#include "platform/runtime/clock.h"

namespace platform {

class ScriptedCapture final : public LoopbackCapture {
 public:
  explicit ScriptedCapture(ScriptedLoopbackAudio& owner) : owner_(owner) {}
  ~ScriptedCapture() override {
    std::lock_guard lock(owner_.mutex_);
    --owner_.open_;
  }

  Result<std::uint32_t> next_packet_frames() override {
    std::lock_guard lock(owner_.mutex_);
    // Used up by the poll that reports it: the next poll goes on with the packets, which stay
    // queued.
    if (owner_.poll_failure_) {
      auto text = std::move(*owner_.poll_failure_);
      owner_.poll_failure_.reset();
      return error(std::move(text));
    }
    if (!owner_.queued_.empty()) return owner_.queued_.front().frames;
    const auto now = monotonic_now().time_since_epoch().count();
    // Once taken, the repeated packet is not offered again until the clock moves, so a loop that
    // drains until 0 can end. With 480 frames, a poll gives 480, then 0 after the take, then 480
    // at the next clock value.
    if (!owner_.repeated_ || owner_.repeated_at_ == now) return 0;
    return owner_.repeated_->frames;
  }

  Result<LoopbackPacket> take_packet() override {
    std::lock_guard lock(owner_.mutex_);
    if (!owner_.queued_.empty()) {
      current_ = std::move(owner_.queued_.front());
      owner_.queued_.pop_front();
    } else if (owner_.repeated_) {
      current_ = *owner_.repeated_;
      owner_.repeated_at_ = monotonic_now().time_since_epoch().count();
    } else {
      return error("no packet is ready");
    }
    LoopbackPacket packet;
    // Points into `current_`, so the data lasts only until the next take or the end of the
    // capture. A packet without bytes gives null but keeps its frame count.
    packet.data = current_.bytes.empty()
                      ? nullptr
                      : reinterpret_cast<const std::uint8_t*>(current_.bytes.data());
    packet.frames = current_.frames;
    packet.silent = current_.silent;
    return packet;
  }

  Result<void> release_packet(std::uint32_t frames) override {
    std::lock_guard lock(owner_.mutex_);
    // A packet is given back whole: releasing 240 frames of a 480-frame packet fails and is not
    // counted.
    if (frames != current_.frames) return error("released another number of frames");
    ++owner_.released_;
    return success();
  }

 private:
  ScriptedLoopbackAudio& owner_;
  ScriptedPacket current_;
};

Result<std::unique_ptr<LoopbackCapture>> ScriptedLoopbackAudio::capture_excluding_tree(
    std::uint32_t process_id) {
  std::unique_lock lock(mutex_);
  ++waiting_;
  // Runs with the mutex held, before the wait below gives it up, so the callback must not call
  // back into this object.
  if (hold_ && on_held_start_) on_held_start_();
  held_.wait(lock, [&] { return !hold_; });
  --waiting_;
  // Recorded before the failure check, so a refused start is listed too.
  excluded_.push_back(process_id);
  if (start_failure_) return error(*start_failure_);
  ++open_;
  return std::unique_ptr<LoopbackCapture>(std::make_unique<ScriptedCapture>(*this));
}

void ScriptedLoopbackAudio::push_packet(ScriptedPacket packet) {
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(packet));
}

void ScriptedLoopbackAudio::repeat_packet(std::optional<ScriptedPacket> packet) {
  std::lock_guard lock(mutex_);
  repeated_ = std::move(packet);
}

void ScriptedLoopbackAudio::fail_start(std::string text) {
  std::lock_guard lock(mutex_);
  // Stays set for later starts, unlike the poll failure.
  start_failure_ = std::move(text);
}

void ScriptedLoopbackAudio::hold_starts(bool held) {
  {
    std::lock_guard lock(mutex_);
    hold_ = held;
  }
  held_.notify_all();
}

std::size_t ScriptedLoopbackAudio::held_starts() const {
  std::lock_guard lock(mutex_);
  return hold_ ? waiting_ : 0;
}

void ScriptedLoopbackAudio::on_held_start(std::function<void()> call) {
  std::lock_guard lock(mutex_);
  on_held_start_ = std::move(call);
}

void ScriptedLoopbackAudio::fail_next_poll(std::string text) {
  std::lock_guard lock(mutex_);
  poll_failure_ = std::move(text);
}

std::vector<std::uint32_t> ScriptedLoopbackAudio::excluded_processes() const {
  std::lock_guard lock(mutex_);
  return excluded_;
}

std::size_t ScriptedLoopbackAudio::open_captures() const {
  std::lock_guard lock(mutex_);
  return open_;
}

std::size_t ScriptedLoopbackAudio::released_packets() const {
  std::lock_guard lock(mutex_);
  return released_;
}

}  // namespace platform
