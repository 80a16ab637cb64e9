#include "src/update_events/release_announcements.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "config/security/security_policy.h"
#include "platform/net/websocket_client.h"
#include "platform/url/url.h"

namespace teamloft::updates {
namespace {

bool is_version_byte(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
         c == '+' || c == '-';
}

// One text from the service: forwarded to the workspace when it is an announcement; anything
// else of this size is ignored and the stream goes on.
void forward_if_announcement(platform::App& app, const std::string& text) {
  auto value = platform::parse_json(text);
  if (!value || !is_release_announcement(*value)) return;
  // No window `main` (or one that cannot be told) is no reason to leave the stream.
  (void)app.emit_to("main", kReleaseAvailableEvent, *value);
}

// Reads until the connection ends for any reason: silence, a read error, the end of the stream,
// a close, a binary message or a text over the limit. The client answers pings itself, each
// with its own payload, and every ping or pong restarts the silence limit.
platform::Task<void> read_announcements(platform::App& app,
                                        platform::net::WebSocketClient& client) {
  for (;;) {
    auto message = co_await client.read(kAnnouncementReadTimeout);
    if (!message || message->kind != platform::net::MessageKind::text) co_return;
    forward_if_announcement(app, message->data);
  }
}

}  // namespace

AnnouncementStream release_announcement_stream() {
  return AnnouncementStream{config::vendor_service_origin("wss") + std::string(kAnnouncementsPath),
                            {}};
}

bool is_release_announcement(const platform::Json& value) {
  if (!value.is_object()) return false;
  const auto type = value.find("type");
  if (type == value.end() || !type->is_string() || type->get<std::string>() != "release") {
    return false;
  }
  const auto version = value.find("version");
  if (version == value.end() || !version->is_string()) return false;
  const auto& text = version->get_ref<const std::string&>();
  return !text.empty() && text.size() <= kAnnouncementVersionLimit &&
         std::all_of(text.begin(), text.end(), is_version_byte);
}

std::chrono::seconds next_reconnect_delay(std::chrono::seconds delay) {
  return std::min(delay * 2, kLongestReconnectDelay);
}

platform::Task<void> run_update_events(platform::App& app, AnnouncementStream stream) {
  platform::net::WebSocketSettings settings;
  settings.message_limit = kAnnouncementLimit;
  settings.extra_ca_pem = stream.extra_ca_pem;
  const auto url = platform::parse_url(stream.url);
  std::chrono::seconds delay = kFirstReconnectDelay;
  for (;;) {
    if (url) {
      // The stream takes no credentials and no headers of ours.
      auto client = co_await platform::net::WebSocketClient::connect(
          *url, {}, platform::monotonic_now() + kAnnouncementConnectTimeout, settings);
      if (client) {
        delay = kFirstReconnectDelay;
        co_await read_announcements(app, *client);
        // The connection is dropped here, without a closing handshake.
      }
    }
    co_await platform::sleep_for(delay);
    delay = next_reconnect_delay(delay);
  }
}

platform::Result<platform::Json> subscribe_update_events(platform::Window caller,
                                                         platform::App& app,
                                                         Subscription& subscription) {
  return subscribe_update_events_to(caller, app, subscription, release_announcement_stream());
}

platform::Result<platform::Json> subscribe_update_events_to(const platform::Window& caller,
                                                            platform::App& app,
                                                            Subscription& subscription,
                                                            AnnouncementStream stream) {
  if (caller.label() != "main") return platform::error(kSubscriptionsMainOnly);
  auto slot = subscription.task.lock();
  if (slot.broken()) return platform::error(kSubscriptionUnavailable);
  // One stream per process, whatever the page asks later (a reload included).
  if (!slot->has_value()) *slot = platform::spawn_task(run_update_events(app, std::move(stream)));
  return platform::Json(nullptr);
}

}  // namespace teamloft::updates
