// Computer audio through PulseAudio (which PipeWire serves too). A sink's monitor carries every
// stream that plays into it, this program's own included, so the capture records each other
// process's playback stream (sink input) on its own, as the server allows with monitor streams,
// follows streams as they come, go and move to another output, and mixes them into one 48 kHz
// stereo stream, sent as the server delivers it (loopback_pacing.h).
//
// A stream recorded that way gets only the sound its output mixes after the recording is made.
// An output that nobody asks for low latency mixes up to two seconds ahead, and a new stream's
// start is mixed at once, before its recording can exist: that sound would never reach the
// capture. So for the life of the capture every output also has a low-latency recording of its
// monitor whose sound is dropped; outputs then mix only a few milliseconds ahead, and a new
// stream's recording starts with its first sound but for at most that much.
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
#include "platform/system/loopback_pacing.h"

namespace platform {
namespace {

// For connecting and for the outputs' first recordings together.
constexpr auto kConnectDeadline = std::chrono::seconds(5);
// How often the start looks at the server's progress.
constexpr auto kStartLook = std::chrono::milliseconds(10);
// What every recording asks of its output: sound in blocks of this length.
constexpr pa_usec_t kRecordingLatencyUsec = 10000;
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

// A record stream at low latency; `spec` and `map` may be null for the server's choice.
pa_stream* connect_low_latency(pa_context* context, const char* source, const pa_sample_spec& spec,
                               const pa_channel_map* map, std::uint32_t monitored_sink_input,
                               pa_stream_request_cb_t on_read, void* self) {
  pa_stream* stream = pa_stream_new(context, "Teamloft computer audio", &spec, map);
  if (!stream) return nullptr;
  if (monitored_sink_input != PA_INVALID_INDEX) {
    pa_stream_set_monitor_stream(stream, monitored_sink_input);
  }
  pa_stream_set_read_callback(stream, on_read, self);
  pa_buffer_attr attributes;
  std::memset(&attributes, 0xff, sizeof(attributes));
  attributes.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kRecordingLatencyUsec, &spec));
  // Never moved by the server: recording another source would capture every stream, this
  // program's own included. A move of the played stream is followed by its change event.
  if (pa_stream_connect_record(
          stream, source, &attributes,
          static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)) < 0) {
    pa_stream_unref(stream);
    return nullptr;
  }
  return stream;
}

void disconnect(pa_stream* stream) {
  pa_stream_set_read_callback(stream, nullptr, nullptr);
  pa_stream_disconnect(stream);
  pa_stream_unref(stream);
}

bool connecting(pa_stream* stream) {
  return pa_stream_get_state(stream) == PA_STREAM_CREATING;
}

bool recording(pa_stream* stream) {
  return PA_STREAM_IS_GOOD(pa_stream_get_state(stream));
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
    pa_stream* stream = nullptr;            // on that output's monitor
    std::string queued;
  };

  // Callbacks, on the PulseAudio thread.
  static void on_context_state(pa_context* context, void* self);
  static void on_event(pa_context* context, pa_subscription_event_type_t type, std::uint32_t index,
                       void* self);
  static void on_sink_input(pa_context* context, const pa_sink_input_info* info, int eol,
                            void* self);
  static void on_read(pa_stream* stream, std::size_t bytes, void* self);
  static void on_sink(pa_context* context, const pa_sink_info* info, int eol, void* self);
  static void drop_read(pa_stream* stream, std::size_t bytes, void* self);

  template <class Condition>
  bool wait_until(Condition condition, std::chrono::steady_clock::time_point deadline);
  bool outputs_settled(pa_operation* listing);
  void consider(const pa_sink_input_info& info);
  bool excluded(const pa_sink_input_info& info) const;
  void record(std::uint32_t sink_input);
  void forget(std::uint32_t sink_input);
  void keep_low_latency(const pa_sink_info& info);
  void release_output(std::uint32_t sink);
  std::uint32_t most_queued();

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
  // By sink: the low-latency recording of each output's monitor. PulseAudio thread only.
  std::map<std::uint32_t, pa_stream*> latency_keepers_;
  Clock::time_point started_at_;
  std::uint64_t frames_sent_ = 0;
  std::uint32_t frames_ = 0;  // of the next packet
  std::string packet_;
};

PulseCapture::~PulseCapture() {
  if (loop_) {
    pa_threaded_mainloop_lock(loop_);
    for (auto& [index, recording] : recordings_) {
      if (recording.stream) disconnect(recording.stream);
    }
    for (auto& [sink, stream] : latency_keepers_) disconnect(stream);
    latency_keepers_.clear();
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

// Looks at the server's progress between short sleeps, under the loop's lock, until `condition`
// holds or the deadline has passed.
template <class Condition>
bool PulseCapture::wait_until(Condition condition, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    pa_threaded_mainloop_lock(loop_);
    const bool met = condition();
    pa_threaded_mainloop_unlock(loop_);
    if (met) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kStartLook);
  }
}

