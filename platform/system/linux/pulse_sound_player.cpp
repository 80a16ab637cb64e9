// Sounds through PulseAudio: the looping sound is written by a thread of its own into one
// playback stream until it is stopped; event sounds come from the desktop's sound theme through
// libcanberra.
#include <canberra.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/system/sound_player.h"

namespace platform {
namespace {

// Each write hands over this long a piece, and the server keeps about as much queued, so a
// stop is heard within a few tenths of a second.
constexpr std::uint64_t kChunkMs = 50;
constexpr std::uint64_t kQueuedMs = 200;

struct Pcm {
  pa_sample_spec spec{};
  std::string samples;
};

std::uint32_t read_u32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t read_u16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The program plays only its own RIFF/WAVE files of 16-bit PCM; the reader walks the chunks
// and takes "fmt " and "data", refusing anything else rather than guessing.
Result<Pcm> read_wave(const std::string& wave) {
  if (wave.size() < 12 || wave.compare(0, 4, "RIFF") != 0 || wave.compare(8, 4, "WAVE") != 0) {
    return error("not a RIFF/WAVE sound");
  }
  Pcm pcm;
  bool have_format = false;
  std::size_t at = 12;
  while (at + 8 <= wave.size()) {
    const std::string id = wave.substr(at, 4);
    const std::uint64_t size = read_u32(wave, at + 4);
    const std::size_t body = at + 8;
    if (size > wave.size() - body) return error("a chunk of the sound runs past its end");
    if (id == "fmt ") {
      if (size < 16 || read_u16(wave, body) != 1 || read_u16(wave, body + 14) != 16) {
        return error("the sound is not 16-bit PCM");
      }
      pcm.spec.format = PA_SAMPLE_S16LE;
      pcm.spec.channels = static_cast<std::uint8_t>(read_u16(wave, body + 2));
      pcm.spec.rate = read_u32(wave, body + 4);
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return error("the sound has no format before its samples");
      pcm.samples = wave.substr(body, size);
    }
    at = body + size + (size & 1);
  }
  if (!have_format || pcm.samples.empty() || !pa_sample_spec_valid(&pcm.spec)) {
    return error("the sound has no playable samples");
  }
  return pcm;
}

class PulseSoundPlayer final : public SoundPlayer {
 public:
  ~PulseSoundPlayer() override { stop_looping(); }

  Result<void> play_looping(std::string wave) override {
    auto pcm = read_wave(wave);
    if (!pcm) return error("The sound could not start: " + pcm.error_text());
    std::lock_guard lock(mutex_);
    stop_locked();
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kQueuedMs * 1000, &pcm->spec));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int failure = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Teamloft", PA_STREAM_PLAYBACK, nullptr, "Ringtone",
                                      &pcm->spec, nullptr, &buffer, &failure);
    if (stream == nullptr) {
      return error(std::string("The sound could not start: ") + pa_strerror(failure));
    }
    auto stopping = std::make_shared<std::atomic<bool>>(false);
    stopping_ = stopping;
    worker_ =
        std::thread([stream, stopping, pcm = std::move(*pcm)] { loop(stream, *stopping, pcm); });
    return success();
  }

  void stop_looping() override {
    std::lock_guard lock(mutex_);
    stop_locked();
  }

  Result<void> play_system_sound(SystemSound sound) override {
    const char* event = nullptr;
    switch (sound) {
      case SystemSound::Information:
        event = "dialog-information";
        break;
    }
    std::lock_guard lock(mutex_);
    if (events_ == nullptr) {
      if (int made = ca_context_create(&events_); made != CA_SUCCESS) {
        events_ = nullptr;
        return error(std::string("The system sound could not play: ") + ca_strerror(made));
      }
      ca_context_change_props(events_, CA_PROP_APPLICATION_NAME, "Teamloft", nullptr);
    }
    const int played = ca_context_play(events_, 0, CA_PROP_EVENT_ID, event, nullptr);
    if (played != CA_SUCCESS) {
      return error(std::string("The system sound could not play: ") + ca_strerror(played));
    }
    return success();
  }

 private:
  static void loop(pa_simple* stream, const std::atomic<bool>& stopping, const Pcm& pcm) {
    const std::size_t chunk = std::max<std::size_t>(pa_frame_size(&pcm.spec),
                                                    pa_usec_to_bytes(kChunkMs * 1000, &pcm.spec));
    std::size_t at = 0;
    int failure = 0;
    while (!stopping.load()) {
      const std::size_t size = std::min(chunk, pcm.samples.size() - at);
      if (pa_simple_write(stream, pcm.samples.data() + at, size, &failure) < 0) break;
      at = (at + size) % pcm.samples.size();
    }
    // Drops what is still queued, so the sound ends now rather than after the queue.
    pa_simple_flush(stream, &failure);
    pa_simple_free(stream);
  }

  void stop_locked() {
    if (!worker_.joinable()) return;
    stopping_->store(true);
    worker_.join();
  }

  std::mutex mutex_;
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> stopping_;
  ca_context* events_ = nullptr;
};

}  // namespace

SoundPlayer& system_sound_player() {
  static PulseSoundPlayer player;
  return player;
}

}  // namespace platform
