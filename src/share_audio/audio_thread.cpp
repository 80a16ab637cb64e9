#include "src/share_audio/audio_thread.h"

namespace teamloft {
namespace {

// The page has acknowledged nothing for the limit, or the heartbeat lock is broken.
bool heartbeat_expired(AudioHeartbeat& heartbeat) {
  auto last = heartbeat.lock();
  if (last.broken()) return true;
  const auto silent_for =
      std::chrono::duration_cast<std::chrono::seconds>(platform::monotonic_now() - *last);
  return silent_for >= kAudioHeartbeatLimit;
}

// The packet as a chunk: its frames as they are, or zeros for a silent packet.
std::string chunk_of(const platform::LoopbackPacket& packet) {
  const std::size_t bytes = std::size_t{packet.frames} * platform::kLoopbackFrameBytes;
  if (packet.silent || !packet.data) return std::string(bytes, '\0');
  return std::string(reinterpret_cast<const char*>(packet.data), bytes);
}

enum class DrainEnd { Drained, PageGone };

// Reads every packet that is ready. Only a packet that finds no chunk in flight becomes a
// chunk; the others are released unread, and their sound is lost.
platform::Result<DrainEnd> drain_packets(platform::LoopbackCapture& capture,
                                         AudioThreadInputs& inputs) {
  for (;;) {
    auto frames = capture.next_packet_frames();
    if (!frames) return frames.error();
    if (*frames == 0) return DrainEnd::Drained;
    auto packet = capture.take_packet();
    if (!packet) return packet.error();
    std::optional<std::string> chunk;
    if (!inputs.chunk_in_flight->exchange(true)) chunk = chunk_of(*packet);
    if (auto released = capture.release_packet(packet->frames); !released) {
      return released.error();
    }
    if (chunk && !inputs.send(std::move(*chunk))) return DrainEnd::PageGone;
  }
}

platform::Result<void> run_capture_loop(platform::LoopbackCapture& capture,
                                        AudioThreadInputs& inputs) {
  inputs.report.send(AudioStartReport::Started);
  while (!inputs.stop->load()) {
    if (heartbeat_expired(*inputs.heartbeat)) return platform::success();
    auto drained = drain_packets(capture, inputs);
    if (!drained) return drained.error();
    if (*drained == DrainEnd::PageGone) return platform::success();
    // On the runtime's clock, so that tests move the pauses with the virtual clock.
    platform::sleep_thread(inputs.poll_interval);
  }
  return platform::success();
}

}  // namespace

void run_audio_thread(AudioThreadInputs inputs) {
  auto capture = inputs.audio->capture_excluding_tree(inputs.excluded_process);
  platform::Result<void> ended =
      capture ? run_capture_loop(**capture, inputs) : platform::Result<void>(capture.error());
  // A starter that already has its report (or has gone) ignores this one.
  if (!ended) inputs.report.send(AudioStartReport::Failed);
  inputs.stop->store(true);
  (void)inputs.send(std::string());
  // Closed last: once the capture is gone, the thread touches nothing of the program's.
  if (capture) capture->reset();
}

}  // namespace teamloft
