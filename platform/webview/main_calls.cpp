#include "platform/webview/main_calls.h"

namespace platform {

bool MainCall::begin() {
  std::lock_guard lock(mutex_);
  if (stage_ != Stage::Waiting) return false;
  stage_ = Stage::Running;
  return true;
}

void MainCall::finish() {
  std::shared_ptr<detail::JobWait> waiter;
  {
    std::lock_guard lock(mutex_);
    stage_ = Stage::Done;
    waiter = std::move(waiter_);
  }
  if (waiter) waiter->finish();
}

void MainCall::release() {
  std::shared_ptr<detail::JobWait> waiter;
  {
    std::lock_guard lock(mutex_);
    // A step whose work runs now (the loop ends from inside it) is answered by that work.
    if (stage_ != Stage::Waiting) return;
    stage_ = Stage::Released;
    waiter = std::move(waiter_);
  }
  if (waiter) waiter->finish();
}

bool MainCalls::add(const std::shared_ptr<MainCall>& call) {
  {
    std::lock_guard lock(mutex_);
    if (!closed_) {
      waiting_.insert(call);
      return true;
    }
  }
  // Nothing will run it: its task resumes with nothing at once.
  call->release();
  return false;
}

void MainCalls::remove(const std::shared_ptr<MainCall>& call) {
  std::lock_guard lock(mutex_);
  waiting_.erase(call);
}

void MainCalls::close() {
  std::set<std::shared_ptr<MainCall>> waiting;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    waiting.swap(waiting_);
  }
  for (const auto& call : waiting) call->release();
}

void MainCalls::open() {
  std::lock_guard lock(mutex_);
  closed_ = false;
}

bool MainCalls::closed() {
  std::lock_guard lock(mutex_);
  return closed_;
}

}  // namespace platform
