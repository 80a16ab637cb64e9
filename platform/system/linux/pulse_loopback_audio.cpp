// Computer audio through PulseAudio (which PipeWire serves too). A sink's monitor carries every
// stream that plays into it, this program's own included, so the capture records each other
// process's playback stream (sink input) on its own, as the server allows with monitor streams,
// follows streams as they come, go and move to another output, and mixes them into one 48 kHz
// stereo stream paced by the clock.
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/files/small_files.h"
#include "platform/runtime/clock.h"
#include "platform/system/loopback_audio.h"

namespace platform {
namespace {

constexpr auto kConnectDeadline = std::chrono::seconds(5);
// A packet is made once this much sound is due, and never holds more than the cap: after a
// stall the capture skips ahead rather than sending a burst.
constexpr std::uint32_t kMinPacketFrames = kLoopbackSampleRate / 200;  // 5 ms
constexpr std::uint32_t kMaxPacketFrames = kLoopbackSampleRate / 5;    // 200 ms
// Sound a stream may hold before the mix takes it; older sound is dropped.
constexpr std::size_t kMaxQueuedBytes = kLoopbackSampleRate / 2 * kLoopbackFrameBytes;

// A process's status line is a few hundred bytes; its command name at most 16.
constexpr std::size_t kProcStatLimitBytes = 4096;

const pa_sample_spec kSpec{PA_SAMPLE_S16LE, kLoopbackSampleRate, kLoopbackChannels};

// The parent of a process, from /proc; 0 when it cannot be read.
std::uint32_t parent_of(std::uint32_t pid) {
  const auto stat = read_small_file("/proc/" + std::to_string(pid) + "/stat", kProcStatLimitBytes);
  const std::string& text = stat.bytes;
  // The command name in parentheses may hold spaces: the fields after it start past the last ')'.
  const auto close = text.rfind(')');
  if (close == std::string::npos || close + 4 >= text.size()) return 0;
  return static_cast<std::uint32_t>(std::strtoul(text.c_str() + close + 4, nullptr, 10));
}

bool in_tree(std::uint32_t pid, std::uint32_t root) {
  for (int depth = 0; depth < 128 && pid > 1; ++depth) {
    if (pid == root) return true;
    pid = parent_of(pid);
  }
  return pid == root;
}

void add_saturated(std::string& mix, const std::string& source, std::size_t bytes) {
  for (std::size_t at = 0; at + 1 < bytes; at += 2) {
    std::int16_t a, b;
    std::memcpy(&a, mix.data() + at, 2);
    std::memcpy(&b, source.data() + at, 2);
    const auto sum = static_cast<std::int16_t>(std::clamp(a + b, -32768, 32767));
    std::memcpy(mix.data() + at, &sum, 2);
  }
}

class PulseCapture final : public LoopbackCapture {
 public:
  explicit PulseCapture(std::uint32_t excluded_root) : excluded_root_(excluded_root) {}
  ~PulseCapture() override;

  Result<void> start();
  Result<std::uint32_t> next_packet_frames() override;
  Result<LoopbackPacket> take_packet() override;
  Result<void> release_packet(std::uint32_t frames) override;

 private:
  struct Recording {
    std::uint32_t sink = PA_INVALID_INDEX;  // the output the stream plays into
    pa_stream* stream = nullptr;            // on that output's monitor; none while asked for
    std::string queued;
  };

  // Callbacks, on the PulseAudio thread.
  static void on_context_state(pa_context* context, void* self);
  static void on_event(pa_context* context, pa_subscription_event_type_t type, std::uint32_t index,
                       void* self);
  static void on_sink_input(pa_context* context, const pa_sink_input_info* info, int eol,
                            void* self);
  static void on_read(pa_stream* stream, std::size_t bytes, void* self);
  struct SinkQuestion {
    PulseCapture* capture;
    std::uint32_t sink_input;
    std::uint32_t sink;
  };
  static void on_sink(pa_context* context, const pa_sink_info* info, int eol, void* question);

  void consider(const pa_sink_input_info& info);
  bool excluded(const pa_sink_input_info& info) const;
  void ask_for_monitor(std::uint32_t sink_input, std::uint32_t sink);
  void record(std::uint32_t sink_input, std::uint32_t sink, const char* monitor_source);
  void forget(std::uint32_t sink_input);
  void erase_unrecorded(std::uint32_t sink_input, std::uint32_t sink);
  std::uint32_t frames_due();

