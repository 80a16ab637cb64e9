#include "platform/webview/qt/channel_store.h"

namespace platform::qt {

std::string ChannelStore::put(const std::string& window_token, std::uint32_t channel,
                              std::string bytes) {
  const std::uint64_t index = next_index_[{window_token, channel}]++;
  std::string path = std::string(kChannelPathPrefix) + window_token + "/" +
                     std::to_string(channel) + "/" + std::to_string(index);
  messages_[path] = std::move(bytes);
  return path;
}

std::optional<std::string> ChannelStore::take(std::string_view path) {
  auto found = messages_.find(path);
  if (found == messages_.end()) return std::nullopt;
  std::string bytes = std::move(found->second);
  messages_.erase(found);
  return bytes;
}

void ChannelStore::drop_window(const std::string& window_token) {
  const std::string prefix = std::string(kChannelPathPrefix) + window_token + "/";
  auto at = messages_.lower_bound(prefix);
  while (at != messages_.end() && at->first.compare(0, prefix.size(), prefix) == 0) {
    at = messages_.erase(at);
  }
  for (auto it = next_index_.begin(); it != next_index_.end();) {
    it = it->first.first == window_token ? next_index_.erase(it) : std::next(it);
  }
}

}  // namespace platform::qt
