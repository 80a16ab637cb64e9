// The shared-marks overlay commands through the dispatcher, on the in-memory shell.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/webview/headless/headless_app.h"
#include "src/annotations/marks_guard.h"
#include "src/annotations/overlay.h"
#include "src/lib/dispatcher.h"
#include "src/lib/window_events.h"
#include "src/screen_capture/captures.h"

namespace teamloft {
namespace {

using platform::Json;
using platform::headless::HeadlessApp;
using platform::headless::PageReply;

const std::string kCall = "call-67e55044-10b1-426f-9247-bb680e5fe0c8";
const std::string kOtherCall = "meeting-0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kShare = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
const std::string kOtherShare = "{16fd2706-8baf-433b-82eb-8c7fada847da}";
const std::string kOverlay = "share-annotations";
constexpr std::uint32_t kMarksHandler = 7;

Json one_mark(const char* id) {
  return Json::parse(std::string(R"([{"id":")") + id +
                     R"(","author":"ann","tool":"arrow","color":"#4097ef","points":[[0.1,0.2]]}])");
}

class OverlayCommands : public ::testing::Test {
 protected:
  OverlayCommands() {
    app().manage(std::make_shared<OverlayState>());
    app().manage(std::make_shared<Captures>());
    app().set_command_handler(dispatch_command);
    app().add_window_event_handler(handle_window_event);
    platform::Monitor left;
    left.name = "LEFT";
    left.size = {1920, 1080};
    platform::Monitor right;
    right.name = "RIGHT";
    right.position = {1920, 0};
    right.size = {2560, 1440};
    shell_.backend->set_monitors({left, right});
    EXPECT_TRUE(shell_.open(kCall));
    EXPECT_TRUE(shell_.open(kOtherCall));
  }

  platform::App& app() { return *shell_.app; }
  OverlayState& overlay() { return platform::managed_state<OverlayState>(app()); }

  // The page's answer: its JSON text when resolved, "error <text>" when rejected.
  std::string call(const std::string& label, const std::string& command,
                   Json args = Json::object()) {
    auto reply = shell_.backend->invoke_and_wait(label, command, std::move(args));
    if (!reply) return "no answer";
    return reply->ok ? reply->json_text : "error " + reply->value().get<std::string>();
  }
  std::string show(const std::string& label, const std::string& share, std::uint64_t display) {
    return call(label, "show_annotation_overlay", {{"shareId", share}, {"display", display}});
  }
  std::string hide(const std::string& label, const std::string& share) {
    return call(label, "hide_annotation_overlay", {{"shareId", share}});
  }
  std::string update(const std::string& label, const std::string& share, Json marks) {
    return call(label, "update_annotation_overlay", {{"shareId", share}, {"marks", marks}});
  }
  std::string read_marks() { return call(kOverlay, "get_annotation_overlay"); }

  platform::headless::HeadlessWindow* overlay_window() { return shell_.backend->window(kOverlay); }
  // The overlay's page listens for the marks, as the real page does once it has loaded.
  void listen_on_overlay() {
    app().add_listener(kOverlay, "teamloft-desktop-marks", kMarksHandler);
  }
  void destroy(const std::string& label) {
    ASSERT_TRUE(app().find_window(label)->destroy());
    shell_.backend->pump();
  }

  HeadlessApp shell_;
};

// A show and a hide sent one after the other without waiting for the show's answer end as
// sent: the overlay is free for another call and its window is gone, whatever the runtime does
// in between.
TEST_F(OverlayCommands, AHideSentRightAfterAShowLeavesTheOverlayFree) {
  for (int round = 0; round < 50; ++round) {
    auto shown = shell_.backend->invoke(kCall, "show_annotation_overlay",
                                        {{"shareId", kShare}, {"display", 1}});
    auto hidden = shell_.backend->invoke(kCall, "hide_annotation_overlay", {{"shareId", kShare}});
    ASSERT_TRUE(shell_.backend->run_until([&] { return *shown && *hidden; })) << "round " << round;
    EXPECT_EQ((*shown)->json_text, "null") << "round " << round;
    EXPECT_EQ((*hidden)->json_text, "null") << "round " << round;
    shell_.backend->pump();
    EXPECT_EQ(overlay_window(), nullptr) << "round " << round;
    EXPECT_EQ(show(kOtherCall, kOtherShare, 0), "null") << "round " << round;
    EXPECT_EQ(hide(kOtherCall, kOtherShare), "null") << "round " << round;
  }
}

