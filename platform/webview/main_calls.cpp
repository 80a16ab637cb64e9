#include "platform/webview/main_calls.h"

namespace platform {

bool MainCall::begin() {
  std::lock_guard lock(mutex_);
  if (stage_ != Stage::Waiting) return false;
  stage_ = Stage::Running;
  return true;
}

void MainCall::finish() {
  {
    std::lock_guard lock(mutex_);
    stage_ = Stage::Done;
  }
  done_.notify_all();
}

bool MainCall::wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return stage_ == Stage::Done || stage_ == Stage::Abandoned; });
  return stage_ == Stage::Done;
}

void MainCall::abandon() {
  {
    std::lock_guard lock(mutex_);
    // A call whose work runs now (the loop ends from inside it) is answered by that work.
    if (stage_ != Stage::Waiting) return;
    stage_ = Stage::Abandoned;
  }
  done_.notify_all();
}

bool MainCalls::add(const std::shared_ptr<MainCall>& call) {
  std::lock_guard lock(mutex_);
  if (closed_) return false;
  waiting_.insert(call);
  return true;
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
  for (const auto& call : waiting) call->abandon();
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
