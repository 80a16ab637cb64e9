#include "platform/image/jpeg_frame.h"

// jpeglib.h needs the standard types declared before it.
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

// Plane rows start on 64-byte boundaries so that the scaler's vector code reads whole lines.
constexpr std::size_t kPlaneAlignment = 64;
// Quality at and above which the accurate DCT is used, as TurboJPEG chooses by default: the
// pictures stay what they were when TurboJPEG coded them.
constexpr int kAccurateDctQuality = 96;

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

AVPixelFormat scaler_format(PixelOrder order) {
  return order == PixelOrder::Bgrx ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_RGB0;
}

// libjpeg reports a fault by a jump back to the call that began the image.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jump_on_error(j_common_ptr codec) {
  auto* error = reinterpret_cast<ErrorJump*>(codec->err);
  (*codec->err->format_message)(codec, error->message);
  std::longjmp(error->jump, 1);
}

// The image's bytes go into one growing buffer (std::malloc'd), handed to and from a JpegImage.
struct Destination {
  jpeg_destination_mgr manager;
  unsigned char* buffer = nullptr;
  std::size_t capacity = 0;
};

// The buffer doubles (to 64 KiB at least), keeping what it holds; the room after it is given
// to the codec.
void grow(j_compress_ptr codec, Destination& out) {
  const std::size_t grown = std::max<std::size_t>(out.capacity * 2, 1 << 16);
  auto* buffer = static_cast<unsigned char*>(std::realloc(out.buffer, grown));
  if (!buffer) ERREXIT1(codec, JERR_OUT_OF_MEMORY, 0);
  out.manager.next_output_byte = buffer + out.capacity;
  out.manager.free_in_buffer = grown - out.capacity;
  out.buffer = buffer;
  out.capacity = grown;
}

// The codec writes a byte before it looks for room: it starts with some.
void start_destination(j_compress_ptr codec) {
  auto* out = reinterpret_cast<Destination*>(codec->dest);
  if (out->capacity == 0) grow(codec, *out);
  out->manager.next_output_byte = out->buffer;
  out->manager.free_in_buffer = out->capacity;
}

boolean grow_destination(j_compress_ptr codec) {
  grow(codec, *reinterpret_cast<Destination*>(codec->dest));
  return TRUE;
}

void end_destination(j_compress_ptr) {}

void set_frame_parameters(jpeg_compress_struct& codec, int quality) {
  jpeg_set_defaults(&codec);
  jpeg_set_quality(&codec, quality, TRUE);
  codec.dct_method = quality >= kAccurateDctQuality ? JDCT_ISLOW : JDCT_FASTEST;
  codec.optimize_coding = FALSE;
  // 4:2:0.
  codec.comp_info[0].h_samp_factor = codec.comp_info[0].v_samp_factor = 2;
  for (int c = 1; c < 3; ++c)
    codec.comp_info[c].h_samp_factor = codec.comp_info[c].v_samp_factor = 1;
}

// Rows handed to libjpeg at once: one iMCU row of 4:2:0.
constexpr int kRowsPerCall = 16;

// Compresses packed 32-bit pixels; 0, or -1 with the codec's message in `error`. Only plain
// values live in this frame: libjpeg's faults jump out of it.
int compress_pixels(jpeg_compress_struct& codec, ErrorJump& error, const PixelView& image,
                    int quality) {
  if (setjmp(error.jump)) {
    jpeg_abort_compress(&codec);
    return -1;
  }
  codec.image_width = image.width;
  codec.image_height = image.height;
  codec.input_components = 4;
  codec.in_color_space = image.order == PixelOrder::Bgrx ? JCS_EXT_BGRX : JCS_EXT_RGBX;
  set_frame_parameters(codec, quality);
  jpeg_start_compress(&codec, TRUE);
  JSAMPROW rows[kRowsPerCall];
  while (codec.next_scanline < codec.image_height) {
    const JDIMENSION first = codec.next_scanline;
    const JDIMENSION count = std::min<JDIMENSION>(kRowsPerCall, codec.image_height - first);
    for (JDIMENSION i = 0; i < count; ++i) {
      rows[i] = const_cast<JSAMPROW>(image.data + (first + i) * image.row_pitch);
    }
    jpeg_write_scanlines(&codec, rows, count);
  }
  jpeg_finish_compress(&codec);
  return 0;
}

