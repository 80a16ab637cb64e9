#include "src/collaboration/organization_events.h"

#include <algorithm>
#include <utility>

#include <boost/asio/cancellation_type.hpp>
#include <boost/asio/this_coro.hpp>

#include "platform/url/url.h"
#include "platform/webview/event_outbox.h"

namespace teamloft::collaboration {
namespace {

namespace asio = boost::asio;
namespace net = platform::net;
using platform::Json;
using platform::Task;

void replace_first(std::string& text, std::string_view from, std::string_view to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

// True once the task has been asked to stop. Its pending operation then ends early with a
// failure, which must not be taken for a broken connection: a stopped stream emits nothing.
Task<bool> stop_requested() {
  const auto state = co_await asio::this_coro::cancellation_state;
  co_return state.cancelled() != asio::cancellation_type::none;
}

bool is_connected_message(const Json& payload) {
  const auto type = payload.find("type");
  return type != payload.end() && type->is_string() && type->get<std::string>() == "connected";
}

// What one connection needs besides the socket.
struct StreamContext {
  // A burst of messages would otherwise become one main-thread hop per message, and a page's
  // call would wait behind all of them; here they reach the windows a batch per turn.
  platform::EventOutbox& events;
  std::optional<platform::Url> url;
  std::string greeting;  // {"token": ...}
  const std::string& organization_id;
  const net::WebSocketSettings& socket;
};

// Reads until the connection ends: a close, a read failure or the silence limit. A "connected"
// message brings the next reconnect wait back to the first delay.
Task<void> read_messages(StreamContext& stream, net::WebSocketClient& socket,
                         std::chrono::seconds& delay) {
  for (;;) {
    auto message = co_await socket.read(kEventSilenceLimit);
    if (!message || message->kind == net::MessageKind::closed) co_return;
    if (message->kind != net::MessageKind::text) continue;
    auto payload = tag_service_message(message->data, stream.organization_id);
    if (!payload) continue;
    if (is_connected_message(*payload)) delay = kFirstReconnectDelay;
    if (co_await stop_requested()) co_return;
    stream.events.emit_to_all_windows(*payload);
  }
}

// One connection from the attempt to its end; every way it can end comes back the same.
Task<void> connect_and_read(StreamContext& stream, std::chrono::seconds& delay) {
  if (!stream.url) co_return;
  // The upgrade carries no headers of ours: the token travels in the first message.
  auto socket = co_await net::WebSocketClient::connect(
      *stream.url, {}, platform::monotonic_now() + kEventConnectLimit, stream.socket);
  if (!socket) co_return;
  auto sent =
      co_await socket->send_text(stream.greeting, platform::monotonic_now() + kEventSilenceLimit);
  if (!sent) co_return;
  co_await read_messages(stream, *socket, delay);
  // The socket is dropped here without a closing handshake.
}

}  // namespace

std::string event_socket_url(std::string_view base, std::string_view organization_id) {
  std::string url(base);
  replace_first(url, "https://", "wss://");
  replace_first(url, "http://", "ws://");
  url += "/organizations/";
  url += organization_id;
  url += "/events";
  return url;
}

std::optional<Json> tag_service_message(std::string_view text, const std::string& organization_id) {
  auto value = platform::parse_json(text);
  if (!value) return std::nullopt;
  if (value->is_null()) *value = Json::object();
  if (!value->is_object()) return std::nullopt;
  (*value)["organizationId"] = organization_id;
  return value;
}

Json stream_status(std::string_view type, const std::string& organization_id) {
  return Json{{"organizationId", organization_id}, {"type", type}};
}

std::chrono::seconds next_reconnect_delay(std::chrono::seconds current) {
  return std::min(current * 2, kLongestReconnectDelay);
}

Task<void> run_collaboration_events(platform::App& app, std::string base, std::string token,
                                    std::string organization_id, net::WebSocketSettings socket) {
  // Ends with the task: whatever it queued before still reaches the windows, nothing after.
  platform::EventOutbox events(app, std::string(kCollaborationEvent));
  // A socket URL that does not parse fails every attempt like a refused connection would.
  StreamContext stream{events, platform::parse_url(event_socket_url(base, organization_id)),
                       platform::write_json(Json{{"token", std::move(token)}}), organization_id,
                       socket};
  std::chrono::seconds delay = kFirstReconnectDelay;
  for (;;) {
    if (co_await stop_requested()) co_return;
    events.emit_to_all_windows(stream_status("reconnecting", organization_id));
    co_await connect_and_read(stream, delay);
    if (co_await stop_requested()) co_return;
    events.emit_to_all_windows(stream_status("disconnected", organization_id));
    co_await platform::sleep_for(delay);
    delay = next_reconnect_delay(delay);
  }
}

}  // namespace teamloft::collaboration
