#include "platform/webview/qt/page_bridge.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

#include "platform/base/json.h"

namespace platform::qt {

bool is_app_origin(const QUrl& url) {
  return url.scheme() == QLatin1String("app") && url.host() == QLatin1String("localhost") &&
         url.port() == -1 && url.userInfo().isEmpty();
}

PageBridge::PageBridge(std::string label, const std::string& channel_address, BackendEvents& events,
                       std::function<QUrl()> current_url, QObject* parent)
    : QObject(parent),
      label_(std::move(label)),
      channel_address_(QString::fromStdString(channel_address)),
      events_(events),
      current_url_(std::move(current_url)),
      app_document_(is_app_origin(current_url_())),
      self_(std::make_shared<PageBridge*>(this)) {}

PageBridge::~PageBridge() = default;

ReplyHandle PageBridge::reply_handle(int call_id) {
  std::weak_ptr<PageBridge*> route = self_;
  return ReplyHandle([route, call_id](bool ok, std::string json_text) {
    // No application object: the loop and the page are gone, and so is anyone to tell.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    // The text is converted here, on the thread that answers (a task's worker for the commands
    // that run as tasks), so that a large answer costs the main thread only its hand-over.
    QString text = QString::fromStdString(json_text);
    json_text = std::string();
    QMetaObject::invokeMethod(
        application,
        [route, call_id, ok, text = std::move(text)] {
          auto bridge = route.lock();
          if (bridge && (*bridge)->shows_app_document()) emit(*bridge)->replied(call_id, ok, text);
        },
        Qt::QueuedConnection);
  });
}

bool PageBridge::shows_app_document() const {
  return is_app_origin(current_url_());
}

QString PageBridge::channelAddress() const {
  return shows_app_document() ? channel_address_ : QString();
}

void PageBridge::follow_url(const QUrl& url) {
  const bool app_document = is_app_origin(url);
  if (app_document == app_document_) return;
  app_document_ = app_document;
  // A reply that is still on its way holds the old route, which now leads nowhere: what was owed
  // to our documents never reaches another origin's, nor the refusals of another origin's calls
  // a later document of ours.
  self_ = std::make_shared<PageBridge*>(this);
}

void PageBridge::invoke(int callId, const QString& command, const QString& args, bool bytes) {
  ReplyHandle reply = reply_handle(callId);
  const std::string name = command.toStdString();
  // Same rule as the core: only the application's own pages reach commands. The transport is
  // out of reach of other documents' scripts; this holds whatever reaches it.
  if (!is_app_origin(current_url_())) {
    reply.reject("Command " + name + " not allowed by ACL");
    return;
  }
  InvokeBody body;
  if (bytes) {
    const QByteArray raw = QByteArray::fromBase64(args.toLatin1());
    body.value = std::string(raw.constData(), static_cast<std::size_t>(raw.size()));
  } else {
    auto parsed = parse_json(args.toStdString());
    if (!parsed) {
      reply.reject("invalid arguments of command " + name);
      return;
    }
    body.value = std::move(*parsed);
  }
  events_.page_call(label_, name, std::move(body), std::move(reply));
}

void PageBridge::deliver_events(const std::string& event,
                                const std::vector<std::string>& payloads_json,
                                const std::vector<std::uint32_t>& handler_ids) {
  // A page of another origin has no listeners of its own; those of the page before are not its.
  if (!shows_app_document()) return;
  // The payloads are JSON texts already; splice them in rather than parse and write them again.
  // One message for the whole batch: each message over the channel costs the main thread and
  // the page far more than the bytes it carries.
  std::string text = "{\"event\":" + write_json(Json(event)) +
                     ",\"handlers\":" + write_json(Json(handler_ids)) + ",\"payloads\":[";
  bool first = true;
  for (const auto& payload : payloads_json) {
    if (!first) text += ',';
    first = false;
    text += payload.empty() ? std::string_view("null") : std::string_view(payload);
  }
  text += "]}";
  emit eventsArrived(QString::fromStdString(text));
}

}  // namespace platform::qt
