// Rules of the Qt back end that need no running application: which pages may call commands,
// and how browser permission features map to the shell's kinds.
#include <gtest/gtest.h>

#include <set>

#include <QUrl>

#include "platform/webview/qt/page_bridge.h"
#include "platform/webview/qt/permissions.h"

namespace platform::qt {
namespace {

// Scheme, host, port and user part decide, while path, query and fragment do not. A port or user
// name is refused even with the right host, and "localhost.evil.example" shows that a matching
// beginning of the host is not enough.
TEST(PageOrigin, OnlyTheApplicationOriginCounts) {
  const std::vector<std::pair<const char*, bool>> cases{
      {"app://localhost/index.html", true},
      {"app://localhost/", true},
      {"app://localhost/a/b?x=1#y", true},
      {"app://localhost:8080/index.html", false},
      {"app://user@localhost/index.html", false},
      {"app://localhost.evil.example/index.html", false},
      {"app://other/index.html", false},
      {"https://localhost/index.html", false},
      {"http://app.localhost/", false},
      {"about:blank", false},
      {"data:text/html,hi", false},
  };
  for (const auto& [url, expected] : cases) {
    EXPECT_EQ(is_app_origin(QUrl(QString::fromLatin1(url))), expected) << url;
  }
}

// Microphone and camera have the fixed kinds 0 and 1. The other features only need kinds from 2 up
// that differ from one another, so their exact numbers are left open.
TEST(PermissionKind, MicrophoneCameraAndTheRest) {
  EXPECT_EQ(permission_kind(QWebEnginePage::MediaAudioCapture), 0u);
  EXPECT_EQ(permission_kind(QWebEnginePage::MediaVideoCapture), 1u);
  const std::vector<QWebEnginePage::Feature> others{
      QWebEnginePage::Notifications, QWebEnginePage::Geolocation, QWebEnginePage::MouseLock,
      QWebEnginePage::DesktopVideoCapture, QWebEnginePage::DesktopAudioVideoCapture};
  // A set drops duplicates: if two of the five features shared a kind, it would end with four
  // entries and the size check would fail.
  std::set<unsigned> kinds;
  for (auto feature : others) {
    const unsigned kind = permission_kind(feature);
    EXPECT_GE(kind, 2u) << feature;
    kinds.insert(kind);
  }
  EXPECT_EQ(kinds.size(), others.size()) << "kinds of other features must stay distinct";
}

}  // namespace
}  // namespace platform::qt
