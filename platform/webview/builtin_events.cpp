#include "platform/webview/builtin_events.h"

#include <limits>

#include "platform/webview/app.h"

namespace platform {
namespace {

const Json* member(const CommandRequest& request, const char* key) {
  if (request.body.is_bytes() || !request.body.json().is_object()) return nullptr;
  auto found = request.body.json().find(key);
  return found == request.body.json().end() ? nullptr : &*found;
}

std::optional<std::string> text_member(const CommandRequest& request, const char* key) {
  const Json* value = member(request, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<std::uint32_t> id_member(const CommandRequest& request, const char* key) {
  const Json* value = member(request, key);
  if (!value || !value->is_number_integer()) return std::nullopt;
  const auto id = value->get<std::int64_t>();
  if (id < 0 || id > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(id);
}

// Event names: letters, digits, "-", "/", ":" and "_", as the page side promises.
bool valid_event_name(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '/' || c == ':' || c == '_';
    if (!ok) return false;
  }
  return true;
}

void reject_missing(const CommandRequest& request, const char* key) {
  request.reply.reject("command " + request.command + " missing required key " + key);
}

std::optional<std::string> event_argument(const CommandRequest& request) {
  auto event = text_member(request, "event");
  if (!event) {
    reject_missing(request, "event");
    return std::nullopt;
  }
  if (!valid_event_name(*event)) {
    request.reply.reject(
        "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.");
    return std::nullopt;
  }
  return event;
}

Json payload_argument(const CommandRequest& request) {
  const Json* payload = member(request, "payload");
  return payload ? *payload : Json(nullptr);
}

}  // namespace

void register_event_commands(App& app) {
  app.register_builtin("plugin:event|listen", [](App& app, CommandRequest&& request) {
    auto event = event_argument(request);
    if (!event) return;
    auto handler = id_member(request, "handler");
    if (!handler) return reject_missing(request, "handler");
    app.add_listener(request.webview_label, *event, *handler);
    request.reply.resolve(Json(*handler));
  });
  app.register_builtin("plugin:event|unlisten", [](App& app, CommandRequest&& request) {
    auto event = event_argument(request);
    if (!event) return;
    auto id = id_member(request, "eventId");
    if (!id) return reject_missing(request, "eventId");
    app.remove_listener(request.webview_label, *event, *id);
    request.reply.resolve(Json(nullptr));
  });
  app.register_builtin("plugin:event|emit", [](App& app, CommandRequest&& request) {
    auto event = event_argument(request);
    if (!event) return;
    auto sent = app.emit_to_all_windows(*event, payload_argument(request));
    if (!sent) return void(request.reply.reject(sent.error_text()));
    request.reply.resolve(Json(nullptr));
  });
  app.register_builtin("plugin:event|emit_to", [](App& app, CommandRequest&& request) {
    auto event = event_argument(request);
    if (!event) return;
    auto target = text_member(request, "target");
    if (!target) return reject_missing(request, "target");
    auto sent = app.emit_to(*target, *event, payload_argument(request));
    if (!sent) return void(request.reply.reject(sent.error_text()));
    request.reply.resolve(Json(nullptr));
  });
}

}  // namespace platform
