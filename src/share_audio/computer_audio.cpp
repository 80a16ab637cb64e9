#include "src/share_audio/computer_audio.h"

#include <boost/asio/experimental/awaitable_operators.hpp>
#include <stop_token>
#include <variant>

namespace teamloft {
namespace {

// The thread is kept in `threads`; a stop asked of it there sets the share's own stop flag.
bool spawn_audio_thread(AudioThreadInputs inputs, platform::BackgroundWork& threads) {
  auto thread = platform::OwnedThread::start(
      "computer-audio", [inputs = std::move(inputs)](std::stop_token stop) mutable {
        std::stop_callback on_stop(stop, [flag = inputs.stop] { flag->store(true); });
        run_audio_thread(std::move(inputs));
      });
  if (!thread) return false;
  threads.keep(std::move(*thread));
  return true;
}

}  // namespace

platform::Task<platform::Result<AudioShare>> start_computer_audio(
    AudioChannelSend send, std::uint32_t excluded_process, platform::LoopbackAudio& audio,
    platform::Clock::duration poll, platform::BackgroundWork& threads) {
  using namespace boost::asio::experimental::awaitable_operators;
  AudioShare share;
  AudioThreadInputs inputs;
  inputs.send = std::move(send);
  inputs.excluded_process = excluded_process;
  inputs.stop = share.stop;
  inputs.chunk_in_flight = share.chunk_in_flight;
  inputs.heartbeat = share.heartbeat;
  inputs.audio = &audio;
  inputs.poll_interval = poll;
  platform::OneShot<AudioStartReport> report = inputs.report;
  if (!spawn_audio_thread(std::move(inputs), threads)) {
    co_return platform::error(kAudioCouldNotStart);
  }
  auto first = co_await (report.receive() || platform::sleep_for(kAudioStartReportWait));
  const auto* got = std::get_if<0>(&first);
  if (!got || !*got || **got != AudioStartReport::Started) {
    // Dropping the share sets its stop flag.
    co_return platform::error(kAudioNeedsLoopback);
  }
  co_return std::move(share);
}

void touch_audio_heartbeat(AudioShare& share) {
  const auto now = platform::monotonic_now();
  {
    auto heartbeat = share.heartbeat->lock();
    // A broken lock keeps the old instant: the thread then ends at its next look.
    if (!heartbeat.broken()) *heartbeat = now;
  }
  share.chunk_in_flight->store(false);
}

}  // namespace teamloft