  std::uint32_t excluded_root_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  // By sink input. Only the PulseAudio thread changes the map or a recording's stream, and only
  // under `queue_mutex_`; it may read them without the mutex. The capture's own thread reads
  // and drains the queues under the mutex.
  std::map<std::uint32_t, Recording> recordings_;
  std::mutex queue_mutex_;
  // Sink inputs of the left-out tree, so that their changes are not looked at again. PulseAudio
  // thread only.
  std::set<std::uint32_t> left_out_;
  Clock::time_point started_at_;
  std::uint64_t frames_sent_ = 0;
  std::uint32_t due_ = 0;
  std::string packet_;
};

PulseCapture::~PulseCapture() {
  if (loop_) {
    pa_threaded_mainloop_lock(loop_);
    for (auto& [index, recording] : recordings_) {
      if (!recording.stream) continue;
      pa_stream_set_read_callback(recording.stream, nullptr, nullptr);
      pa_stream_disconnect(recording.stream);
      pa_stream_unref(recording.stream);
    }
    {
      std::lock_guard lock(queue_mutex_);
      recordings_.clear();
    }
    if (context_) {
      pa_context_set_subscribe_callback(context_, nullptr, nullptr);
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
  }
}

void PulseCapture::on_context_state(pa_context*, void* self) {
  pa_threaded_mainloop_signal(static_cast<PulseCapture*>(self)->loop_, 0);
}

Result<void> PulseCapture::start() {
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return error("the sound server's event loop could not be made");
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Teamloft computer audio");
  if (!context_) return error("the sound server's context could not be made");
  pa_context_set_state_callback(context_, &on_context_state, this);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
      pa_threaded_mainloop_start(loop_) < 0) {
    return error(std::string("no sound server: ") + pa_strerror(pa_context_errno(context_)));
  }
  // The connection has a deadline: the state is looked at between short sleeps.
  const auto deadline = std::chrono::steady_clock::now() + kConnectDeadline;
  for (;;) {
    pa_threaded_mainloop_lock(loop_);
    const pa_context_state_t state = pa_context_get_state(context_);
    pa_threaded_mainloop_unlock(loop_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state) || std::chrono::steady_clock::now() > deadline) {
      return error("the sound server did not answer");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  pa_threaded_mainloop_lock(loop_);
  pa_context_set_subscribe_callback(context_, &on_event, this);
  // New streams are recorded; a stream that changes may have moved to another output.
  pa_operation_unref(
      pa_context_subscribe(context_, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr));
  pa_operation_unref(pa_context_get_sink_input_info_list(context_, &on_sink_input, this));
  pa_threaded_mainloop_unlock(loop_);
  started_at_ = monotonic_now();
  return success();
}

void PulseCapture::on_event(pa_context* context, pa_subscription_event_type_t type,
                            std::uint32_t index, void* self) {
  auto* capture = static_cast<PulseCapture*>(self);
  if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT) return;
  const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
  if (kind == PA_SUBSCRIPTION_EVENT_NEW || kind == PA_SUBSCRIPTION_EVENT_CHANGE) {
    pa_operation_unref(pa_context_get_sink_input_info(context, index, &on_sink_input, capture));
  } else if (kind == PA_SUBSCRIPTION_EVENT_REMOVE) {
    capture->forget(index);
  }
}

void PulseCapture::on_sink_input(pa_context*, const pa_sink_input_info* info, int eol, void* self) {
  if (eol || !info) return;
  static_cast<PulseCapture*>(self)->consider(*info);
}

bool PulseCapture::excluded(const pa_sink_input_info& info) const {
  const char* pid_text = pa_proplist_gets(info.proplist, PA_PROP_APPLICATION_PROCESS_ID);
  const auto pid = pid_text ? static_cast<std::uint32_t>(std::strtoul(pid_text, nullptr, 10)) : 0;
  return pid != 0 && in_tree(pid, excluded_root_);
}

void PulseCapture::consider(const pa_sink_input_info& info) {
  if (left_out_.count(info.index)) return;
  auto found = recordings_.find(info.index);
  if (found == recordings_.end()) {
    if (excluded(info)) {
      left_out_.insert(info.index);
      return;
    }
    std::lock_guard lock(queue_mutex_);
    found = recordings_.emplace(info.index, Recording{}).first;
  } else if (found->second.sink == info.sink) {
    return;  // a change of volume, properties or the like: it plays where it did
  }
  // New, or moved to another output: the monitor stream of the old output no longer hears it
  // (the server ends a stream tied to a sink input that moves). Its queued sound is kept.
  pa_stream* old_stream = found->second.stream;
  {
    std::lock_guard lock(queue_mutex_);
    found->second.sink = info.sink;
    found->second.stream = nullptr;
  }
  if (old_stream) {
    pa_stream_set_read_callback(old_stream, nullptr, nullptr);
    pa_stream_disconnect(old_stream);
    pa_stream_unref(old_stream);
  }
  ask_for_monitor(info.index, info.sink);
}

// Asks for the output's monitor source; the recording waits without a stream until it comes.
void PulseCapture::ask_for_monitor(std::uint32_t sink_input, std::uint32_t sink) {
  auto* ask = new SinkQuestion{this, sink_input, sink};
  pa_operation* operation = pa_context_get_sink_info_by_index(context_, sink, &on_sink, ask);
  if (!operation) {
    delete ask;
    erase_unrecorded(sink_input, sink);
    return;
  }
  pa_operation_unref(operation);
}

void PulseCapture::on_sink(pa_context*, const pa_sink_info* info, int eol, void* question) {
  auto* ask = static_cast<SinkQuestion*>(question);
  if (info) {
    ask->capture->record(ask->sink_input, ask->sink, info->monitor_source_name);
    return;
  }
  // The end of the answer (it comes once, after the sink or without one).
  if (eol) {
    ask->capture->erase_unrecorded(ask->sink_input, ask->sink);
    delete ask;
  }
}

// A recording that still waits for the monitor of `sink` gets none: it is dropped, and a later
// change of the stream asks again.
void PulseCapture::erase_unrecorded(std::uint32_t sink_input, std::uint32_t sink) {
  auto found = recordings_.find(sink_input);
  if (found == recordings_.end() || found->second.stream || found->second.sink != sink) return;
  std::lock_guard lock(queue_mutex_);
  recordings_.erase(found);
}

void PulseCapture::record(std::uint32_t sink_input, std::uint32_t sink,
                          const char* monitor_source) {
  auto found = recordings_.find(sink_input);
  // An answer about an output the stream has left since is stale.
  if (found == recordings_.end() || found->second.stream || found->second.sink != sink ||
      !monitor_source) {
    return;
  }
  pa_stream* stream = pa_stream_new(context_, "Teamloft computer audio", &kSpec, nullptr);
  if (!stream) return;
  pa_stream_set_monitor_stream(stream, sink_input);
  pa_stream_set_read_callback(stream, &on_read, this);
  pa_buffer_attr attributes;
  std::memset(&attributes, 0xff, sizeof(attributes));
  attributes.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(10000, &kSpec));
  // Never moved by the server: recording another source would capture every stream, this
  // program's own included. A move of the played stream is followed by its change event.
  if (pa_stream_connect_record(
          stream, monitor_source, &attributes,
          static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)) < 0) {
    pa_stream_unref(stream);
    return;
  }
  std::lock_guard lock(queue_mutex_);
  found->second.stream = stream;
}

