/*
 * Drives the built-in plugin commands the way a page would, through a headless backend and with
 * the program's real grants in place, so a call has to pass the access check before a command body
 * sees it. A test opens windows by label, sends a call from one of them, and then checks the
 * page's reply, the window's headless record, or both. The label a window is opened with decides
 * what its page may call, so tests that concern refusals pair a label that holds a grant with one
 * that does not. A window has to be open before a call can be made from it.
 */
#include "platform/webview/builtin_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "config/acl/command_grants.h"
#include "platform/webview/app.h"
#include "platform/webview/builtin_groups.h"
#include "platform/webview/headless/headless_app.h"

namespace platform {
namespace {

using headless::HeadlessBackend;
using headless::PageReply;

// Matches the `call-*` window pattern in the grant table, so a window with this label holds the
// call windows' rights, which differ from those of main: it may destroy itself but may not take
// focus.
constexpr const char* kCall = "call-3f2b6c1e-8a4d-4e5f-9a0b-1c2d3e4f5a6b";

struct Shell;

// A window's headless record, looked up on each use (a destroyed window has none).
struct HeadlessWindowRef {
  // Not owned. The Shell has to outlive the reference, since each access goes back to its backend.
  Shell* shell;
  std::string label;
  // Gives null once the backend has no window with this label, so a test must not use the arrow
  // after destroying the window.
  headless::HeadlessWindow* operator->() const;
};

struct Shell : headless::HeadlessApp {
  // The base class builds `app` from the context first, and only then can the commands be
  // registered on it.
  Shell() : HeadlessApp(context()) { register_builtin_commands(*app); }
  // Static because it runs while the base class is still being constructed, before there is a
  // Shell to call it on. The name, version and identifier set here are what the plugin:app queries
  // are expected to answer.
  static AppContext context() {
    AppContext context;
    context.product_name = "Teamloft";
    context.version = "0.1.228";
    context.identifier = "com.example.teamloft";
    // Installs the grants the refusal tests depend on. Without them the expected refusals would
    // have nothing to come from.
    context.access = teamloft::config::make_command_access_authority();
    return context;
  }
  HeadlessWindowRef open(const std::string& label, std::string url = "index.html",
                         bool maximizable = true);
  // Sends one call as the page of the window `label` and pumps the backend before returning, so
  // the caller looks at window state only after that pump. An unanswered call fails the test but
  // still yields a reply with ok false, so the remaining checks can run.
  PageReply call(const std::string& label, const std::string& key, Json args = Json::object()) {
    auto reply = backend->invoke_and_wait(label, key, std::move(args));
    EXPECT_TRUE(reply) << key << " was not answered";
    backend->pump();
    // The inner quotes make the fallback text a valid JSON string, as json_text is expected to
    // hold JSON.
    return reply.value_or(PageReply{false, "\"unanswered\""});
  }
};

headless::HeadlessWindow* HeadlessWindowRef::operator->() const {
  return shell->backend->window(label);
}

// Uses EXPECT instead of ASSERT because a function that returns a value cannot contain a fatal
// assertion. After a failed creation the reference is still returned, but it may find no record.
HeadlessWindowRef Shell::open(const std::string& label, std::string url, bool maximizable) {
  WindowOptions options;
  options.label = label;
  options.url = std::move(url);
  options.maximizable = maximizable;
  // The title is derived from the label, so the title query for main must answer "Title of main".
  options.title = "Title of " + label;
  auto window = app->create_window(options);
  EXPECT_TRUE(window) << (window ? "" : window.error_text());
  return {this, label};
}

// Compares the whole sentence, not just ok, so that an error raised inside a command body cannot
// pass for an access refusal.
void expect_refused(const PageReply& reply, const std::string& key) {
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value(), "Command " + key + " not allowed by ACL");
}

// With no label argument the command acts on the caller's own window. The second window is there
// to show that it stays untouched. A command with nothing to return answers JSON null.
TEST(BuiltinCommands, MinimizeFromMainMinimisesMain) {
  Shell shell;
  auto main = shell.open("main");
  auto call = shell.open(kCall);
  auto reply = shell.call("main", "plugin:window|minimize");
  EXPECT_TRUE(reply.ok) << reply.json_text;
  EXPECT_EQ(reply.json_text, "null");
  EXPECT_TRUE(main->minimized);
  EXPECT_FALSE(call->minimized);
}

TEST(BuiltinCommands, RefusedCallsNeverRun) {
  Shell shell;
  shell.open("main");
  shell.open("mention-notice");
  // Main listens for "x" first, so an emit that ran in spite of its refusal would have a listener
  // to reach and would show up in main's events.
  auto listened = shell.call("main", "plugin:event|listen", Json{{"event", "x"}, {"handler", 1}});
  ASSERT_TRUE(listened.ok);

  auto emitted = shell.call("mention-notice", "plugin:event|emit", Json{{"event", "x"}});
  EXPECT_FALSE(emitted.ok);
  EXPECT_EQ(emitted.value(), "Command plugin:event|emit not allowed by ACL");
  EXPECT_TRUE(shell.backend->window("main")->events.empty());

  auto notice = shell.open("share-annotations");
  expect_refused(shell.call("share-annotations", "plugin:window|minimize"),
                 "plugin:window|minimize");
  EXPECT_FALSE(notice->minimized);
  // The same window may listen, because refusals are per command and not per window: its label has
  // a grant for listen but none for minimize.
  EXPECT_TRUE(shell
                  .call("share-annotations", "plugin:event|listen",
                        Json{{"event", "teamloft-desktop-marks"}, {"handler", 2}})
                  .ok);
}

TEST(BuiltinCommands, CallWindowsDestroyAndSetThemeButMayNotFocus) {
  Shell shell;
  shell.open("main");
  auto call = shell.open(kCall);
  // Cleared by hand so that a set_focus body that ran would be visible as a change back to true.
  call->focused = false;
  expect_refused(shell.call(kCall, "plugin:window|set_focus"), "plugin:window|set_focus");
  EXPECT_FALSE(call->focused);

  EXPECT_TRUE(shell.call(kCall, "plugin:window|set_theme", Json{{"value", "dark"}}).ok);
  EXPECT_EQ(call->theme, Theme::Dark);
  auto theme = shell.call(kCall, "plugin:window|theme");
  EXPECT_EQ(theme.value(), "dark");
  // This failure comes from the argument, not from access, as the same window has just set the
  // theme to dark.
  EXPECT_FALSE(shell.call(kCall, "plugin:window|set_theme", Json{{"value", "blue"}}).ok);
  // An explicit null is a valid value and removes the window's own theme, leaving the optional
  // empty.
  EXPECT_TRUE(shell.call(kCall, "plugin:window|set_theme", Json{{"value", nullptr}}).ok);
  EXPECT_EQ(call->theme, std::nullopt);

  // Destroy is granted to call and meeting windows only, so main is turned away while the call
  // window may end itself.
  expect_refused(shell.call("main", "plugin:window|destroy"), "plugin:window|destroy");
  EXPECT_TRUE(shell.call(kCall, "plugin:window|destroy").ok);
  shell.backend->pump();
  // Asked by label on the backend, because `call->` would now go through a null pointer. The
  // window has to be gone from both the backend and the app.
  EXPECT_EQ(shell.backend->window(kCall), nullptr);
  EXPECT_FALSE(shell.app->find_window(kCall));
}

// A label argument replaces the caller's window as the target. An unknown label is an error and
// does not fall back to the caller, which is why the call window is checked again after the "nope"
// call.
TEST(BuiltinCommands, ALabelArgumentTargetsAnotherExistingWindow) {
  Shell shell;
  auto main = shell.open("main");
  auto call = shell.open(kCall);
  EXPECT_TRUE(shell.call(kCall, "plugin:window|minimize", Json{{"label", "main"}}).ok);
  EXPECT_TRUE(main->minimized);
  EXPECT_FALSE(call->minimized);
  auto missing = shell.call(kCall, "plugin:window|minimize", Json{{"label", "nope"}});
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.value(), "window not found: nope");
  EXPECT_FALSE(call->minimized);
  // A label of the wrong type is an error too, and is not treated as if the label had been left
  // out.
  auto wrong = shell.call(kCall, "plugin:window|minimize", Json{{"label", 3}});
  EXPECT_FALSE(wrong.ok);
}

