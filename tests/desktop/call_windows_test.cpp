/*
 * Drives the two window-opening commands through the dispatcher on an in-memory shell, as a page
 * would. Tests on the fixture start with a workspace window and one meeting window, send a command
 * from a chosen window label, then read the reply and the window recorded under a label made of a
 * prefix and the id. Refusals are compared word for word, which also pins the order of the checks;
 * a success answers null. The later tests send an open and a close back to back, and try theme
 * names without a shell.
 */
#include "src/desktop/call_windows.h"

#include <gtest/gtest.h>

#include "config/main_window.h"
#include "platform/webview/builtin_commands.h"
#include "platform/webview/headless/headless_app.h"
#include "src/lib/dispatcher.h"

namespace teamloft {
namespace {

using platform::Json;
using platform::Theme;

constexpr char kOrg[] = "67e55044-10b1-426f-9247-bb680e5fe0c8";
// Upper case, missing hyphens and a urn:uuid: prefix all pass the id check, and the text goes into
// labels and addresses as written, so the expectations reuse these constants unchanged.
constexpr char kId[] = "67E55044-10B1-426F-9247-BB680E5FE0C9";
constexpr char kTarget[] = "67e5504410b1426f9247bb680e5fe0ca";
constexpr char kUrnId[] = "urn:uuid:67e55044-10b1-426f-9247-bb680e5fe0cb";

class CallWindows : public ::testing::Test {
 protected:
  CallWindows() {
    shell.app->set_command_handler(dispatch_command);
    // EXPECT is used because the fatal ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(shell.open("main"));
    // The first 9 characters are "urn:uuid:"; dropping them leaves a plain hyphenated id for the
    // label.
    EXPECT_TRUE(shell.open("meeting-" + std::string(kUrnId).substr(9)));
  }

  platform::headless::PageReply call(const std::string& from, const std::string& command,
                                     Json args) {
    auto reply = shell.backend->invoke_and_wait(from, command, std::move(args));
    EXPECT_TRUE(reply) << command;
    // A missing reply is already recorded as a failure above; the default lets the caller go on
    // reading fields instead of dereferencing an empty value.
    return reply.value_or(platform::headless::PageReply{});
  }

  static Json call_args() {
    return {{"org", kOrg}, {"id", kId}, {"target", kTarget}, {"theme", "dark"}, {"focus", false}};
  }
  // There is no theme here, because it is optional for meetings, unlike calls.
  static Json meeting_args() {
    return {{"org", kOrg}, {"channel", "org:room_1-a"}, {"video", true}, {"id", kId}};
  }

