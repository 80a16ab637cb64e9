#include "src/screen_capture/frame_sender.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <thread>

#include "platform/image/jpeg_frame.h"
#include "platform/runtime/clock.h"
#include "tests/screen_capture/capture_fixture.h"

namespace teamloft::testing {
namespace {

using platform::FakeFrame;
using platform::PixelOrder;

TEST(FrameSize, AcceptedSizes) {
  const struct {
    std::uint32_t width, height;
    bool accepted;
  } cases[] = {{1, 1, true},        {0, 10, false},       {10, 0, false},       {32768, 1, true},
               {32769, 1, false},   {1, 32769, false},    {8000, 8000, true},   {8000, 8001, false},
               {32768, 1953, true}, {32768, 1954, false}, {32768, 32768, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(frame_size_accepted(c.width, c.height), c.accepted) << c.width << "x" << c.height;
  }
}

TEST(FrameSize, ShrinksToTheSideAndAreaLimitsOnly) {
  const struct {
    FrameSize in, out;
  } cases[] = {
      {{1920, 1080}, {1920, 1080}}, {{3840, 2160}, {3840, 2160}}, {{5120, 2880}, {3840, 2160}},
      {{7680, 4320}, {3840, 2160}}, {{10000, 1000}, {5120, 512}}, {{3841, 2160}, {3840, 2159}},
      {{32768, 1}, {5120, 1}},      {{32768, 1953}, {5120, 305}}, {{1, 1}, {1, 1}},
      {{5120, 1620}, {5120, 1620}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scaled_frame_size(c.in.width, c.in.height), c.out)
        << c.in.width << "x" << c.in.height;
  }
}

// A frame of one colour, its rows `pitch` bytes apart with the padding filled with noise.
FakeFrame solid_frame(std::uint32_t width, std::uint32_t height, std::size_t pitch,
                      std::array<std::uint8_t, 3> bgr) {
  std::string bytes(pitch * height, '\0');
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < pitch; ++x) {
      const std::size_t pixel = x / 4;
      const std::size_t channel = x % 4;
      bytes[y * pitch + x] = static_cast<char>(pixel < width ? (channel < 3 ? bgr[channel] : 0)
                                                             : (x * 31 + y * 7) & 0xFF);
    }
  }
  FakeFrame frame(width, height);
  frame.set_pixels(std::move(bytes), pitch, PixelOrder::Bgrx);
  return frame;
}

class Frames : public CaptureFixture {
 protected:
  void SetUp() override {
    CaptureFixture::SetUp();
    in_flight = std::make_shared<std::atomic<bool>>(false);
    sender = create_frame_sender(*shell.app, {kCallLabel, kFramesChannel}, in_flight);
  }

  struct Halt final : platform::HaltControl {
    void halt() override { raised = true; }
    bool raised = false;
  };

  // One frame through a fresh sender, so that pacing lets it through; its JPEG, or nothing.
  std::optional<std::string> encode_once(FakeFrame& frame) {
    auto fresh = create_frame_sender(*shell.app, {kCallLabel, kFramesChannel},
                                     std::make_shared<std::atomic<bool>>(false));
    const std::size_t before = messages().size();
    Halt halt;
    fresh->deliver_frame(frame, halt);
    auto all = messages();
    if (all.size() != before + 1 || halt.raised) return std::nullopt;
    return all.back();
  }