// The close command only asks: it raises CloseRequested, and a handler may prevent it. The window
// must survive, and the request must arrive exactly once.
TEST(BuiltinCommands, ClosingMainGoesThroughTheCloseRequest) {
  Shell shell;
  shell.open("main");
  int requests = 0;
  shell.app->add_window_event_handler([&](const Window&, const WindowEvent& event) {
    if (event.kind == WindowEventKind::CloseRequested) {
      ++requests;
      event.prevent();
    }
  });
  EXPECT_TRUE(shell.call("main", "plugin:window|close").ok);
  shell.backend->pump();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(shell.app->find_window("main"));
}

// The two toggles differ on a window that may not be maximised. The internal one answers ok and
// leaves the window alone, while toggle_maximize maximises it all the same.
TEST(BuiltinCommands, MaximiseFromTheDragRegionOnlyWhenTheWindowMayBeMaximised) {
  Shell shell;
  auto main = shell.open("main");
  auto call = shell.open(kCall, "index.html", /*maximizable=*/false);
  EXPECT_TRUE(shell.call("main", "plugin:window|internal_toggle_maximize").ok);
  EXPECT_TRUE(main->maximized);
  EXPECT_EQ(shell.call("main", "plugin:window|is_maximized").value(), true);
  EXPECT_TRUE(shell.call(kCall, "plugin:window|internal_toggle_maximize").ok);
  EXPECT_FALSE(call->maximized);
  EXPECT_EQ(shell.call(kCall, "plugin:window|is_maximizable").value(), false);
  EXPECT_TRUE(shell.call(kCall, "plugin:window|toggle_maximize").ok);
  EXPECT_TRUE(call->maximized);
}

