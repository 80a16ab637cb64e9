// The store of secrets asked as a peer: the desktop's keyring may stop answering (a locked
// keyring waiting on its unlock prompt, a frozen daemon), and its blocking calls then wait for
// D-Bus's own 25 s. So every call goes to a lane of its own and is waited for a few seconds at
// most: the caller is answered with its failure once the bound passes, and never waits on a
// runtime worker or the main thread.
//
// A call whose caller gave up before it began is never made, so a keyring that wakes up later
// does not receive writes that were already reported as failed. A call that had begun is
// abandoned where it is: it ends under D-Bus's limit, and calls behind it wait their turn on the
// lane, in the order they came.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <boost/asio/experimental/awaitable_operators.hpp>

#include "platform/base/result.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/peer_lane.h"
#include "platform/runtime/runtime.h"
#include "platform/system/credential_store.h"

namespace platform {

// How long a caller waits for the keyring's answer to one call.
inline constexpr std::chrono::seconds kCredentialCallBound{5};

class CredentialLane {
 public:
  // Calls that wait at once behind one the keyring holds; when more come, the oldest waiting
  // one gives way (its caller is answered with its failure at once).
  static constexpr std::size_t kMaxWaiting = 8;

  explicit CredentialLane(std::shared_ptr<CredentialStore> store,
                          Clock::duration bound = kCredentialCallBound);
  CredentialLane(const CredentialLane&) = delete;
  CredentialLane& operator=(const CredentialLane&) = delete;

  // Makes `work` with the store on the lane's thread and gives back its result; `unanswered` as
  // an error when the store has not answered within the bound or the call was dropped.
  template <class R>
  Task<Result<R>> ask(std::function<Result<R>(CredentialStore&)> work, std::string unanswered);

  Clock::duration bound() const { return bound_; }

 private:
  enum Claim : int { kWaiting, kBegun, kGivenUp };
  // Marks the call given up unless it has begun, whichever way the caller leaves its wait.
  struct GiveUp {
    std::shared_ptr<std::atomic<int>> claim;
    ~GiveUp() {
      int waiting = kWaiting;
      claim->compare_exchange_strong(waiting, kGivenUp);
    }
  };

  std::shared_ptr<CredentialStore> store_;
  Clock::duration bound_;
  // Declared last: it ends first.
  PeerLane lane_;
};

template <class R>
Task<Result<R>> CredentialLane::ask(std::function<Result<R>(CredentialStore&)> work,
                                    std::string unanswered) {
  using namespace boost::asio::experimental::awaitable_operators;
  auto claim = std::make_shared<std::atomic<int>>(kWaiting);
  GiveUp give_up{claim};
  OneShot<Result<R>> answer;
  // The call holds the store and its own copies: a call left behind on the lane may outlive
  // its caller and the lane's owner.
  lane_.post({.key = std::nullopt,
              .run =
                  [store = store_, work = std::move(work), claim, answer]() mutable {
                    int waiting = kWaiting;
                    if (!claim->compare_exchange_strong(waiting, kBegun)) return;
                    answer.send(work(*store));
                  },
              .dropped = [answer](PeerLane::Dropped) mutable { answer.close(); }});
  auto outcome = co_await (answer.receive() || sleep_for(bound_));
  if (auto* received = std::get_if<0>(&outcome); received && *received) {
    co_return std::move(**received);
  }
  co_return error(std::move(unanswered));
}

// The lane of the desktop session's store, kept for the process. The store itself is first
// reached on the lane's thread, so even its connection to the session bus is made there.
CredentialLane& system_credentials();

}  // namespace platform
