// The store of secrets asked as a peer: the desktop's keyring may stop answering (a locked
// keyring waiting on its unlock prompt, a frozen daemon), and its blocking calls then wait for
// D-Bus's own 25 s. So every call goes to a lane of its own and is waited for a few seconds at
// most: the caller is answered with its failure once the bound passes, and never waits on a
// runtime worker or the main thread.
//
// A call whose caller gave up before it began is never made, so a keyring that wakes up later
// does not receive writes that were already reported as failed. A call that had begun is
// abandoned where it is: it ends under D-Bus's limit, and calls behind it wait their turn on the
// lane, in the order they came. Such a call may still change what the keyring holds after its
// caller was told it failed, so its caller may ask to hear of its end, and then write again.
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
  // an error when the store has not answered within the bound or the call was dropped. When the
  // store had taken the call and its caller left before the answer, `ended_unheard` is called on
  // the lane's thread once the call has ended, whatever its outcome: what the store holds is
  // then unknown to the caller. A call whose answer its caller took never calls it.
  template <class R>
  Task<Result<R>> ask(std::function<Result<R>(CredentialStore&)> work, std::string unanswered,
                      std::function<void()> ended_unheard = {});

  Clock::duration bound() const { return bound_; }

 private:
  enum Claim : int { kWaiting, kBegun, kGivenUp, kAnswered, kLeft };
  // Settles the call when its caller leaves its wait, whichever way it leaves: a call not yet
  // begun is given up, one the store is making is left to end unheard. Gives back the claim as
  // it stands then; kAnswered when the answer came first.
  struct GiveUp {
    std::shared_ptr<std::atomic<int>> claim;
    int leave() const {
      int seen = kWaiting;
      if (claim->compare_exchange_strong(seen, kGivenUp)) return kGivenUp;
      if (seen == kBegun && claim->compare_exchange_strong(seen, kLeft)) return kLeft;
      return seen;
    }
    ~GiveUp() { (void)leave(); }
  };

  std::shared_ptr<CredentialStore> store_;
  Clock::duration bound_;
  // Declared last: it ends first.
  PeerLane lane_;
};

template <class R>
Task<Result<R>> CredentialLane::ask(std::function<Result<R>(CredentialStore&)> work,
                                    std::string unanswered, std::function<void()> ended_unheard) {
  using namespace boost::asio::experimental::awaitable_operators;
  auto claim = std::make_shared<std::atomic<int>>(kWaiting);
  GiveUp give_up{claim};
  // The answer is kept here before the claim says so; the wake-up carries nothing, so an answer
  // that comes as the bound passes is still the caller's.
  auto kept = std::make_shared<std::optional<Result<R>>>();
  OneShot<bool> answered;
  // The call holds the store and its own copies: a call left behind on the lane may outlive
  // its caller and the lane's owner.
  lane_.post({.key = std::nullopt,
              .run =
                  [store = store_, work = std::move(work), ended_unheard = std::move(ended_unheard),
                   claim, kept, answered]() mutable {
                    int waiting = kWaiting;
                    if (!claim->compare_exchange_strong(waiting, kBegun)) return;
                    *kept = work(*store);
                    int begun = kBegun;
                    if (claim->compare_exchange_strong(begun, kAnswered)) {
                      answered.send(true);
                    } else if (ended_unheard) {
                      ended_unheard();
                    }
                  },
              .dropped = [answered](PeerLane::Dropped) mutable { answered.close(); }});
  (void)co_await (answered.receive() || sleep_for(bound_));
  if (give_up.leave() == kAnswered) co_return std::move(**kept);
  co_return error(std::move(unanswered));
}

// The lane of the desktop session's store, kept for the process. The store itself is first
// reached on the lane's thread, so even its connection to the session bus is made there.
CredentialLane& system_credentials();

}  // namespace platform
