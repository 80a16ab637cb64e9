// JPEG images of captured frames. A frame kept at its own size is compressed straight from its
// pixels and row pitch, with no copy and no colour pass; a frame that must shrink is resampled
// with Lanczos3 into full-range YUV 4:2:0 planes, which the encoder takes as they are.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/image/pixels.h"

namespace platform {

inline constexpr int kFrameJpegQuality = 92;

// One encoder per capture thread: it keeps its compressor, its scaler and its planes between
// frames. Not for use from two threads at once.
class JpegFrameEncoder {
 public:
  JpegFrameEncoder();
  ~JpegFrameEncoder();
  JpegFrameEncoder(const JpegFrameEncoder&) = delete;
  JpegFrameEncoder& operator=(const JpegFrameEncoder&) = delete;

  // A baseline JPEG of `image` at `width` x `height` (4:2:0, quality `quality`). The view must
  // hold `height` rows of at least `width` pixels each.
  Result<std::string> encode(const PixelView& image, std::uint32_t width, std::uint32_t height,
                             int quality = kFrameJpegQuality);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A decoded JPEG, for tests and tools: its size and its pixels as packed RGB.
struct DecodedJpeg {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::string rgb;
};
Result<DecodedJpeg> decode_jpeg(const std::string& jpeg);

}  // namespace platform
