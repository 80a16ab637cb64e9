#include "platform/webview/qt/channel_store.h"

#include <gtest/gtest.h>

namespace platform::qt {
namespace {

TEST(ChannelStore, NumbersMessagesPerWindowAndChannel) {
  ChannelStore store;
  EXPECT_EQ(store.put("aa", 1, "x"), "/__channel__/aa/1/0");
  EXPECT_EQ(store.put("aa", 1, "y"), "/__channel__/aa/1/1");
  EXPECT_EQ(store.put("aa", 2, "z"), "/__channel__/aa/2/0");
  EXPECT_EQ(store.put("bb", 1, "w"), "/__channel__/bb/1/0");
  EXPECT_EQ(store.size(), 4u);
}

TEST(ChannelStore, HandsOutEachMessageOnce) {
  ChannelStore store;
  const std::string big(1 << 20, 'q');
  const auto path = store.put("aa", 7, big);
  EXPECT_EQ(store.take(path), big);
  EXPECT_EQ(store.take(path), std::nullopt);
  EXPECT_EQ(store.take("/__channel__/aa/7/1"), std::nullopt);
  EXPECT_EQ(store.size(), 0u);
}

TEST(ChannelStore, DropsOnlyTheGoneWindow) {
  ChannelStore store;
  const auto kept = store.put("ab", 1, "keep");
  store.put("a", 1, "drop");
  store.put("a", 2, "drop");
  store.drop_window("a");
  EXPECT_EQ(store.size(), 1u);
  EXPECT_EQ(store.take(kept), "keep");
  // Numbering starts over for a window that comes back under the same token.
  EXPECT_EQ(store.put("a", 1, "again"), "/__channel__/a/1/0");
}

}  // namespace
}  // namespace platform::qt
