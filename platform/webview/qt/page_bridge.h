// The native half of `window.desktop`: one object per window, published to the page over
// QWebChannel. Calls become InvokeBody + ReplyHandle for the core; replies, events and
// byte-channel notices go back as signals.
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
  PageBridge(std::string label, BackendEvents& events, std::function<QUrl()> current_url,
             QObject* parent);
  ~PageBridge() override;

  // From the page: `args` is JSON text, or Base64 of raw bytes when `bytes` is set.
  Q_INVOKABLE void invoke(int callId, const QString& command, const QString& args, bool bytes);

  // Events of one name in order, in one message to the page, which hands each payload to each
  // of its listeners `handler_ids` as an event of its own.
  void deliver_events(const std::string& event, const std::vector<std::string>& payloads_json,
                      const std::vector<std::uint32_t>& handler_ids);
  // Message `path` of channel `channel` is ready to fetch; size 0 ends the stream.
  void announce_channel_message(std::uint32_t channel, const std::string& path, std::size_t size);

 signals:
  void replied(int callId, bool ok, const QString& json);
  void eventsArrived(const QString& json);
  void channelMessage(double channelId, const QString& path, double size);

 private:
  ReplyHandle reply_handle(int call_id);

  std::string label_;
  BackendEvents& events_;
  std::function<QUrl()> current_url_;
  // Replies may come from any thread and after the window is gone: they hold this weakly and
  // look at it only on the main thread, where the bridge is destroyed.
  std::shared_ptr<PageBridge*> self_;
};

}  // namespace platform::qt