// Compresses Y, U and V planes of full-range 4:2:0 as they are; rows past the image repeat the
// last one. 0, or -1 as above.
int compress_planes(jpeg_compress_struct& codec, ErrorJump& error,
                    const std::uint8_t* const* planes, const int* strides, std::uint32_t width,
                    std::uint32_t height, int quality) {
  if (setjmp(error.jump)) {
    jpeg_abort_compress(&codec);
    return -1;
  }
  codec.image_width = width;
  codec.image_height = height;
  codec.input_components = 3;
  codec.in_color_space = JCS_YCbCr;
  set_frame_parameters(codec, quality);
  codec.raw_data_in = TRUE;
  jpeg_start_compress(&codec, TRUE);
  const JDIMENSION chroma_height = (height + 1) / 2;
  JSAMPROW luma[kRowsPerCall];
  JSAMPROW blue[kRowsPerCall / 2];
  JSAMPROW red[kRowsPerCall / 2];
  JSAMPARRAY rows[3] = {luma, blue, red};
  while (codec.next_scanline < codec.image_height) {
    const JDIMENSION first = codec.next_scanline;
    for (JDIMENSION i = 0; i < kRowsPerCall; ++i) {
      const JDIMENSION y = std::min<JDIMENSION>(first + i, height - 1);
      luma[i] = const_cast<JSAMPROW>(planes[0] + static_cast<std::size_t>(strides[0]) * y);
    }
    for (JDIMENSION i = 0; i < kRowsPerCall / 2; ++i) {
      const JDIMENSION y = std::min<JDIMENSION>(first / 2 + i, chroma_height - 1);
      blue[i] = const_cast<JSAMPROW>(planes[1] + static_cast<std::size_t>(strides[1]) * y);
      red[i] = const_cast<JSAMPROW>(planes[2] + static_cast<std::size_t>(strides[2]) * y);
    }
    jpeg_write_raw_data(&codec, rows, kRowsPerCall);
  }
  jpeg_finish_compress(&codec);
  return 0;
}

// Copies the coefficients of the JPEG in `decoder`'s source into a new image whose Huffman
// tables are made for them. 0, or -1 as above.
int repack_with_own_tables(jpeg_decompress_struct& decoder, jpeg_compress_struct& codec,
                           ErrorJump& error, const unsigned char* jpeg, std::size_t size) {
  if (setjmp(error.jump)) {
    jpeg_abort_decompress(&decoder);
    jpeg_abort_compress(&codec);
    return -1;
  }
  jpeg_mem_src(&decoder, jpeg, static_cast<unsigned long>(size));
  jpeg_read_header(&decoder, TRUE);
  jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&decoder);
  jpeg_copy_critical_parameters(&decoder, &codec);
  codec.optimize_coding = TRUE;
  jpeg_write_coefficients(&codec, coefficients);
  jpeg_finish_compress(&codec);
  jpeg_finish_decompress(&decoder);
  return 0;
}

// The coder reads whole 8 x 8 blocks: the columns past a plane's width up to the next block
// repeat its last column, so the padding is defined bytes and the picture's edge stays clean.
void pad_columns(std::uint8_t* plane, int stride, std::uint32_t width, std::uint32_t height,
                 std::uint32_t padded_width) {
  for (std::uint32_t y = 0; y < height; ++y, plane += stride) {
    std::memset(plane + width, plane[width - 1], padded_width - width);
  }
}

std::uint32_t round_up_to_block(std::uint32_t width) {
  return (width + 7) / 8 * 8;
}

}  // namespace

struct JpegFrameEncoder::State {
  jpeg_compress_struct codec{};
  // Repacks have a coder of their own: the tables made for an image stay in the coder that made
  // them (libjpeg's defaults do not replace tables already there), and the frames' coder must
  // keep the standard ones.
  jpeg_compress_struct repacker{};
  jpeg_decompress_struct decoder{};
  ErrorJump error{};
  Destination destination{};
  bool codec_ready = false;
  bool repacker_ready = false;
  bool decoder_ready = false;
  JpegImage output;  // what encode() copies out of
  SwsContext* scaler = nullptr;
  // Y, U and V planes of the last scaled size.
  std::uint32_t plane_width = 0;
  std::uint32_t plane_height = 0;
  int strides[3] = {0, 0, 0};
  AlignedBytes planes[3];

  State() {
    codec.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jump_on_error;
    if (setjmp(error.jump)) return;
    jpeg_create_compress(&codec);
    destination.manager.init_destination = start_destination;
    destination.manager.empty_output_buffer = grow_destination;
    destination.manager.term_destination = end_destination;
    codec.dest = &destination.manager;
    codec_ready = true;
    repacker.err = &error.manager;
    jpeg_create_compress(&repacker);
    repacker.dest = &destination.manager;
    repacker_ready = true;
    decoder.err = &error.manager;
    jpeg_create_decompress(&decoder);
    decoder_ready = true;
  }

  ~State() {
    if (scaler) sws_freeContext(scaler);
    if (codec_ready) jpeg_destroy_compress(&codec);
    if (repacker_ready) jpeg_destroy_compress(&repacker);
    if (decoder_ready) jpeg_destroy_decompress(&decoder);
    std::free(destination.buffer);
  }

  void reserve_planes(std::uint32_t width, std::uint32_t height) {
    if (width == plane_width && height == plane_height) return;
    const std::size_t chroma_width = (width + 1) / 2;
    const std::size_t chroma_height = (height + 1) / 2;
    // Room for the columns up to the next whole block on each row.
    strides[0] = static_cast<int>(aligned(round_up_to_block(width)));
    strides[1] = strides[2] = static_cast<int>(aligned(round_up_to_block(chroma_width)));
    planes[0] = allocate_aligned(static_cast<std::size_t>(strides[0]) * height);
    planes[1] = allocate_aligned(static_cast<std::size_t>(strides[1]) * chroma_height);
    planes[2] = allocate_aligned(static_cast<std::size_t>(strides[2]) * chroma_height);
    plane_width = width;
    plane_height = height;
  }
};

