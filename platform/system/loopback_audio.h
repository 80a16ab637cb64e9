// The sound the computer plays, except that of one process tree, captured as it plays: 48 kHz,
// 2 channels interleaved, signed 16-bit little-endian samples (4 bytes a frame). PulseAudio on
// Linux, a scripted double in tests.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/result.h"

namespace platform {

inline constexpr std::uint32_t kLoopbackSampleRate = 48000;
inline constexpr std::uint32_t kLoopbackChannels = 2;
inline constexpr std::uint32_t kLoopbackFrameBytes = 4;

// One captured packet, valid until it is released.
struct LoopbackPacket {
  const std::uint8_t* data = nullptr;  // frames * 4 bytes; may be null for a silent packet
  std::uint32_t frames = 0;
  bool silent = false;  // nothing played: the packet stands for zeros
};

// A running capture. Its calls come from one thread at a time; dropping it stops the capture.
class LoopbackCapture {
 public:
  virtual ~LoopbackCapture() = default;
  // Frames in the next packet, or 0 when none is ready yet.
  virtual Result<std::uint32_t> next_packet_frames() = 0;
  // The next packet; call only after `next_packet_frames` said one is ready.
  virtual Result<LoopbackPacket> take_packet() = 0;
  // Hands the packet taken last back, with its number of frames.
  virtual Result<void> release_packet(std::uint32_t frames) = 0;
};

class LoopbackAudio {
 public:
  virtual ~LoopbackAudio() = default;
  // Starts capturing every process's sound except the sound of `process_id` and of the
  // processes below it. Blocks up to a few seconds while the sound server answers.
  virtual Result<std::unique_ptr<LoopbackCapture>> capture_excluding_tree(
      std::uint32_t process_id) = 0;
};

// The sound server of the user's session, kept for the whole process. Any thread.
LoopbackAudio& system_loopback_audio();

}  // namespace platform
