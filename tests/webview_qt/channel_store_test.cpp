#include "platform/webview/qt/channel_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::qt {
namespace {

// A request of the page as the store sees it: what it was answered, and whether it is still open.
struct PageRequest {
  bool open = true;
  std::vector<std::string> answers;
  int refusals = 0;

  ChannelRequest handle() {
    return {[this] { return open; },
            [this](SharedBytes bytes) { answers.emplace_back(bytes.view()); },
            [this] { ++refusals; }};
  }
};

void put(ChannelStore& store, const std::string& window, std::uint32_t channel, std::string bytes) {
  store.put(window, channel, SharedBytes(std::move(bytes)));
}

TEST(ChannelStore, AnswersTheWaitingRequestOrKeepsTheMessageInOrder) {
  ChannelStore store;
  store.open_window("aa");
  PageRequest first;
  store.request("/__channel__/aa/7", first.handle());
  EXPECT_EQ(store.waiting_requests(), 1u);
  const std::string big(1 << 20, 'q');
  put(store, "aa", 7, big);
  EXPECT_EQ(first.answers, std::vector<std::string>{big});
  // Messages sent while no request is open wait for the next ones, oldest first.
  put(store, "aa", 7, "x");
  put(store, "aa", 7, "");
  EXPECT_EQ(store.kept_messages(), 2u);
  PageRequest second;
  PageRequest third;
  store.request("/__channel__/aa/7", second.handle());
  store.request("/__channel__/aa/7", third.handle());
  EXPECT_EQ(second.answers, std::vector<std::string>{"x"});
  EXPECT_EQ(third.answers, std::vector<std::string>{""});
  EXPECT_EQ(store.kept_messages(), 0u);
  EXPECT_EQ(store.waiting_requests(), 0u);
}

TEST(ChannelStore, KeepsTheMessageARequestThePageGaveUpOnWouldHaveLost) {
  ChannelStore store;
  store.open_window("aa");
  PageRequest abandoned;
  store.request("/__channel__/aa/1", abandoned.handle());
  abandoned.open = false;
  put(store, "aa", 1, "frame");
  EXPECT_TRUE(abandoned.answers.empty());
  PageRequest next;
  store.request("/__channel__/aa/1", next.handle());
  EXPECT_EQ(next.answers, std::vector<std::string>{"frame"});
}

TEST(ChannelStore, RefusesUnknownWindowsMalformedPathsAndASecondOpenRequest) {
  ChannelStore store;
  store.open_window("aa");
  for (const char* path :
       {"/__channel__/bb/1", "/__channel__/aa/", "/__channel__/aa/1/0", "/__channel__//1",
        "/__channel__/aa/x", "/__channel__/aa/99999999999", "/__channel__/aa"}) {
    PageRequest request;
    store.request(path, request.handle());
    EXPECT_EQ(request.refusals, 1) << path;
  }
  // The page's own request keeps its place: a second one while it is open is refused, and the
  // first still gets the channel's messages.
  PageRequest earlier;
  PageRequest later;
  store.request("/__channel__/aa/1", earlier.handle());
  store.request("/__channel__/aa/1", later.handle());
  EXPECT_EQ(later.refusals, 1);
  EXPECT_EQ(earlier.refusals, 0);
  put(store, "aa", 1, "m");
  EXPECT_EQ(earlier.answers, std::vector<std::string>{"m"});
  EXPECT_TRUE(later.answers.empty());
  // One the page gave up on gives its place to the next.
  PageRequest abandoned;
  PageRequest next;
  store.request("/__channel__/aa/1", abandoned.handle());
  abandoned.open = false;
  store.request("/__channel__/aa/1", next.handle());
  EXPECT_EQ(next.refusals, 0);
  put(store, "aa", 1, "n");
  EXPECT_EQ(next.answers, std::vector<std::string>{"n"});
  // Messages of a window that is not open go nowhere.
  put(store, "bb", 1, "m");
  EXPECT_EQ(store.kept_messages(), 0u);
}

// Messages put on a channel nobody asks for, in sizes; what the store keeps then.
struct BoundCase {
  const char* name;
  std::size_t count;
  std::size_t size;
  std::size_t kept_messages;
  std::size_t kept_bytes;
};

TEST(ChannelStore, KeepsAtMostTheBoundForAPageThatDoesNotAsk) {
  const BoundCase cases[] = {
      {"small messages", kKeptMessages * 3, 10, kKeptMessages, kKeptMessages * 10},
      {"frames", 100, 500'000, kKeptBytes / 500'000, kKeptBytes / 500'000 * 500'000},
      {"one message over the byte bound", 3, kKeptBytes + 1, 1, kKeptBytes + 1},
      {"within the bound", 3, 1000, 3, 3000},
  };
  for (const auto& c : cases) {
    ChannelStore store;
    store.open_window("aa");
    for (std::size_t i = 0; i < c.count; ++i) {
      std::string bytes(c.size, 'f');
      bytes.front() = static_cast<char>('a' + i % 26);
      put(store, "aa", 3, std::move(bytes));
    }
    EXPECT_EQ(store.kept_messages(), c.kept_messages) << c.name;
    EXPECT_EQ(store.kept_bytes(), c.kept_bytes) << c.name;
    // The newest are kept, oldest first.
    PageRequest request;
    store.request("/__channel__/aa/3", request.handle());
    ASSERT_EQ(request.answers.size(), 1u) << c.name;
    EXPECT_EQ(request.answers[0].front(), static_cast<char>('a' + (c.count - c.kept_messages) % 26))
        << c.name;
  }
}

TEST(ChannelStore, AStreamThePageDidNotReadKeepsOnlyItsEnd) {
  ChannelStore store;
  store.open_window("aa");
  for (std::size_t i = 0; i < kKeptMessages + 1; ++i) put(store, "aa", 1, "frame");
  put(store, "aa", 1, "");
  EXPECT_EQ(store.kept_messages(), 1u);
  EXPECT_EQ(store.kept_bytes(), 0u);
  PageRequest late;
  store.request("/__channel__/aa/1", late.handle());
  EXPECT_EQ(late.answers, std::vector<std::string>{""});
  EXPECT_EQ(store.kept_messages(), 0u);

  // A stream within the bound ends with all of it kept: a page whose first request comes late
  // still reads everything.
  for (const char* message : {"a", "b", ""}) put(store, "aa", 2, message);
  for (const char* wanted : {"a", "b", ""}) {
    PageRequest request;
    store.request("/__channel__/aa/2", request.handle());
    EXPECT_EQ(request.answers, std::vector<std::string>{wanted});
  }
}

TEST(ChannelStore, DropsOnlyTheGoneWindowAndRefusesItsWaitingRequests) {
  ChannelStore store;
  store.open_window("a");
  store.open_window("ab");
  put(store, "ab", 1, "keep");
  put(store, "a", 1, "drop");
  PageRequest waiting;
  store.request("/__channel__/a/2", waiting.handle());
  store.drop_window("a");
  EXPECT_EQ(waiting.refusals, 1);
  EXPECT_EQ(store.kept_messages(), 1u);
  PageRequest after;
  store.request("/__channel__/a/1", after.handle());
  EXPECT_EQ(after.refusals, 1);
  PageRequest kept;
  store.request("/__channel__/ab/1", kept.handle());
  EXPECT_EQ(kept.answers, std::vector<std::string>{"keep"});
}

}  // namespace
}  // namespace platform::qt
