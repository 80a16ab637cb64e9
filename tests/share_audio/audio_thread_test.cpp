// The audio thread over the scripted loopback capture, on the virtual clock.
#include "src/share_audio/audio_thread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "platform/system/fake/scripted_loopback_audio.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace teamloft {
namespace {

using namespace std::chrono_literals;
using platform::ScriptedPacket;
using testing::wait_until;

// Four bytes make one frame, so "abcdefgh" gives 2 and "abcd" gives 1. A remainder is cut off by
// the division, so the text should be a multiple of four bytes long.
ScriptedPacket packet(std::string bytes) {
  ScriptedPacket made;
  // Has to come before the move below, which gives the bytes away.
  made.frames = static_cast<std::uint32_t>(bytes.size() / 4);
  made.bytes = std::move(bytes);
  return made;
}

// The page side of the byte channel: every message with the instant it arrived.
struct Page {
  // The audio thread writes while the test reads, so the messages and their times are guarded
  // together.
  std::mutex mutex;
  std::vector<std::string> messages;
  std::vector<platform::Clock::time_point> arrived;
  bool gone = false;

  // The function keeps a plain pointer to this page, so the page must outlive the audio thread.
  // Rig sees to that by joining the thread in its destructor.
  AudioChannelSend sender() {
    return [this](std::string bytes) -> platform::Result<void> {
      std::lock_guard lock(mutex);
      // A page that is gone refuses the message and records nothing, not even the end marker.
      if (gone) return platform::error("the page is gone");
      messages.push_back(std::move(bytes));
      // Recorded under the same lock as the message, so both lists keep the same length and order.
      arrived.push_back(platform::monotonic_now());
      return platform::success();
    };
  }
  // Returns a copy, which the test can inspect while the thread goes on sending.
  std::vector<std::string> received() {
    std::lock_guard lock(mutex);
    return messages;
  }
  bool ended() {
    std::lock_guard lock(mutex);
    return !messages.empty() && messages.back().empty();
  }
};

// The audio thread's world: its capture, the page, the starter's report and the shared parts.
struct Rig {
  // The thread gets the same shared flags and heartbeat that the rig keeps. This is how a test can
  // act as the page or the stopping command while the thread runs.
  AudioThreadInputs inputs(platform::Clock::duration poll = kAudioPollInterval) {
    AudioThreadInputs made;
    made.send = page_.sender();
    made.excluded_process = 4242;
    made.report = report_;
    made.stop = stop_;
    made.chunk_in_flight = in_flight_;
    made.heartbeat = heartbeat_;
    made.audio = &audio_;
    made.poll_interval = poll;
    return made;
  }
  // To be called once per rig: assigning to a std::thread that is still joinable ends the program.
  void start(platform::Clock::duration poll = kAudioPollInterval) {
    thread_ = std::thread(run_audio_thread, inputs(poll));
  }
  std::optional<AudioStartReport> report() {
    return teamloft::testing::run_task([this] { return report_.receive(); });
  }
  // The check allows a second call, as happens when a test has joined the thread and the
  // destructor comes after it.
  void finish() {
    if (thread_.joinable()) thread_.join();
  }
  // Stop is set before the join. A test that leaves early through a failed assertion would
  // otherwise wait here for a thread nobody has asked to end.
  ~Rig() {
    stop_->store(true);
    finish();
  }