JpegFrameEncoder::JpegFrameEncoder() : state_(std::make_unique<State>()) {}

JpegFrameEncoder::~JpegFrameEncoder() = default;

Result<std::string> JpegFrameEncoder::encode(const PixelView& image, std::uint32_t width,
                                             std::uint32_t height, int quality) {
  if (auto written = encode_into(image, width, height, quality, state_->output); !written) {
    return written.error();
  }
  return std::string(state_->output.bytes());
}

Result<void> JpegFrameEncoder::repack_optimized(std::string_view jpeg, JpegImage& out) {
  State& s = *state_;
  if (!s.decoder_ready || !s.repacker_ready) return error("The JPEG encoder could not be created");
  if (jpeg.empty() || jpeg.data() == reinterpret_cast<const char*>(out.storage_.get())) {
    return error("Nothing to repack");
  }
  s.destination.buffer = out.storage_.release();
  s.destination.capacity = out.capacity_;
  const int status =
      repack_with_own_tables(s.decoder, s.repacker, s.error,
                             reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
  out.storage_.reset(s.destination.buffer);
  out.capacity_ = s.destination.capacity;
  out.size_ = status == 0 ? s.destination.capacity - s.destination.manager.free_in_buffer : 0;
  s.destination.buffer = nullptr;
  if (status != 0) return error(s.error.message);
  return success();
}

Result<void> JpegFrameEncoder::encode_into(const PixelView& image, std::uint32_t width,
                                           std::uint32_t height, int quality, JpegImage& out) {
  State& s = *state_;
  if (!s.codec_ready) return error("The JPEG encoder could not be created");
  if (width == 0 || height == 0 || image.width == 0 || image.height == 0) {
    return error("Empty frame");
  }
  // The image's storage is lent to the codec's destination while it writes, and given back
  // whatever the outcome.
  s.destination.buffer = out.storage_.release();
  s.destination.capacity = out.capacity_;
  int status = 0;
  if (width == image.width && height == image.height) {
    status = compress_pixels(s.codec, s.error, image, quality);
  } else {
    s.scaler = sws_getCachedContext(s.scaler, static_cast<int>(image.width),
                                    static_cast<int>(image.height), scaler_format(image.order),
                                    static_cast<int>(width), static_cast<int>(height),
                                    AV_PIX_FMT_YUV420P, SWS_LANCZOS, nullptr, nullptr, nullptr);
    if (!s.scaler) status = -2;
    if (status == 0) {
      // JPEG's YCbCr is BT.601 over the full 0-255 range.
      const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
      sws_setColorspaceDetails(s.scaler, bt601, 1, bt601, 1, 0, 1 << 16, 1 << 16);
      s.reserve_planes(width, height);
      if (!s.planes[0] || !s.planes[1] || !s.planes[2]) status = -3;
    }
    if (status == 0) {
      const std::uint8_t* source[4] = {image.data, nullptr, nullptr, nullptr};
      const int source_stride[4] = {static_cast<int>(image.row_pitch), 0, 0, 0};
      std::uint8_t* target[4] = {s.planes[0].get(), s.planes[1].get(), s.planes[2].get(), nullptr};
      const int target_stride[4] = {s.strides[0], s.strides[1], s.strides[2], 0};
      if (sws_scale(s.scaler, source, source_stride, 0, static_cast<int>(image.height), target,
                    target_stride) != static_cast<int>(height)) {
        status = -4;
      }
    }
    if (status == 0) {
      const std::uint32_t chroma_width = (width + 1) / 2;
      const std::uint32_t chroma_height = (height + 1) / 2;
      pad_columns(s.planes[0].get(), s.strides[0], width, height, round_up_to_block(width));
      for (int c = 1; c < 3; ++c) {
        pad_columns(s.planes[c].get(), s.strides[c], chroma_width, chroma_height,
                    round_up_to_block(chroma_width));
      }
      const std::uint8_t* planes[3] = {s.planes[0].get(), s.planes[1].get(), s.planes[2].get()};
      status = compress_planes(s.codec, s.error, planes, s.strides, width, height, quality);
    }
  }
  out.storage_.reset(s.destination.buffer);
  out.capacity_ = s.destination.capacity;
  out.size_ = status == 0 ? s.destination.capacity - s.destination.manager.free_in_buffer : 0;
  s.destination.buffer = nullptr;
  switch (status) {
    case 0:
      return success();
    case -2:
      return error("The frame scaler could not be created");
    case -3:
      return error("Out of memory for planes");
    case -4:
      return error("The frame could not be scaled");
    default:
      return error(s.error.message);
  }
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
