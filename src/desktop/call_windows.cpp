/*
 * Checks what the page sent for a call or meeting window, builds the window's options and creates
 * the window. Each opener passes the outcome of its options builder to one shared creator, which
 * goes no further when that outcome is an error. The checks come before any text is joined,
 * because the values go into the label and the query string without escaping. The appearance table
 * serves both as the list of accepted names and as the source of a meeting's native theme.
 */
#include "src/desktop/call_windows.h"

#include "config/main_window.h"
#include "platform/base/uuid.h"

namespace teamloft {
namespace {

using platform::Json;
using platform::Result;
using platform::Theme;

struct Appearance {
  std::string_view name;
  // Empty means the name is known but asks for no native theme.
  std::optional<Theme> meeting_theme;
};

// The appearance names the web interface offers, and the native theme a meeting window takes
// from each. Call windows take no native theme.
constexpr Appearance kWindowThemes[] = {
    {"system", std::nullopt},      {"light", Theme::Light},
    {"faraday", Theme::Light},     {"facsimile", Theme::Light},
    {"manuscript", Theme::Light},  {"amber-signal-light", Theme::Light},
    {"dark", Theme::Dark},         {"oxblood", Theme::Dark},
    {"caldera", Theme::Dark},      {"cold-iron", Theme::Dark},
    {"observatory", Theme::Dark},  {"ultraviolet", Theme::Dark},
    {"amber-signal", Theme::Dark},
};

bool is_uuid(const std::string& text) {
  return platform::parse_uuid(text).has_value();
}

// The accepted characters include none that could end or split a query parameter: "team:42"
// passes, while "a&video=1" stops at the "&". The limit of 200 counts bytes, and bytes outside
// ASCII are refused.
bool is_meeting_channel(const std::string& channel) {
  if (channel.empty() || channel.size() > 200) return false;
  for (char c : channel) {
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                         (c >= 'a' && c <= 'z') || c == ':' || c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

// What call and meeting windows share: no frame, private storage, the program's browser
// switches.
platform::WindowOptions conversation_window(std::string label, std::string url) {
  platform::WindowOptions options;
  options.label = std::move(label);
  options.url = std::move(url);
  options.decorations = false;
  options.incognito = true;
  options.additional_browser_args = std::string(config::kBrowserArgs);
  return options;
}

}  // namespace

// The outer optional tells whether the name is known, the inner one which theme it sets. "dark"
// gives `Theme::Dark`, "system" gives a present but empty inner value, and a name not in the table
// gives an empty outer one. Callers must test the outer level before they read the inner.
std::optional<std::optional<Theme>> meeting_theme(std::string_view appearance) {
  for (const auto& known : kWindowThemes) {
    if (known.name == appearance) return known.meeting_theme;
  }
  return std::nullopt;
}

namespace {

Result<platform::WindowOptions> call_window_options(const platform::Window& window,
                                                    const std::string& org, const std::string& id,
                                                    const std::optional<std::string>& target,
                                                    const std::string& theme, bool focus) {
  if (window.label() != "main")
    return platform::error("Only the workspace can open a direct call.");
  if (!is_uuid(org) || !is_uuid(id)) return platform::error("Invalid call window.");
  if (target && !is_uuid(*target)) return platform::error("Invalid recipient.");
  // Only the outer level is tested, so "system" passes. The name goes to the page in the query and
  // `options.theme` is left alone.
  if (!meeting_theme(theme)) return platform::error("Invalid call appearance.");

  // The call's id goes into the label alone, so the same id gives the same label again. Without a
  // recipient the query still carries "&target=" with nothing after it.
  auto options =
      conversation_window("call-" + id, "index.html?directCall=1&org=" + org + "&theme=" + theme +
                                            "&target=" + target.value_or(""));
  options.title = "Call \u00B7 Teamloft";
  options.focus = focus;
  options.inner_size = platform::LogicalSize{800, 600};
  options.min_inner_size = platform::LogicalSize{440, 360};
  return options;
}

Result<platform::WindowOptions> meeting_window_options(const std::string& org,
                                                       const std::string& channel, bool video,
                                                       const std::string& id,
                                                       const std::optional<std::string>& theme) {
  // A missing appearance is treated as "system", and that name is also what the page receives.
  const std::string appearance = theme.value_or("system");
  const auto native_theme = meeting_theme(appearance);
  if (!native_theme) return platform::error("Invalid meeting appearance.");
  if (!is_uuid(org) || !is_uuid(id)) return platform::error("Invalid meeting.");
  if (!is_meeting_channel(channel)) return platform::error("Invalid meeting channel.");

  // Channel "team:7" with video and no appearance gives
  // "index.html?meeting=team:7&org=...&theme=system&video=1".
  auto options = conversation_window("meeting-" + id, "index.html?meeting=" + channel +
                                                          "&org=" + org + "&theme=" + appearance +
                                                          "&video=" + (video ? "1" : "0"));
  options.title = "Meeting \u00B7 Teamloft";
  // Takes off the outer level, known to be present since the check above; for "system" this
  // assigns an empty theme.
  options.theme = *native_theme;
  options.inner_size = platform::LogicalSize{900, 700};
  options.min_inner_size = platform::LogicalSize{480, 400};
  return options;
}

constexpr std::string_view kCallFailed = "Unable to open call window: ";
constexpr std::string_view kMeetingFailed = "Unable to open meeting window: ";

// Makes the window described, on the main thread where windows are made.
Result<Json> create_conversation_window(platform::App& app, Result<platform::WindowOptions> options,
                                        std::string_view failure) {
  // A refused check keeps its own sentence; the `failure` prefix is put only before an error from
  // creating the window.
  if (!options) return options.error();
  auto created = app.create_window(*options);
  if (!created) return platform::error(std::string(failure) + created.error_text());
  return Json(nullptr);
}

}  // namespace

// Both run at the call's delivery on the main thread, in the page's order: the window exists
// when a close or a second open sent after it is looked at.
Result<Json> open_call_window(platform::App& app, platform::Window window, std::string org,
                              std::string id, std::optional<std::string> target, std::string theme,
                              bool focus) {
  // The options are built before the creator runs, so a refused request never reaches
  // `create_window`.
  return create_conversation_window(app, call_window_options(window, org, id, target, theme, focus),
                                    kCallFailed);
}

Result<Json> open_meeting_window(platform::App& app, std::string org, std::string channel,
                                 bool video, std::string id, std::optional<std::string> theme) {
  return create_conversation_window(app, meeting_window_options(org, channel, video, id, theme),
                                    kMeetingFailed);
}

}  // namespace teamloft