TEST(BuiltinCommands, WindowQueriesAnswerFromTheWindow) {
  Shell shell;
  auto main = shell.open("main");
  // Written straight into the headless record, so the queries below have known values to read
  // back.
  main->size = {1200, 800};
  main->position = {30, 40};
  shell.backend->set_cursor(PhysicalPosition{5, 6});
  struct Case {
    const char* key;
    Json args;
    Json expected;
  };
  // The headless window has no frame, so inner and outer position are both 30, 40. The webview
  // fills its window, which gives it position 0, 0 and the window's size. A point at x 5000 lies
  // beyond the single 1920 pixel wide monitor, and the answer is a successful null, not an error.
  const Case cases[] = {
      {"plugin:window|title", Json::object(), "Title of main"},
      {"plugin:window|inner_size", Json::object(), Json{{"width", 1200}, {"height", 800}}},
      {"plugin:window|outer_position", Json::object(), Json{{"x", 30}, {"y", 40}}},
      {"plugin:window|inner_position", Json::object(), Json{{"x", 30}, {"y", 40}}},
      {"plugin:window|is_fullscreen", Json::object(), false},
      {"plugin:window|is_visible", Json::object(), true},
      {"plugin:window|is_closable", Json::object(), true},
      {"plugin:window|is_always_on_top", Json::object(), false},
      {"plugin:window|scale_factor", Json::object(), 1.0},
      {"plugin:window|get_all_windows", Json::object(), Json::array({"main"})},
      {"plugin:window|cursor_position", Json::object(), Json{{"x", 5}, {"y", 6}}},
      {"plugin:window|monitor_from_point", Json{{"x", 5000}, {"y", 0}}, nullptr},
      {"plugin:webview|webview_size", Json::object(), Json{{"width", 1200}, {"height", 800}}},
      {"plugin:webview|webview_position", Json::object(), Json{{"x", 0}, {"y", 0}}},
      {"plugin:webview|get_all_webviews", Json::object(),
       Json::array({Json{{"label", "main"}, {"windowLabel", "main"}}})},
  };
  for (const auto& c : cases) {
    auto reply = shell.call("main", c.key, c.args);
    EXPECT_TRUE(reply.ok) << c.key << " " << reply.json_text;
    EXPECT_EQ(reply.value(), c.expected) << c.key;
  }
  auto monitor = shell.call("main", "plugin:window|primary_monitor").value();
  EXPECT_EQ(monitor["name"], "HEADLESS-1");
  EXPECT_EQ(monitor["size"], (Json{{"width", 1920}, {"height", 1080}}));
  EXPECT_EQ(shell.call("main", "plugin:window|monitor_from_point", Json{{"x", 10}, {"y", 10}})
                .value()["name"],
            "HEADLESS-1");
  EXPECT_EQ(shell.call("main", "plugin:window|available_monitors").value().size(), 1u);

  // An unknown cursor position makes the query fail, unlike a point without a monitor, which is
  // answered with null.
  shell.backend->set_cursor(std::nullopt);
  EXPECT_FALSE(shell.call("main", "plugin:window|cursor_position").ok);
  // Leaving out a required argument names the missing key. The call after it shows that the same
  // command works once the value is given.
  auto missing = shell.call("main", "plugin:window|set_fullscreen");
  EXPECT_EQ(missing.value(), "command plugin:window|set_fullscreen missing required key value");
  EXPECT_TRUE(shell.call("main", "plugin:window|set_fullscreen", Json{{"value", true}}).ok);
  EXPECT_TRUE(main->fullscreen);
}