  platform::headless::HeadlessApp shell;
};

TEST_F(CallWindows, CallRefusalsInCheckOrder) {
  struct Case {
    const char* name;
    const char* from;
    Json change;  // members merged over the valid arguments
    const char* answer;
  };
  // Named so that it outlives the table, whose rows keep pointers into it.
  const std::string meeting = "meeting-" + std::string(kUrnId).substr(9);
  // Several rows carry two faults, and the answer shows which check comes first: caller, then org
  // and id, then target, then theme. The "org" row also has the bad target "x" but is still
  // answered as an invalid window.
  const std::vector<Case> cases{
      {"from a meeting window, everything else valid", meeting.c_str(), Json::object(),
       "Only the workspace can open a direct call."},
      {"caller before ids",
       meeting.c_str(),
       {{"org", "x"}},
       "Only the workspace can open a direct call."},
      {"org", "main", {{"org", "acme"}, {"target", "x"}}, "Invalid call window."},
      {"id", "main", {{"id", "67e55044"}, {"theme", "Dark"}}, "Invalid call window."},
      {"target after ids", "main", {{"target", "x"}, {"theme", "Dark"}}, "Invalid recipient."},
      {"theme in another case", "main", {{"theme", "Dark"}}, "Invalid call appearance."},
      {"theme with a space", "main", {{"theme", "dark "}}, "Invalid call appearance."},
  };
  for (const auto& c : cases) {
    Json args = call_args();
    // update adds or overwrites members but removes none, so testing a missing argument takes the
    // erase further down.
    args.update(c.change);
    const auto reply = call(c.from, "open_call_window", args);
    EXPECT_FALSE(reply.ok) << c.name;
    EXPECT_EQ(reply.value(), c.answer) << c.name;
  }
  EXPECT_FALSE(shell.backend->window(std::string("call-") + kId)) << "nothing was created";
  // A missing argument is the shell's, before any check: the theme is not optional for calls.
  Json without_theme = call_args();
  // The command is then sent from the meeting window, which the caller rule would refuse, so the
  // answer shows that a missing key is reported before that rule.
  without_theme.erase("theme");
  EXPECT_EQ(call(meeting, "open_call_window", without_theme).value(),
            "command open_call_window missing required key theme");
}

TEST_F(CallWindows, CallWindowAsDescribed) {
  ASSERT_EQ(call("main", "open_call_window", call_args()).json_text, "null");
  auto* window = shell.backend->window(std::string("call-") + kId);
  ASSERT_TRUE(window);
  const auto& options = window->options;
  // The target appears without hyphens, just as it was sent: ids are checked but not rewritten.
  // The theme reaches the page through this address.
  EXPECT_EQ(window->url, std::string("app://localhost/index.html?directCall=1&org=") + kOrg +
                             "&theme=dark&target=" + kTarget);
  // C2 B7 is the middle dot in UTF-8.
  EXPECT_EQ(options.title, "Call \xC2\xB7 Teamloft");
  EXPECT_EQ(options.inner_size->width, 800);
  EXPECT_EQ(options.inner_size->height, 600);
  EXPECT_EQ(options.min_inner_size->width, 440);
  EXPECT_EQ(options.min_inner_size->height, 360);
  EXPECT_FALSE(options.decorations);
  EXPECT_FALSE(options.focus);
  EXPECT_FALSE(window->focused);
  EXPECT_FALSE(options.theme) << "call windows take no native theme";
  EXPECT_TRUE(options.incognito);
  EXPECT_EQ(options.additional_browser_args,
            "--disable-background-timer-throttling --disable-renderer-backgrounding "
            "--disable-backgrounding-occluded-windows");
  EXPECT_TRUE(options.resizable && options.visible && !options.always_on_top &&
              !options.skip_taskbar);
}

TEST_F(CallWindows, CallTargetNullOrAbsentAndFocusAsAsked) {
  Json null_target = call_args();
  null_target["target"] = nullptr;
  null_target["focus"] = true;
  Json no_target = call_args();
  no_target.erase("target");
  // A second id gives the second window its own label, since an open label cannot be used twice.
  // The colons of the urn form are accepted in it.
  no_target["id"] = kUrnId;
  ASSERT_EQ(call("main", "open_call_window", null_target).json_text, "null");
  ASSERT_EQ(call("main", "open_call_window", no_target).json_text, "null");
  auto* focused = shell.backend->window(std::string("call-") + kId);
  auto* urn = shell.backend->window(std::string("call-") + kUrnId);
  ASSERT_TRUE(focused && urn);
  EXPECT_TRUE(focused->options.focus);
  EXPECT_TRUE(focused->focused);
  for (auto* window : {focused, urn}) {
    // The last 8 characters are the parameter's name and its equals sign, so null and absent both
    // give an empty value rather than dropping the parameter.
    EXPECT_EQ(window->url.substr(window->url.size() - 8), "&target=") << window->url;
  }
}

TEST_F(CallWindows, CreationFailures) {
  ASSERT_EQ(call("main", "open_call_window", call_args()).json_text, "null");
  auto* first = shell.backend->window(std::string("call-") + kId);
  // Emptied so that anything recorded from here on comes from the second request.
  first->operations.clear();
  Json again = call_args();
  again["focus"] = true;
  auto reply = call("main", "open_call_window", again);
  EXPECT_FALSE(reply.ok);
  // rfind with start 0 tests for a prefix; the reason after it is the shell's and is not pinned.
  EXPECT_EQ(reply.value().get<std::string>().rfind("Unable to open call window: ", 0), 0u)
      << reply.value();
  EXPECT_TRUE(first->operations.empty()) << "the open window is not touched";
  EXPECT_FALSE(first->options.focus);

  // Braces pass the id check, but the shell refuses them in a label.
  Json braced = call_args();
  braced["id"] = std::string("{") + kOrg + "}";
  reply = call("main", "open_call_window", braced);
  EXPECT_EQ(reply.value().get<std::string>().rfind("Unable to open call window: ", 0), 0u);
  braced = meeting_args();
  braced["id"] = std::string("{") + kOrg + "}";
  reply = call("main", "open_meeting_window", braced);
  EXPECT_EQ(reply.value().get<std::string>().rfind("Unable to open meeting window: ", 0), 0u);
  // These are the fixture's two windows and the first call window: none of the three failed opens
  // left one behind.
  EXPECT_EQ(shell.app->window_labels().size(), 3u);
}

TEST_F(CallWindows, MeetingRefusalsInCheckOrder) {
  struct Case {
    const char* name;
    Json change;
    const char* answer;
  };
  // Unlike calls, the theme is checked first, then org and id, then the channel. The row of 201
  // bytes sits just over the limit, as 200 are accepted in the appearance test below.
  const std::vector<Case> cases{
      {"appearance first",
       {{"theme", "System"}, {"org", "x"}, {"channel", ""}},
       "Invalid meeting appearance."},
      {"org", {{"org", "x"}, {"channel", ""}}, "Invalid meeting."},
      {"id",
       {{"id", "{67e55044-10b1-426f-9247-bb680e5fe0c8"}, {"channel", ""}},
       "Invalid meeting."},
      {"empty channel", {{"channel", ""}}, "Invalid meeting channel."},
      {"201 bytes", {{"channel", std::string(201, 'c')}}, "Invalid meeting channel."},
      {"space", {{"channel", "a b"}}, "Invalid meeting channel."},
      {"full stop", {{"channel", "a.b"}}, "Invalid meeting channel."},
      {"non-ASCII", {{"channel", "caf\xC3\xA9"}}, "Invalid meeting channel."},
  };
  for (const auto& c : cases) {
    Json args = meeting_args();
    args.update(c.change);
    const auto reply = call("main", "open_meeting_window", args);
    EXPECT_FALSE(reply.ok) << c.name;
    EXPECT_EQ(reply.value(), c.answer) << c.name;
  }
  EXPECT_EQ(shell.app->window_labels().size(), 2u);
}

TEST_F(CallWindows, MeetingWindowsByAppearance) {
  struct Case {
    std::optional<std::string> theme;  // absent: the default
    bool video;
    std::string channel;
    const char* appearance;
    std::optional<Theme> native;
  };
  // The appearance name goes into the address whole, while the native theme keeps just light or
  // dark: manuscript gives Light. For system the native theme stays unset.
  const Case cases[] = {
      {std::nullopt, false, std::string(200, 'c'), "system", std::nullopt},
      {"amber-signal-light", true, "org:general_1-A", "amber-signal-light", Theme::Light},
      {"amber-signal", true, "c", "amber-signal", Theme::Dark},
      {"manuscript", false, "c", "manuscript", Theme::Light},
  };
  int n = 0;
  for (const auto& c : cases) {
    Json args = meeting_args();
    // The counter fills the last digit of the id, so the ids stay valid for up to ten rows.
    const std::string id = "00000000-0000-4000-8000-00000000000" + std::to_string(n++);
    args["id"] = id;
    args["video"] = c.video;
    args["channel"] = c.channel;
    // The key is left out rather than set to null, so the first row exercises the default, and its
    // address then says theme=system.
    if (c.theme) args["theme"] = *c.theme;
    // Any window may open a meeting, a call window too.
    ASSERT_TRUE(shell.open("call-" + id));
    // The call window and the meeting share one id here; the prefixes keep their labels apart.
    ASSERT_EQ(call("call-" + id, "open_meeting_window", args).json_text, "null") << id;
    auto* window = shell.backend->window("meeting-" + id);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->url, "app://localhost/index.html?meeting=" + c.channel + "&org=" + kOrg +
                               "&theme=" + c.appearance + "&video=" + (c.video ? "1" : "0"));
    EXPECT_EQ(window->options.theme, c.native) << c.appearance;
    EXPECT_EQ(window->options.title, "Meeting \xC2\xB7 Teamloft");
    EXPECT_EQ(window->options.inner_size->width, 900);
    EXPECT_EQ(window->options.inner_size->height, 700);
    EXPECT_EQ(window->options.min_inner_size->width, 480);
    EXPECT_EQ(window->options.min_inner_size->height, 400);
    EXPECT_FALSE(window->options.decorations);
    EXPECT_TRUE(window->options.focus) << "the shell's default";
    EXPECT_TRUE(window->options.incognito);
    EXPECT_EQ(window->options.additional_browser_args, config::kBrowserArgs);
  }
}

// A close sent right after an open, without waiting for the open's answer, ends as the page
// sent them: the window was made, then closed, and the same id opens again in the next round.
TEST_F(CallWindows, ACloseSentRightAfterAnOpenLeavesNoWindow) {
  struct Case {
    const char* command;
    Json args;
    std::string label;
  };
  const std::vector<Case> cases{
      {"open_call_window", call_args(), std::string("call-") + kId},
      {"open_meeting_window", meeting_args(), std::string("meeting-") + kId},
  };
  // The page closes a window with the shell's own command.
  platform::register_window_commands(*shell.app);
  for (const auto& c : cases) {
    // Repeated because the two commands may interleave differently each time. A window left over
    // from one round would also make the next open fail on its label.
    for (int round = 0; round < 50; ++round) {
      // invoke returns without waiting, and its result stays empty until the answer arrives, so
      // the close is on its way before the open has been answered.
      auto opened = shell.backend->invoke("main", c.command, c.args);
      auto closed = shell.backend->invoke("main", "plugin:window|close", {{"label", c.label}});
      // Both results must be filled before the arrows below may be used on them.
      ASSERT_TRUE(shell.backend->run_until([&] { return *opened && *closed; }))
          << c.command << " round " << round << ": the open's and the close's answers";
      EXPECT_EQ((*opened)->json_text, "null")
          << c.command << " round " << round << ": " << (*opened)->value();
      EXPECT_TRUE((*closed)->ok) << c.command << " round " << round << ": " << (*closed)->value();
      // Runs what is still queued, so that a window made late would be caught by the next check.
      shell.backend->pump();
      ASSERT_FALSE(shell.backend->window(c.label)) << c.command << " round " << round;
    }
  }
}

TEST(WindowThemes, ThirteenNamesCaseSensitive) {
  int known = 0;
  for (const char* name :
       {"system", "light", "faraday", "facsimile", "manuscript", "amber-signal-light", "dark",
        "oxblood", "caldera", "cold-iron", "observatory", "ultraviolet", "amber-signal"}) {
    // system counts too, although the appearance test finds no native theme for it: a value means
    // that the name is known. The sum tells how many names are missing, not which.
    known += meeting_theme(name).has_value();
  }
  EXPECT_EQ(known, 13);
  // Near misses: another case, a leading space, and "amber", which is just the start of two valid
  // names.
  for (const char* name : {"", "Light", "DARK", " dark", "amber", "sepia"}) {
    EXPECT_FALSE(meeting_theme(name)) << name;
  }
}

}  // namespace
}  // namespace teamloft
