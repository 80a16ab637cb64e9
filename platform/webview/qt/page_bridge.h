// The native half of `window.desktop`: one object per window, published to the page over
// QWebChannel. Calls become InvokeBody + ReplyHandle for the core; replies and events go back
// as signals, and only while the window shows a document of the application's origin.
// Byte-channel messages take the scheme handler's road (channel_store.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QUrl>

#include "platform/webview/backend.h"

namespace platform::qt {

// True for pages of the application's own origin, app://localhost.
bool is_app_origin(const QUrl& url);

class PageBridge final : public QObject {
  Q_OBJECT

 public:
  // `current_url` reads the page's URL at call time, so a page that navigated elsewhere is
  // refused even though the channel object survives the navigation.
  PageBridge(std::string label, const std::string& channel_address, BackendEvents& events,
             std::function<QUrl()> current_url, QObject* parent);
  ~PageBridge() override;

  // From the page: `args` is JSON text, or Base64 of raw bytes when `bytes` is set.
  Q_INVOKABLE void invoke(int callId, const QString& command, const QString& args, bool bytes);
  // Where the window's page reads its byte channels, with the window's secret in it (see
  // channel_sockets.h), answered to a document of the application's origin only; any other gets
  // an empty text. Not a property: properties go to whichever document opens the channel.
  Q_INVOKABLE QString channelAddress() const;

  // The window's page now shows `url`. When it leaves the application's origin, or comes back
  // to it, the replies still owed to the documents before are never sent.
  void follow_url(const QUrl& url);

  // Events of one name in order, in one message to the page, which hands each payload to each
  // of its listeners `handler_ids` as an event of its own.
  void deliver_events(const std::string& event, const std::vector<std::string>& payloads_json,
                      const std::vector<std::uint32_t>& handler_ids);

 signals:
  void replied(int callId, bool ok, const QString& json);
  void eventsArrived(const QString& json);

 private:
  ReplyHandle reply_handle(int call_id);
  // True while the page shows a document of the application's origin: the only kind the
  // bridge sends anything to.
  bool shows_app_document() const;

  std::string label_;
  QString channel_address_;
  BackendEvents& events_;
  std::function<QUrl()> current_url_;
  bool app_document_;  // what the last URL followed was
  // Replies may come from any thread and after the window is gone: they hold this weakly and
  // look at it only on the main thread, where the bridge is destroyed. It is made anew when the
  // page leaves the application's origin or comes back, which lets go every reply owed then.
  std::shared_ptr<PageBridge*> self_;
};

}  // namespace platform::qt
