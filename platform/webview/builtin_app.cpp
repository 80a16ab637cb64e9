// The app group's identity queries, resources, and the current deep link.
#include <memory>
#include <mutex>

#include "platform/webview/acl.h"
#include "platform/webview/app.h"
#include "platform/webview/builtin_commands.h"
#include "platform/webview/builtin_support.h"

namespace platform {
namespace {

// Held as a shared state of the shell so the plugin can set it at any time after start-up.
struct DeepLinkSlot {
  std::mutex mutex;
  CurrentDeepLink source;
};

DeepLinkSlot& deep_link_slot(App& app) {
  if (auto* slot = app.try_state<DeepLinkSlot>()) return *slot;
  app.manage(std::make_shared<DeepLinkSlot>());
  return managed_state<DeepLinkSlot>(app);
}

using Answer = std::function<Json(const App&)>;

void register_answer(App& app, std::string key, Answer answer) {
  builtin::offer(app, std::move(key),
                 [answer = std::move(answer)](App& app, CommandRequest&& request) {
                   request.reply.resolve(answer(app));
                 });
}

}  // namespace

void set_current_deep_link_source(App& app, CurrentDeepLink source) {
  auto& slot = deep_link_slot(app);
  std::lock_guard lock(slot.mutex);
  slot.source = std::move(source);
}

void register_app_commands(App& app) {
  register_answer(app, "plugin:app|version",
                  [](const App& app) { return Json(app.context().version); });
  register_answer(app, "plugin:app|name",
                  [](const App& app) { return Json(app.context().product_name); });
  register_answer(app, command_key("core:app", kShellVersionCommand),
                  [](const App&) { return Json(kShellVersion); });
  register_answer(app, "plugin:app|identifier",
                  [](const App& app) { return Json(app.context().identifier); });
  // The shell is not told how the program was packaged, so it does not claim a package kind.
  register_answer(app, "plugin:app|bundle_type", [](const App&) { return Json(nullptr); });
  register_answer(app, "plugin:app|supports_multiple_windows",
                  [](const App&) { return Json(true); });

  // Pages hold no resources in this shell (images, menus and trays are not offered to them),
  // so no resource id names anything.
  builtin::offer(app, "plugin:resources|close", [](App&, CommandRequest&& request) {
    auto rid = read_unsigned(request, "rid");
    if (refused(request, rid)) return;
    request.reply.reject("Resource " + std::to_string(*rid) + " does not exist.");
  });

  deep_link_slot(app);
  builtin::offer(app, "plugin:deep-link|get_current", [](App& app, CommandRequest&& request) {
    auto& slot = deep_link_slot(app);
    CurrentDeepLink source;
    {
      std::lock_guard lock(slot.mutex);
      source = slot.source;
    }
    std::optional<std::string> link = source ? source() : std::nullopt;
    request.reply.resolve(link ? Json::array({*link}) : Json(nullptr));
  });
}

}  // namespace platform
