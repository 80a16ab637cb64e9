// The WebSocket client against the fake endpoint over loopback TLS; everything that depends on
// time runs on the virtual clock.
#include "platform/net/websocket_client.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/fixtures/fake_websocket.h"
#include "tests/fixtures/run_task.h"

namespace platform::net {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::FakeScheme;
using teamloft::testing::FakeWebSocketServer;
using teamloft::testing::run_task;
using teamloft::testing::UpgradeAnswer;
using teamloft::testing::WebSocketScript;
using teamloft::testing::WebSocketStep;

// Adds the endpoint's own CA to what the client trusts, without which a TLS connection to it
// fails. Settings made from another server's CA are how a failed handshake is provoked further
// down.
WebSocketSettings trusting(const FakeWebSocketServer& server) {
  WebSocketSettings settings;
  settings.extra_ca_pem = server.ca_pem();
  return settings;
}

// Flattens a read's result into one line, so that a test can compare a whole session as a list of
// strings. The failure is looked at first because only a success holds a message. An empty text
// comes out as "text " with the blank at its end.
std::string describe(const Result<WebSocketMessage>& message) {
  if (!message) return "error " + message.error_text();
  switch (message->kind) {
    case MessageKind::text:
      return "text " + message->data;
    case MessageKind::binary:
      return "binary " + message->data;
    case MessageKind::closed:
      return "closed " + std::to_string(message->close_code) + " " + message->data;
  }
  // Reached only by a kind outside the three above. The switch has no default, so a compiler that
  // checks enum switches can point out a kind added later.
  return "?";
}

// Connects, reads up to `reads` messages (each with `silence_limit`), stopping after a failure
// or a close, and lists what came.
std::vector<std::string> read_session(const std::string& url, const WebSocketSettings& settings,
                                      int reads, Clock::duration silence_limit = 30s) {
  // The captures are copies, so the coroutine reads the closure's own url and settings instead of
  // the caller's; the closure has to live until the coroutine ends.
  return run_task([=]() -> Task<std::vector<std::string>> {
    std::vector<std::string> seen;
    // The URL is dereferenced unchecked, so callers pass only text that parse_url accepts. The
    // deadline is a point on the runtime's clock, 20 s from here.
    auto client = co_await WebSocketClient::connect(
        *parse_url(url), {{"Authorization", "Bearer t"}}, monotonic_now() + 20s, settings);
    if (!client) {
      seen.push_back("error " + client.error_text());
      co_return seen;
    }
    for (int i = 0; i < reads; ++i) {
      auto message = co_await client->read(silence_limit);
      // Recorded before the check, so the failure or close that ends the session is the last
      // entry: a text and then a close give two entries even when three reads were asked for.
      seen.push_back(describe(message));
      if (!message || message->kind == MessageKind::closed) co_return seen;
    }
    // Reached only when every read brought a text or binary message; after a failure or the
    // server's close the task has already returned.
    co_await client->close(monotonic_now() + 5s);
    co_return seen;
  });
}

TEST(WebSocketClient, ReadsTextsAndBinaryApartSendsTextsAndClosesCleanly) {
  FakeWebSocketServer server;
  // The second field is the status a refusal answers with, as the scripts with 401 and 503 show;
  // it leaves no trace in an accepted connection.
  server.set_script({UpgradeAnswer::accept,
                     403,
                     {WebSocketStep::text("hello"), WebSocketStep::binary(std::string("\0\1", 2)),
                      WebSocketStep::text("")}});
  const auto url = server.url("/events?org=1");
  const auto settings = trusting(server);
  const auto seen = run_task([=]() -> Task<std::vector<std::string>> {
    std::vector<std::string> seen;
    auto client = co_await WebSocketClient::connect(
        *parse_url(url), {{"Authorization", "Bearer t"}}, monotonic_now() + 20s, settings);
    if (!client) co_return std::vector<std::string>{"error " + client.error_text()};
    // One read for each message in the script; a fourth would only wait out its silence limit.
    for (int i = 0; i < 3; ++i) seen.push_back(describe(co_await client->read(30s)));
    auto sent = co_await client->send_text("subscribe", monotonic_now() + 5s);
    seen.push_back(sent ? "sent" : "error " + sent.error_text());
    co_await client->close(monotonic_now() + 5s);
    co_return seen;
  });
  // The binary entry gives its length, 7 characters of "binary " and 2 bytes of payload, because a
  // plain literal would end at the zero byte. The last "text " is the empty message, which has to
  // arrive as a text and not be dropped.
  EXPECT_EQ(seen, (std::vector<std::string>{"text hello", std::string("binary \0\1", 9), "text ",
                                            "sent"}));
  const auto attempts = server.attempts();
  ASSERT_EQ(attempts.size(), 1u);
  EXPECT_EQ(attempts[0].target, "/events?org=1");
  bool authorised = false;
  // Looks through all headers, since the handshake sends others of its own and their order is not
  // fixed here.
  for (const auto& [name, value] : attempts[0].headers) {
    authorised = authorised || (name == "Authorization" && value == "Bearer t");
  }
  EXPECT_TRUE(authorised);
  EXPECT_EQ(server.received_texts(), std::vector<std::string>{"subscribe"});
  // The server's record of the close is waited for before its codes are read. 1000 is the
  // protocol's code for a normal closure.
  ASSERT_TRUE(server.wait_for_closes(1));
  EXPECT_EQ(server.close_codes(), std::vector<std::uint16_t>{1000});
}

TEST(WebSocketClient, PingsKeepItAliveAndAreAnsweredWithTheirPayload) {
  FakeWebSocketServer server;
  server.set_script(
      {UpgradeAnswer::accept,
       403,
       {WebSocketStep::wait(20s), WebSocketStep::ping("one"), WebSocketStep::wait(20s),
        WebSocketStep::ping("two"), WebSocketStep::wait(20s), WebSocketStep::text("still here")}});
  VirtualClockScope clock;
  // One read spans the whole script, because pings are answered but not returned as messages.
  // Traffic comes at 20, 40 and 60 s; if pings did not restart the 30 s limit, the read would fail
  // at 30 s.
  EXPECT_EQ(read_session(server.url(), trusting(server), 1, 30s),
            std::vector<std::string>{"text still here"});
  EXPECT_EQ(clock.elapsed(), 60s);
  EXPECT_EQ(server.pongs(), (std::vector<std::string>{"one", "two"}));
}

TEST(WebSocketClient, ASilentServerIsDroppedAtTheReadDeadline) {
  FakeWebSocketServer server;
  // The text is due at 60 s, after the limit that the ping moves to 20 + 30 = 50 s, so it must not
  // be seen.
  server.set_script({UpgradeAnswer::accept,
                     403,
                     {WebSocketStep::wait(20s), WebSocketStep::ping(), WebSocketStep::wait(40s),
                      WebSocketStep::text("too late")}});
  VirtualClockScope clock;
  EXPECT_EQ(read_session(server.url(), trusting(server), 1, 30s),
            std::vector<std::string>{"error reading failed: timed out"});
  // The ping at 20 s restarted the 30 s limit.
  EXPECT_EQ(clock.elapsed(), 50s);
}

TEST(WebSocketClient, RefusesAMessageOverTheLimit) {
  FakeWebSocketServer server;
  server.set_script(
      {UpgradeAnswer::accept,
       403,
       {WebSocketStep::text(std::string(64, 'a')), WebSocketStep::text(std::string(65, 'b'))}});
  auto settings = trusting(server);
  // The limit is inclusive: 64 bytes pass and 65 do not. The failure ends the session, so the
  // third read is never made.
  settings.message_limit = 64;
  EXPECT_EQ(
      read_session(server.url(), settings, 3),
      (std::vector<std::string>{"text " + std::string(64, 'a'), "error message over the limit"}));
}

TEST(WebSocketClient, ReportsTheServersCloseWithItsCodeAndReason) {
  FakeWebSocketServer server;
  server.set_script({UpgradeAnswer::accept,
                     403,
                     {WebSocketStep::text("bye soon"), WebSocketStep::close(4001, "going away")}});
  EXPECT_EQ(read_session(server.url(), trusting(server), 3),
            (std::vector<std::string>{"text bye soon", "closed 4001 going away"}));
}

// A close sent straight after the upgrade may reach the client in the same bytes as the
// upgrade's answer, before its first read has begun, and while it sends its first text; on plain
// sockets and under TLS, on either clock, the read reports it at once instead of waiting out its
// silence limit.
TEST(WebSocketClient, ACloseRightAfterTheUpgradeEndsTheFirstRead) {
  for (const auto scheme : {FakeScheme::http, FakeScheme::https}) {
    for (const bool greets : {false, true}) {
      for (const bool virtual_time : {true, false}) {
        SCOPED_TRACE(std::string(scheme == FakeScheme::http ? "ws" : "wss") +
                     (greets ? ", a text sent first" : "") +
                     (virtual_time ? ", virtual clock" : ", steady clock"));
        // A new server for each of the eight combinations, so no script or connection carries over
        // from the one before.
        FakeWebSocketServer server(scheme);
        server.set_script({UpgradeAnswer::accept, 403, {WebSocketStep::close(4000, "bye")}});
        const auto url = server.url();
        const auto settings = trusting(server);
        // Optional, because only half of the rounds run on virtual time. It is declared after the
        // server and so ends before it.
        std::optional<VirtualClockScope> clock;
        if (virtual_time) clock.emplace();
        const auto seen = run_task([=]() -> Task<std::string> {
          auto client = co_await WebSocketClient::connect(*parse_url(url), {},
                                                          monotonic_now() + 20s, settings);
          if (!client) co_return "error " + client.error_text();
          if (greets) {
            auto sent = co_await client->send_text("hello", monotonic_now() + 45s);
            if (!sent) co_return "error " + sent.error_text();
          }
          co_return describe(co_await client->read(45s));
        });
        EXPECT_EQ(seen, "closed 4000 bye");
        // No virtual time passing shows that neither 45 s limit was waited out. The steady clock
        // rounds check only the result.
        if (clock) {
          EXPECT_EQ(clock->elapsed(), 0s);
        }
      }
    }
  }
}

TEST(WebSocketClient, ConnectionFailuresComeBackAsDiagnostics) {
  FakeWebSocketServer refusing;
  refusing.set_script({UpgradeAnswer::refuse, 401, {}});
  EXPECT_EQ(read_session(refusing.url(), trusting(refusing), 1),
            std::vector<std::string>{"error upgrade refused: HTTP 401"});

  FakeWebSocketServer other;  // another CA entirely
  // The endpoint is the one that answers 401, yet no status comes back: the handshake fails before
  // the upgrade is asked for.
  const auto unknown = read_session(refusing.url(), trusting(other), 1);
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].rfind("error TLS handshake failed", 0), 0u) << unknown[0];

  FakeWebSocketServer named(FakeScheme::https, "DNS:localhost");
  named.set_script({UpgradeAnswer::accept, 403, {WebSocketStep::text("hi")}});
  EXPECT_EQ(read_session(named.url("/", "localhost"), trusting(named), 1),
            std::vector<std::string>{"text hi"});
  const auto wrong_host = read_session(named.url("/", "127.0.0.1"), trusting(named), 1);
  ASSERT_EQ(wrong_host.size(), 1u);
  EXPECT_EQ(wrong_host[0].rfind("error TLS handshake failed", 0), 0u) << wrong_host[0];

  // An unencrypted URL to a host that is not loopback, a scheme that is not a WebSocket one, and a
  // URL with a user and password. Each parses, since read_session dereferences the result, and is
  // turned away before a connection is made.
  for (const char* url :
       {"ws://teamloft.example/events", "https://127.0.0.1/", "wss://u:p@x.example/"}) {
    EXPECT_EQ(read_session(url, {}, 1),
              std::vector<std::string>{"error connection refused before connecting"})
        << url;
  }
}

