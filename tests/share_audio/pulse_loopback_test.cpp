// The loopback capture against a real PulseAudio server of the test's own: a tone that another
// process plays is captured, also after it moves to another output; one that this process's own
// tree plays is not.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/loopback_audio.h"
#include "tests/fixtures/private_sound_server.h"
#include "tests/fixtures/wait.h"

extern char** environ;

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr char kHowToRun[] =
    "needs pulseaudio and pulseaudio-utils (scripts/setup.sh installs them)";

// Sounds that other tests play on a shared server would be heard here: the suite has its own.
class PulseLoopback : public teamloft::testing::PrivateSoundServerSuite {};

// `seconds` of a 440 Hz tone, 48 kHz stereo 16-bit, in a file for pacat.
std::string write_tone(const std::string& folder, int seconds = 2) {
  std::string samples;
  for (int frame = 0; frame < 48000 * seconds; ++frame) {
    const auto value = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * frame / 48000));
    for (int channel = 0; channel < 2; ++channel)
      samples.append(reinterpret_cast<const char*>(&value), 2);
  }
  const std::string path = folder + "/tone.raw";
  std::ofstream(path, std::ios::binary) << samples;
  return path;
}

pid_t spawn(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return child;
}

std::vector<std::string> pacat(const std::string& tone, const std::string& name = "tone") {
  return {"pacat",
          "--playback",
          "--raw",
          "--format=s16le",
          "--rate=48000",
          "--channels=2",
          "--device=test_sink",
          "--stream-name=" + name,
          tone};
}

// What a shell command prints, without the last line break.
std::string output_of(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// A property of the playback stream named `name`, once the server lists it; empty otherwise.
std::string stream_property(const std::string& name, const std::string& property) {
  std::string found;
  (void)teamloft::testing::wait_until(
      [&] {
        found = output_of(
            "pactl -f json list sink-inputs | /usr/bin/python3 -c 'import json,sys; "
            "print(next((str(s[\"index\"]) if sys.argv[2] == \"index\" else "
            "s[\"properties\"][sys.argv[2]] for s in json.load(sys.stdin) "
            "if s[\"properties\"].get(\"media.name\") == sys.argv[1]), \"\"))' " +
            name + " " + property);
        return !found.empty();
      },
      "the playback stream " + name + " at the sound server");
  return found;
}

// The loudest sample captured while `listening(loudest so far)` holds, for at most `duration`.
template <class Listening>
int loudest_while(LoopbackCapture& capture, Listening listening,
                  std::chrono::milliseconds duration) {
  int loudest = 0;
  const auto until = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < until && listening(loudest)) {
    for (;;) {
      auto frames = capture.next_packet_frames();
      EXPECT_TRUE(frames) << frames.error_text();
      if (!frames || *frames == 0) break;
      auto packet = capture.take_packet();
      EXPECT_TRUE(packet);
      if (!packet) return loudest;
      if (!packet->silent && packet->data) {
        for (std::uint32_t i = 0; i < packet->frames * 2; ++i) {
          std::int16_t sample;
          std::memcpy(&sample, packet->data + i * 2, 2);
          loudest = std::max(loudest, std::abs(int{sample}));
        }
      }
      EXPECT_TRUE(capture.release_packet(packet->frames));
    }
    std::this_thread::sleep_for(5ms);
  }
  return loudest;
}

// The loudest sample captured within `duration`.
int loudest_within(LoopbackCapture& capture, std::chrono::milliseconds duration) {
  return loudest_while(
      capture, [](int) { return true; }, duration);
}

// Whether the child `pid` has ended; reaps it when it has.
bool ended(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

TEST_F(PulseLoopback, CapturesOtherProcessesButNotItsOwnTree) {
  char folder_template[] = "/tmp/teamloft-loopback.XXXXXX";
  const std::string folder = mkdtemp(folder_template);
  const std::string tone = write_tone(folder);

  auto capture =
      system_loopback_audio().capture_excluding_tree(static_cast<std::uint32_t>(getpid()));
  ASSERT_TRUE(capture) << capture.error_text() << "; " << kHowToRun;

  // A child of this process plays: its sound belongs to the left-out tree.
  const pid_t own = spawn(pacat(tone));
  ASSERT_GT(own, 0) << "pacat is missing; run scripts/setup.sh";
  // Heard for as long as the child plays: once it has ended, all of its sound has gone by.
  // What it played last is still taken in for a moment after it ended.
  bool own_ended = false;
  const int while_playing = loudest_while(
      **capture, [&](int) { return !(own_ended = own_ended || ended(own)); }, 30s);
  EXPECT_EQ(std::max(while_playing, loudest_within(**capture, 500ms)), 0);
  EXPECT_TRUE(own_ended) << "the child still plays after 30 s";
  if (!own_ended) kill(own, SIGKILL);
  int status = 0;
  if (!own_ended) waitpid(own, &status, 0);

  // `setsid -f` leaves a process of its own that no longer descends from this one.
  auto words = pacat(tone);
  words.insert(words.begin(), {"setsid", "-f"});
  const pid_t starter = spawn(words);
  ASSERT_GT(starter, 0);
  waitpid(starter, &status, 0);
  // Heard once its sound comes through, however long a loaded machine takes to start it.
  EXPECT_GT(loudest_while(
                **capture, [](int loudest) { return loudest <= 4000; }, 30s),
            4000);
  std::filesystem::remove_all(folder);
}

TEST_F(PulseLoopback, FollowsAStreamThatMovesToAnotherOutput) {
  char folder_template[] = "/tmp/teamloft-loopback.XXXXXX";
  const std::string folder = mkdtemp(folder_template);
  const std::string tone = write_tone(folder, 12);
  auto capture =
      system_loopback_audio().capture_excluding_tree(static_cast<std::uint32_t>(getpid()));
  ASSERT_TRUE(capture) << capture.error_text() << "; " << kHowToRun;
  const std::string name = "teamloft-moving-" + std::to_string(getpid());
  auto words = pacat(tone, name);
  words.insert(words.begin(), {"setsid", "-f"});
  int status = 0;
  waitpid(spawn(words), &status, 0);
  const std::string index = stream_property(name, "index");
  ASSERT_FALSE(index.empty()) << "the tone's stream never showed up";

  const std::string other = "teamloft_moved_" + std::to_string(getpid());
  const std::string module =
      output_of("pactl load-module module-null-sink sink_name=" + other + " rate=48000");
  ASSERT_FALSE(module.empty()) << "a second output could not be made";
  // The server holds a monitor stream's sound back by its output's rewind window (up to about
  // two seconds on these null outputs), so the tone may not be heard yet; what the test asks is
  // that it is heard from its new output.
  ASSERT_EQ(output_of("pactl move-sink-input " + index + " " + other + " && echo moved"), "moved");
  // What was queued before the move may still come out; after it, only a followed stream can.
  (void)loudest_within(**capture, 700ms);
  // Heard within a few seconds: the new output's monitor holds the sound back as the old one
  // did.
  int loudest = 0;
  for (int slice = 0; slice < 8 && loudest <= 4000; ++slice) {
    loudest = loudest_within(**capture, 500ms);
  }
  EXPECT_GT(loudest, 4000);

  const auto player = std::atoi(stream_property(name, "application.process.id").c_str());
  if (player > 0) kill(player, SIGTERM);
  output_of("pactl unload-module " + module);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
