// JPEG images of captured frames. A frame kept at its own size is compressed straight from its
// pixels and row pitch, with no copy and no colour pass; a frame that must shrink is resampled
// with Lanczos3 into full-range YUV 4:2:0 planes, which the encoder takes as they are. Frames are
// coded with the standard Huffman tables, which cost no second pass; an image that is sent again
// and again (a still screen's) is repacked once with tables made for it: the same picture, a
// quarter to a third fewer bytes on a screen's content.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/image/pixels.h"

namespace platform {

inline constexpr int kFrameJpegQuality = 92;

// A JPEG image in storage that stays with it: the next image written into it reuses the same
// memory, so a frame's bytes land in pages that are already there.
class JpegImage {
 public:
  std::string_view bytes() const { return {reinterpret_cast<const char*>(storage_.get()), size_}; }

 private:
  friend class JpegFrameEncoder;
  struct Free {
    void operator()(unsigned char* memory) const { std::free(memory); }
  };
  std::unique_ptr<unsigned char[], Free> storage_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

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
  // The same image written into `out`, in place of what it held.
  Result<void> encode_into(const PixelView& image, std::uint32_t width, std::uint32_t height,
                           int quality, JpegImage& out);
  // `jpeg` with Huffman tables made for it, written into `out`: its coefficients are copied as
  // they are, so the picture is the same, and no pixel is read or transformed again.
  Result<void> repack_optimized(std::string_view jpeg, JpegImage& out);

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
