// Frame delivery: the handler that turns a capture's frames into JPEG images on the page's byte
// channel, at most one every 100 ms and never more than one the page has not acknowledged.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/capture/screen_capture.h"
#include "platform/image/jpeg_frame.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"

namespace teamloft {

inline constexpr auto kMinimumFrameSpacing = std::chrono::milliseconds(100);
inline constexpr std::uint32_t kLargestFrameSide = 32768;
inline constexpr std::uint64_t kLargestFrameArea = 64'000'000;
inline constexpr std::uint32_t kLargestSentSide = 5120;
inline constexpr std::uint64_t kLargestSentArea = 3840ull * 2160ull;

struct FrameSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

// Sides of 1 to 32768 pixels and at most 64,000,000 pixels in all.
bool frame_size_accepted(std::uint32_t width, std::uint32_t height);
// The size a frame is sent at: shrunk to at most 5120 pixels a side and 3840 x 2160 pixels in
// all, never enlarged.
FrameSize scaled_frame_size(std::uint32_t width, std::uint32_t height);

class FrameSender final : public platform::FrameHandler {
 public:
  FrameSender(platform::App& app, platform::ByteChannel frames,
              std::shared_ptr<std::atomic<bool>> frame_in_flight);

  void deliver_frame(platform::CaptureFrame& frame, platform::HaltControl& halt) override;
  void close_frame_stream() override;

 private:
  platform::Result<void> send_frame(platform::CaptureFrame& frame);
  platform::Result<void> send_image(std::shared_ptr<platform::JpegImage> image);
  void repack_last_image();
  std::shared_ptr<platform::JpegImage> image_to_write();
  void end_stream();

  platform::App& app_;
  platform::ByteChannel frames_;
  std::shared_ptr<std::atomic<bool>> frame_in_flight_;
  platform::Clock::time_point last_sent_;
  platform::JpegFrameEncoder encoder_;
  // The last image sent and the frame size it was made from, sent again for a frame that shows
  // nothing new.
  std::shared_ptr<platform::JpegImage> last_image_;
  FrameSize last_size_;
  // Whether the last image has its own Huffman tables: the first time it is sent again, it is
  // repacked with them, and every later time costs fewer bytes.
  bool last_image_repacked_ = false;
  // Images written before: one that nobody reads any more (the page's request has taken it) is
  // written again, so a frame's bytes land once, in memory that is already there.
  std::vector<std::shared_ptr<platform::JpegImage>> images_;
};

// Made on the capture thread when the capture starts; the first frame goes out at once.
std::unique_ptr<FrameSender> create_frame_sender(
    platform::App& app, platform::ByteChannel frames,
    std::shared_ptr<std::atomic<bool>> frame_in_flight);

}  // namespace teamloft
