// The live event stream of the selected organization: a WebSocket kept open in a background task
// and reconnected with a growing delay whenever it breaks; every message of the service reaches
// all windows as "collaboration-event", tagged with the organization it belongs to.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/net/websocket_client.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kCollaborationEvent = "collaboration-event";

// A connection (name lookup, TLS and upgrade) must be done within this.
inline constexpr std::chrono::seconds kEventConnectLimit{15};
// Silence this long (not even a ping) ends the connection.
inline constexpr std::chrono::seconds kEventSilenceLimit{45};
inline constexpr std::chrono::seconds kFirstReconnectDelay{1};
inline constexpr std::chrono::seconds kLongestReconnectDelay{15};
// The service's messages are single JSON events of a few hundred bytes to a few kilobytes; a
// megabyte leaves room for any real one. A larger message ends the connection like a broken one,
// so no message can make the windows receive (and their main thread copy and hand over) tens of
// megabytes at once.
inline constexpr std::size_t kEventMessageLimit = 1u << 20;

// The socket's settings in the product: the message limit above and the client's own
// closing-handshake limit.
inline platform::net::WebSocketSettings event_socket_settings() {
  platform::net::WebSocketSettings settings;
  settings.message_limit = kEventMessageLimit;
  return settings;
}

// The base with its scheme turned into the socket's ("https://" to "wss://", then "http://" to
// "ws://", each first occurrence only), followed by "/organizations/{id}/events".
std::string event_socket_url(std::string_view base, std::string_view organization_id);

// The event payload of one text message: its JSON object (null counts as an empty one) with
// "organizationId" set to the stream's id, replacing any value the service sent. Nothing for a
// text that is not JSON or holds another kind of value; such messages are skipped.
std::optional<platform::Json> tag_service_message(std::string_view text,
                                                  const std::string& organization_id);

// {"organizationId", "type"}: the stream's own "reconnecting" and "disconnected" payloads.
platform::Json stream_status(std::string_view type, const std::string& organization_id);

// The wait after the current one: doubled, held at the longest delay once it would reach it.
std::chrono::seconds next_reconnect_delay(std::chrono::seconds current);

// Keeps the organization's stream until the task is aborted; it never ends by itself. The token
// travels only in the first message of each connection, never in the upgrade's headers.
// `socket` carries the client's limits (and, in tests, their CA).
platform::Task<void> run_collaboration_events(platform::App& app, std::string base,
                                              std::string token, std::string organization_id,
                                              platform::net::WebSocketSettings socket);

}  // namespace teamloft::collaboration
