#include "platform/image/jpeg_frame.h"

#include <turbojpeg.h>

#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

// Plane rows start on 64-byte boundaries so that the scaler's vector code reads whole lines.
constexpr std::size_t kPlaneAlignment = 64;

std::size_t aligned(std::size_t bytes) {
  return (bytes + kPlaneAlignment - 1) / kPlaneAlignment * kPlaneAlignment;
}

struct FreeAligned {
  void operator()(std::uint8_t* memory) const { std::free(memory); }
};
using AlignedBytes = std::unique_ptr<std::uint8_t[], FreeAligned>;

AlignedBytes allocate_aligned(std::size_t bytes) {
  return AlignedBytes(
      static_cast<std::uint8_t*>(std::aligned_alloc(kPlaneAlignment, aligned(bytes))));
}

int turbo_format(PixelOrder order) {
  return order == PixelOrder::Bgrx ? TJPF_BGRX : TJPF_RGBX;
}

AVPixelFormat scaler_format(PixelOrder order) {
  return order == PixelOrder::Bgrx ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_RGB0;
}

}  // namespace

struct JpegFrameEncoder::State {
  tjhandle compressor = nullptr;
  unsigned char* output = nullptr;  // from tjAlloc, reused while large enough
  unsigned long output_capacity = 0;
  SwsContext* scaler = nullptr;
  // Y, U and V planes of the last scaled size.
  std::uint32_t plane_width = 0;
  std::uint32_t plane_height = 0;
  int strides[3] = {0, 0, 0};
  AlignedBytes planes[3];

  ~State() {
    if (scaler) sws_freeContext(scaler);
    if (output) tjFree(output);
    if (compressor) tjDestroy(compressor);
  }

  Result<void> reserve_output(std::uint32_t width, std::uint32_t height) {
    const unsigned long needed =
        tjBufSize(static_cast<int>(width), static_cast<int>(height), TJSAMP_420);
    if (needed == static_cast<unsigned long>(-1)) return error("Frame too large to encode");
    if (needed <= output_capacity) return success();
    if (output) tjFree(output);
    output = tjAlloc(static_cast<int>(needed));
    output_capacity = output ? needed : 0;
    if (!output) return error("Out of memory for the JPEG image");
    return success();
  }

  void reserve_planes(std::uint32_t width, std::uint32_t height) {
    if (width == plane_width && height == plane_height) return;
    const std::size_t chroma_width = (width + 1) / 2;
    const std::size_t chroma_height = (height + 1) / 2;
    strides[0] = static_cast<int>(aligned(width));
    strides[1] = strides[2] = static_cast<int>(aligned(chroma_width));
    // The encoder reads luma rows in pairs for 4:2:0: an odd height needs one row more.
    planes[0] = allocate_aligned(static_cast<std::size_t>(strides[0]) * (height + 1));
    planes[1] = allocate_aligned(static_cast<std::size_t>(strides[1]) * chroma_height);
    planes[2] = allocate_aligned(static_cast<std::size_t>(strides[2]) * chroma_height);
    plane_width = width;
    plane_height = height;
  }

  std::string compressor_error() const { return tjGetErrorStr2(compressor); }
};

JpegFrameEncoder::JpegFrameEncoder() : state_(std::make_unique<State>()) {
  state_->compressor = tjInitCompress();
}

JpegFrameEncoder::~JpegFrameEncoder() = default;

Result<std::string> JpegFrameEncoder::encode(const PixelView& image, std::uint32_t width,
                                             std::uint32_t height, int quality) {
  State& s = *state_;
  if (!s.compressor) return error("The JPEG encoder could not be created");
  if (width == 0 || height == 0 || image.width == 0 || image.height == 0) {
    return error("Empty frame");
  }
  if (auto reserved = s.reserve_output(width, height); !reserved) return reserved.error();
  unsigned long size = s.output_capacity;
  int status = 0;
  if (width == image.width && height == image.height) {
    status = tjCompress2(s.compressor, image.data, static_cast<int>(width),
                         static_cast<int>(image.row_pitch), static_cast<int>(height),
                         turbo_format(image.order), &s.output, &size, TJSAMP_420, quality,
                         TJFLAG_NOREALLOC);
  } else {
    s.scaler = sws_getCachedContext(s.scaler, static_cast<int>(image.width),
                                    static_cast<int>(image.height), scaler_format(image.order),
                                    static_cast<int>(width), static_cast<int>(height),
                                    AV_PIX_FMT_YUV420P, SWS_LANCZOS, nullptr, nullptr, nullptr);
    if (!s.scaler) return error("The frame scaler could not be created");
    // JPEG's YCbCr is BT.601 over the full 0-255 range.
    const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
    sws_setColorspaceDetails(s.scaler, bt601, 1, bt601, 1, 0, 1 << 16, 1 << 16);
    s.reserve_planes(width, height);
    if (!s.planes[0] || !s.planes[1] || !s.planes[2]) return error("Out of memory for planes");
    const std::uint8_t* source[4] = {image.data, nullptr, nullptr, nullptr};
    const int source_stride[4] = {static_cast<int>(image.row_pitch), 0, 0, 0};
    std::uint8_t* target[4] = {s.planes[0].get(), s.planes[1].get(), s.planes[2].get(), nullptr};
    const int target_stride[4] = {s.strides[0], s.strides[1], s.strides[2], 0};
    if (sws_scale(s.scaler, source, source_stride, 0, static_cast<int>(image.height), target,
                  target_stride) != static_cast<int>(height)) {
      return error("The frame could not be scaled");
    }
    if (width % 2 != 0) {
      // Likewise the column past the image, which the encoder reads for an odd width.
      std::uint8_t* row = s.planes[0].get();
      for (std::uint32_t y = 0; y < height; ++y, row += s.strides[0]) row[width] = row[width - 1];
    }
    if (height % 2 != 0) {
      // The row past the image repeats the last one, so the padding is defined bytes.
      std::uint8_t* last =
          s.planes[0].get() + static_cast<std::size_t>(s.strides[0]) * (height - 1);
      std::memcpy(last + s.strides[0], last, width + width % 2);
    }
    const unsigned char* planes[3] = {s.planes[0].get(), s.planes[1].get(), s.planes[2].get()};
    status = tjCompressFromYUVPlanes(s.compressor, planes, static_cast<int>(width), s.strides,
                                     static_cast<int>(height), TJSAMP_420, &s.output, &size,
                                     quality, TJFLAG_NOREALLOC);
  }
  if (status != 0) return error(s.compressor_error());
  return std::string(reinterpret_cast<const char*>(s.output), size);
}

Result<DecodedJpeg> decode_jpeg(const std::string& jpeg) {
  tjhandle decompressor = tjInitDecompress();
  if (!decompressor) return error("The JPEG decoder could not be created");
  const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  DecodedJpeg decoded;
  int status = tjDecompressHeader3(decompressor, bytes, jpeg.size(), &width, &height, &subsampling,
                                   &colorspace);
  if (status == 0) {
    decoded.width = static_cast<std::uint32_t>(width);
    decoded.height = static_cast<std::uint32_t>(height);
    decoded.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    status = tjDecompress2(decompressor, bytes, jpeg.size(),
                           reinterpret_cast<unsigned char*>(decoded.rgb.data()), width, 0, height,
                           TJPF_RGB, 0);
  }
  std::string failure = status == 0 ? "" : tjGetErrorStr2(decompressor);
  tjDestroy(decompressor);
  if (status != 0) return error(failure);
  return decoded;
}

}  // namespace platform
