#include "platform/system/loopback_pacing.h"

#include <algorithm>

namespace platform {

std::uint32_t next_packet_length(const PacketPace& pace) {
  const auto owed =
      static_cast<std::int64_t>(pace.clock_frames) - static_cast<std::int64_t>(pace.sent_frames);
  const auto queued = static_cast<std::int64_t>(pace.queued_frames);
  // Sound runs ahead of the clock by at most a block, so that streams whose blocks come at
  // different moments are mixed rather than sent one after the other; what a stream holds
  // beyond the silence slack came late and goes at once.
  const std::int64_t sound =
      std::max(std::min(queued, owed + kBlockFrames), queued - std::int64_t{kSilenceAfterFrames});
  if (sound >= kMinPacketFrames) {
    return static_cast<std::uint32_t>(std::min<std::int64_t>(sound, kMaxPacketFrames));
  }
  if (owed < kSilenceAfterFrames) return 0;
  return static_cast<std::uint32_t>(
      std::min<std::int64_t>(std::max(owed, queued), kMaxPacketFrames));
}

std::uint64_t sent_within_reach(std::uint64_t clock_frames, std::uint64_t sent_frames) {
  if (clock_frames > sent_frames + kMaxPacketFrames) return clock_frames - kMaxPacketFrames;
  if (sent_frames > clock_frames + kMaxPacketFrames) return clock_frames + kMaxPacketFrames;
  return sent_frames;
}

}  // namespace platform
