// One captured frame through the frame sender's road (size rule, scaler and encoder kept
// across frames as on a capture thread) beside the floor: a bare tjCompress2 of the same BGRX
// buffer (both give their bytes and their luma PSNR against the frame, the pipeline also its
// bytes once repacked with its own Huffman tables, as a still screen's image is), and for a 5K
// frame a bare swscale Lanczos3 to full-range YUV 4:2:0 plus tjCompressFromYUVPlanes.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include "bench/support/ratio_main.h"
#include "platform/image/jpeg_frame.h"
#include "src/screen_capture/frame_sender.h"

namespace {

// A frame with content that costs what a desktop costs to encode: gradients and edges.
std::string desktop_like(std::uint32_t width, std::uint32_t height, std::size_t pitch) {
  std::string bytes(pitch * height, '\0');
  for (std::uint32_t y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint8_t*>(bytes.data()) + y * pitch;
    for (std::uint32_t x = 0; x < width; ++x) {
      row[x * 4 + 0] = static_cast<std::uint8_t>(x * 255 / width);
      row[x * 4 + 1] = static_cast<std::uint8_t>(y * 255 / height);
      row[x * 4 + 2] = static_cast<std::uint8_t>(((x / 64) + (y / 32)) % 2 ? 230 : 40);
    }
  }
  return bytes;
}

// Luma (BT.601) PSNR of a JPEG against the BGRX frame it was made from, at the frame's own size;
// 0 when the sizes differ.
double luma_psnr(const std::string& jpeg, const std::string& pixels, std::uint32_t width,
                 std::uint32_t height) {
  auto decoded = platform::decode_jpeg(jpeg);
  if (!decoded || decoded->width != width || decoded->height != height) return 0;
  const auto luma = [](double r, double g, double b) { return 0.299 * r + 0.587 * g + 0.114 * b; };
  double squares = 0;
  for (std::size_t i = 0; i < std::size_t{width} * height; ++i) {
    const auto* source = reinterpret_cast<const std::uint8_t*>(pixels.data()) + i * 4;
    const auto* coded = reinterpret_cast<const std::uint8_t*>(decoded->rgb.data()) + i * 3;
    const double error = luma(source[2], source[1], source[0]) - luma(coded[0], coded[1], coded[2]);
    squares += error * error;
  }
  const double mean = squares / (std::size_t{width} * height);
  return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

void BM_Pipeline(benchmark::State& state) {
  const auto width = static_cast<std::uint32_t>(state.range(0));
  const auto height = static_cast<std::uint32_t>(state.range(1));
  const std::string pixels = desktop_like(width, height, width * 4);
  // The capture thread's encoder lives as long as its capture: one for the whole run.
  platform::JpegFrameEncoder encoder;
  platform::JpegImage image;
  for (auto _ : state) {
    const auto size = teamloft::scaled_frame_size(width, height);
    const platform::PixelView view{reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                   std::size_t{width} * 4, width, height,
                                   platform::PixelOrder::Bgrx};
    auto written =
        encoder.encode_into(view, size.width, size.height, platform::kFrameJpegQuality, image);
    benchmark::DoNotOptimize(written);
  }
  state.counters["jpeg_bytes"] = static_cast<double>(image.bytes().size());
  state.counters["luma_psnr"] = luma_psnr(std::string(image.bytes()), pixels, width, height);
  // What a still screen's image comes to once repacked with its own tables.
  platform::JpegImage repacked;
  if (encoder.repack_optimized(image.bytes(), repacked)) {
    state.counters["repacked_bytes"] = static_cast<double>(repacked.bytes().size());
  }
}

void BM_FloorCompress(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  const std::string pixels = desktop_like(width, height, width * 4);
  tjhandle handle = tjInitCompress();
  std::string last;
  for (auto _ : state) {
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, reinterpret_cast<const unsigned char*>(pixels.data()), width, width * 4,
                height, TJPF_BGRX, &jpeg, &size, TJSAMP_420, 92, 0);
    benchmark::DoNotOptimize(jpeg);
    state.PauseTiming();
    last.assign(reinterpret_cast<const char*>(jpeg), size);
    state.ResumeTiming();
    tjFree(jpeg);
  }
  tjDestroy(handle);
  state.counters["jpeg_bytes"] = static_cast<double>(last.size());
  state.counters["luma_psnr"] = luma_psnr(last, pixels, static_cast<std::uint32_t>(width),
                                          static_cast<std::uint32_t>(height));
}

void BM_FloorScaleCompress(benchmark::State& state) {
  const int width = 5120, height = 2880, out_width = 3840, out_height = 2160;
  const std::string pixels = desktop_like(width, height, width * 4);
  tjhandle handle = tjInitCompress();
  SwsContext* scaler = sws_getContext(width, height, AV_PIX_FMT_BGR0, out_width, out_height,
                                      AV_PIX_FMT_YUV420P, SWS_LANCZOS, nullptr, nullptr, nullptr);
  const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
  sws_setColorspaceDetails(scaler, bt601, 1, bt601, 1, 0, 1 << 16, 1 << 16);
  std::string y(out_width * out_height, '\0'), u(out_width * out_height / 4, '\0'),
      v(out_width * out_height / 4, '\0');
  for (auto _ : state) {
    const std::uint8_t* source[4] = {reinterpret_cast<const std::uint8_t*>(pixels.data())};
    const int source_stride[4] = {width * 4};
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(y.data()),
                               reinterpret_cast<std::uint8_t*>(u.data()),
                               reinterpret_cast<std::uint8_t*>(v.data())};
    int strides[4] = {out_width, out_width / 2, out_width / 2};
    sws_scale(scaler, source, source_stride, 0, height, planes, strides);
    const unsigned char* const_planes[3] = {planes[0], planes[1], planes[2]};
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompressFromYUVPlanes(handle, const_planes, out_width, strides, out_height, TJSAMP_420, &jpeg,
                            &size, 92, 0);
    benchmark::DoNotOptimize(jpeg);
    tjFree(jpeg);
  }
  sws_freeContext(scaler);
  tjDestroy(handle);
}

}  // namespace

BENCHMARK(BM_Pipeline)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Args({5120, 2880})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FloorCompress)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FloorScaleCompress)->Unit(benchmark::kMillisecond)->UseRealTime();

TL_COMPARE_WITH_FLOOR("BM_Pipeline/1920/1080/real_time", "BM_FloorCompress/1920/1080/real_time");
TL_COMPARE_WITH_FLOOR("BM_Pipeline/3840/2160/real_time", "BM_FloorCompress/3840/2160/real_time");
TL_COMPARE_WITH_FLOOR("BM_Pipeline/5120/2880/real_time", "BM_FloorScaleCompress/real_time");