// The outputs have been listed and each one's low-latency recording runs (or has failed).
bool PulseCapture::outputs_settled(pa_operation* listing) {
  if (listing && pa_operation_get_state(listing) == PA_OPERATION_RUNNING) return false;
  return std::none_of(latency_keepers_.begin(), latency_keepers_.end(),
                      [](const auto& keeper) { return connecting(keeper.second); });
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
  const auto deadline = std::chrono::steady_clock::now() + kConnectDeadline;
  pa_context_state_t state = PA_CONTEXT_UNCONNECTED;
  (void)wait_until(
      [this, &state] {
        state = pa_context_get_state(context_);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
      },
      deadline);
  if (state != PA_CONTEXT_READY) return error("the sound server did not answer");

  pa_threaded_mainloop_lock(loop_);
  pa_context_set_subscribe_callback(context_, &on_event, this);
  // Outputs come and go; new streams are recorded; a stream that changes may have moved to
  // another output.
  pa_operation_unref(
      pa_context_subscribe(context_,
                           static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK |
                                                               PA_SUBSCRIPTION_MASK_SINK_INPUT),
                           nullptr, nullptr));
  pa_operation* listing = pa_context_get_sink_info_list(context_, &on_sink, this);
  pa_operation_unref(pa_context_get_sink_input_info_list(context_, &on_sink_input, this));
  pa_threaded_mainloop_unlock(loop_);
  // The capture counts as started once the outputs run at low latency, so that a sound that
  // begins right after the start is heard from its start. A server slow to answer only delays
  // that, within the deadline.
  (void)wait_until([this, listing] { return outputs_settled(listing); }, deadline);
  if (listing) {
    pa_threaded_mainloop_lock(loop_);
    pa_operation_unref(listing);
    pa_threaded_mainloop_unlock(loop_);
  }
  started_at_ = monotonic_now();
  return success();
}

void PulseCapture::on_event(pa_context* context, pa_subscription_event_type_t type,
                            std::uint32_t index, void* self) {
  auto* capture = static_cast<PulseCapture*>(self);
  const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
  const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
  if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
    if (kind == PA_SUBSCRIPTION_EVENT_NEW) {
      pa_operation_unref(pa_context_get_sink_info_by_index(context, index, &on_sink, capture));
    } else if (kind == PA_SUBSCRIPTION_EVENT_REMOVE) {
      capture->release_output(index);
    }
    return;
  }
  if (facility != PA_SUBSCRIPTION_EVENT_SINK_INPUT) return;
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
  } else if (found->second.sink == info.sink && found->second.stream &&
             recording(found->second.stream)) {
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
  if (old_stream) disconnect(old_stream);
  record(info.index);
}

// Records the stream on the monitor of the output it plays into, which the server picks for a
// monitor stream named without a source. Without a stream the recording is dropped, and a later
// change of the stream tries again.
void PulseCapture::record(std::uint32_t sink_input) {
  pa_stream* stream =
      connect_low_latency(context_, nullptr, kSpec, nullptr, sink_input, &on_read, this);
  std::lock_guard lock(queue_mutex_);
  if (stream) {
    recordings_[sink_input].stream = stream;
  } else {
    recordings_.erase(sink_input);
  }
}

void PulseCapture::forget(std::uint32_t sink_input) {
  left_out_.erase(sink_input);
  auto found = recordings_.find(sink_input);
  if (found == recordings_.end()) return;
  if (pa_stream* stream = found->second.stream) disconnect(stream);
  std::lock_guard lock(queue_mutex_);
  recordings_.erase(found);
}

void PulseCapture::on_sink(pa_context*, const pa_sink_info* info, int eol, void* self) {
  if (eol || !info) return;
  static_cast<PulseCapture*>(self)->keep_low_latency(*info);
}

// Records the output's monitor in its own format (nothing to convert) at low latency, for as
// long as the output or the capture lasts; the sound is dropped.
void PulseCapture::keep_low_latency(const pa_sink_info& info) {
  if (latency_keepers_.count(info.index) || !info.monitor_source_name) return;
  if (pa_stream* stream =
          connect_low_latency(context_, info.monitor_source_name, info.sample_spec,
                              &info.channel_map, PA_INVALID_INDEX, &drop_read, nullptr)) {
    latency_keepers_.emplace(info.index, stream);
  }
}

void PulseCapture::release_output(std::uint32_t sink) {
  auto found = latency_keepers_.find(sink);
  if (found == latency_keepers_.end()) return;
  disconnect(found->second);
  latency_keepers_.erase(found);
}

void PulseCapture::drop_read(pa_stream* stream, std::size_t, void*) {
  const void* data = nullptr;
  std::size_t bytes = 0;
  while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 &&
         bytes > 0) {
    pa_stream_drop(stream);
  }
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

Result<std::uint32_t> PulseCapture::next_packet_frames() {
  pa_threaded_mainloop_lock(loop_);
  const bool alive = PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
  pa_threaded_mainloop_unlock(loop_);
  if (!alive) return error("the sound server went away");
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::microseconds>(monotonic_now() - started_at_);
  const auto clock = static_cast<std::uint64_t>(elapsed.count()) * kLoopbackSampleRate / 1000000;
  frames_sent_ = sent_within_reach(clock, frames_sent_);
  frames_ = next_packet_length({clock, frames_sent_, most_queued()});
  return frames_;
}

// The most sound that any one stream holds, in frames.
std::uint32_t PulseCapture::most_queued() {
  std::size_t most = 0;
  std::lock_guard lock(queue_mutex_);
  for (const auto& [index, recording] : recordings_) {
    most = std::max(most, recording.queued.size() / kLoopbackFrameBytes);
  }
  return static_cast<std::uint32_t>(most);
}

Result<LoopbackPacket> PulseCapture::take_packet() {
  const std::size_t bytes = std::size_t{frames_} * kLoopbackFrameBytes;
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
  packet.frames = frames_;
  packet.silent = !heard;
  return packet;
}

Result<void> PulseCapture::release_packet(std::uint32_t) {
  frames_sent_ += frames_;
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
