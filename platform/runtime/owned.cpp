#include "platform/runtime/owned.h"

#include <pthread.h>

#include <algorithm>
#include <system_error>

namespace platform {

bool on_runtime_thread() {
  return runtime_context().get_executor().running_in_this_thread();
}

namespace {

// Whether a wait for a task's end can ever be over, and cannot hold up what it waits for.
bool may_wait_for_tasks() {
  return !runtime_context().stopped() && !on_runtime_thread();
}

// Adds `added` to `kept` and lets the finished ones go, ending them (which no longer waits)
// after the lock is released.
template <class Owned>
void keep_with_unfinished(std::mutex& mutex, std::vector<Owned>& kept, Owned added) {
  std::vector<Owned> finished;
  std::lock_guard lock(mutex);
  for (auto& one : kept) {
    if (one.finished()) finished.push_back(std::move(one));
  }
  std::erase_if(kept, [](const Owned& one) { return !one.valid(); });
  kept.push_back(std::move(added));
}

std::chrono::milliseconds left_until(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(left),
                  std::chrono::milliseconds(0));
}

}  // namespace

OwnedTask& OwnedTask::operator=(OwnedTask&& other) noexcept {
  if (this != &other) {
    end();
    task_ = std::exchange(other.task_, TaskHandle());
  }
  return *this;
}

bool OwnedTask::join(std::chrono::milliseconds bound) const {
  if (!task_.valid() || !may_wait_for_tasks()) return true;
  return join_task_blocking(task_, bound);
}

void OwnedTask::end() {
  if (!task_.valid()) return;
  abort_task(task_);
  (void)join(kTaskEndBound);
  task_ = TaskHandle();
}

Result<OwnedThread> OwnedThread::start(const std::string& name, Work work) {
  OwnedThread owned;
  auto finished = std::make_shared<std::atomic<bool>>(false);
  try {
    owned.thread_ = std::jthread(
        [name = name.substr(0, 15), work = std::move(work), finished](std::stop_token stop) {
          pthread_setname_np(pthread_self(), name.c_str());
          work(std::move(stop));
          finished->store(true);
        });
  } catch (const std::system_error&) {
    return error("unable to create thread");
  }
  owned.finished_ = std::move(finished);
  return owned;
}

OwnedThread& OwnedThread::operator=(OwnedThread&& other) noexcept {
  if (this != &other) {
    end();
    thread_ = std::move(other.thread_);
    finished_ = std::move(other.finished_);
  }
  return *this;
}

void OwnedThread::end() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

void BackgroundWork::keep(OwnedTask task) {
  keep_with_unfinished(mutex_, tasks_, std::move(task));
}

void BackgroundWork::keep(OwnedThread thread) {
  keep_with_unfinished(mutex_, threads_, std::move(thread));
}

void BackgroundWork::join_tasks(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  std::vector<OwnedTask> running;
  for (;;) {
    std::vector<OwnedTask> tasks;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty()) break;
      tasks.swap(tasks_);
    }
    for (auto& task : tasks) {
      if (!task.join(left_until(deadline))) running.push_back(std::move(task));
    }
  }
  std::lock_guard lock(mutex_);
  for (auto& task : running) tasks_.push_back(std::move(task));
}

void BackgroundWork::end_all() {
  for (;;) {
    std::vector<OwnedTask> tasks;
    std::vector<OwnedThread> threads;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty() && threads_.empty()) return;
      tasks.swap(tasks_);
      threads.swap(threads_);
    }
    // Every stop is asked for before the first wait, so the waits overlap within one bound.
    for (auto& task : tasks) task.abort();
    for (auto& thread : threads) thread.request_stop();
    const auto deadline = std::chrono::steady_clock::now() + kTaskEndBound;
    for (auto& task : tasks) (void)task.join(left_until(deadline));
    // Each handle, let go, aborts its task again (harmless) and waits no longer than that.
    for (auto& task : tasks) task.release();
    threads.clear();
  }
}

}  // namespace platform
