/*
 * Assembles the application context from the compiled-in identity, window, plugin, policy and
 * access settings, together with the asset provider passed in. The version text is the one part
 * whose failure stops the build; an icon that cannot be decoded is simply left empty.
 */
#include "config/generated_context.h"

#include "config/acl/command_grants.h"
#include "config/main_window.h"
#include "config/plugin_settings.h"
#include "config/security/security_policy.h"
#include "platform/image/png.h"

// Declared outside the namespace because the definitions have to match at global scope. The
// array's bound is unknown here, so its length comes from the separate size constant.
extern const unsigned char teamloft_icon_32_png[];
extern const std::size_t teamloft_icon_32_png_size;

namespace teamloft::config {

std::optional<platform::Icon> default_window_icon() {
  // The standard icon size of the desktop is 32 by 32 pixels.
  return platform::decode_png(std::string_view(reinterpret_cast<const char*>(teamloft_icon_32_png),
                                               teamloft_icon_32_png_size));
}

platform::Result<ApplicationContext> build_generated_context(
    std::shared_ptr<const platform::AssetProvider> assets) {
  ApplicationContext context;
  context.shell.product_name = std::string(kProductName);
  context.shell.version = std::string(kVersion);
  context.shell.identifier = std::string(kIdentifier);
  context.shell.windows.push_back(main_window_options());
  // Must stay ahead of package_info(), which dereferences the same parse without a check.
  if (!parse_semantic_version(kVersion)) return platform::error("invalid version text");
  context.shell.plugin_settings = plugin_settings();
  context.shell.content_security_policy = content_security_policy();
  context.shell.assets = std::move(assets);
  context.shell.access = make_command_access_authority();
  context.shell.default_window_icon = default_window_icon();
  context.package_info = package_info();
  return context;
}

}  // namespace teamloft::config
