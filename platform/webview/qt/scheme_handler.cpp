#include "platform/webview/qt/scheme_handler.h"

#include <QBuffer>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <string>
#include <utility>

namespace platform::qt {
namespace {

// A read-only device over bytes it holds: the response is read where the bytes were made (a
// decoded asset), not copied into a second buffer first.
class OwnedBytesDevice final : public QBuffer {
 public:
  OwnedBytesDevice(SharedBytes bytes, QObject* parent) : QBuffer(parent), bytes_(std::move(bytes)) {
    setData(QByteArray::fromRawData(bytes_.data(), static_cast<qsizetype>(bytes_.size())));
    open(QIODevice::ReadOnly);
  }

 private:
  SharedBytes bytes_;
};

void reply_with(QWebEngineUrlRequestJob* job, const std::string& mime_type, SharedBytes bytes) {
  // The job owns the device, so it lives exactly as long as Chromium may read from it.
  job->reply(QByteArray::fromStdString(mime_type), new OwnedBytesDevice(std::move(bytes), job));
}

// Path and query exactly as the page asked for them (still percent-encoded): the core decodes.
std::string path_with_query(const QUrl& url) {
  std::string path = url.path(QUrl::FullyEncoded).toStdString();
  if (path.empty()) path = "/";
  if (url.hasQuery()) path += "?" + url.query(QUrl::FullyEncoded).toStdString();
  return path;
}

}  // namespace

void register_app_scheme() {
  QWebEngineUrlScheme scheme(kAppScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Secure so the pages count as a secure context (media devices, crypto.subtle); CORS-enabled
  // and local so XMLHttpRequest to the same origin works.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                  QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void AppSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  if (url.host() != QLatin1String(kAppHost)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  const std::string path = path_with_query(url);
  auto served = events_ ? events_->serve(path) : std::nullopt;
  if (!served) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  reply_with(job, served->mime_type, SharedBytes(std::move(served->bytes)));
}

}  // namespace platform::qt
