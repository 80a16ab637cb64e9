#include "src/screen_capture/frame_sender.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace teamloft {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
// Images kept for writing again: the one being sent, the one the page's request still reads,
// and one to spare. A page that does not read makes more, which are then not kept.
constexpr std::size_t kReusedImages = 3;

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
  if (frame.unchanged() && last_image_ && last_size_ == FrameSize{width, height}) {
    repack_last_image();
    return send_image(last_image_);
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
  auto image = image_to_write();
  auto written =
      encoder_.encode_into(view, size.width, size.height, platform::kFrameJpegQuality, *image);
  if (!written) return written.error();
  last_image_ = image;
  last_size_ = FrameSize{width, height};
  last_image_repacked_ = false;
  return send_image(std::move(image));
}

void FrameSender::repack_last_image() {
  if (last_image_repacked_) return;
  last_image_repacked_ = true;
  // A moving screen's frames are each sent once, and the tables' second pass would cost more
  // than their fewer bytes save; a still screen's image is sent ten times a second.
  auto image = image_to_write();
  if (encoder_.repack_optimized(last_image_->bytes(), *image)) last_image_ = std::move(image);
}

platform::Result<void> FrameSender::send_image(std::shared_ptr<platform::JpegImage> image) {
  const std::string_view bytes = image->bytes();
  return app_.send_channel_message(frames_, platform::SharedBytes(std::move(image), bytes));
}

std::shared_ptr<platform::JpegImage> FrameSender::image_to_write() {
  for (const auto& image : images_) {
    // Held here only: the main thread let go of it, after reading it, with a release that
    // this fence pairs with.
    if (image != last_image_ && image.use_count() == 1) {
      std::atomic_thread_fence(std::memory_order_acquire);
      return image;
    }
  }
  auto fresh = std::make_shared<platform::JpegImage>();
  if (images_.size() < kReusedImages) images_.push_back(fresh);
  return fresh;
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
