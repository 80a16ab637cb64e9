/*
 * Keeps the current loop, the system sounds in order and counts of loop starts and stops under one
 * mutex, with separate failure switches for loops and system sounds. A new loop replaces the one
 * before it without counting a stop.
 */
#include "platform/system/fake/recording_sound_player.h"

namespace platform {

namespace {

// Wraps a result that is already settled in a task, so `play_looping` can do its work at the call.
// The parameter is taken by value and so lives in the coroutine's frame until the task is awaited.
Task<Result<void>> answer(Result<void> started) {
  co_return started;
}

}  // namespace

// Not a coroutine: the start happens at the call, as the real player asks for it then.
Task<Result<void>> RecordingSoundPlayer::play_looping(std::string wave) {
  std::lock_guard lock(mutex_);
  if (fail_looping_) return answer(error("no sound output"));
  looping_ = std::move(wave);
  ++looping_starts_;
  return answer(success());
}

void RecordingSoundPlayer::stop_looping() {
  std::lock_guard lock(mutex_);
  looping_.reset();
  // Counts each call, even when no loop was playing.
  ++stops_;
}

Result<void> RecordingSoundPlayer::play_system_sound(SystemSound sound) {
  std::lock_guard lock(mutex_);
  if (fail_system_sounds_) return error("no sound output");
  system_sounds_.push_back(sound);
  return success();
}

void RecordingSoundPlayer::fail_looping(bool fail) {
  std::lock_guard lock(mutex_);
  fail_looping_ = fail;
}

void RecordingSoundPlayer::fail_system_sounds(bool fail) {
  std::lock_guard lock(mutex_);
  fail_system_sounds_ = fail;
}

std::optional<std::string> RecordingSoundPlayer::looping() const {
  std::lock_guard lock(mutex_);
  return looping_;
}

int RecordingSoundPlayer::looping_starts() const {
  std::lock_guard lock(mutex_);
  return looping_starts_;
}

int RecordingSoundPlayer::stops() const {
  std::lock_guard lock(mutex_);
  return stops_;
}

std::vector<SystemSound> RecordingSoundPlayer::system_sounds() const {
  std::lock_guard lock(mutex_);
  return system_sounds_;
}

}  // namespace platform
