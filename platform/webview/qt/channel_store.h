// Byte-channel messages on their way to their page. The page asks for each message of a channel
// it listens to (over that channel's socket, channel_sockets.h), and a message answers the ask at
// once, or waits in order for the next one. The bytes never travel over the web channel, whose
// Base64 costs tens of milliseconds per MiB. Main thread only.
//
// What a channel keeps for a page that has not asked yet is bounded: at most kKeptMessages
// messages and kKeptBytes bytes. Past either, the oldest kept message is dropped (a frame the page
// never saw), never the empty message that ends the stream. A channel that has dropped messages
// so has a page that does not read it: when its stream ends, what it still keeps goes, and only
// the end waits for the page.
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

#include "platform/base/shared_bytes.h"

namespace platform::qt {

inline constexpr std::string_view kChannelPathPrefix = "/__channel__/";
// The most a channel keeps for its page: a few frames of a shared screen, or a few hundred
// milliseconds of sound.
inline constexpr std::size_t kKeptMessages = 64;
inline constexpr std::size_t kKeptBytes = 4u << 20;

// "<prefix><window secret>/<channel>": the secret is a window's, the channel a decimal id.
struct ChannelPath {
  std::string_view window_token;
  std::uint32_t channel = 0;
};
std::optional<ChannelPath> parse_channel_path(std::string_view path);

// A request of the page for the next message of one channel.
struct ChannelRequest {
  std::function<bool()> open;  // false once the page has given up on it
  std::function<void(SharedBytes bytes)> answer;
  std::function<void()> refuse;
};

class ChannelStore {
 public:
  // A window whose page may ask for messages under the secret `window_token`.
  void open_window(const std::string& window_token);
  // The window is gone: its waiting requests are refused and its messages dropped.
  void drop_window(const std::string& window_token);
  bool has_window(std::string_view window_token) const;
  // A message of `channel`: answers the channel's open request, or is kept for the next, within
  // the bound above.
  void put(const std::string& window_token, std::uint32_t channel, SharedBytes bytes);
  // A request at `path`: answered now with the oldest kept message, refused now for an unknown
  // window or a malformed path, or else kept until a message comes. While an earlier request of
  // the same channel is still open, a later one is refused: the page's own listener keeps its
  // place. One the page gave up on gives its place to the later one.
  void request(std::string_view path, ChannelRequest request);
  // Messages kept, their bytes, and requests waiting, over all windows.
  std::size_t kept_messages() const;
  std::size_t kept_bytes() const;
  std::size_t waiting_requests() const;

 private:
  // Messages wait only while no request does, and a request only while no message does.
  struct Channel {
    std::deque<SharedBytes> messages;
    std::size_t bytes = 0;     // of the kept messages
    bool fell_behind = false;  // a message was dropped unread
    std::optional<ChannelRequest> waiting;
  };
  static void keep(Channel& channel, SharedBytes bytes);
  using Key = std::pair<std::string, std::uint32_t>;
  std::set<std::string, std::less<>> windows_;
  std::map<Key, Channel> channels_;
};

}  // namespace platform::qt