TEST(WebSocketClient, AStalledUpgradeEndsAtTheConnectDeadline) {
  FakeWebSocketServer server(FakeScheme::http);
  server.set_script({UpgradeAnswer::stall, 403, {}});
  VirtualClockScope clock;
  // The server never answers the upgrade, so the next event on the virtual clock is the 20 s
  // connect deadline that read_session sets. Plain sockets need no CA, hence the empty settings.
  EXPECT_EQ(read_session(server.url(), {}, 1),
            std::vector<std::string>{"error upgrade failed: timed out"});
  EXPECT_EQ(clock.elapsed(), 20s);
}

TEST(WebSocketClient, AttemptsCarryTheirTimeOnTheRuntimesClock) {
  FakeWebSocketServer server(FakeScheme::http);
  server.set_scripts({{UpgradeAnswer::refuse, 503, {}},
                      {UpgradeAnswer::accept, 403, {WebSocketStep::text("welcome")}}});
  VirtualClockScope clock;
  const auto url = server.url("/stream");
  const auto seen = run_task([url]() -> Task<std::vector<std::string>> {
    std::vector<std::string> seen;
    // The pause comes before each attempt: none before the first, 8 s before the second.
    const std::array<Clock::duration, 2> pauses{0s, 8s};
    for (const auto pause : pauses) {
      co_await sleep_for(pause);
      auto client =
          co_await WebSocketClient::connect(*parse_url(url), {}, monotonic_now() + 20s, {});
      if (!client) {
        seen.push_back("error " + client.error_text());
        // A refused attempt goes on to the next pause, so the second connection is the retry.
        continue;
      }
      seen.push_back(describe(co_await client->read(30s)));
      co_await client->close(monotonic_now() + 5s);
    }
    co_return seen;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"error upgrade refused: HTTP 503", "text welcome"}));
  const auto attempts = server.attempts();
  ASSERT_EQ(attempts.size(), 2u);
  // The refusal itself takes no virtual time, so the whole distance between the attempts is the
  // pause of 8 s.
  EXPECT_EQ(attempts[1].at - attempts[0].at, 8s);
}

}  // namespace
}  // namespace platform::net
