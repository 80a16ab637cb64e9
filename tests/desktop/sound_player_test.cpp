// The PulseAudio back end against a private sound server with a null sink, started here.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/sound_player.h"
#include "src/desktop/ringtone.h"
#include "tests/desktop/run_command.h"
#include "tests/fixtures/run_task.h"

extern char** environ;

namespace {

using teamloft::testing_support::run_command;

constexpr char kHowToRun[] =
    "needs pulseaudio, pulseaudio-utils, libcanberra-pulse and sound-theme-freedesktop "
    "(scripts/setup.sh installs them)";

// Polls `check` until it holds or 10 s have passed.
template <class F>
bool eventually(F check) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    if (check()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return check();
}

std::size_t playing_streams() {
  const std::string listed = run_command("pactl list short sink-inputs");
  std::size_t lines = 0;
  for (char c : listed) lines += c == '\n';
  return lines;
}

class SoundServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char folder_template[] = "/tmp/teamloft-sound.XXXXXX";
    folder_ = mkdtemp(folder_template);
    const std::string config = folder_ + "/pa.pa";
    std::ofstream(config) << "load-module module-native-protocol-unix auth-anonymous=1 socket="
                          << folder_ << "/pulse.sock\n"
                          << "load-module module-null-sink sink_name=test_sink rate=48000\n"
                          << "set-default-sink test_sink\n";
    setenv("HOME", folder_.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    std::vector<std::string> words{"/usr/bin/pulseaudio",
                                   "-n",
                                   "-F",
                                   config,
                                   "--daemonize=no",
                                   "--exit-idle-time=-1",
                                   "--disallow-exit",
                                   "--use-pid-file=no"};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&server_, argv[0], nullptr, nullptr, argv.data(), environ), 0)
        << kHowToRun;
    setenv("PULSE_SERVER", ("unix:" + folder_ + "/pulse.sock").c_str(), 1);
    int status = -1;
    ASSERT_TRUE(eventually([&] {
      run_command("pactl info", &status);
      return status == 0;
    })) << "the sound server did not start; "
        << kHowToRun;
  }
  static void TearDownTestSuite() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    run_command("rm -rf " + folder_);
  }

  static inline pid_t server_ = 0;
  static inline std::string folder_;
};

platform::Result<void> start_looping(const std::string& wave) {
  return teamloft::testing::run_task(
      [&] { return platform::system_sound_player().play_looping(wave); });
}

TEST_F(SoundServer, TheRingtoneLoopsUntilStopped) {
  auto& player = platform::system_sound_player();
  ASSERT_TRUE(start_looping(teamloft::ringtone_wave()));
  EXPECT_TRUE(eventually([] { return playing_streams() == 1; }));
  // A second start replaces the first sound: still one stream.
  ASSERT_TRUE(start_looping(teamloft::ringtone_wave()));
  EXPECT_TRUE(eventually([] { return playing_streams() == 1; }));
  player.stop_looping();
  EXPECT_TRUE(eventually([] { return playing_streams() == 0; }));
  player.stop_looping();  // nothing plays: nothing happens
}

TEST_F(SoundServer, RefusesWhatItCannotPlay) {
  EXPECT_FALSE(start_looping("RIFF"));
  std::string eight_bit = teamloft::ringtone_wave();
  eight_bit[34] = 8;  // bits per sample
  EXPECT_FALSE(start_looping(eight_bit));
  const char* server = std::getenv("PULSE_SERVER");
  const std::string kept = server ? server : "";
  setenv("PULSE_SERVER", ("unix:" + folder_ + "/nobody.sock").c_str(), 1);
  auto unreachable = start_looping(teamloft::ringtone_wave());
  setenv("PULSE_SERVER", kept.c_str(), 1);
  ASSERT_FALSE(unreachable);
  EXPECT_EQ(unreachable.error_text().rfind("The sound could not start: ", 0), 0u);
}

TEST_F(SoundServer, TheInformationSoundPlays) {
  EXPECT_TRUE(
      platform::system_sound_player().play_system_sound(platform::SystemSound::Information));
}

}  // namespace