// The built-in commands read their arguments as the program's commands do, in the same words.
TEST(BuiltinCommands, ArgumentErrorsSpeakTheShellsSentences) {
  Shell shell;
  shell.open("main");
  struct Case {
    const char* key;
    Json args;
    std::string expected;
  };
  // Two kinds of sentence are covered: a required key that is absent, and a value of the wrong
  // type or range. 4294967296 is 2^32, one more than a u32 can hold, and -1 is below the range of
  // u64. An array in place of the argument object has no keys, so rid counts as missing.
  const Case cases[] = {
      {"plugin:path|is_absolute", Json{{"path", 1}},
       "invalid args `path` for command `plugin:path|is_absolute`: invalid type: integer `1`, "
       "expected a string"},
      {"plugin:path|join", Json{{"paths", Json::array({"a", true})}},
       "invalid args `paths` for command `plugin:path|join`: invalid type: boolean `true`, "
       "expected a string"},
      {"plugin:path|resolve_directory", Json{{"directory", -1}},
       "invalid args `directory` for command `plugin:path|resolve_directory`: invalid type: "
       "integer `-1`, expected u64"},
      {"plugin:window|set_fullscreen", Json{{"value", "yes"}},
       "invalid args `value` for command `plugin:window|set_fullscreen`: invalid type: string "
       "\"yes\", expected a boolean"},
      {"plugin:window|minimize", Json{{"label", 7}},
       "invalid args `label` for command `plugin:window|minimize`: invalid type: integer `7`, "
       "expected a string"},
      {"plugin:event|listen", Json{{"handler", 1}},
       "command plugin:event|listen missing required key event"},
      {"plugin:event|listen", Json{{"event", "x"}, {"handler", "1"}},
       "invalid args `handler` for command `plugin:event|listen`: invalid type: string \"1\", "
       "expected u32"},
      {"plugin:event|listen", Json{{"event", "x"}, {"handler", 4294967296}},
       "invalid args `handler` for command `plugin:event|listen`: invalid type: integer "
       "`4294967296`, expected u32"},
      {"plugin:event|emit", Json{{"event", 3}},
       "invalid args `event` for command `plugin:event|emit`: invalid type: integer `3`, "
       "expected a string"},
      {"plugin:resources|close", Json::array(),
       "command plugin:resources|close missing required key rid"},
  };
  for (const auto& c : cases) {
    // Called from main, which is granted these commands, so the reply comes from reading the
    // arguments and not from the access check.
    auto reply = shell.call("main", c.key, c.args);
    EXPECT_FALSE(reply.ok) << c.key;
    EXPECT_EQ(reply.value(), c.expected) << c.key;
  }
}

