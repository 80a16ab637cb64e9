/*
 * Gives pages four commands to listen for, stop listening for and send events. Each handler reads
 * and checks its arguments in turn, and the first bad one ends the call with an error before the
 * app is touched. Only then does it change the listeners or emit through App, and answer the page.
 */
#include "platform/webview/builtin_events.h"

#include "platform/webview/app.h"
#include "platform/webview/command_arguments.h"

namespace platform {
namespace {

// Event names: letters, digits, "-", "/", ":" and "_", as the page side promises.
bool valid_event_name(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    // Plain ASCII ranges, tested byte by byte: "app:ready/1" passes, while "a b" or a name with an
    // accented letter fails.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '/' || c == ':' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// The event's name; refused in the shell's words when it is missing or not a name.
Result<std::string> read_event(const CommandRequest& request) {
  auto event = read_text(request, "event");
  // A failed read skips this check and is returned as it is, so its own error reaches the page.
  if (event && !valid_event_name(*event)) {
    return error("Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.");
  }
  return event;
}

// The payload to send: any JSON, null when absent.
Result<Json> read_payload(const CommandRequest& request) {
  auto payload = read_optional_json(request, "payload");
  if (!payload) return payload.error();
  // Two layers: the Result tells whether reading worked, the optional inside it whether a payload
  // was given.
  return payload->value_or(Json(nullptr));
}

}  // namespace

void register_event_commands(App& app) {
  app.register_builtin("plugin:event|listen", [](App& app, CommandRequest&& request) {
    auto event = read_event(request);
    if (refused(request, event)) return;
    auto handler = read_unsigned_32(request, "handler");
    if (refused(request, handler)) return;
    app.add_listener(request.webview_label, *event, *handler);
    // The handler number doubles as the listener's id: handler 7 is answered with 7, and unlisten
    // takes that 7 as `eventId`.
    request.reply.resolve(Json(*handler));
  });
  app.register_builtin("plugin:event|unlisten", [](App& app, CommandRequest&& request) {
    auto event = read_event(request);
    if (refused(request, event)) return;
    auto id = read_unsigned_32(request, "eventId");
    if (refused(request, id)) return;
    app.remove_listener(request.webview_label, *event, *id);
    request.reply.resolve(Json(nullptr));
  });
  app.register_builtin("plugin:event|emit", [](App& app, CommandRequest&& request) {
    auto event = read_event(request);
    if (refused(request, event)) return;
    auto payload = read_payload(request);
    if (refused(request, payload)) return;
    auto sent = app.emit_to_all_windows(*event, *payload);
    if (!sent) return void(request.reply.reject(sent.error_text()));
    request.reply.resolve(Json(nullptr));
  });
  app.register_builtin("plugin:event|emit_to", [](App& app, CommandRequest&& request) {
    auto event = read_event(request);
    if (refused(request, event)) return;
    auto target = read_text(request, "target");
    if (refused(request, target)) return;
    auto payload = read_payload(request);
    if (refused(request, payload)) return;
    auto sent = app.emit_to(*target, *event, *payload);
    if (!sent) return void(request.reply.reject(sent.error_text()));
    request.reply.resolve(Json(nullptr));
  });
}

}  // namespace platform