TEST_F(OverlayCommands, OnlyTrustedWindowsMayUseTheMarksCommands) {
  ASSERT_TRUE(shell_.open("mention-notice", "index.html?mentionNotice=1"));
  ASSERT_TRUE(shell_.open("call-not-a-uuid"));
  ASSERT_TRUE(shell_.open("main"));
  const std::string refusal = "error Only a call window can display shared marks.";
  for (const std::string label : {"mention-notice", "call-not-a-uuid"}) {
    EXPECT_EQ(call(label, "annotation_displays"), refusal) << label;
    EXPECT_EQ(show(label, kShare, 0), refusal) << label;
    EXPECT_EQ(hide(label, kShare), refusal) << label;
    EXPECT_EQ(update(label, kShare, Json::array()), refusal) << label;
  }
  EXPECT_EQ(overlay_window(), nullptr);
  // The workspace passes the rule as the call and meeting windows do.
  EXPECT_NE(call("main", "annotation_displays"), refusal);
  EXPECT_EQ(call(kCall, "get_annotation_overlay"),
            "error Only the desktop overlay can read shared marks.");

  // A call window that shows another origin (the shell refuses its calls before any command,
  // so the guard is asked directly), or whose address cannot be read.
  auto foreign = shell_.open("call-16fd2706-8baf-433b-82eb-8c7fada847da", "https://example.com/");
  ASSERT_TRUE(foreign);
  EXPECT_EQ(require_call_window_for_marks(*foreign).error_text(),
            "Only a call window can display shared marks.");
  shell_.backend->window(kCall)->failing_operations["url"] = "gone";
  EXPECT_FALSE(require_call_window_for_marks(*app().find_window(kCall)));
  EXPECT_TRUE(require_call_window_for_marks(*app().find_window(kCall)));
}

TEST_F(OverlayCommands, DisplaysAreListedInTheShellsOrderWithSortedKeys) {
  EXPECT_EQ(call(kCall, "annotation_displays"),
            R"([{"height":1080,"index":0,"name":"Display 1","width":1920},)"
            R"({"height":1440,"index":1,"name":"Display 2","width":2560}])");
}

TEST_F(OverlayCommands, ShowMakesTheHiddenOverlayOverTheChosenDisplay) {
  EXPECT_EQ(show(kCall, kShare, 1), "null");
  auto* window = overlay_window();
  ASSERT_NE(window, nullptr);
  const auto& options = window->options;
  EXPECT_EQ(options.url, "index.html?annotations=1");
  EXPECT_EQ(options.title, "Teamloft shared marks");
  EXPECT_FALSE(options.decorations);
  EXPECT_FALSE(options.shadow);
  EXPECT_FALSE(options.resizable);
  EXPECT_FALSE(options.visible);
  EXPECT_TRUE(options.transparent);
  EXPECT_EQ(options.background_color, (platform::Color{0, 0, 0, 0}));
  EXPECT_TRUE(options.always_on_top);
  EXPECT_FALSE(options.focusable);
  EXPECT_TRUE(options.content_protected);
  EXPECT_TRUE(options.skip_taskbar);
  EXPECT_TRUE(options.incognito);
  EXPECT_EQ(options.additional_browser_args,
            "--disable-background-timer-throttling --disable-renderer-backgrounding "
            "--disable-backgrounding-occluded-windows");
  EXPECT_FALSE(window->visible);
  EXPECT_TRUE(window->ignore_cursor_events);
  EXPECT_EQ(window->operations,
            (std::vector<std::string>{"set_ignore_cursor_events", "set_position", "set_size"}));
  EXPECT_EQ(window->position, (platform::PhysicalPosition{1920, 0}));
  EXPECT_EQ(window->size, (platform::PhysicalSize{2560, 1440}));

  // Its page reads the marks, which shows it.
  EXPECT_EQ(read_marks(), "[]");
  EXPECT_TRUE(overlay_window()->visible);
}