TEST(BuiltinCommands, AlwaysOnTopFollowsTheNativeSide) {
  Shell shell;
  shell.open("main");
  // Changed through the native Window interface and not by a page command, so the query has to
  // reflect state the page did not set.
  ASSERT_TRUE(Window(*shell.app, "main").set_always_on_top(true));
  EXPECT_EQ(shell.call("main", "plugin:window|is_always_on_top").value(), true);
}

TEST(BuiltinCommands, AppIdentityInMainAndCallWindows) {
  Shell shell;
  shell.open("main");
  shell.open(kCall);
  for (const std::string label : {"main", kCall}) {
    EXPECT_EQ(shell.call(label, "plugin:app|version").value(), "0.1.228");
    EXPECT_EQ(shell.call(label, "plugin:app|name").value(), "Teamloft");
    EXPECT_EQ(shell.call(label, "plugin:app|identifier").value(), "com.example.teamloft");
    // This version is not part of context(). It is distinct from the app version checked above.
    EXPECT_EQ(shell.call(label, "plugin:app|webview_version").value(), "1.0.0");
    EXPECT_EQ(shell.call(label, "plugin:app|supports_multiple_windows").value(), true);
  }
  expect_refused(shell.call("main", "plugin:app|exit"), "plugin:app|exit");
}

// These commands are granted, so the call passes the access check and is then answered with its
// own sentence. A page can thus tell "not available" from "not allowed".
TEST(BuiltinCommands, OfferedButUnavailableCommandsSaySo) {
  Shell shell;
  shell.open("main");
  for (const std::string key : {"plugin:menu|new", "plugin:tray|set_icon", "plugin:image|size",
                                "plugin:updater|check", "plugin:app|register_listener"}) {
    auto reply = shell.call("main", key);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.value(), "Command " + key + " is not available in this shell.");
  }
  // No resource has been created in this shell, so any id is unknown and the error repeats the one
  // that was asked for.
  auto rid = shell.call("main", "plugin:resources|close", Json{{"rid", 5}});
  EXPECT_FALSE(rid.ok);
  EXPECT_EQ(rid.value(), "Resource 5 does not exist.");
}

// The "not available" answers come from the one table of built-in command names.
TEST(BuiltinCommands, EveryCommandTheTableMarksUnavailableSaysSo) {
  Shell shell;
  shell.open("main");
  std::size_t count = 0;
  for (const auto& group : builtin_command_groups()) {
    for (auto command : group.unavailable) {
      const auto key = command_key(group.key, command);
      auto reply = shell.call("main", key);
      EXPECT_FALSE(reply.ok) << key;
      EXPECT_EQ(reply.value(), "Command " + key + " is not available in this shell.");
      ++count;
    }
  }
  // Pins the number of commands checked. Without it an empty table would pass, since the loops
  // would simply not run.
  EXPECT_EQ(count, 48u);
}

