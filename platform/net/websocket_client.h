// The WebSocket client of the program, over the same connection rules as the HTTP client (TLS
// with peer checks, "ws://" only to this computer): connect under a deadline, then read messages
// one at a time, each read with its own silence limit that every ping or pong from the server
// restarts (pings are answered with their own payload), send texts, and close cleanly. Messages
// larger than the limit are refused. Used from one task at a time.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/net/http_client.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"

namespace platform::net {

struct WebSocketSettings {
  std::size_t message_limit = 1u << 20;
  // The closing handshake, once begun, ends within this (sooner when the operation's own
  // deadline comes first), answered or not: the client closes after a protocol error or the
  // server's close, and a server that never ends the connection must not hold the reader.
  Clock::duration close_limit = std::chrono::seconds(5);
  // PEM certificates trusted besides the system store (tests run services with their own CA).
  std::string extra_ca_pem;
};

enum class MessageKind { text, binary, closed };

// A message, or the server's closing handshake (kind `closed`, with its code and reason in
// `data`). After `closed`, the connection is over.
struct WebSocketMessage {
  MessageKind kind = MessageKind::text;
  std::string data;
  std::uint16_t close_code = 0;
};

class WebSocketClient {
 public:
  struct Impl;
  explicit WebSocketClient(std::unique_ptr<Impl> impl);
  WebSocketClient(WebSocketClient&&) noexcept;
  WebSocketClient& operator=(WebSocketClient&&) noexcept;
  ~WebSocketClient();

  // Opens "wss://" (or "ws://" to a loopback host) and completes the upgrade, sending `headers`
  // with the upgrade request. A failure (lookup, connection, TLS, the deadline, an upgrade the
  // server refused) comes back as a diagnostic. No default for `settings`: g++ 12 destroys a
  // coroutine's defaulted by-value argument twice.
  static Task<Result<WebSocketClient>> connect(Url url, Headers headers, Clock::time_point deadline,
                                               WebSocketSettings settings);

  // The next message. Fails with "timed out" when neither a message nor a ping or pong arrives
  // for `silence_limit`, and on a message over the limit or a broken connection; after a failure
  // the connection is over.
  Task<Result<WebSocketMessage>> read(Clock::duration silence_limit);
  Task<Result<void>> send_text(std::string text, Clock::time_point deadline);
  // Sends the closing handshake (normal closure) and waits for the server's until `deadline`;
  // the socket is closed either way.
  Task<void> close(Clock::time_point deadline);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::net