TEST_F(OverlayCommands, ShowRefusesABadShareOrDisplayAndChangesNothing) {
  EXPECT_EQ(show(kCall, "not-a-share", 0), "error Invalid screen share.");
  EXPECT_EQ(show(kCall, kShare, 2), "error Choose a display to show shared marks.");
  shell_.backend->set_monitors({});
  EXPECT_EQ(show(kCall, kShare, 0), "error Choose a display to show shared marks.");
  EXPECT_EQ(overlay().lock()->owner_label, "");
  EXPECT_EQ(overlay_window(), nullptr);
  // Every text form of a share id is accepted, and kept as sent.
  shell_.backend->set_monitors({platform::Monitor{}});
  EXPECT_EQ(show(kCall, kOtherShare, 0), "null");
  EXPECT_EQ(overlay().lock()->share_id, kOtherShare);
}

TEST_F(OverlayCommands, OneOwnerAtATimeUntilItHidesOrGoes) {
  EXPECT_EQ(show(kCall, kShare, 0), "null");
  EXPECT_EQ(show(kOtherCall, kOtherShare, 1),
            "error Another call is already showing desktop marks.");
  // Someone else's share id, or the same id in another letter case, hides nothing.
  EXPECT_EQ(hide(kOtherCall, kShare), "null");
  EXPECT_EQ(hide(kCall, "7C9E6679-7425-40DE-944B-E07FC1F90AE7"), "null");
  EXPECT_NE(overlay_window(), nullptr);
  EXPECT_EQ(overlay().lock()->owner_label, kCall);

  // Hiding destroys the window and frees the overlay.
  EXPECT_EQ(hide(kCall, kShare), "null");
  shell_.backend->pump();
  EXPECT_EQ(overlay_window(), nullptr);
  {
    auto state = overlay().lock();
    EXPECT_EQ(state->owner_label, "");
    EXPECT_EQ(state->share_id, "");
    EXPECT_TRUE(state->marks.is_null());
  }
  EXPECT_EQ(show(kOtherCall, kOtherShare, 1), "null");
  EXPECT_EQ(show(kCall, kShare, 0), "error Another call is already showing desktop marks.");

  // The owner's window goes: the overlay is free and its window destroyed.
  destroy(kOtherCall);
  EXPECT_EQ(overlay_window(), nullptr);
  EXPECT_EQ(overlay().lock()->owner_label, "");
  EXPECT_EQ(show(kCall, kShare, 0), "null");
  EXPECT_NE(overlay_window(), nullptr);
}

TEST_F(OverlayCommands, TheOverlayWindowGoingDoesNotFreeTheOverlay) {
  EXPECT_EQ(show(kCall, kShare, 0), "null");
  destroy(kOverlay);
  EXPECT_EQ(overlay().lock()->owner_label, kCall);
  // Showing again makes a new window.
  EXPECT_EQ(show(kCall, kShare, 1), "null");
  ASSERT_NE(overlay_window(), nullptr);
  EXPECT_EQ(overlay_window()->position, (platform::PhysicalPosition{1920, 0}));
}

