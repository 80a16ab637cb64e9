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
  EXPECT_TRUE(
      platform::system_sound_player().play_system_sound(platform::SystemSound::Information));
}

// Last of the suite: the player's thread stays with the silent server until the sound library
// gives up on it, and the process ends without waiting for it.
TEST_F(SoundServer, ASilentSoundServerHoldsUpNoCaller) {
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
  auto start = player.play_looping(teamloft::ringtone_wave());
  // The start is asked for; once its thread has reached the server, the calls that follow must
  // still return while it waits there.
  pollfd waiting{silent, POLLIN, 0};
  ASSERT_EQ(poll(&waiting, 1, 10000), 1) << "the player never tried the server";
  player.stop_looping();
  EXPECT_TRUE(player.play_system_sound(platform::SystemSound::Information));
  // The calls have returned, and the player still waits for the server's answer: had a call
  // waited for the server, the player would have given up on it by now.
  const int connection = accept(silent, nullptr, nullptr);
  ASSERT_GE(connection, 0);
  char sent[4096];
  ssize_t read = 0;
  while ((read = recv(connection, sent, sizeof sent, MSG_DONTWAIT)) > 0) {
  }
  EXPECT_TRUE(read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      << "the player had already given up on the server";
  // Both stay open: the server is silent to the end.
}

}  // namespace
