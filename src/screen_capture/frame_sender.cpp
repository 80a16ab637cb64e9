#include "src/screen_capture/frame_sender.h"

#include <algorithm>
#include <cmath>

namespace teamloft {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

std::uint32_t scaled_side(std::uint32_t side, double scale) {
  const double scaled = std::clamp(side * scale, 0.0, 4294967295.0);
  return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(scaled));
}

}  // namespace

bool frame_size_accepted(std::uint32_t width, std::uint32_t height) {
  return width >= 1 && height >= 1 && width <= kLargestFrameSide && height <= kLargestFrameSide &&
         std::uint64_t{width} * height <= kLargestFrameArea;
}

FrameSize scaled_frame_size(std::uint32_t width, std::uint32_t height) {
  const double w = width;
  const double h = height;
  double scale = std::min(kLargestSentSide / std::max(w, h),
                          std::sqrt(static_cast<double>(kLargestSentArea) / (w * h)));
  scale = std::min(scale, 1.0);
  return {scaled_side(width, scale), scaled_side(height, scale)};
}

FrameSender::FrameSender(platform::App& app, platform::ByteChannel frames,
                         std::shared_ptr<std::atomic<bool>> frame_in_flight)
    : app_(app),
      frames_(std::move(frames)),
      frame_in_flight_(std::move(frame_in_flight)),
      last_sent_(platform::monotonic_now() - std::chrono::seconds(1)) {}

void FrameSender::deliver_frame(platform::CaptureFrame& frame, platform::HaltControl& halt) {
  const auto now = platform::monotonic_now();
  if (now - last_sent_ < kMinimumFrameSpacing) return;
  // One step: of two frames racing here, only one can find the flag down.
  if (frame_in_flight_->exchange(true)) return;
  last_sent_ = now;
  if (!frame_size_accepted(frame.width(), frame.height())) {
    frame_in_flight_->store(false);
    return;
  }
  if (!send_frame(frame)) {
    // The page learns of the failure from the end of the stream; the flag stays up, so no
    // further frame is taken while the capture winds down.
    end_stream();
    halt.halt();
  }
}

void FrameSender::close_frame_stream() {
  end_stream();
}

platform::Result<void> FrameSender::send_frame(platform::CaptureFrame& frame) {
  const std::uint32_t width = frame.width();
  const std::uint32_t height = frame.height();
  if (frame.unchanged() && !last_jpeg_.empty() && last_size_ == FrameSize{width, height}) {
    return app_.send_channel_message(frames_, last_jpeg_);
  }
  auto pixels = frame.read_pixels();
  if (!pixels) return pixels.error();
  // Rows are read where they lie, `row_pitch` apart; the last row needs only its pixels.
  const std::size_t row_bytes = std::size_t{width} * kBytesPerPixel;
  if (!pixels->data || pixels->row_pitch < row_bytes ||
      pixels->size_bytes < pixels->row_pitch * (height - 1) + row_bytes) {
    return platform::error("Invalid capture frame");
  }
  const platform::PixelView view{pixels->data, pixels->row_pitch, width, height, pixels->order};
  const FrameSize size = scaled_frame_size(width, height);
  auto jpeg = encoder_.encode(view, size.width, size.height, platform::kFrameJpegQuality);
  if (!jpeg) return jpeg.error();
  last_jpeg_ = std::move(jpeg).value();
  last_size_ = FrameSize{width, height};
  return app_.send_channel_message(frames_, last_jpeg_);
}

void FrameSender::end_stream() {
  (void)app_.send_channel_message(frames_, std::string());
}

std::unique_ptr<FrameSender> create_frame_sender(
    platform::App& app, platform::ByteChannel frames,
    std::shared_ptr<std::atomic<bool>> frame_in_flight) {
  return std::make_unique<FrameSender>(app, std::move(frames), std::move(frame_in_flight));
}

}  // namespace teamloft
