#include "platform/runtime/owned.h"

#include <pthread.h>

#include <algorithm>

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

void OwnedTask::abort() const {
  abort_task(task_);
}

void OwnedTask::end() {
  if (!task_.valid()) return;
  // A task that has ended needs neither the abort (a step on its strand) nor the wait.
  if (!task_.finished()) {
    abort_task(task_);
    (void)join(kTaskEndBound);
  }
  task_ = TaskHandle();
}

struct OwnedThread::State {
  std::string name;
  Work work;
  AtEnd at_end = AtEnd::Join;
  std::stop_source stop;
  std::atomic<bool> finished{false};
  pthread_t thread{};
};

namespace {

// The thread's body. It holds the state by a share of its own, so a thread let go keeps what
// its work uses after the handle has gone.
void* serve_owned_thread(void* argument) {
  std::shared_ptr<OwnedThread::State> state(
      std::move(*static_cast<std::shared_ptr<OwnedThread::State>*>(argument)));
  delete static_cast<std::shared_ptr<OwnedThread::State>*>(argument);
  pthread_setname_np(pthread_self(), state->name.c_str());
  state->work(state->stop.get_token());
  // The work (and what it holds) goes before the thread counts as finished.
  state->work = nullptr;
  state->finished.store(true);
  return nullptr;
}

}  // namespace

Result<OwnedThread> OwnedThread::start_work(const std::string& name, Work work, Options options) {
  auto state = std::make_shared<State>();
  state->name = name.substr(0, 15);
  state->work = std::move(work);
  state->at_end = options.at_end;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return error("unable to create thread");
  bool made =
      options.stack_bytes == 0 || pthread_attr_setstacksize(&attributes, options.stack_bytes) == 0;
  auto* handed = new std::shared_ptr<State>(state);
  made = made && pthread_create(&state->thread, &attributes, serve_owned_thread, handed) == 0;
  pthread_attr_destroy(&attributes);
  if (!made) {
    delete handed;
    return error("unable to create thread");
  }
  OwnedThread owned;
  owned.state_ = std::move(state);
  return owned;
}

OwnedThread& OwnedThread::operator=(OwnedThread&& other) noexcept {
  if (this != &other) {
    end();
    state_ = std::move(other.state_);
  }
  return *this;
}

bool OwnedThread::finished() const {
  return !state_ || state_->finished.load();
}

void OwnedThread::request_stop() {
  if (state_) state_->stop.request_stop();
}

void OwnedThread::end() {
  if (!state_) return;
  auto state = std::move(state_);
  state->stop.request_stop();
  if (state->at_end == AtEnd::LetGo || pthread_equal(state->thread, pthread_self())) {
    pthread_detach(state->thread);
  } else {
    pthread_join(state->thread, nullptr);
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
