// The PulseAudio back end against a sound server of its own with a null sink.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/system/sound_player.h"
#include "src/desktop/ringtone.h"
#include "tests/fixtures/playback_watch.h"
#include "tests/fixtures/private_sound_server.h"
#include "tests/fixtures/run_command.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace {

using teamloft::testing::wait_until;
using teamloft::testing_support::run_command;

std::size_t playing_streams() {
  const std::string listed = run_command("pactl list short sink-inputs");
  std::size_t lines = 0;
  for (char c : listed) lines += c == '\n';
  return lines;
}

class SoundServer : public teamloft::testing::PrivateSoundServerSuite {
 protected:
  static const std::string& folder() { return sound_server_folder(); }
};

platform::Result<void> start_looping(const std::string& wave) {
  return teamloft::testing::run_task(
      [&] { return platform::system_sound_player().play_looping(wave); });
}

TEST_F(SoundServer, TheRingtoneLoopsUntilStopped) {
  auto& player = platform::system_sound_player();
  ASSERT_TRUE(start_looping(teamloft::ringtone_wave()));
  EXPECT_TRUE(wait_until([] { return playing_streams() == 1; }, "the ringtone's stream"));
  // A second start replaces the first sound: still one stream.
  ASSERT_TRUE(start_looping(teamloft::ringtone_wave()));
  EXPECT_TRUE(wait_until([] { return playing_streams() == 1; }, "one stream after the restart"));
  player.stop_looping();
  EXPECT_TRUE(wait_until([] { return playing_streams() == 0; }, "no stream after the stop"));
  player.stop_looping();  // nothing plays: nothing happens
}

// However the ringing began, a stop ends it on the server at once: the server reports the
// stream gone within 100 ms of the stop's return, never after a write that waits for room.
TEST_F(SoundServer, AStopEndsTheSoundAtOnce) {
  using namespace std::chrono_literals;
  struct Case {
    const char* sequence;
    int rings;
  };
  for (const Case& ringing : {Case{"ring, stop", 1}, Case{"ring, ring, stop", 2}}) {
    SCOPED_TRACE(ringing.sequence);
    teamloft::testing::PlaybackWatch watch;
    ASSERT_EQ(watch.failure(), "");
    ASSERT_TRUE(watch.silent_within(10s)) << "a sound of an earlier test still plays";
    for (int ring = 0; ring < ringing.rings; ++ring) {
      ASSERT_TRUE(start_looping(teamloft::ringtone_wave()));
    }
    ASSERT_TRUE(
        wait_until([&] { return watch.streams() == 1; }, "the ringtone's stream at the server"));
    platform::system_sound_player().stop_looping();
    const auto stopped = std::chrono::steady_clock::now();
    const auto silent = watch.silent_within(10s);
    ASSERT_TRUE(silent) << "the ringtone still played 10 s after the stop";
    const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(*silent - stopped);
    EXPECT_LE(late.count(), 100) << "the stream stayed " << late.count()
                                 << " ms after the stop returned";
  }
}

TEST_F(SoundServer, RefusesWhatItCannotPlay) {
  EXPECT_FALSE(start_looping("RIFF"));
  std::string eight_bit = teamloft::ringtone_wave();
  eight_bit[34] = 8;  // bits per sample
  EXPECT_FALSE(start_looping(eight_bit));
  const char* server = std::getenv("PULSE_SERVER");
  const std::string kept = server ? server : "";
  setenv("PULSE_SERVER", ("unix:" + folder() + "/nobody.sock").c_str(), 1);
  auto unreachable = start_looping(teamloft::ringtone_wave());
  setenv("PULSE_SERVER", kept.c_str(), 1);
  ASSERT_FALSE(unreachable);
  EXPECT_EQ(unreachable.error_text().rfind("The sound could not start: ", 0), 0u);
}

TEST_F(SoundServer, TheInformationSoundPlays) {
  teamloft::testing::PlaybackWatch watch;
  ASSERT_EQ(watch.failure(), "");
  EXPECT_TRUE(
      platform::system_sound_player().play_system_sound(platform::SystemSound::Information));
  EXPECT_TRUE(
      wait_until([&] { return watch.streams() == 1; }, "the information sound at the server"));
  EXPECT_TRUE(watch.silent_within(std::chrono::seconds(10))) << "the information sound never ended";
}

// Whether the peer of `connection` closes it within `bound`, whatever it sent before.
bool closed_within(int connection, std::chrono::milliseconds bound) {
  const auto until = std::chrono::steady_clock::now() + bound;
  char sent[4096];
  for (;;) {
    const ssize_t read = recv(connection, sent, sizeof sent, MSG_DONTWAIT);
    if (read == 0) return true;
    if (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd readable{connection, POLLIN, 0};
    (void)poll(&readable, 1, static_cast<int>(left.count()));
  }
}

// Last of the suite: the event sounds' lane stays with the silent server until the sound
// library gives up on it, and the process ends without waiting for it.
TEST_F(SoundServer, ASilentSoundServerHoldsUpNoCaller) {
  using namespace std::chrono_literals;
  // A server that takes connections and never answers them.
  const std::string path = folder() + "/silent.sock";
  const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(silent, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(silent, 8), 0);
  setenv("PULSE_SERVER", ("unix:" + path).c_str(), 1);
  auto& player = platform::system_sound_player();
  pollfd waiting{silent, POLLIN, 0};

  // A start asks, and its answer comes once the player gives up on the server, within its
  // bound of 5 s rather than the sound library's own 30 s; the connection goes with it.
  const auto asked = std::chrono::steady_clock::now();
  auto first_start = player.play_looping(teamloft::ringtone_wave());
  ASSERT_EQ(poll(&waiting, 1, 10000), 1) << "the player never tried the server";
  auto given_up = teamloft::testing::run_task([&] { return std::move(first_start); });
  const auto answered_after = std::chrono::steady_clock::now() - asked;
  ASSERT_FALSE(given_up);
  EXPECT_EQ(given_up.error_text(), "The sound could not start: the sound server did not answer");
  EXPECT_GE(answered_after, 4s);
  EXPECT_LT(answered_after, 10s);
  const int first = accept(silent, nullptr, nullptr);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(closed_within(first, 1s)) << "the player kept the connection it gave up on";

  // Another start, and a stop while it waits: the calls return at once, the start answers
  // that it was replaced, and the player lets go of the server.
  auto start = player.play_looping(teamloft::ringtone_wave());
  ASSERT_EQ(poll(&waiting, 1, 10000), 1) << "the player never tried the server again";
  const int second = accept(silent, nullptr, nullptr);
  ASSERT_GE(second, 0);
  EXPECT_FALSE(closed_within(second, 100ms)) << "the player gave up on the server too soon";
  player.stop_looping();
  EXPECT_TRUE(player.play_system_sound(platform::SystemSound::Information));
  auto replaced = teamloft::testing::run_task([&] { return std::move(start); });
  ASSERT_FALSE(replaced);
  EXPECT_EQ(replaced.error_text(), "The sound could not start: a newer sound took its place");
  EXPECT_TRUE(closed_within(second, 1s)) << "the stop left the player waiting for the server";
  // The listening socket stays open: the server is silent to the end.
}

}  // namespace
