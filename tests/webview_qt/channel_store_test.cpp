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
    return {[this] { return open; }, [this](std::string bytes) { answers.push_back(bytes); },
            [this] { ++refusals; }};
  }
};

TEST(ChannelStore, AnswersTheWaitingRequestOrKeepsTheMessageInOrder) {
  ChannelStore store;
  store.open_window("aa");
  PageRequest first;
  store.request("/__channel__/aa/7", first.handle());
  EXPECT_EQ(store.waiting_requests(), 1u);
  const std::string big(1 << 20, 'q');
  store.put("aa", 7, big);
  EXPECT_EQ(first.answers, std::vector<std::string>{big});
  // Messages sent while no request is open wait for the next ones, oldest first.
  store.put("aa", 7, "x");
  store.put("aa", 7, "");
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
  store.put("aa", 1, "frame");
  EXPECT_TRUE(abandoned.answers.empty());
  PageRequest next;
  store.request("/__channel__/aa/1", next.handle());
  EXPECT_EQ(next.answers, std::vector<std::string>{"frame"});
}

TEST(ChannelStore, RefusesUnknownWindowsMalformedPathsAndReplacedRequests) {
  ChannelStore store;
  store.open_window("aa");
  for (const char* path :
       {"/__channel__/bb/1", "/__channel__/aa/", "/__channel__/aa/1/0", "/__channel__//1",
        "/__channel__/aa/x", "/__channel__/aa/99999999999", "/__channel__/aa"}) {
    PageRequest request;
    store.request(path, request.handle());
    EXPECT_EQ(request.refusals, 1) << path;
  }
  PageRequest earlier;
  PageRequest later;
  store.request("/__channel__/aa/1", earlier.handle());
  store.request("/__channel__/aa/1", later.handle());
  EXPECT_EQ(earlier.refusals, 1);
  store.put("aa", 1, "m");
  EXPECT_EQ(later.answers, std::vector<std::string>{"m"});
  // Messages of a window that is not open go nowhere.
  store.put("bb", 1, "m");
  EXPECT_EQ(store.kept_messages(), 0u);
}

TEST(ChannelStore, DropsOnlyTheGoneWindowAndRefusesItsWaitingRequests) {
  ChannelStore store;
  store.open_window("a");
  store.open_window("ab");
  store.put("ab", 1, "keep");
  store.put("a", 1, "drop");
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
