/*
 * Names the lane's one thread and counts calls in against its capacity.
 */
#include "platform/runtime/lane.h"

#include <pthread.h>

#include <algorithm>

#include <boost/asio/post.hpp>

namespace platform {

Lane::Lane(std::string name, std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
  boost::asio::post(
      thread_, [name = name.substr(0, 15)] { pthread_setname_np(pthread_self(), name.c_str()); });
}

Lane::Admission Lane::admit() {
  std::size_t held = held_.load();
  // A failed exchange reloads held, so each retry checks the bound again and racing callers cannot
  // exceed it.
  do {
    if (held >= capacity_) return Admission(nullptr);
  } while (!held_.compare_exchange_weak(held, held + 1));
  return Admission(&held_);
}

}  // namespace platform
