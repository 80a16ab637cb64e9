/*
 * Runs a callable on a joinable pthread with the stack size the caller asks for, and blocks until
 * it ends. The job lives in the caller's frame and is handed over by pointer, so the join must
 * come before that frame is left and before the stored exception is read.
 */
#include "platform/runtime/stack_thread.h"

#include <pthread.h>

#include <exception>

namespace platform {
namespace {

struct Job {
  std::string name;
  std::function<void()> work;
  std::exception_ptr failure;
};

void* thread_main(void* argument) {
  auto* job = static_cast<Job*>(argument);
  // Thread names are limited to 15 bytes; a longer one is cut.
  pthread_setname_np(pthread_self(), job->name.substr(0, 15).c_str());
  try {
    job->work();
  } catch (...) {
    // An exception leaving a thread's start function would terminate the process, so it is kept
    // for the caller to rethrow after the join.
    job->failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

Result<void> run_on_thread_with_stack(const std::string& name, std::size_t stack_bytes,
                                      std::function<void()> work) {
  Job job{name, std::move(work), nullptr};
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return error("unable to create thread");
  pthread_t thread;
  const bool made = pthread_attr_setstacksize(&attributes, stack_bytes) == 0 &&
                    pthread_create(&thread, &attributes, thread_main, &job) == 0;
  pthread_attr_destroy(&attributes);
  if (!made) return error("unable to create thread");
  pthread_join(thread, nullptr);
  if (job.failure) std::rethrow_exception(job.failure);
  return success();
}

}  // namespace platform
