#include "platform/webview/command.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(ReplyHandle, AnswersExactlyOnceAcrossCopiesAndThreads) {
  std::atomic<int> answers{0};
  std::string first;
  ReplyHandle reply([&](bool ok, std::string text) {
    ++answers;
    first = (ok ? "ok:" : "err:") + text;
  });
  std::vector<std::thread> threads;
  std::atomic<int> accepted{0};
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([reply, i, &accepted] {
      const bool took = (i % 2) ? reply.resolve(Json(i)) : reply.reject("failure");
      if (took) ++accepted;
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(answers.load(), 1);
  EXPECT_EQ(accepted.load(), 1);
  EXPECT_TRUE(reply.answered());
  EXPECT_FALSE(reply.resolve(Json(nullptr)));
  EXPECT_FALSE(first.empty());
}

TEST(ReplyHandle, RejectionIsAJsonString) {
  std::string text;
  bool ok = true;
  ReplyHandle reply([&](bool success, std::string json) {
    ok = success;
    text = std::move(json);
  });
  reply.reject("Sign in to \"continue\".");
  EXPECT_FALSE(ok);
  EXPECT_EQ(text, R"("Sign in to \"continue\".")");
}

TEST(Json, GenericObjectsSortKeysRecordsKeepOrder) {
  Json generic = Json::parse(R"({"b":1,"a":{"d":2,"c":3}})");
  EXPECT_EQ(write_json(generic), R"({"a":{"c":3,"d":2},"b":1})");
  RecordJson record;
  record["clientId"] = "x";
  record["locked"] = false;
  record["aFirst"] = nullptr;
  EXPECT_EQ(write_json(record), R"({"clientId":"x","locked":false,"aFirst":null})");
  EXPECT_FALSE(parse_json("{} {}"));
  EXPECT_FALSE(parse_json("{"));
  EXPECT_TRUE(parse_json(" 2.0 "));
}

}  // namespace
}  // namespace platform