  platform::ScriptedLoopbackAudio audio_;
  Page page_;
  platform::OneShot<AudioStartReport> report_;
  // Works in both directions: a test sets it to ask for the end, and the thread sets it when it
  // ends by itself.
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  // Set once a chunk has gone out and cleared by the test in the page's place. While it is set,
  // further packets are released unsent.
  std::shared_ptr<std::atomic<bool>> in_flight_ = std::make_shared<std::atomic<bool>>(false);
  // Holds the instant of the last acknowledgement, from which the ten-second limit counts. It
  // starts with the rig's creation.
  std::shared_ptr<AudioHeartbeat> heartbeat_ =
      std::make_shared<AudioHeartbeat>(platform::monotonic_now());
  std::thread thread_;
};

// Rig is a base class of its own so that the last test can build a fresh one for each case.
class AudioThread : public ::testing::Test, public Rig {};

TEST_F(AudioThread, OneChunkInFlightUntilThePageAcknowledges) {
  audio_.push_packet(packet("abcdefgh"));
  audio_.push_packet(packet("dropped!"));
  start();
  EXPECT_EQ(report(), AudioStartReport::Started);
  EXPECT_EQ(audio_.excluded_processes(), std::vector<std::uint32_t>{4242});
  // Waiting for the release of both packets shows that the second was taken and dropped; checking
  // the page earlier could pass merely because it had not been read yet.
  ASSERT_TRUE(wait_until([&] { return audio_.released_packets() == 2; }, "both packets released"));
  EXPECT_EQ(page_.received(), std::vector<std::string>{"abcdefgh"});
  EXPECT_TRUE(in_flight_->load());

  // The acknowledgement clears the flag: the next packet goes out whole.
  in_flight_->store(false);
  audio_.push_packet(packet("ijklmnop"));
  ASSERT_TRUE(
      wait_until([&] { return page_.received().size() == 2; }, "the second chunk at the page"));
  EXPECT_EQ(page_.received()[1], "ijklmnop");

  stop_->store(true);
  finish();
  // The empty third message is the end marker that the stop brings about.
  EXPECT_EQ(page_.received(), (std::vector<std::string>{"abcdefgh", "ijklmnop", ""}));
  EXPECT_EQ(audio_.open_captures(), 0u);
}

TEST_F(AudioThread, SilenceIsSentAsZerosOfTheFullLength) {
  ScriptedPacket silent;
  silent.frames = 480;
  // The flag outweighs the bytes: 480 frames of 4 bytes become 1920 zeros, and none of the 'x'
  // gets through.
  silent.silent = true;
  silent.bytes = std::string(480 * 4, 'x');  // what the capture buffer held: never sent
  audio_.push_packet(silent);
  start();
  ASSERT_TRUE(wait_until([&] { return !page_.received().empty(); }, "the first chunk at the page"));
  EXPECT_EQ(page_.received()[0], std::string(480 * 4, '\0'));

  ScriptedPacket no_data;  // no buffer at all
  no_data.frames = 2;
  // Cleared before the push, or the packet would be dropped as unacknowledged.
  in_flight_->store(false);
  audio_.push_packet(no_data);
  ASSERT_TRUE(
      wait_until([&] { return page_.received().size() == 2; }, "the second chunk at the page"));
  // With no bytes to copy, the length comes from the frame count: 2 frames of 4 bytes are 8 zeros.
  EXPECT_EQ(page_.received()[1], std::string(8, '\0'));
}

TEST_F(AudioThread, WithoutAcknowledgementTheStreamEndsAfterTenSeconds) {
  // The rig made its heartbeat before this clock existed, so the heartbeat is set again to count
  // on the same clock.
  platform::VirtualClockScope clock;
  *heartbeat_->lock() = platform::monotonic_now();
  const auto created = platform::monotonic_now();
  // The packets never run out, so a lack of audio cannot be what ends the stream.
  audio_.repeat_packet(packet("abcd"));
  // Ten seconds of one-second polls instead of two thousand of five milliseconds: the limit is
  // the same, the virtual clock only has fewer steps to take.
  start(1s);
  ASSERT_TRUE(wait_until([&] { return page_.ended(); }, "the end of the stream"));
  finish();
  // One chunk only: without an acknowledgement the later packets are dropped.
  EXPECT_EQ(page_.received(), (std::vector<std::string>{"abcd", ""}));
  const auto ended_after = page_.arrived.back() - created;
  EXPECT_GE(ended_after, 10s);
  // With one-second polls the end may come up to one poll after the limit.
  EXPECT_LT(ended_after, 11s);
  EXPECT_TRUE(stop_->load());
}

TEST_F(AudioThread, AnAcknowledgementKeepsTheStreamGoing) {
  platform::VirtualClockScope clock;
  const auto created = platform::monotonic_now();
  *heartbeat_->lock() = created;
  audio_.repeat_packet(packet("abcd"));
  // Nine seconds on, the page acknowledges: the limit counts from there. On the clock, so that
  // it comes at that moment however fast the clock runs.
  auto acknowledge = platform::spawn_task([this, created]() -> platform::Task<void> {
    co_await platform::sleep_until(created + 9s);
    *heartbeat_->lock() = platform::monotonic_now();
    // Lets one more chunk out after the first. The heartbeat alone would prolong the stream
    // without letting any audio through.
    in_flight_->store(false);
  });
  start(1s);
  ASSERT_TRUE(
      wait_until([&] { return page_.received().size() >= 1; }, "the first chunk at the page"));
  ASSERT_TRUE(platform::join_task_blocking(acknowledge, std::chrono::seconds(60)));
  ASSERT_TRUE(wait_until([&] { return page_.ended(); }, "the end of the stream"));
  finish();
  // At least the first chunk, the one after the acknowledgement and the end marker.
  ASSERT_GE(page_.received().size(), 3u);
  // Nine seconds to the acknowledgement and ten more from there. Without the renewed heartbeat the
  // stream would have ended after about ten.
  EXPECT_GE(clock.elapsed(), 19s);
}

TEST(AudioThreadEnds, EveryEndSetsStopAndSendsTheEndMarker) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> arrange;
    // Failed is expected only where the capture cannot start. Later ends, and even a stop set
    // beforehand, still report Started.
    std::optional<AudioStartReport> report;
  };
  const std::vector<Case> cases{
      {"the capture cannot start", [](Rig& t) { t.audio_.fail_start("no server"); },
       AudioStartReport::Failed},
      {"an audio error in the loop", [](Rig& t) { t.audio_.fail_next_poll("server went away"); },
       AudioStartReport::Started},
      {"a broken heartbeat lock", [](Rig& t) { t.heartbeat_->mark_broken(); },
       AudioStartReport::Started},
      {"the page is gone",
       [](Rig& t) {
         t.page_.gone = true;
         // The thread notices the missing page only when a send fails, so it needs a packet to
         // send.
         t.audio_.push_packet(packet("abcd"));
       },
       AudioStartReport::Started},
      {"asked to stop", [](Rig& t) { t.stop_->store(true); }, AudioStartReport::Started},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new rig for each case, since the flags, the one-time report and the thread are used up by
    // a run.
    Rig rig;
    c.arrange(rig);
    rig.start();
    EXPECT_EQ(rig.report(), c.report);
    // After the join nothing writes any more, so the checks below see the final state.
    rig.finish();
    EXPECT_TRUE(rig.stop_->load());
    EXPECT_EQ(rig.audio_.open_captures(), 0u);
    if (rig.page_.gone) {
      EXPECT_TRUE(rig.page_.received().empty());
    } else {
      // No packets were pushed in these cases, so the marker is the only message.
      EXPECT_EQ(rig.page_.received(), std::vector<std::string>{""});
    }
  }
}

}  // namespace
}  // namespace teamloft