  std::shared_ptr<std::atomic<bool>> in_flight;
  std::unique_ptr<FrameSender> sender;
  Halt halt;
};

TEST_F(Frames, FirstFrameAtOnceThenNothingUntilAcknowledged) {
  FakeFrame first(320, 200);
  sender->deliver_frame(first, halt);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(in_flight->load());
  // Unacknowledged, or too soon: later frames are skipped before any pixel is read.
  FakeFrame later(320, 200);
  for (int i = 0; i < 5; ++i) sender->deliver_frame(later, halt);
  EXPECT_EQ(later.reads(), 0);
  in_flight->store(false);
  sender->deliver_frame(later, halt);
  EXPECT_EQ(later.reads(), 0);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_FALSE(halt.raised);
}

TEST_F(Frames, ARefusedSizeClearsTheFlagWithoutReadingPixels) {
  for (auto [width, height] : {std::pair{0u, 10u}, {32769u, 1u}, {8000u, 8001u}}) {
    FakeFrame odd(width, height);
    auto fresh = create_frame_sender(*shell.app, {kCallLabel, kFramesChannel}, in_flight);
    in_flight->store(false);
    fresh->deliver_frame(odd, halt);
    EXPECT_FALSE(in_flight->load()) << width << "x" << height;
    EXPECT_EQ(odd.reads(), 0);
    // The refused frame still counted for the pacing: a good frame right after waits its turn.
    FakeFrame good(16, 16);
    fresh->deliver_frame(good, halt);
    EXPECT_EQ(good.reads(), 0);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(halt.raised);
}

TEST_F(Frames, ScaledSizesReadBackFromTheJpeg) {
  for (auto [in, out] : {std::pair{FrameSize{3841, 2160}, FrameSize{3840, 2159}},
                         {FrameSize{10000, 1000}, FrameSize{5120, 512}},
                         {FrameSize{32768, 1953}, FrameSize{5120, 305}},
                         {FrameSize{1920, 1080}, FrameSize{1920, 1080}}}) {
    FakeFrame frame(in.width, in.height);
    auto jpeg = encode_once(frame);
    ASSERT_TRUE(jpeg) << in.width;
    auto decoded = platform::decode_jpeg(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ((FrameSize{decoded->width, decoded->height}), out) << in.width << "x" << in.height;
  }
}

TEST_F(Frames, APaddedPitchGivesTheSameBytes) {
  for (auto size : {FrameSize{640, 360}, FrameSize{6000, 300}}) {
    FakeFrame packed = solid_frame(size.width, size.height, size.width * 4, {30, 140, 220});
    FakeFrame padded = solid_frame(size.width, size.height, size.width * 4 + 64, {30, 140, 220});
    auto a = encode_once(packed);
    auto b = encode_once(padded);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b) << size.width;
  }
}

TEST_F(Frames, PureRedDecodesRed) {
  // Once at its own size, once shrunk.
  for (auto size : {FrameSize{256, 128}, FrameSize{6000, 200}}) {
    FakeFrame red = solid_frame(size.width, size.height, size.width * 4 + 32, {0, 0, 255});
    auto jpeg = encode_once(red);
    ASSERT_TRUE(jpeg);
    auto decoded = platform::decode_jpeg(*jpeg);
    ASSERT_TRUE(decoded);
    const FrameSize sent = scaled_frame_size(size.width, size.height);
    EXPECT_EQ(decoded->width, sent.width);
    for (std::size_t i = 0; i < decoded->rgb.size(); i += 3) {
      const auto r = static_cast<std::uint8_t>(decoded->rgb[i]);
      const auto g = static_cast<std::uint8_t>(decoded->rgb[i + 1]);
      const auto b = static_cast<std::uint8_t>(decoded->rgb[i + 2]);
      ASSERT_GE(r, 250) << i;
      ASSERT_LE(g, 5) << i;
      ASSERT_LE(b, 5) << i;
    }
  }
}

// Window-like content: flat areas, gradients, sharp edges and some text-like detail.
std::string desktop_pixels(std::uint32_t width, std::uint32_t height) {
  std::string bytes(std::size_t{width} * height * 4, '\0');
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      auto* pixel =
          reinterpret_cast<std::uint8_t*>(bytes.data()) + (std::size_t{y} * width + x) * 4;
      const bool text = (y / 12) % 3 == 1 && ((x * 7 + y * 3) % 11 < 4);
      pixel[0] = text ? 20 : static_cast<std::uint8_t>(200 + x * 40 / width);
      pixel[1] = text ? 20 : static_cast<std::uint8_t>(x < width / 3 ? 60 : 230);
      pixel[2] = text ? 20 : static_cast<std::uint8_t>(y * 255 / height);
    }
  }
  return bytes;
}

