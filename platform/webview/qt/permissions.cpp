#include "platform/webview/qt/permissions.h"

#include <QUrl>

namespace platform::qt {
namespace {

// Both halves of a camera-and-microphone request must be allowed; one refusal refuses it.
PermissionAnswer answer_for(QWebEnginePage::Feature feature, const std::string& label,
                            BackendEvents& events) {
  if (feature != QWebEnginePage::MediaAudioVideoCapture) {
    return events.permission_requested(label, permission_kind(feature));
  }
  const PermissionAnswer audio = events.permission_requested(label, kMicrophone);
  const PermissionAnswer video = events.permission_requested(label, kCamera);
  if (audio == PermissionAnswer::Allow && video == PermissionAnswer::Allow) {
    return PermissionAnswer::Allow;
  }
  if (audio == PermissionAnswer::Deny || video == PermissionAnswer::Deny) {
    return PermissionAnswer::Deny;
  }
  return PermissionAnswer::Default;
}

}  // namespace

unsigned permission_kind(QWebEnginePage::Feature feature) {
  switch (feature) {
    case QWebEnginePage::MediaAudioCapture:
      return kMicrophone;
    case QWebEnginePage::MediaVideoCapture:
      return kCamera;
    default:
      return kOtherPermission + static_cast<unsigned>(feature);
  }
}

void route_permission_requests(QWebEnginePage& page, std::string label, BackendEvents& events) {
  QObject::connect(&page, &QWebEnginePage::featurePermissionRequested, &page,
                   [&page, label = std::move(label), &events](const QUrl& origin,
                                                              QWebEnginePage::Feature feature) {
                     const PermissionAnswer answer = answer_for(feature, label, events);
                     // "Default" means the browser's own choice, which for every feature here
                     // (media included) is to refuse. Qt keeps an unanswered request pending for as
                     // long as the page lives, so the refusal is given explicitly: getUserMedia
                     // then fails at once instead of never settling.
                     const auto policy = answer == PermissionAnswer::Allow
                                             ? QWebEnginePage::PermissionGrantedByUser
                                             : QWebEnginePage::PermissionDeniedByUser;
                     page.setFeaturePermission(origin, feature, policy);
                   });
}

}  // namespace platform::qt
