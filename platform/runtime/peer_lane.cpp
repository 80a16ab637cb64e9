/*
 * Queues calls under one mutex and makes them one at a time on a thread that the first call
 * starts. Posted and awaited calls both pass through queue, which decides under the lock what
 * waits and what is dropped, then wakes serve. The dropped steps run only once the lock is
 * released, so such a step may itself post to the lane.
 */
#include "platform/runtime/peer_lane.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/runtime/owned.h"

namespace platform {

struct PeerLane::State {
  State(std::string thread_name, std::size_t limit)
      : name(std::move(thread_name)), capacity(std::max<std::size_t>(limit, 1)) {}

  const std::string name;
  const std::size_t capacity;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Call> waiting;
  bool ended = false;
  // Started with the first call and let go when the lane ends: a call may hang in its peer.
  OwnedThread thread;
};

namespace {

using Gone = std::vector<std::pair<PeerLane::Call, PeerLane::Dropped>>;

void drop_all(Gone& calls) {
  for (auto& [call, why] : calls) {
    if (call.dropped) call.dropped(why);
  }
}

void take_all(std::deque<PeerLane::Call>& waiting, Gone& gone) {
  for (auto& call : waiting) gone.emplace_back(std::move(call), PeerLane::Dropped::Ended);
  waiting.clear();
}

}  // namespace

PeerLane::PeerLane(std::string name, std::size_t capacity)
    : state_(std::make_shared<State>(std::move(name), capacity)) {}

void PeerLane::serve(const std::shared_ptr<PeerLane::State>& state) {
  for (;;) {
    // Declared inside the loop, so what a call holds is let go before the next wait, not kept
    // while the lane is idle.
    PeerLane::Call call;
    {
      std::unique_lock lock(state->mutex);
      state->wake.wait(lock, [&] { return state->ended || !state->waiting.empty(); });
      if (state->ended) return;
      call = std::move(state->waiting.front());
      state->waiting.pop_front();
    }
    // Made outside the lock, so a call stuck in its peer does not block post or end.
    call.run();
  }
}

void PeerLane::post(Call call) {
  queue(std::move(call), WhenFull::OldestGivesWay);
}

void PeerLane::queue(Call call, WhenFull when_full) {
  Gone gone;
  {
    std::lock_guard lock(state_->mutex);
    auto& waiting = state_->waiting;
    auto same = call.key ? std::find_if(waiting.begin(), waiting.end(),
                                        [&](const Call& queued) { return queued.key == call.key; })
                         : waiting.end();
    // Only waiting calls count: with capacity 1, one call may run while a second waits, and a
    // third finds the queue full.
    const bool full = waiting.size() >= state_->capacity;
    if (state_->ended) {
      gone.emplace_back(std::move(call), Dropped::Ended);
    } else if (same != waiting.end()) {
      // The newer call takes over the older one's position and the queue does not grow, so this
      // works even when it is full.
      gone.emplace_back(std::exchange(*same, std::move(call)), Dropped::Replaced);
    } else if (full && when_full == WhenFull::Refuse) {
      gone.emplace_back(std::move(call), Dropped::QueueFull);
    } else {
      if (full) {
        gone.emplace_back(std::move(waiting.front()), Dropped::QueueFull);
        waiting.pop_front();
      }
      waiting.push_back(std::move(call));
    }
    if (!state_->ended && !state_->thread.valid()) {
      auto started =
          OwnedThread::start(state_->name, [state = state_](std::stop_token) { serve(state); },
                             {.at_end = OwnedThread::AtEnd::LetGo});
      if (started) {
        state_->thread = std::move(*started);
      } else {
        // No thread, no lane: what waits would never be made.
        state_->ended = true;
        // The call just queued is among these, so its dropped step runs too and a caller awaiting
        // it is not left waiting.
        take_all(waiting, gone);
      }
    }
  }
  state_->wake.notify_one();
  drop_all(gone);
}

void PeerLane::end() {
  if (!state_) return;
  Gone gone;
  OwnedThread thread;
  {
    std::lock_guard lock(state_->mutex);
    state_->ended = true;
    take_all(state_->waiting, gone);
    thread = std::move(state_->thread);
  }
  state_->wake.notify_all();
  // Let go, never joined: the thread ends by itself once a call stuck in its peer returns.
  thread.end();
  drop_all(gone);
}

}  // namespace platform