void PulseCapture::forget(std::uint32_t sink_input) {
  left_out_.erase(sink_input);
  auto found = recordings_.find(sink_input);
  if (found == recordings_.end()) return;
  if (pa_stream* stream = found->second.stream) {
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
  }
  std::lock_guard lock(queue_mutex_);
  recordings_.erase(found);
}

void PulseCapture::on_read(pa_stream* stream, std::size_t, void* self) {
  auto* capture = static_cast<PulseCapture*>(self);
  const void* data = nullptr;
  std::size_t bytes = 0;
  while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0) {
    if (bytes == 0) break;
    {
      std::lock_guard lock(capture->queue_mutex_);
      for (auto& [index, recording] : capture->recordings_) {
        if (recording.stream != stream) continue;
        // A hole in the stream (no data, a size) is silence.
        if (data) {
          recording.queued.append(static_cast<const char*>(data), bytes);
        } else {
          recording.queued.append(bytes, '\0');
        }
        if (recording.queued.size() > kMaxQueuedBytes) {
          recording.queued.erase(0, recording.queued.size() - kMaxQueuedBytes);
        }
      }
    }
    pa_stream_drop(stream);
  }
}

std::uint32_t PulseCapture::frames_due() {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::microseconds>(monotonic_now() - started_at_);
  const auto total = static_cast<std::uint64_t>(elapsed.count()) * kLoopbackSampleRate / 1000000;
  if (total < frames_sent_ + kMinPacketFrames) return 0;
  if (total - frames_sent_ > kMaxPacketFrames) frames_sent_ = total - kMaxPacketFrames;
  return static_cast<std::uint32_t>(total - frames_sent_);
}

Result<std::uint32_t> PulseCapture::next_packet_frames() {
  pa_threaded_mainloop_lock(loop_);
  const bool alive = PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
  pa_threaded_mainloop_unlock(loop_);
  if (!alive) return error("the sound server went away");
  due_ = frames_due();
  return due_;
}

Result<LoopbackPacket> PulseCapture::take_packet() {
  const std::size_t bytes = std::size_t{due_} * kLoopbackFrameBytes;
  packet_.assign(bytes, '\0');
  bool heard = false;
  {
    std::lock_guard lock(queue_mutex_);
    for (auto& [index, recording] : recordings_) {
      const std::size_t take = std::min(bytes, recording.queued.size() / 4 * 4);
      if (take == 0) continue;
      add_saturated(packet_, recording.queued, take);
      recording.queued.erase(0, take);
      heard = true;
    }
  }
  LoopbackPacket packet;
  packet.data = reinterpret_cast<const std::uint8_t*>(packet_.data());
  packet.frames = due_;
  packet.silent = !heard;
  return packet;
}

Result<void> PulseCapture::release_packet(std::uint32_t frames) {
  frames_sent_ += frames;
  return success();
}

class PulseLoopbackAudio final : public LoopbackAudio {
 public:
  Result<std::unique_ptr<LoopbackCapture>> capture_excluding_tree(
      std::uint32_t process_id) override {
    auto capture = std::make_unique<PulseCapture>(process_id);
    if (auto started = capture->start(); !started) return started.error();
    return std::unique_ptr<LoopbackCapture>(std::move(capture));
  }
};

}  // namespace

LoopbackAudio& system_loopback_audio() {
  static PulseLoopbackAudio audio;
  return audio;
}

}  // namespace platform