// Calls each granted key without arguments and accepts any reply, even an argument error, except a
// refusal or a "not found".
TEST(BuiltinCommands, EveryGrantedKeyHasABody) {
  for (const auto& [key, records] : teamloft::config::build_command_grants()) {
    Shell shell;
    shell.open("main");
    shell.open(kCall);
    // A probe call finds a window that may use the key: main unless it is refused, otherwise the
    // call window. A key that neither may call fails the refusal check below.
    const std::string label =
        shell.call("main", key).json_text.find("not allowed by ACL") == std::string::npos ? "main"
                                                                                          : kCall;
    // The probe may have changed its shell, for instance by closing a window, so the call that
    // counts is made in a new one.
    Shell fresh;
    fresh.open("main");
    fresh.open(kCall);
    auto reply = fresh.call(label, key);
    EXPECT_EQ(reply.json_text.find("not allowed by ACL"), std::string::npos) << key;
    EXPECT_EQ(reply.json_text.find("not found"), std::string::npos) << key;
  }
}

// A command registered before register_builtin_commands keeps its own body. Shell registers the
// built-ins in its constructor, which would be too early here, so the app is put together by hand.
TEST(BuiltinCommands, PluginsKeepTheirOwnCommands) {
  auto owned = std::make_unique<HeadlessBackend>();
  // Taken before ownership moves into the app. The pointer is usable for as long as the app keeps
  // the backend.
  HeadlessBackend* backend = owned.get();
  AppContext context;
  context.access = teamloft::config::make_command_access_authority();
  App app(std::move(context), std::move(owned));
  app.register_builtin("plugin:updater|check", [](App&, CommandRequest&& request) {
    request.reply.resolve(Json("from the plugin"));
  });
  // Has to come after the plugin's registration, as that order is what the test is about.
  register_builtin_commands(app);
  WindowOptions options;
  options.label = "main";
  ASSERT_TRUE(app.create_window(options));
  auto reply = backend->invoke_and_wait("main", "plugin:updater|check");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value(), "from the plugin");
}

// Without a source, or with a source that has no link, the answer is null. With a link it is an
// array holding that one link.
TEST(BuiltinCommands, CurrentDeepLinkComesFromThePluginsHook) {
  Shell shell;
  shell.open("main");
  shell.open(kCall);
  EXPECT_EQ(shell.call("main", "plugin:deep-link|get_current").json_text, "null");
  std::optional<std::string> link;
  // The lambda refers to the local variable, so assigning `link` later changes the next answer.
  // This shows that the source is asked again on each call.
  set_current_deep_link_source(*shell.app, [&] { return link; });
  EXPECT_EQ(shell.call("main", "plugin:deep-link|get_current").json_text, "null");
  link = "teamloft://open?x=1";
  EXPECT_EQ(shell.call("main", "plugin:deep-link|get_current").value(),
            Json::array({"teamloft://open?x=1"}));
  expect_refused(shell.call(kCall, "plugin:deep-link|get_current"), "plugin:deep-link|get_current");
}

// The window is labelled main, yet its page comes from another origin, so the label's grants do
// not apply. Both a program command and a built-in one are refused.
TEST(BuiltinCommands, PagesOfAnotherOriginCallNothing) {
  Shell shell;
  shell.open("main", "https://example.com/");
  bool ran = false;
  // Receives the program's own commands, such as idle_seconds. The flag shows whether a refused
  // call got this far.
  shell.app->set_command_handler([&](CommandRequest&& request) {
    ran = true;
    request.reply.resolve(Json(nullptr));
    return true;
  });
  expect_refused(shell.call("main", "idle_seconds"), "idle_seconds");
  expect_refused(shell.call("main", "plugin:window|minimize"), "plugin:window|minimize");
  EXPECT_FALSE(ran);
  EXPECT_FALSE(shell.backend->window("main")->minimized);

  // The same window may call again once it shows the app's own page, so the origin is judged by
  // the page at the time of the call and not by the URL the window was opened with.
  shell.backend->navigate("main", "app://localhost/index.html");
  EXPECT_TRUE(shell.call("main", "idle_seconds").ok);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace platform
