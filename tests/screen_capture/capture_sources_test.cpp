/*
 * Checks what a listing offers the page and what it leaves in the window's `Captures` entry. The
 * tests give the shell its displays and the double its monitors and windows, list, and compare the
 * answer with the stored map that later turns an id back into a handle. Displays and monitors are
 * joined by device name, so both sides have to be set to match. Some tests also start a capture,
 * because a successful listing ends the running share while a refused one must leave it alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/base/uuid.h"
#include "src/lib/command_reply.h"
#include "tests/screen_capture/capture_fixture.h"

namespace teamloft::testing {
namespace {

using platform::FakeWindow;
using platform::WindowRect;

// The fields left at their defaults pass every filter, so a test can spoil one property at a time.
FakeWindow titled(platform::WindowHandle handle, std::string title) {
  FakeWindow window;
  window.handle = handle;
  window.title = std::move(title);
  return window;
}

using Sources = CaptureFixture;

TEST_F(Sources, DisplaysThenFilteredWindowsAsJson) {
  // LEFT has no monitor of that device name: it yields nothing but keeps its place.
  shell.backend->set_monitors({display("LEFT", 1920, 1080), display("RIGHT", 2560, 1440)});
  // The names differ only in case, which is enough to keep LEFT from matching. RIGHT is still
  // "Screen 2" with index 1.
  fake.set_monitors({{11, "left"}, {12, "RIGHT"}});
  // The handle is the index plus one. Handles 1, 9 and 12 survive; the overlay title is excluded
  // only as an exact match, so the same text followed by " 2" stays.
  std::vector<FakeWindow> windows = {titled(1, "Editor"),
                                     titled(2, "Hidden"),
                                     titled(3, "No client"),
                                     titled(4, "Child"),
                                     titled(5, "Tool"),
                                     titled(6, ""),
                                     titled(7, "?"),
                                     titled(8, "Teamloft shared marks"),
                                     titled(9, "Teamloft shared marks 2"),
                                     titled(10, "Flat"),
                                     titled(11, "No rect"),
                                     titled(12, "Ünïcode ✓")};
  windows[1].visible = false;
  windows[2].has_client_area = false;
  windows[3].style.child = true;
  windows[4].style.tool_window = true;
  windows[6].title.reset();  // not valid text
  // Top and bottom are both 10, which makes the height 0.
  windows[9].rect = WindowRect{10, 10, 300, 10};
  windows[10].rect.reset();
  // A negative left edge is allowed: 700 - (-100) = 800 wide and 620 - 20 = 600 high.
  windows[11].rect = WindowRect{-100, 20, 700, 620};
  fake.set_windows(windows);

  auto listed = list("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  ASSERT_TRUE(listed) << listed.error_text();
  std::vector<std::string> names;
  for (const auto& source : *listed) names.push_back(source.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Screen 2", "Editor", "Teamloft shared marks 2",
                                             "Ünïcode ✓"}));
  const std::string json = reply_text(*listed);
  const auto& screen = (*listed)[0];
  EXPECT_EQ(screen.display_index, 1u);
  // Cutting just after the comma before "name" shows that `id` is the first key and `name` follows
  // it directly.
  EXPECT_EQ(json.substr(0, json.find(",\"name\"") + 1), "[{\"id\":\"" + screen.id + "\",");
  EXPECT_NE(json.find(R"("name":"Screen 2","kind":"monitor","width":2560,"height":1440,)"
                      R"("displayIndex":1})"),
            std::string::npos);
  EXPECT_NE(json.find(R"("name":"Ünïcode ✓","kind":"window","width":800,"height":600,)"
                      R"("displayIndex":null})"),
            std::string::npos);

  std::set<std::string> ids;
  for (const auto& source : *listed) {
    ASSERT_EQ(source.id.size(), 36u);
    auto parsed = platform::parse_uuid(source.id);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->hyphenated(), source.id);
    // Position 14 follows 8 + 1 + 4 + 1 characters and holds the UUID's version digit; 4 means
    // random.
    EXPECT_EQ(source.id[14], '4');
    ids.insert(source.id);
  }
  EXPECT_EQ(ids.size(), listed->size());

  auto entry = captures().windows.lock();
  const WindowCapture& stored = entry->at(kCallLabel);
  // The picker is kept as it was sent, not normalised, and later commands must repeat the same
  // text.
  EXPECT_EQ(stored.picker, "{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  ASSERT_EQ(stored.sources.size(), 4u);
  EXPECT_EQ(stored.sources.at(screen.id), (CaptureTarget{platform::CaptureKind::Monitor, 12}));
  EXPECT_EQ(stored.sources.at(id_of(*listed, "Editor")),
            (CaptureTarget{platform::CaptureKind::Window, 1}));
  // The monitor handles are asked for anew for every display of the shell.
  EXPECT_EQ(fake.monitor_enumerations(), 2);
}

TEST_F(Sources, OnlyTheFirst150FilteredWindowsAreExamined) {
  std::vector<FakeWindow> windows;
  windows.push_back(titled(1000, "Hidden"));
  windows.back().visible = false;
  // The hidden window is dropped before the limit is applied, so it takes no place. Window 1 has
  // an empty title and does take one: of windows 1 to 150, 149 remain, w2 to w150, and w151 is
  // never reached.
  for (platform::WindowHandle i = 1; i <= 151; ++i) {
    windows.push_back(titled(i, i == 1 ? "" : "w" + std::to_string(i)));
  }
  fake.set_windows(windows);
  shell.backend->set_monitors({});
  auto listed = list();
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 149u);
  EXPECT_EQ(listed->front().name, "w2");
  EXPECT_EQ(listed->back().name, "w150");
}

TEST_F(Sources, RefusalsLeaveTheEntryAndItsCaptureAlone) {
  fake.set_windows({titled(1, "Editor")});
  auto first = list();
  ASSERT_TRUE(first);
  ASSERT_TRUE(start(id_of(*first, "Editor")));

  EXPECT_EQ(list("abc").error_text(), "Invalid picker.");
  fake.fail_monitor_enumeration("the display server went away");
  EXPECT_EQ(list().error_text(), "A Windows API call failed: the display server went away");
  // Cleared before the next failure is set, so each refusal comes from its own cause.
  fake.fail_monitor_enumeration(std::nullopt);
  fake.fail_window_enumeration("no window list");
  EXPECT_EQ(list().error_text(), "A Windows API call failed: no window list");
  fake.fail_window_enumeration(std::nullopt);
  EXPECT_EQ(list(kPicker, "mention-notice").error_text(), kCaptureWindowOnly);

  ASSERT_NE(session_of(), nullptr);
  EXPECT_NE(session_of()->control, nullptr);
  EXPECT_FALSE(fake.stopped(0));
  // Taken only after the `session_of` calls, which lock the same state themselves.
  auto entry = captures().windows.lock();
  EXPECT_EQ(entry->size(), 1u);
  EXPECT_TRUE(entry->at(kCallLabel).sources.count(id_of(*first, "Editor")));
}

TEST_F(Sources, ANewListingEndsTheRunningShareAndItsAudio) {
  fake.set_windows({titled(1, "Editor")});
  auto first = list();
  ASSERT_TRUE(first);
  const std::string old_id = id_of(*first, "Editor");
  ASSERT_TRUE(start(old_id));
  std::shared_ptr<std::atomic<bool>> audio_stop;
  {
    // The scope releases the lock before the next listing needs it. The stop flag is shared, so
    // the copy can still be read once the session that held it is gone.
    auto windows = captures().windows.lock();
    windows->at(kCallLabel).capture->audio.emplace();
    audio_stop = windows->at(kCallLabel).capture->audio->stop;
  }

  auto second = list();
  ASSERT_TRUE(second);
  // Even an unchanged window gets a new id with each listing.
  EXPECT_NE(id_of(*second, "Editor"), old_id);
  EXPECT_EQ(session_of(), nullptr);
  EXPECT_TRUE(audio_stop->load());
  EXPECT_TRUE(fake.wait_until_stopped(0));
  // The first listing's ids resolve no more.
  EXPECT_EQ(start(old_id).error_text(), kSourceGone);
}

TEST_F(Sources, ABrokenLockAnswersCaptureIsBusy) {
  captures().windows.mark_broken();
  EXPECT_EQ(list().error_text(), "Capture is busy.");
}

}  // namespace
}  // namespace teamloft::testing
