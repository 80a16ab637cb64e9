/*
 * Pairs each channel's messages with its page's requests, whichever comes first. `put` hands a
 * message to an open waiting request or keeps it; `request` takes the oldest kept message or
 * waits. Both work only for windows announced by `open_window`, and `drop_window` ends that.
 * Callbacks run after the maps are updated, since they may call back into the store.
 */
#include "platform/webview/qt/channel_store.h"

#include <charconv>
#include <vector>

namespace platform::qt {
// After the prefix, `abc/7` gives token `abc` and channel 7. `/7`, `abc/`, `abc/7x` and a number
// beyond 32 bits are refused. The token is a view into `path` and must not outlive it.
std::optional<ChannelPath> parse_channel_path(std::string_view path) {
  if (path.substr(0, kChannelPathPrefix.size()) != kChannelPathPrefix) return std::nullopt;
  path.remove_prefix(kChannelPathPrefix.size());
  const auto slash = path.find('/');
  if (slash == std::string_view::npos || slash == 0) return std::nullopt;
  const std::string_view digits = path.substr(slash + 1);
  std::uint32_t channel = 0;
  const auto [end, failure] =
      std::from_chars(digits.data(), digits.data() + digits.size(), channel);
  if (failure != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  return ChannelPath{path.substr(0, slash), channel};
}

void ChannelStore::open_window(const std::string& window_token) {
  windows_.insert(window_token);
}

void ChannelStore::drop_window(const std::string& window_token) {
  windows_.erase(window_token);
  std::vector<ChannelRequest> refused;
  // Keys sort by token, then channel, so the window's channels lie side by side, starting at
  // channel 0 or the first one above it.
  for (auto at = channels_.lower_bound({window_token, 0});
       at != channels_.end() && at->first.first == window_token;) {
    if (at->second.waiting) refused.push_back(std::move(*at->second.waiting));
    at = channels_.erase(at);
  }
  for (auto& request : refused) request.refuse();
}

bool ChannelStore::has_window(std::string_view window_token) const {
  return windows_.contains(window_token);
}

void ChannelStore::put(const std::string& window_token, std::uint32_t channel, SharedBytes bytes) {
  if (!windows_.contains(window_token)) return;
  const auto at = channels_.try_emplace({window_token, channel}).first;
  Channel& kept = at->second;
  if (kept.messages.empty() && kept.waiting && kept.waiting->open()) {
    // Moved out first, because erasing the channel below destroys `kept`.
    ChannelRequest request = std::move(*kept.waiting);
    kept.waiting.reset();
    // The empty message ends the stream: the page asks no more of this channel.
    if (bytes.empty()) channels_.erase(at);
    request.answer(std::move(bytes));
    return;
  }
  // A request still here can no longer be answered, so it is dropped and the message waits for the
  // next one.
  kept.waiting.reset();
  keep(kept, std::move(bytes));
}

void ChannelStore::keep(Channel& channel, SharedBytes bytes) {
  if (bytes.empty() && channel.fell_behind) {
    // The page was not reading this stream: nothing of it waits longer than its end.
    channel.messages.clear();
    channel.bytes = 0;
  }
  channel.bytes += bytes.size();
  channel.messages.push_back(std::move(bytes));
  // The oldest messages go first. The newest stays even if it alone exceeds kKeptBytes, and an end
  // marker at the front stops the dropping.
  while ((channel.messages.size() > kKeptMessages || channel.bytes > kKeptBytes) &&
         channel.messages.size() > 1 && !channel.messages.front().empty()) {
    channel.bytes -= channel.messages.front().size();
    channel.messages.pop_front();
    channel.fell_behind = true;
  }
}

void ChannelStore::request(std::string_view path, ChannelRequest request) {
  const auto parsed = parse_channel_path(path);
  if (!parsed) return request.refuse();
  const auto window = windows_.find(parsed->window_token);
  if (window == windows_.end()) return request.refuse();
  const auto at = channels_.try_emplace({*window, parsed->channel}).first;
  Channel& kept = at->second;
  if (!kept.messages.empty()) {
    SharedBytes bytes = std::move(kept.messages.front());
    kept.messages.pop_front();
    kept.bytes -= bytes.size();
    // The channel is forgotten only when its end was the last thing kept; messages put after the
    // end keep it alive.
    if (bytes.empty() && kept.messages.empty()) channels_.erase(at);
    return request.answer(std::move(bytes));
  }
  // An open request keeps its place and the newcomer is refused. One that is no longer open gives
  // way and is refused after the swap.
  if (kept.waiting && kept.waiting->open()) return request.refuse();
  auto replaced = std::exchange(kept.waiting, std::move(request));
  if (replaced) replaced->refuse();
}

std::size_t ChannelStore::kept_messages() const {
  std::size_t count = 0;
  for (const auto& [key, channel] : channels_) count += channel.messages.size();
  return count;
}

std::size_t ChannelStore::kept_bytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, channel] : channels_) bytes += channel.bytes;
  return bytes;
}

std::size_t ChannelStore::waiting_requests() const {
  std::size_t count = 0;
  // A request whose page has gone still counts until a `put`, a new request or `drop_window`
  // removes it.
  for (const auto& [key, channel] : channels_) count += channel.waiting ? 1 : 0;
  return count;
}

}  // namespace platform::qt
