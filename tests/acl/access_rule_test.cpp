/*
 * Checks which windows may call which commands, first against the configuration the program builds
 * and then against small hand-made ones. A table of window label, command key and origin goes
 * through `check`, which gives a refusal text or nothing; other tests use `decide`, which also
 * shows the records that matched. The tests on the program's configuration share one authority and
 * only read it. The last two tests cover the parts beneath: matching a label against a pattern,
 * and forming a command key.
 */
#include <gtest/gtest.h>

#include "config/acl/command_grants.h"
#include "config/acl/permission_catalogue.h"
#include "platform/webview/access_authority.h"

namespace teamloft::config {
namespace {

using platform::CallOrigin;
using platform::GrantAccessAuthority;

// Built on first use and then shared by the tests, so build_access_configuration runs once per
// process. A test that needs other rules builds its own authority, as
// DenialsAndRemoteRecordsWhenConfigured does.
const GrantAccessAuthority& authority() {
  static const GrantAccessAuthority built(build_access_configuration());
  return built;
}

// Sample labels with a long suffix after the prefix. The table's "call-" and "meeting-anything"
// rows show that the suffix may be empty or of another shape.
constexpr const char* kCall = "call-3f2b6c1e-8a4d-4e5f-9a0b-1c2d3e4f5a6b";
constexpr const char* kMeeting = "meeting-3f2b6c1e-8a4d-4e5f-9a0b-1c2d3e4f5a6b";

// One row of the table: may the window `label` call the command `key`? `app_origin` defaults to
// true, so only the rows for a foreign origin spell it out.
struct Case {
  const char* label;
  const char* key;
  bool admitted;
  bool app_origin = true;
};

// Refusals matter here as much as admissions: a grant widened by mistake shows up only in a row
// that expects false. When a grant changes, its rows for the other kinds of window need checking
// too.
const Case kCases[] = {
    // The small windows may only subscribe to events.
    {"mention-notice", "plugin:event|listen", true},
    {"mention-notice", "plugin:event|unlisten", true},
    {"share-annotations", "plugin:event|listen", true},
    {"share-annotations", "plugin:event|unlisten", true},
    {"mention-notice", "plugin:event|emit", false},
    {"share-annotations", "plugin:event|emit_to", false},
    {"mention-notice", "plugin:app|version", false},
    {"share-annotations", "plugin:path|join", false},
    {"mention-notice", "plugin:resources|close", false},
    {"share-annotations", "plugin:tray|new", false},
    {"mention-notice", "plugin:menu|popup", false},
    {"share-annotations", "plugin:image|size", false},
    {"mention-notice", "plugin:window|is_visible", false},
    {"share-annotations", "plugin:webview|webview_size", false},
    {"mention-notice", "plugin:window|start_dragging", false},
    // Workspace, call and meeting windows.
    {"main", "plugin:app|version", true},
    {kCall, "plugin:app|name", true},
    {kMeeting, "plugin:app|identifier", true},
    {kCall, "plugin:app|webview_version", true},
    {"main", "plugin:window|close", true},
    {"main", "plugin:window|destroy", false},
    {"main", "plugin:window|set_theme", false},
    {"main", "plugin:window|set_focus", true},
    {"main", "plugin:window|unminimize", true},
    {kCall, "plugin:window|destroy", true},
    {kMeeting, "plugin:window|set_theme", true},
    {kCall, "plugin:window|set_focus", false},
    {kMeeting, "plugin:window|unminimize", false},
    {kCall, "plugin:window|toggle_maximize", true},
    {kMeeting, "plugin:window|internal_toggle_maximize", true},
    {"main", "plugin:window|maximize", false},
    {kCall, "plugin:window|unmaximize", false},
    {"main", "plugin:window|title", true},
    {"main", "plugin:window|set_title", false},
    {"main", "plugin:window|show", false},
    {"main", "plugin:window|hide", false},
    {"main", "plugin:window|set_size", false},
    {"main", "plugin:window|set_position", false},
    {kCall, "plugin:window|set_ignore_cursor_events", false},
    {"main", "plugin:window|request_user_attention", false},
    {"main", "plugin:window|create", false},
    {"main", "plugin:webview|create_webview_window", false},
    {"main", "plugin:window|is_fullscreen", true},
    {kMeeting, "plugin:window|is_fullscreen", true},
    // Updater and current deep link: the workspace only.
    {"main", "plugin:updater|check", true},
    {"main", "plugin:updater|download_and_install", true},
    {kCall, "plugin:updater|install", false},
    {kMeeting, "plugin:updater|download", false},
    {"main", "plugin:deep-link|get_current", true},
    {kCall, "plugin:deep-link|get_current", false},
    // Refused in every window.
    {"main", "plugin:app|exit", false},
    {"main", "plugin:app|app_hide", false},
    {kCall, "plugin:app|app_show", false},
    {"main", "plugin:autostart|enable", false},
    {"main", "plugin:autostart|is_enabled", false},
    {"main", "plugin:notification|notify", false},
    {kCall, "plugin:notification|request_permission", false},
    {"main", "plugin:deep-link|register", false},
    {"main", "plugin:deep-link|is_registered", false},
    // Labels match whole and case-sensitively.
    {"Main", "plugin:app|version", false},
    {"main2", "plugin:app|version", false},
    {"xmain", "plugin:app|version", false},
    {"call-", "plugin:app|version", true},
    {"meeting-anything", "plugin:window|destroy", true},
    {"Call-1", "plugin:window|destroy", false},
    {"mention-notice-2", "plugin:event|listen", false},
    // Keys match byte for byte.
    {"main", "plugin:App|version", false},
    {"main", "plugin:app|Version", false},
    {"main", "Plugin:app|version", true},  // no "plugin:" prefix: a program command name
    // The program's own commands: every app-origin window, no other origin.
    {"mention-notice", "get_mention_notice", true},
    {"share-annotations", "get_annotation_overlay", true},
    {"some-other-window", "shared_request", true},
    {"main", "idle_seconds", false, false},
    {"main", "plugin:app|version", false, false},
    {"main", "plugin:event|listen", false, false},
    {"main", "plugin:window|minimize", false, false},
};

TEST(AccessRule, DecidesEveryCaseOfTheTable) {
  for (const auto& c : kCases) {
    // Names the row in each failure message, since all rows fail on the same few source lines.
    SCOPED_TRACE(std::string(c.label) + " " + c.key + (c.app_origin ? "" : " (foreign)"));
    auto refusal = authority().check(c.label, c.app_origin, c.key);
    if (c.admitted) {
      // The streamed text is evaluated only when the expectation fails, and then a refusal exists,
      // so the dereference is valid.
      EXPECT_FALSE(refusal.has_value()) << *refusal;
    } else {
      // ASSERT rather than EXPECT, because the next line dereferences the refusal. A row wrongly
      // admitted therefore ends the test, and the rows after it are not tried.
      ASSERT_TRUE(refusal.has_value());
      EXPECT_EQ(*refusal, std::string("Command ") + c.key + " not allowed by ACL");
    }
  }
}

// Tries every key that has a grant from "devtools", a label that no record should match. The loop
// follows the configuration, so a new grant is covered without a change here, and one with a
// pattern wide enough to match "devtools" fails. The last check shows the other half: a key
// without the "plugin:" prefix is admitted for the same window.
TEST(AccessRule, AnUnmatchedWindowCanCallOnlyTheProgramsOwnCommands) {
  const auto& grants = authority().configuration().grants;
  for (const auto& [key, records] : grants) {
    EXPECT_TRUE(authority().check("devtools", true, key).has_value()) << key;
  }
  EXPECT_FALSE(authority().check("devtools", true, "desktop_startup").has_value());
}

// Two records for is_fullscreen match `main`. That must not change the verdict, so each label has
// to get the same answer for it as for is_maximized.
TEST(AccessRule, DoubledRecordsDecideLikeSingleOnes) {
  for (const char* label : {"main", kCall, kMeeting, "mention-notice", "share-annotations", "x"}) {
    // Only the presence of a refusal is compared, because the refusal text contains the command
    // key and would differ between the two.
    EXPECT_EQ(authority().check(label, true, "plugin:window|is_fullscreen").has_value(),
              authority().check(label, true, "plugin:window|is_maximized").has_value())
        << label;
  }
  // The arguments after the key are the window label and then the webview label, the same here.
  // Both records must be reported, not just the first that admits.
  const auto decision =
      authority().decide("plugin:window|is_fullscreen", "main", "main", CallOrigin{true, {}});
  EXPECT_TRUE(decision.admitted);
  EXPECT_EQ(decision.matched.size(), 2u);
}

// Other windows may listen too, "share-annotations" among them, but the decision must list only
// the record for the caller.
TEST(AccessRule, MatchedRecordsAreTheOnesForTheCallingWindow) {
  const auto decision = authority().decide("plugin:event|listen", "mention-notice",
                                           "mention-notice", CallOrigin{true, {}});
  // Must stop the test on failure, since the next line indexes the first element.
  ASSERT_EQ(decision.matched.size(), 1u);
  EXPECT_EQ(decision.matched[0]->window_patterns, std::vector<std::string>{"mention-notice"});
}

// Covers rules through a hand-made configuration: remote origins, grants by webview label, denials
// and gated program commands.
TEST(AccessRule, DenialsAndRemoteRecordsWhenConfigured) {
  platform::AccessConfiguration configuration;
  // The fields are given by position: window patterns, webview patterns, context, remote URL
  // patterns and a last one left unset. A record names either windows or webviews here and leaves
  // the other list empty.
  platform::GrantRecord local{{"main"}, {}, platform::ExecutionContext::Local, {}, std::nullopt};
  platform::GrantRecord remote{{"main"},
                               {},
                               platform::ExecutionContext::Remote,
                               {"https://docs.example.com/*"},
                               std::nullopt};
  platform::GrantRecord by_webview{
      {}, {"panel-*"}, platform::ExecutionContext::Local, {}, std::nullopt};
  configuration.grants["plugin:app|name"] = {local, remote, by_webview};
  configuration.grants["plugin:app|version"] = {local};
  // The same record stands under grants and denials for this key, so the refusal expected below
  // shows that a denial outweighs a matching grant.
  configuration.denials["plugin:app|version"] = {local};
  // With this set, a program command needs a grant like any other. "idle_seconds" has none, so
  // even `main` is refused.
  configuration.gate_program_commands = true;
  GrantAccessAuthority gated(std::move(configuration));

  // The first member tells whether the call comes from the app itself; the second is the page's
  // URL, left empty for the app.
  const CallOrigin app{true, {}};
  const CallOrigin docs{false, "https://docs.example.com/page"};
  const CallOrigin other{false, "https://evil.example.net/"};
  EXPECT_TRUE(gated.decide("plugin:app|name", "main", "main", app).admitted);
  EXPECT_TRUE(gated.decide("plugin:app|name", "main", "main", docs).admitted);
  // The window label matches, but the URL fits no remote pattern, and the local record does not
  // serve a foreign origin.
  EXPECT_FALSE(gated.decide("plugin:app|name", "main", "main", other).admitted);
  // No record names the window "tool"; the call is admitted because the webview label "panel-1"
  // matches "panel-*".
  EXPECT_TRUE(gated.decide("plugin:app|name", "tool", "panel-1", app).admitted);
  EXPECT_FALSE(gated.decide("plugin:app|version", "main", "main", app).admitted);
  EXPECT_FALSE(gated.decide("idle_seconds", "main", "main", app).admitted);
}

// A star stands for any run of characters, the empty one included, and the rest must match from
// the first character to the last. "a*b*c" takes "aXbYc" but not "aXbY", which lacks the final
// "c". "a*a" refuses "a", since one character cannot serve as both ends.
TEST(LabelPattern, MatchesWholeLabelsWithStars) {
  struct Case {
    const char* pattern;
    const char* label;
    bool matches;
  };
  const Case cases[] = {
      {"main", "main", true},
      {"main", "main ", false},
      {"main", "mai", false},
      {"call-*", "call-", true},
      {"call-*", "call-x-y", true},
      {"call-*", "xcall-1", false},
      {"*-notice", "mention-notice", true},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"a*a", "aaa", true},
      {"a*a", "a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::LabelPattern(c.pattern).matches(c.label), c.matches)
        << c.pattern << " / " << c.label;
  }
}

// A key is "plugin:", the group, "|" and the command. "core:app" and "version" give
// "plugin:app|version", while "deep-link" has no "core:" to lose and is used as it stands.
TEST(CommandKey, CoreGroupsLoseTheirPrefix) {
  EXPECT_EQ(platform::command_key("core:app", "version"), "plugin:app|version");
  EXPECT_EQ(platform::command_key("core:webview", "webview_size"), "plugin:webview|webview_size");
  EXPECT_EQ(platform::command_key("deep-link", "get_current"), "plugin:deep-link|get_current");
}

}  // namespace
}  // namespace teamloft::config
