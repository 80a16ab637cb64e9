// The native half of the page bridge without a browser: what it sends, and to which document.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QUrl>

#include "platform/webview/qt/page_bridge.h"
#include "tests/webview_qt/test_application.h"

namespace platform::qt {
namespace {

const QUrl kAppPage(QStringLiteral("app://localhost/index.html"));
const QUrl kOtherPage(QStringLiteral("http://127.0.0.1:8080/"));
const std::string kAddress = "ws://127.0.0.1:4000/__channel__/0123456789abcdef0123456789abcdef";

// The core as the bridge sees it: calls are kept with their replies, to be answered later.
struct HeldCalls final : BackendEvents {
  std::vector<std::pair<std::string, ReplyHandle>> calls;
  void page_call(const std::string&, std::string command, InvokeBody, ReplyHandle reply) override {
    calls.emplace_back(std::move(command), std::move(reply));
  }
  bool close_requested(const std::string&) override { return false; }
  void destroyed(const std::string&) override {}
  void focus_changed(const std::string&, bool) override {}
  void url_changed(const std::string&) override {}
  PermissionAnswer permission_requested(const std::string&, unsigned) override {
    return PermissionAnswer::Default;
  }
  std::optional<ServedAsset> serve(const std::string&) override { return std::nullopt; }
};

// A bridge whose page shows `url`, and what it sent to the page.
struct Bridge {
  TestApplication qt;
  HeldCalls core;
  QUrl url = kAppPage;
  PageBridge bridge{"main", kAddress, core, [this] { return url; }, nullptr};
  std::vector<int> replies;
  int event_batches = 0;

  Bridge() {
    QObject::connect(&bridge, &PageBridge::replied,
                     [this](int call_id, bool, const QString&) { replies.push_back(call_id); });
    QObject::connect(&bridge, &PageBridge::eventsArrived,
                     [this](const QString&) { ++event_batches; });
  }
  void navigate(const QUrl& to) {
    url = to;
    bridge.follow_url(to);
  }
  void deliver_event() { bridge.deliver_events("teamloft-backgrounded", {"null"}, {7}); }
};

TEST(PageBridge, SendsOnlyToADocumentOfTheApplicationOrigin) {
  Bridge page;
  page.bridge.invoke(1, QStringLiteral("first"), QStringLiteral("{}"), false);
  page.bridge.invoke(2, QStringLiteral("second"), QStringLiteral("{}"), false);
  ASSERT_EQ(page.core.calls.size(), 2u);
  page.core.calls[0].second.resolve(Json(1));
  QCoreApplication::processEvents();
  EXPECT_EQ(page.replies, std::vector<int>{1});
  page.deliver_event();
  EXPECT_EQ(page.event_batches, 1);
  EXPECT_EQ(page.bridge.channelAddress().toStdString(), kAddress);

  // Another origin in the window: no event, no address, and its own calls reach nothing.
  page.navigate(kOtherPage);
  page.deliver_event();
  EXPECT_EQ(page.event_batches, 1);
  EXPECT_TRUE(page.bridge.channelAddress().isEmpty());
  page.bridge.invoke(3, QStringLiteral("third"), QStringLiteral("{}"), false);
  EXPECT_EQ(page.core.calls.size(), 2u);

  // Back on the application's origin: the reply owed to the document that left is not sent to
  // the new one; events and the address are again.
  page.navigate(kAppPage);
  page.core.calls[1].second.resolve(Json(2));
  QCoreApplication::processEvents();
  EXPECT_EQ(page.replies, std::vector<int>{1});
  page.deliver_event();
  EXPECT_EQ(page.event_batches, 2);
  EXPECT_EQ(page.bridge.channelAddress().toStdString(), kAddress);
  page.bridge.invoke(4, QStringLiteral("fourth"), QStringLiteral("{}"), false);
  ASSERT_EQ(page.core.calls.size(), 3u);
  page.core.calls[2].second.resolve(Json(4));
  QCoreApplication::processEvents();
  EXPECT_EQ(page.replies, (std::vector<int>{1, 4}));
}

TEST(PageBridge, AReplyDueWhileAnotherOriginIsShownIsDropped) {
  Bridge page;
  page.bridge.invoke(1, QStringLiteral("slow"), QStringLiteral("{}"), false);
  ASSERT_EQ(page.core.calls.size(), 1u);
  // The answer is on its way to the main thread when the page leaves.
  page.core.calls[0].second.resolve(Json(1));
  page.navigate(kOtherPage);
  QCoreApplication::processEvents();
  EXPECT_TRUE(page.replies.empty());
}

}  // namespace
}  // namespace platform::qt
