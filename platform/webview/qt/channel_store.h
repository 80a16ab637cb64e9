// Bytes of byte-channel messages waiting for their page to fetch them. Messages reach the page
// by XMLHttpRequest from the scheme handler rather than as Base64 over the web channel, which
// costs tens of milliseconds per MiB. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform::qt {

inline constexpr std::string_view kChannelPathPrefix = "/__channel__/";

class ChannelStore {
 public:
  // Keeps message bytes of `channel` for the window whose secret token is `window_token`; the
  // answer is the path (under the application's origin) that fetches them once.
  std::string put(const std::string& window_token, std::uint32_t channel, std::string bytes);
  // The message's bytes, released from the store; nothing when unknown or fetched already.
  std::optional<std::string> take(std::string_view path);
  // Forgets every message of a window that is gone.
  void drop_window(const std::string& window_token);
  std::size_t size() const { return messages_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> messages_;
  std::map<std::pair<std::string, std::uint32_t>, std::uint64_t> next_index_;
};

}  // namespace platform::qt
