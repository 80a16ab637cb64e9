/*
 * Creates the shared states with their start values and hands them to the App one after another.
 * The first failure ends the sequence, and the states registered before it stay registered.
 */
#include "src/lib/shared_states.h"

#include <memory>

#include "platform/base/guard.h"
#include "platform/base/uuid.h"
#include "src/annotations/overlay.h"
#include "src/collaboration/collaboration.h"
#include "src/mention_notice/notices.h"
#include "src/screen_capture/captures.h"
#include "src/session_lock/presence.h"
#include "src/update_events/subscription.h"

namespace teamloft {
namespace {

template <class T>
platform::Result<void> register_state(platform::App& app, std::shared_ptr<T> value) {
  // A false return is taken to mean that the type is already there; the name in the message is
  // whatever typeid yields, so it differs between compilers.
  if (!app.manage(std::move(value))) {
    return platform::error(std::string("state already registered: ") + typeid(T).name());
  }
  return platform::success();
}

}  // namespace

platform::Result<void> register_shared_states(platform::App& app) {
  if (auto r = register_state(app, std::make_shared<collaboration::CollaborationState>()); !r) {
    return r;
  }
  Overlay overlay;
  overlay.marks = nullptr;
  if (auto r = register_state(app, std::make_shared<OverlayState>(overlay)); !r) {
    return r;
  }
  if (auto r = register_state(app, std::make_shared<Subscription>()); !r) return r;
  if (auto r = register_state(app, std::make_shared<Captures>()); !r) return r;
  // Made before Presence, whose constructor takes it; on failure neither Presence nor Notices is
  // registered.
  auto client_id = platform::new_v4_uuid();
  if (!client_id) return client_id.error();
  if (auto r = register_state(app, std::make_shared<Presence>(client_id->hyphenated())); !r) {
    return r;
  }
  return register_state(app, std::make_shared<Notices>());
}

}  // namespace teamloft
