// Sounds through PulseAudio: one thread of the player's own connects to the sound server, writes
// the looping sound into one playback stream until it is stopped, and plays the desktop's event
// sounds through libcanberra. Callers only hand it requests, so a sound server that does not
// answer holds up sounds and nothing else.
#include <canberra.h>
#include <pthread.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/owned.h"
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

// The player's thread and what it is asked. The thread holds this by itself, so the player (a
// static of the process) may go first: the thread is never joined, since a write or a connect
// may hang on a sound server that does not answer.
struct SoundRequests {
  std::mutex mutex;
  std::condition_variable wake;
  // The newest start or stop not yet taken by the thread: a newer one replaces it. A start
  // carries its sound and the answer to give; a stop carries no sound.
  struct LoopChange {
    std::shared_ptr<const Pcm> pcm;
    OneShot<Result<void>> started;
  };
  std::optional<LoopChange> loop_change;
  // Event sounds asked for and not yet played; they are all the same sound, so a few stand for
  // any number.
  std::optional<const char*> event;
  bool ended = false;
  bool serving = false;
};

// The looping stream, on the player's thread only.
class LoopingStream {
 public:
  ~LoopingStream() { close(); }
  bool playing() const { return stream_ != nullptr; }

  Result<void> open(std::shared_ptr<const Pcm> pcm) {
    close();
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kQueuedMs * 1000, &pcm->spec));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int failure = 0;
    stream_ = pa_simple_new(nullptr, "Teamloft", PA_STREAM_PLAYBACK, nullptr, "Ringtone",
                            &pcm->spec, nullptr, &buffer, &failure);
    if (stream_ == nullptr) {
      return error(std::string("The sound could not start: ") + pa_strerror(failure));
    }
    pcm_ = std::move(pcm);
    at_ = 0;
    return success();
  }

  // Hands one piece to the server; it waits while the server's queue is full.
  void write_piece() {
    const std::size_t chunk = std::max<std::size_t>(pa_frame_size(&pcm_->spec),
                                                    pa_usec_to_bytes(kChunkMs * 1000, &pcm_->spec));
    const std::size_t size = std::min(chunk, pcm_->samples.size() - at_);
    int failure = 0;
    if (pa_simple_write(stream_, pcm_->samples.data() + at_, size, &failure) < 0) {
      close();
      return;
    }
    at_ = (at_ + size) % pcm_->samples.size();
  }

  void close() {
    if (stream_ == nullptr) return;
    int failure = 0;
    // Drops what is still queued, so the sound ends now rather than after the queue.
    pa_simple_flush(stream_, &failure);
    pa_simple_free(stream_);
    stream_ = nullptr;
  }

 private:
  pa_simple* stream_ = nullptr;
  std::shared_ptr<const Pcm> pcm_;
  std::size_t at_ = 0;
};

// The desktop's event sounds through libcanberra, on the player's thread only.
class EventSounds {
 public:
  ~EventSounds() {
    if (context_ != nullptr) ca_context_destroy(context_);
  }
  void play(const char* event) {
    if (context_ == nullptr) {
      if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
      }
      ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Teamloft", nullptr);
    }
    (void)ca_context_play(context_, 0, CA_PROP_EVENT_ID, event, nullptr);
  }

 private:
  ca_context* context_ = nullptr;
};

void serve_sounds(const std::shared_ptr<SoundRequests>& requests) {
  pthread_setname_np(pthread_self(), "sound-player");
  LoopingStream looping;
  EventSounds events;
  for (;;) {
    std::optional<SoundRequests::LoopChange> change;
    std::optional<const char*> event;
    {
      std::unique_lock lock(requests->mutex);
      // While a sound loops, the writes pace the thread; otherwise it waits to be asked.
      if (!looping.playing()) {
        requests->wake.wait(
            lock, [&] { return requests->ended || requests->loop_change || requests->event; });
      }
      if (requests->ended) return;
      change = std::exchange(requests->loop_change, std::nullopt);
      event = std::exchange(requests->event, std::nullopt);
    }
    if (change) {
      looping.close();
      if (change->pcm) change->started.send(looping.open(std::move(change->pcm)));
    }
    if (event) events.play(*event);
    if (looping.playing()) looping.write_piece();
  }
}

class PulseSoundPlayer final : public SoundPlayer {
 public:
  ~PulseSoundPlayer() override {
    std::optional<SoundRequests::LoopChange> dropped;
    {
      std::lock_guard lock(requests_->mutex);
      requests_->ended = true;
      dropped = std::exchange(requests_->loop_change, std::nullopt);
    }
    requests_->wake.notify_all();
    if (dropped && dropped->pcm) {
      dropped->started.send(error("The sound could not start: the program is ending"));
    }
  }

  Task<Result<void>> play_looping(std::string wave) override {
    // Not a coroutine: the start takes its place in line now.
    auto pcm = read_wave(wave);
    if (!pcm) return answered(error("The sound could not start: " + pcm.error_text()));
    OneShot<Result<void>> started;
    change_loop({std::make_shared<const Pcm>(std::move(*pcm)), started});
    return answer_of(std::move(started));
  }

  void stop_looping() override { change_loop({nullptr, {}}); }

  Result<void> play_system_sound(SystemSound sound) override {
    const char* event = nullptr;
    switch (sound) {
      case SystemSound::Information:
        event = "dialog-information";
        break;
    }
    if (!ask([&] { requests_->event = event; })) {
      return error("The system sound could not play: the sound player has ended");
    }
    return success();
  }

 private:
  static Task<Result<void>> answered(Result<void> result) { co_return result; }
  static Task<Result<void>> answer_of(OneShot<Result<void>> started) {
    auto result = co_await started.receive();
    if (!result) co_return error("The sound could not start: the program is ending");
    co_return std::move(*result);
  }

  void change_loop(SoundRequests::LoopChange change) {
    std::optional<SoundRequests::LoopChange> replaced;
    const bool asked = ask([&] { replaced = std::exchange(requests_->loop_change, change); });
    if (!asked && change.pcm) replaced = change;
    // A start that never began answers now; one that a newer start replaced never played.
    if (replaced && replaced->pcm) {
      replaced->started.send(error(asked
                                       ? "The sound could not start: a newer sound took its place"
                                       : "The sound could not start: the sound player has ended"));
    }
  }

  // Records a request under the lock and wakes the thread, starting it first when needed.
  // False when the player has ended or has no thread.
  template <class Record>
  bool ask(Record record) {
    {
      std::lock_guard lock(requests_->mutex);
      if (requests_->ended) return false;
      if (!requests_->serving) {
        // Let go, never joined, at the player's end: a write or a connect may hang on a sound
        // server that does not answer, and the thread holds what it uses by itself.
        auto thread = OwnedThread::start(
            "sound-player", [requests = requests_](std::stop_token) { serve_sounds(requests); },
            {.at_end = OwnedThread::AtEnd::LetGo});
        if (!thread) return false;
        thread_ = std::move(*thread);
        requests_->serving = true;
      }
      record();
    }
    requests_->wake.notify_one();
    return true;
  }

  std::shared_ptr<SoundRequests> requests_ = std::make_shared<SoundRequests>();
  OwnedThread thread_;
};

}  // namespace

SoundPlayer& system_sound_player() {
  static PulseSoundPlayer player;
  return player;
}

}  // namespace platform
