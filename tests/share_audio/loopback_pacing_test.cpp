#include "platform/system/loopback_pacing.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr std::uint64_t kMs = kLoopbackSampleRate / 1000;  // frames a millisecond

struct PaceCase {
  const char* what;
  PacketPace pace;
  std::uint32_t frames;
};

TEST(LoopbackPacing, SendsSoundWholeAsItComesAndSilenceOnlyWhenNoneCame) {
  const PaceCase cases[] = {
      // A server block goes out at once and whole, wherever the clock stands.
      {"a block on time", {100 * kMs, 95 * kMs, 10 * kMs}, 10 * kMs},
      {"a block just after a packet", {100 * kMs, 100 * kMs, 10 * kMs}, 10 * kMs},
      {"a block while half a block ahead", {100 * kMs, 105 * kMs, 10 * kMs}, 5 * kMs},
      // Sound runs ahead of the clock by a block at most: another output's block, coming while
      // the last one is a block ahead, waits to be mixed with the next rather than doubling
      // the stream.
      {"a block while a block ahead", {100 * kMs, 110 * kMs, 10 * kMs}, 0},
      {"late sound while a block ahead", {100 * kMs, 110 * kMs, 50 * kMs}, 30 * kMs},
      {"a block and a half late", {100 * kMs, 60 * kMs, 15 * kMs}, 15 * kMs},
      // Less than a useful packet waits for more.
      {"a sliver of sound", {100 * kMs, 95 * kMs, 2 * kMs}, 0},
      // The clock fills in silence only once a block and a poll have gone by without sound.
      {"nothing yet, a block due", {100 * kMs, 90 * kMs, 0}, 0},
      {"nothing for 20 ms", {100 * kMs, 80 * kMs, 0}, 20 * kMs},
      {"a sliver after 30 ms", {100 * kMs, 70 * kMs, 2 * kMs}, 30 * kMs},
      // Never more than the cap.
      {"a long stall's sound", {2000 * kMs, 1800 * kMs, 400 * kMs}, kMaxPacketFrames},
      {"a long stall's silence", {2000 * kMs, 1800 * kMs, 0}, kMaxPacketFrames},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(next_packet_length(c.pace), c.frames) << c.what;
  }
}

TEST(LoopbackPacing, KeepsWhatWasSentWithinOnePacketOfTheClock) {
  EXPECT_EQ(sent_within_reach(1000 * kMs, 990 * kMs), 990 * kMs);
  EXPECT_EQ(sent_within_reach(1000 * kMs, 1100 * kMs), 1100 * kMs);
  EXPECT_EQ(sent_within_reach(5000 * kMs, 1000 * kMs), 5000 * kMs - kMaxPacketFrames);
  EXPECT_EQ(sent_within_reach(1000 * kMs, 5000 * kMs), 1000 * kMs + kMaxPacketFrames);
}

}  // namespace
}  // namespace platform
