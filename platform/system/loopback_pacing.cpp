#include "platform/system/loopback_pacing.h"

#include <algorithm>

namespace platform {

std::uint32_t next_packet_length(const PacketPace& pace) {
  if (pace.queued_frames >= kMinPacketFrames) {
    return std::min(pace.queued_frames, kMaxPacketFrames);
  }
  const std::uint64_t owed =
      pace.clock_frames > pace.sent_frames ? pace.clock_frames - pace.sent_frames : 0;
  if (owed < kSilenceAfterFrames) return 0;
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(std::max<std::uint64_t>(owed, pace.queued_frames), kMaxPacketFrames));
}

std::uint64_t sent_within_reach(std::uint64_t clock_frames, std::uint64_t sent_frames) {
  if (clock_frames > sent_frames + kMaxPacketFrames) return clock_frames - kMaxPacketFrames;
  if (sent_frames > clock_frames + kMaxPacketFrames) return clock_frames + kMaxPacketFrames;
  return sent_frames;
}

}  // namespace platform
