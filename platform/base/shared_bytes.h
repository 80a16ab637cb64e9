// Bytes that several owners read and none changes: a message handed from the thread that made it
// to the one that sends it on, without a copy. Whoever holds the last reference frees them, or
// gives their storage back to be written again (the frame sender's images).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class SharedBytes {
 public:
  SharedBytes() = default;
  // Takes the string's bytes over.
  explicit SharedBytes(std::string bytes) {
    auto owned = std::make_shared<const std::string>(std::move(bytes));
    view_ = *owned;
    owner_ = std::move(owned);
  }
  // Bytes that live as long as `owner` does.
  SharedBytes(std::shared_ptr<const void> owner, std::string_view bytes)
      : owner_(std::move(owner)), view_(bytes) {}

  std::string_view view() const { return view_; }
  const char* data() const { return view_.data(); }
  std::size_t size() const { return view_.size(); }
  bool empty() const { return view_.empty(); }

 private:
  std::shared_ptr<const void> owner_;
  std::string_view view_;
};

}  // namespace platform
