// Sounds through PulseAudio. The looping sound is one playback stream of libpulse's asynchronous
// API, run by an event loop on a thread the player owns: the stream is fed from its write
// callback, so the loop never waits for the server, and a stop takes the stream away the moment
// the loop hears of it. The desktop's event sounds go through libcanberra, whose calls wait for
// the server, on a lane of their own. Callers only hand requests over, so a sound server that
// does not answer holds up sounds and nothing else.
#include <canberra.h>
#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "platform/runtime/owned.h"
#include "platform/runtime/peer_lane.h"
#include "platform/system/sound_player.h"

namespace platform {
namespace {

// The server keeps about this much of the looping sound queued: enough to ride out a busy
// moment, little enough that a sink which cannot take back what it was given stops soon.
constexpr pa_usec_t kQueuedUsec = 100 * PA_USEC_PER_MSEC;
// A start gives up on a sound server that has not connected and made its stream by then.
constexpr pa_usec_t kStartBoundUsec = 5 * PA_USEC_PER_SEC;
// Event sounds are all alike, so a few waiting stand for any number.
constexpr std::size_t kWaitingEventSounds = 2;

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
// and takes "fmt " and "data", refusing anything else rather than guessing. A partial frame at
// the end is left out, since the server takes whole frames only.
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
  if (!have_format || !pa_sample_spec_valid(&pcm.spec)) {
    return error("the sound has no playable samples");
  }
  pcm.samples.resize(pcm.samples.size() - pcm.samples.size() % pa_frame_size(&pcm.spec));
  if (pcm.samples.empty()) return error("the sound has no playable samples");
  return pcm;
}

// A start carries its sound and the answer to give; a stop carries no sound.
struct LoopChange {
  std::shared_ptr<const Pcm> pcm;
  OneShot<Result<void>> started;
};

void refuse(LoopChange& change, const char* why) {
  if (change.pcm) change.started.send(error(std::string("The sound could not start: ") + why));
}

// What callers ask of the loop, and how they wake it: an eventfd of the player's own that the
// loop watches, which stays readable until the loop has read it, so that no request is missed
// between two turns of the loop.
struct LoopRequests {
  ~LoopRequests() {
    if (wake_fd >= 0) close(wake_fd);
  }
  void wake() const {
    const std::uint64_t one = 1;
    (void)!write(wake_fd, &one, sizeof one);
  }

  std::mutex mutex;
  // The newest start or stop not yet taken by the loop: a newer one replaces it.
  std::optional<LoopChange> change;
  bool ended = false;
  int wake_fd = -1;
};

// The looping sound's connection and stream, on the loop's thread only. A connection is made
// for each sound and dropped with it, as the server may have changed in between.
class LoopingSound {
 public:
  explicit LoopingSound(pa_mainloop_api* api) : api_(api) {}
  ~LoopingSound() { end("the program is ending"); }
  LoopingSound(const LoopingSound&) = delete;
  LoopingSound& operator=(const LoopingSound&) = delete;

  void change(LoopChange change) {
    end("a newer sound took its place");
    if (!change.pcm) return;
    pcm_ = std::move(change.pcm);
    at_ = 0;
    starting_ = std::move(change.started);
    connect();
  }

  // Takes the stream and the connection away at once: the server drops what it still holds
  // of the sound. A start still under way answers `why`.
  void end(const char* why) {
    if (deadline_) {
      api_->time_free(deadline_);
      deadline_ = nullptr;
    }
    if (stream_) {
      pa_stream_set_state_callback(stream_, nullptr, nullptr);
      pa_stream_set_write_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
      stream_ = nullptr;
    }
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
      context_ = nullptr;
    }
    pcm_.reset();
    answer(error(std::string("The sound could not start: ") + why));
  }

 private:
  void connect() {
    context_ = pa_context_new(api_, "Teamloft");
    if (!context_) return fail("no connection to the sound server could be made");
    pa_context_set_state_callback(context_, &LoopingSound::on_context_state, this);
    deadline_ = pa_context_rttime_new(context_, pa_rtclock_now() + kStartBoundUsec,
                                      &LoopingSound::on_deadline, this);
    // Starting a server of its own would block the loop while it starts: the desktop's is used.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      fail_with_server_error();
    }
  }

  void open_stream() {
    stream_ = pa_stream_new(context_, "Ringtone", &pcm_->spec, nullptr);
    if (!stream_) return fail_with_server_error();
    pa_stream_set_state_callback(stream_, &LoopingSound::on_stream_state, this);
    pa_stream_set_write_callback(stream_, &LoopingSound::on_write, this);
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kQueuedUsec, &pcm_->spec));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
      fail_with_server_error();
    }
  }

  // Gives the server what it asks for, from where the sound stands, round and round.
  void feed(std::size_t wanted) {
    const std::string& samples = pcm_->samples;
    while (wanted > 0) {
      const std::size_t size = std::min(wanted, samples.size() - at_);
      if (pa_stream_write(stream_, samples.data() + at_, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        return fail_with_server_error();
      }
      at_ = (at_ + size) % samples.size();
      wanted -= size;
    }
  }

  void answer(Result<void> result) {
    if (auto started = std::exchange(starting_, std::nullopt)) started->send(std::move(result));
  }

  // The server refused or dropped the sound: it ends, and a start under way says why.
  void fail(const char* why) { end(why); }
  // The same, with the connection's own reason. A failure that libpulse reported through the
  // state callbacks already ended everything, the connection included.
  void fail_with_server_error() {
    if (!context_) return;
    fail(pa_strerror(pa_context_errno(context_)));
  }

  static void on_context_state(pa_context* context, void* self) {
    auto* sound = static_cast<LoopingSound*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
      if (!sound->stream_) sound->open_stream();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
      sound->fail(pa_strerror(pa_context_errno(context)));
    }
  }

  static void on_stream_state(pa_stream* stream, void* self) {
    auto* sound = static_cast<LoopingSound*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
      if (sound->deadline_) {
        sound->api_->time_free(sound->deadline_);
        sound->deadline_ = nullptr;
      }
      sound->answer(success());
    } else if (!PA_STREAM_IS_GOOD(state)) {
      sound->fail(pa_strerror(pa_context_errno(pa_stream_get_context(stream))));
    }
  }

  static void on_write(pa_stream*, std::size_t wanted, void* self) {
    static_cast<LoopingSound*>(self)->feed(wanted);
  }

  static void on_deadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto* sound = static_cast<LoopingSound*>(self);
    // The event is freed with the rest; it must not be freed twice.
    sound->api_->time_free(std::exchange(sound->deadline_, nullptr));
    sound->fail("the sound server did not answer");
  }

  pa_mainloop_api* api_;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  pa_time_event* deadline_ = nullptr;
  std::shared_ptr<const Pcm> pcm_;
  std::size_t at_ = 0;
  std::optional<OneShot<Result<void>>> starting_;
};