// A frame is what TurboJPEG makes of the same pixels at the same quality and chroma; repacked
// with its own tables it is the same picture in fewer bytes.
TEST(FrameJpeg, RepackedWithItsOwnTablesTheSamePictureInFewerBytes) {
  for (auto size : {FrameSize{640, 360}, FrameSize{333, 101}}) {
    const std::string pixels = desktop_pixels(size.width, size.height);
    const platform::PixelView view{reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                   std::size_t{size.width} * 4, size.width, size.height,
                                   PixelOrder::Bgrx};
    platform::JpegFrameEncoder encoder;
    auto ours = encoder.encode(view, size.width, size.height);
    ASSERT_TRUE(ours);

    tjhandle handle = tjInitCompress();
    unsigned char* standard = nullptr;
    unsigned long standard_size = 0;
    ASSERT_EQ(tjCompress2(handle, view.data, static_cast<int>(size.width), 0,
                          static_cast<int>(size.height), TJPF_BGRX, &standard, &standard_size,
                          TJSAMP_420, platform::kFrameJpegQuality, 0),
              0);
    const std::string theirs(reinterpret_cast<const char*>(standard), standard_size);
    tjFree(standard);
    tjDestroy(handle);

    EXPECT_TRUE(*ours == theirs) << size.width << ": the frame is not TurboJPEG's";
    platform::JpegImage repacked;
    ASSERT_TRUE(encoder.repack_optimized(*ours, repacked));
    const std::string smaller(repacked.bytes());
    EXPECT_LT(smaller.size(), theirs.size()) << size.width;
    auto a = platform::decode_jpeg(smaller);
    auto b = platform::decode_jpeg(theirs);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width, size.width);
    EXPECT_EQ(a->height, size.height);
    EXPECT_TRUE(a->rgb == b->rgb) << size.width << ": the pictures differ";
    // Something that is not a JPEG is refused, not crashed on.
    EXPECT_FALSE(encoder.repack_optimized("not a picture", repacked));
    // The encoder codes the next frame as before, repacking left nothing behind.
    auto next = encoder.encode(view, size.width, size.height);
    ASSERT_TRUE(next);
    EXPECT_TRUE(*next == theirs) << size.width << ": the frame after a repack";
  }
}

TEST_F(Frames, AFailedDeliveryEndsTheStreamAndHaltsTheCapture) {
  FakeFrame unreadable(64, 64);
  unreadable.fail_reads("mapping failed");
  sender->deliver_frame(unreadable, halt);
  EXPECT_EQ(messages(), std::vector<std::string>{""});
  EXPECT_TRUE(halt.raised);
  EXPECT_TRUE(in_flight->load());

  // A pixel buffer too short for its rows.
  FakeFrame short_rows(64, 64);
  short_rows.set_pixels(std::string(64 * 4 * 63, '\0'), 64 * 4, PixelOrder::Bgrx);
  Halt second;
  auto fresh = create_frame_sender(*shell.app, {kCallLabel, kFramesChannel},
                                   std::make_shared<std::atomic<bool>>(false));
  fresh->deliver_frame(short_rows, second);
  EXPECT_TRUE(second.raised);
  EXPECT_EQ(messages(), (std::vector<std::string>{"", ""}));
}

TEST_F(Frames, AFailedSendStillTriesTheEndMessageAndHalts) {
  auto orphan = create_frame_sender(*shell.app, {"gone", kFramesChannel}, in_flight);
  FakeFrame frame(32, 32);
  // From a capture thread, as in the program: there a send to a window that is gone fails.
  std::atomic<bool> done{false};
  std::thread capture_thread([&] {
    orphan->deliver_frame(frame, halt);
    done = true;
    shell.app->post([] {});  // wakes the test thread's loop
  });
  EXPECT_TRUE(shell.backend->run_until([&] { return done.load(); }));
  capture_thread.join();
  EXPECT_EQ(frame.reads(), 1);
  EXPECT_TRUE(halt.raised);
  EXPECT_TRUE(in_flight->load());
}

TEST_F(Frames, AClosedSourceSendsOneEndMessage) {
  ASSERT_TRUE(list());
  auto listed = list();
  ASSERT_TRUE(listed);
  ASSERT_TRUE(start(id_of(*listed, "Screen 1")));
  FakeFrame frame(32, 32);
  ASSERT_TRUE(fake.push_frame(0, frame));
  fake.close_source(0);
  EXPECT_FALSE(fake.push_frame(0, frame));
  auto all = messages();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1], "");
}

}  // namespace
}  // namespace teamloft::testing

