// Byte-channel messages on their way to their page. The page keeps one request open for each
// channel it listens to, `app://localhost/__channel__/<window secret>/<channel>`, and a message
// answers that request at once, or waits in order for the next one. A message thus costs one
// request and no notice over the web channel; the bytes never travel as Base64, which costs tens
// of milliseconds per MiB. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace platform::qt {

inline constexpr std::string_view kChannelPathPrefix = "/__channel__/";

// A request of the page for the next message of one channel.
struct ChannelRequest {
  std::function<bool()> open;  // false once the page has given up on it
  std::function<void(std::string bytes)> answer;
  std::function<void()> refuse;
};

class ChannelStore {
 public:
  // A window whose page may ask for messages under the secret `window_token`.
  void open_window(const std::string& window_token);
  // The window is gone: its waiting requests are refused and its messages dropped.
  void drop_window(const std::string& window_token);
  // A message of `channel`: answers the channel's open request, or is kept for the next.
  void put(const std::string& window_token, std::uint32_t channel, std::string bytes);
  // A request at `path`: answered now with the oldest kept message, refused now for an unknown
  // window or a malformed path, or else kept until a message comes. A later request of the same
  // channel takes the place of an earlier one, which is refused.
  void request(std::string_view path, ChannelRequest request);
  // Messages kept and requests waiting, over all windows.
  std::size_t kept_messages() const;
  std::size_t waiting_requests() const;

 private:
  // Messages wait only while no request does, and a request only while no message does.
  struct Channel {
    std::deque<std::string> messages;
    std::optional<ChannelRequest> waiting;
  };
  using Key = std::pair<std::string, std::uint32_t>;
  std::set<std::string, std::less<>> windows_;
  std::map<Key, Channel> channels_;
};

}  // namespace platform::qt