// The loop's thread: it runs libpulse's event loop until its owner asks it to stop, taking
// the newest request whenever the wake-up descriptor turns readable.
class SoundLoop {
 public:
  explicit SoundLoop(std::shared_ptr<LoopRequests> requests) : requests_(std::move(requests)) {}

  void run(const std::stop_token& stop) {
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return give_up();
    {
      LoopingSound sound(pa_mainloop_get_api(loop));
      sound_ = &sound;
      pa_mainloop_api* api = pa_mainloop_get_api(loop);
      pa_io_event* wake =
          api->io_new(api, requests_->wake_fd, PA_IO_EVENT_INPUT, &SoundLoop::on_wake, this);
      std::stop_callback wake_on_stop(stop, [this] { requests_->wake(); });
      while (!stop.stop_requested() && pa_mainloop_iterate(loop, 1, nullptr) >= 0) {
      }
      api->io_free(wake);
      sound_ = nullptr;
    }
    pa_mainloop_free(loop);
  }

 private:
  // No loop: the player can play nothing, and says so to every start from now on.
  void give_up() {
    std::optional<LoopChange> change;
    {
      std::lock_guard lock(requests_->mutex);
      requests_->ended = true;
      change = std::exchange(requests_->change, std::nullopt);
    }
    if (change) refuse(*change, "the sound server's event loop could not be made");
  }

  static void on_wake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
    auto* loop = static_cast<SoundLoop*>(self);
    std::uint64_t count = 0;
    (void)!read(fd, &count, sizeof count);
    std::optional<LoopChange> change;
    {
      std::lock_guard lock(loop->requests_->mutex);
      change = std::exchange(loop->requests_->change, std::nullopt);
    }
    if (change) loop->sound_->change(std::move(*change));
  }

  std::shared_ptr<LoopRequests> requests_;
  LoopingSound* sound_ = nullptr;
};

// The desktop's event sounds through libcanberra, on the event lane's thread only.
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

class PulseSoundPlayer final : public SoundPlayer {
 public:
  ~PulseSoundPlayer() override {
    std::optional<LoopChange> dropped;
    {
      std::lock_guard lock(requests_->mutex);
      requests_->ended = true;
      dropped = std::exchange(requests_->change, std::nullopt);
    }
    if (dropped) refuse(*dropped, "the program is ending");
    // The loop never waits for the server, so it ends at once; its sound goes with it.
    loop_thread_.end();
    events_.end();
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
    {
      std::lock_guard lock(requests_->mutex);
      if (requests_->ended) {
        return error("The system sound could not play: the sound player has ended");
      }
    }
    events_.post({.key = std::string(event),
                  .run = [sounds = event_sounds_, event] { sounds->play(event); },
                  .dropped = {}});
    return success();
  }

 private:
  static Task<Result<void>> answered(Result<void> result) { co_return result; }
  static Task<Result<void>> answer_of(OneShot<Result<void>> started) {
    auto result = co_await started.receive();
    if (!result) co_return error("The sound could not start: the program is ending");
    co_return std::move(*result);
  }

  // Records the change for the loop, starting the loop first when needed. A start that never
  // began answers now: one that a newer start or stop replaced never played.
  void change_loop(LoopChange change) {
    std::optional<LoopChange> replaced;
    const char* why = "a newer sound took its place";
    {
      std::lock_guard lock(requests_->mutex);
      if (requests_->ended || !serving()) {
        replaced = std::move(change);
        why = "the sound player has ended";
      } else {
        replaced = std::exchange(requests_->change, std::move(change));
        requests_->wake();
      }
    }
    if (replaced) refuse(*replaced, why);
  }

  // Under the requests' lock: whether the loop runs, starting it if need be.
  bool serving() {
    if (loop_thread_.valid()) return true;
    if (requests_->wake_fd < 0) {
      requests_->wake_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
      if (requests_->wake_fd < 0) return false;
    }
    auto thread = OwnedThread::start("sound-player", [requests = requests_](std::stop_token stop) {
      SoundLoop(requests).run(stop);
    });
    if (!thread) return false;
    loop_thread_ = std::move(*thread);
    return true;
  }

  std::shared_ptr<LoopRequests> requests_ = std::make_shared<LoopRequests>();
  // Started with the first sound, under the requests' lock; ended with the player.
  OwnedThread loop_thread_;
  std::shared_ptr<EventSounds> event_sounds_ = std::make_shared<EventSounds>();
  PeerLane events_{"sound-events", kWaitingEventSounds};
};

}  // namespace

SoundPlayer& system_sound_player() {
  static PulseSoundPlayer player;
  return player;
}

}  // namespace platform