TEST_F(OverlayCommands, UpdatesReachTheOverlayOnlyFromTheOwnerForItsShare) {
  EXPECT_EQ(show(kCall, kShare, 0), "null");
  listen_on_overlay();
  EXPECT_EQ(update(kCall, kShare, one_mark("a")), "null");
  EXPECT_EQ(update(kCall, kOtherShare, one_mark("b")), "null");
  EXPECT_EQ(update(kOtherCall, kShare, one_mark("c")), "null");
  EXPECT_EQ(update(kCall, kShare, Json::array()), "null");

  const auto& events = overlay_window()->events;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].event, "teamloft-desktop-marks");
  EXPECT_EQ(Json::parse(events[0].payload_json), one_mark("a"));
  EXPECT_EQ(events[0].handler_ids, (std::vector<std::uint32_t>{kMarksHandler}));
  EXPECT_EQ(events[1].payload_json, "[]");
  EXPECT_EQ(read_marks(), "[]");

  // Marks of the wrong form are refused for any caller, owner or not, and change nothing.
  EXPECT_EQ(update(kCall, kShare, Json::parse(R"([{"id":"x"}])")), "error Invalid shared marks.");
  EXPECT_EQ(update(kOtherCall, kOtherShare, Json::object()), "error Invalid shared marks.");
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(OverlayCommands, MarksAreKeptForTheSameShareAndClearedForANewOne) {
  EXPECT_EQ(show(kCall, kShare, 0), "null");
  EXPECT_EQ(update(kCall, kShare, one_mark("a")), "null");
  // The same share on another display: the window moves, the marks stay.
  EXPECT_EQ(show(kCall, kShare, 1), "null");
  EXPECT_EQ(overlay_window()->position, (platform::PhysicalPosition{1920, 0}));
  EXPECT_EQ(Json::parse(read_marks()), one_mark("a"));
  // A new share starts with no marks.
  EXPECT_EQ(show(kCall, kOtherShare, 1), "null");
  EXPECT_EQ(read_marks(), "[]");
  // Once freed, the overlay page reads no marks.
  EXPECT_EQ(update(kCall, kOtherShare, one_mark("b")), "null");
  EXPECT_EQ(hide(kCall, kOtherShare), "null");
  shell_.backend->pump();
  ASSERT_TRUE(shell_.open(kOverlay, "index.html?annotations=1", false));
  EXPECT_EQ(read_marks(), "[]");
}

TEST_F(OverlayCommands, AFailedCreationOrPlacementLeavesTheOverlayClaimed) {
  shell_.backend->fail_next_window_creation("no display");
  EXPECT_EQ(show(kCall, kShare, 0), "error Desktop marks could not open: no display");
  EXPECT_EQ(overlay().lock()->owner_label, kCall);
  EXPECT_EQ(show(kOtherCall, kOtherShare, 0),
            "error Another call is already showing desktop marks.");

  for (const std::string operation : {"set_ignore_cursor_events", "set_position", "set_size"}) {
    EXPECT_EQ(show(kCall, kShare, 0), "null");
    overlay_window()->failing_operations[operation] = operation + " failed";
    EXPECT_EQ(show(kCall, kShare, 1), "error " + operation + " failed");
    EXPECT_EQ(overlay().lock()->owner_label, kCall);
  }
  // The overlay's own page cannot be shown: the shell's text.
  overlay_window()->failing_operations["show"] = "cannot map";
  EXPECT_EQ(read_marks(), "error cannot map");

  EXPECT_EQ(hide(kCall, kShare), "null");
  shell_.backend->pump();
  EXPECT_EQ(show(kOtherCall, kOtherShare, 0), "null");
}

TEST_F(OverlayCommands, ABrokenLockAnswersBusyAndTheCleanUpLeavesItAlone) {
  EXPECT_EQ(show(kCall, kShare, 0), "null");
  overlay().mark_broken();
  const std::string busy = "error Desktop marks are busy.";
  EXPECT_EQ(show(kCall, kShare, 0), busy);
  EXPECT_EQ(hide(kCall, kShare), busy);
  EXPECT_EQ(update(kCall, kShare, Json::array()), busy);
  EXPECT_EQ(read_marks(), busy);
  // The displays do not need the lock; the validation comes before it.
  EXPECT_NE(call(kCall, "annotation_displays"), busy);
  EXPECT_EQ(update(kCall, kShare, Json(1)), "error Invalid shared marks.");

  destroy(kCall);
  EXPECT_NE(overlay_window(), nullptr);
  EXPECT_EQ(overlay().lock()->owner_label, kCall);
}

}  // namespace
}  // namespace teamloft
