// When the loopback capture makes a packet, and how long it is. Sound is sent as soon as the
// server has delivered a useful amount of it, whole, so that a block the server hands over at
// once reaches the page at once instead of being spread out by a clock; the clock only fills
// in silence when no recorded stream has delivered anything for a while.
#pragma once

#include <cstdint>

#include "platform/system/loopback_audio.h"

namespace platform {

// A packet of sound holds at least this much, unless the clock asks for silence.
inline constexpr std::uint32_t kMinPacketFrames = kLoopbackSampleRate / 200;  // 5 ms
// No packet holds more: after a stall the capture skips ahead rather than sending a burst.
inline constexpr std::uint32_t kMaxPacketFrames = kLoopbackSampleRate / 5;  // 200 ms
// A block of sound as the server delivers it: sound may run this far ahead of the clock.
inline constexpr std::uint32_t kBlockFrames = kLoopbackSampleRate / 100;  // 10 ms
// How far the clock may run ahead of what was sent before silence fills the gap: a server block
// and a poll of the capture, so that a block that comes on time is never pre-empted. A stream
// holding more than this has late sound, which goes at once.
inline constexpr std::uint32_t kSilenceAfterFrames = kLoopbackSampleRate / 50;  // 20 ms

struct PacketPace {
  std::uint64_t clock_frames = 0;   // frames the clock has counted since the capture started
  std::uint64_t sent_frames = 0;    // frames sent so far
  std::uint32_t queued_frames = 0;  // the most sound any one stream holds
};

// Frames of the next packet, 0 for none yet.
std::uint32_t next_packet_length(const PacketPace& pace);

// The frames sent, as the clock counts them: never more than one full packet apart. After a stall
// the capture skips ahead rather than owing a burst of silence; sound that came faster than the
// clock owes no long pause of silence afterwards.
std::uint64_t sent_within_reach(std::uint64_t clock_frames, std::uint64_t sent_frames);

}  // namespace platform