namespace teamloft::testing {
namespace {

using namespace std::chrono_literals;

// On the runtime's virtual clock, from a capture thread's point of view: the first frame at
// once, a frame 50 ms later skipped even after an acknowledgement, the next one at 100 ms sent.
TEST_F(Frames, PacingAndAcknowledgementSequence) {
  platform::VirtualClockScope clock;
  auto paced = std::make_shared<std::atomic<bool>>(false);
  auto sender_ptr = std::shared_ptr<FrameSender>(
      create_frame_sender(*shell.app, {kCallLabel, kFramesChannel}, paced));
  auto sent = std::make_shared<std::vector<std::size_t>>();
  auto done = std::make_shared<std::atomic<bool>>(false);
  platform::App& app = *shell.app;
  auto running = platform::spawn_task([=, &app]() -> platform::Task<void> {
    const auto t0 = platform::monotonic_now();
    Halt local;
    FakeFrame frame(64, 32);
    auto count = [&] { sent->push_back(static_cast<std::size_t>(frame.reads())); };
    sender_ptr->deliver_frame(frame, local);  // 0 ms: sent
    count();
    co_await platform::sleep_until(t0 + 50ms);
    paced->store(false);                      // acknowledged
    sender_ptr->deliver_frame(frame, local);  // 50 ms: too soon
    count();
    co_await platform::sleep_until(t0 + 100ms);
    sender_ptr->deliver_frame(frame, local);  // 100 ms: sent
    count();
    co_await platform::sleep_until(t0 + 300ms);
    sender_ptr->deliver_frame(frame, local);  // unacknowledged: skipped
    count();
    *done = true;
    app.post([] {});
  });
  ASSERT_TRUE(shell.backend->run_until([&] { return done->load(); }));
  EXPECT_EQ(*sent, (std::vector<std::size_t>{1, 1, 2, 2}));
  EXPECT_EQ(messages().size(), 2u);
}

// A frame that shows nothing new is answered with the last picture without a pixel read, repacked
// the first time with its own tables (fewer bytes, the same pixels) and byte for byte after that;
// one of another size, or one with no image before it, is read and encoded.
TEST_F(Frames, AnUnchangedFrameResendsTheLastImage) {
  platform::VirtualClockScope clock;
  auto flag = std::make_shared<std::atomic<bool>>(false);
  auto paced = std::shared_ptr<FrameSender>(
      create_frame_sender(*shell.app, {kCallLabel, kFramesChannel}, flag));
  auto reads = std::make_shared<std::vector<int>>();
  auto done = std::make_shared<std::atomic<bool>>(false);
  platform::App& app = *shell.app;
  auto running = platform::spawn_task([=, &app]() -> platform::Task<void> {
    FakeFrame first = solid_frame(64, 32, 64 * 4, {10, 200, 90});
    FakeFrame same(64, 32);
    FakeFrame still(64, 32);
    FakeFrame resized(48, 32);
    Halt local;
    for (FakeFrame* frame : {&first, &same, &still, &resized}) {
      frame->set_unchanged(true);
      flag->store(false);
      paced->deliver_frame(*frame, local);
      reads->push_back(frame->reads());
      co_await platform::sleep_for(kMinimumFrameSpacing);
    }
    *done = true;
    app.post([] {});
  });
  ASSERT_TRUE(shell.backend->run_until([&] { return done->load(); }));
  EXPECT_EQ(*reads, (std::vector<int>{1, 0, 0, 1}));
  const auto all = messages();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_LT(all[1].size(), all[0].size());
  auto sent = platform::decode_jpeg(all[0]);
  auto again = platform::decode_jpeg(all[1]);
  ASSERT_TRUE(sent && again);
  EXPECT_TRUE(sent->rgb == again->rgb);
  EXPECT_EQ(all[2], all[1]);
  EXPECT_NE(all[3], all[2]);
}

}  // namespace
}  // namespace teamloft::testing
