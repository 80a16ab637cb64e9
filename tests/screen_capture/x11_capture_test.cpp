// The X11 capture back end under a real X server with two RandR monitors (LEFT and RIGHT, as
// scripts/with-test-services.sh sets them) and a few windows of the test's own.
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/capture/capture_exclusions.h"
#include "platform/capture/linux/x11_frame_sources.h"
#include "platform/capture/linux/x11_pointer.h"
#include "platform/image/jpeg_frame.h"
#include "tests/fixtures/wait.h"
#include "tests/screen_capture/capture_fixture.h"

namespace teamloft::testing {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// The first RandR monitor (LEFT), as scripts/with-test-services.sh sets it.
constexpr xcb_rectangle_t kFirstMonitor{0, 0, 1920, 1080};

// A connection of the test's own that puts plain coloured windows on the screen.
class Desktop {
 public:
  Desktop() {
    link_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(link_)) return;
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(link_)).data;
  }
  ~Desktop() { xcb_disconnect(link_); }
  bool ok() const { return screen_ != nullptr; }

  xcb_window_t open(const std::string& title, std::int16_t x, std::int16_t y, std::uint16_t width,
                    std::uint16_t height, std::uint32_t colour, bool map = true,
                    bool popup = false) {
    const xcb_window_t window = xcb_generate_id(link_);
    const std::uint32_t values[] = {colour, popup ? 1u : 0u};
    xcb_create_window(link_, XCB_COPY_FROM_PARENT, window, screen_->root, x, y, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_change_property(link_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_NAME"),
                        atom("UTF8_STRING"), 8, static_cast<std::uint32_t>(title.size()),
                        title.data());
    if (map) xcb_map_window(link_, window);
    sync();
    if (map) wait_viewable(window);
    return window;
  }
  // Titles the window as some programs do: both names as Latin-1 `STRING`s.
  void set_string_titles(xcb_window_t window, const std::string& title) {
    for (xcb_atom_t name : {atom("_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME}}) {
      xcb_change_property(link_, XCB_PROP_MODE_REPLACE, window, name, XCB_ATOM_STRING, 8,
                          static_cast<std::uint32_t>(title.size()), title.data());
    }
    sync();
  }
  // Sets `_NET_WM_WINDOW_TYPE` to the listed types, in this order.
  void set_types(xcb_window_t window, const std::vector<std::string>& types) {
    std::vector<xcb_atom_t> atoms;
    for (const auto& type : types) atoms.push_back(atom(type.c_str()));
    xcb_change_property(link_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(atoms.size()), atoms.data());
    sync();
  }
  // Asks the window manager, as a pager would, to minimise or to show the window, or to switch
  // to another workspace.
  void minimise(xcb_window_t window) { tell_manager(window, "WM_CHANGE_STATE", 3); }
  void activate(xcb_window_t window) { tell_manager(window, "_NET_ACTIVE_WINDOW", 2); }
  void switch_workspace(std::uint32_t index) {
    tell_manager(screen_->root, "_NET_CURRENT_DESKTOP", index);
  }
  void resize(xcb_window_t window, std::uint32_t width, std::uint32_t height) {
    const std::uint32_t size[] = {width, height};
    xcb_configure_window(link_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(link_);
  }
  void move_pointer(std::int16_t x, std::int16_t y) {
    xcb_warp_pointer(link_, XCB_NONE, screen_->root, 0, 0, 0, 0, x, y);
    sync();
  }
  bool viewable(xcb_window_t window) {
    auto* reply =
        xcb_get_window_attributes_reply(link_, xcb_get_window_attributes(link_, window), nullptr);
    const bool seen = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return seen;
  }
  void map(xcb_window_t window) {
    xcb_map_window(link_, window);
    sync();
    wait_viewable(window);
  }
  void close(xcb_window_t window) {
    xcb_destroy_window(link_, window);
    sync();
  }
  // A window manager maps a managed window in its own time, after framing it.
  void wait_viewable(xcb_window_t window) {
    (void)wait_until([&] { return viewable(window); },
                     "window " + std::to_string(window) + " viewable");
  }
  void sync() { std::free(xcb_get_input_focus_reply(link_, xcb_get_input_focus(link_), nullptr)); }

  // How many windows other than `except` show within `area`: viewable top-level windows that
  // draw (input-only ones draw nothing), the window manager's frames among them.
  std::size_t others_shown(const xcb_rectangle_t& area, xcb_window_t except) {
    auto* tree = xcb_query_tree_reply(link_, xcb_query_tree(link_, screen_->root), nullptr);
    if (!tree) return 0;
    std::size_t shown = 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      if (children[i] == except) continue;
      auto* attributes = xcb_get_window_attributes_reply(
          link_, xcb_get_window_attributes(link_, children[i]), nullptr);
      auto* geometry = xcb_get_geometry_reply(link_, xcb_get_geometry(link_, children[i]), nullptr);
      if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
          attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT &&
          geometry->x < area.x + area.width && geometry->y < area.y + area.height &&
          geometry->x + geometry->width + 2 * geometry->border_width > area.x &&
          geometry->y + geometry->height + 2 * geometry->border_width > area.y) {
        ++shown;
      }
      std::free(attributes);
      std::free(geometry);
    }
    std::free(tree);
    return shown;
  }

  // The root's own background: a colour, or the server's default.
  void set_root_colour(std::optional<std::uint32_t> colour) {
    if (colour) {
      xcb_change_window_attributes(link_, screen_->root, XCB_CW_BACK_PIXEL, &*colour);
    } else {
      const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
      xcb_change_window_attributes(link_, screen_->root, XCB_CW_BACK_PIXMAP, &none);
    }
    xcb_clear_area(link_, 0, screen_->root, 0, 0, 0, 0);
    sync();
  }
  // Publishes a background picture as setters do (`_XROOTPMAP_ID`): a tile of `width` x
  // `height`, `left` colour on its left half and `right` on the other; nothing takes it back.
  void publish_background(std::optional<std::array<std::uint32_t, 2>> colours,
                          std::uint16_t width = 0, std::uint16_t height = 0) {
    if (picture_) {
      xcb_free_pixmap(link_, picture_);
      picture_ = 0;
    }
    if (!colours) {
      xcb_delete_property(link_, screen_->root, atom("_XROOTPMAP_ID"));
      sync();
      return;
    }
    picture_ = xcb_generate_id(link_);
    xcb_create_pixmap(link_, screen_->root_depth, picture_, screen_->root, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(link_);
    xcb_create_gc(link_, gc, picture_, 0, nullptr);
    for (int half = 0; half < 2; ++half) {
      xcb_change_gc(link_, gc, XCB_GC_FOREGROUND, &(*colours)[half]);
      const xcb_rectangle_t area{static_cast<std::int16_t>(half * width / 2), 0,
                                 static_cast<std::uint16_t>(width / 2), height};
      xcb_poly_fill_rectangle(link_, picture_, gc, 1, &area);
    }
    xcb_free_gc(link_, gc);
    xcb_change_property(link_, XCB_PROP_MODE_REPLACE, screen_->root, atom("_XROOTPMAP_ID"),
                        XCB_ATOM_PIXMAP, 32, 1, &picture_);
    sync();
  }

 private:
  void tell_manager(xcb_window_t window, const char* message, std::uint32_t value) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    event.data.data32[0] = value;
    xcb_send_event(link_, 0, screen_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    sync();
  }
  xcb_atom_t atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        link_, xcb_intern_atom(link_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
  }
  xcb_connection_t* link_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  xcb_pixmap_t picture_ = 0;
};

// The program's shared-marks overlay, as the webview back end names it to the capture back end.
class LeftOut {
 public:
  explicit LeftOut(xcb_window_t window) : window_(window) {
    platform::exclude_from_capture(window);
  }
  ~LeftOut() { platform::include_in_capture(window_); }
  LeftOut(const LeftOut&) = delete;
  LeftOut& operator=(const LeftOut&) = delete;

 private:
  xcb_window_t window_;
};

std::array<int, 3> rgb_at(const platform::DecodedJpeg& image, std::uint32_t x, std::uint32_t y) {
  const std::size_t at = (std::size_t{y} * image.width + x) * 3;
  return {static_cast<std::uint8_t>(image.rgb[at]), static_cast<std::uint8_t>(image.rgb[at + 1]),
          static_cast<std::uint8_t>(image.rgb[at + 2])};
}

// What the X11 capture names its thread (one runs per capture).
constexpr char kCaptureThread[] = "frame-capture";
// The most times a capture thread blocks in one round of its frame loop: its wait for the next
// round, and the X server's replies about the window and the pointer.
constexpr std::uint64_t kBlocksARound = 4;

// How many times this process's capture threads have blocked so far (their voluntary context
// switches): each round of a capture's frame loop blocks at least once, in its wait for the next.
std::uint64_t capture_thread_blocks() {
  std::uint64_t blocks = 0;
  std::error_code failure;
  for (std::filesystem::directory_iterator task("/proc/self/task", failure), end;
       !failure && task != end; task.increment(failure)) {
    std::ifstream comm(task->path() / "comm");
    std::string name;
    if (!std::getline(comm, name) || name != kCaptureThread) continue;
    std::ifstream status(task->path() / "status");
    constexpr std::string_view kField = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(kField)) blocks += std::stoull(line.substr(kField.size()));
    }
  }
  return blocks;
}

bool near(std::array<int, 3> seen, std::array<int, 3> wanted) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(seen[i] - wanted[i]) > 24) return false;
  }
  return true;
}

class X11Capture : public CaptureShellFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr)
        << "This test needs an X server: run it under scripts/with-test-services.sh.";
    ASSERT_TRUE(desktop.ok()) << "The X server of DISPLAY cannot be reached.";
    CaptureShellFixture::SetUp();
    // The shell's displays as Qt reports them there: the RandR monitors by name.
    shell.backend->set_monitors({display("LEFT", 1920, 1080), display("RIGHT", 1920, 1080)});
  }

  // Starts the capture of the listed source and waits for its first frame.
  std::optional<platform::DecodedJpeg> first_frame(const std::string& source) {
    if (auto started = start(source); !started) {
      ADD_FAILURE() << started.error_text();
      return std::nullopt;
    }
    if (!shell.backend->run_until([&] { return !messages().empty(); })) {
      ADD_FAILURE() << "no frame arrived";
      return std::nullopt;
    }
    auto decoded = platform::decode_jpeg(messages().front());
    if (!decoded) ADD_FAILURE() << decoded.error_text();
    return decoded ? std::optional(std::move(decoded).value()) : std::nullopt;
  }

  bool ack() { return static_cast<bool>(screen_capture_ack(window(), kSession, true, captures())); }
  // Acknowledges the last frame once, as a page does: a frame acknowledged again while the next
  // is on its way would let a third one follow before the page has seen the second.
  void ack_new_frame(const std::vector<std::string>& seen) {
    if (seen.size() == acknowledged_ || seen.empty() || seen.back().empty()) return;
    acknowledged_ = seen.size();
    ack();
  }

  // Acknowledges every frame until `count` have arrived; false when they did not.
  bool frames_until(std::size_t count) {
    return shell.backend->run_until([&] {
      const auto seen = messages();
      ack_new_frame(seen);
      return seen.size() >= count;
    });
  }

  // Acknowledges every frame until one holds `shows`; false when none did within the deadline.
  bool frame_showing(const std::function<bool(const std::string&)>& shows) {
    std::size_t looked_at = messages().size();
    return shell.backend->run_until([&] {
      const auto seen = messages();
      ack_new_frame(seen);
      for (; looked_at < seen.size(); ++looked_at) {
        if (shows(seen[looked_at])) return true;
      }
      return false;
    });
  }

  // Serves the main thread, acknowledging every frame, until the capture has gone round its
  // frame loop at least `rounds` times from now, offering a frame to the program each round.
  bool capture_went_round(std::uint64_t rounds, std::string_view what) {
    const std::uint64_t start = capture_thread_blocks();
    return serve_until(
        [&] {
          ack_new_frame(messages());
          return capture_thread_blocks() - start >= rounds * kBlocksARound;
        },
        what);
  }

  // Serves the main thread until `done` holds, looking at it at least every 10 ms, since an X
  // server's state changes without waking the main thread.
  bool serve_until(const std::function<bool()>& done, std::string_view what) {
    return wait_until([&] { return shell.backend->run_until(done, std::chrono::milliseconds(10)); },
                      what);
  }

  static std::size_t ends(const std::vector<std::string>& seen) {
    return static_cast<std::size_t>(std::count(seen.begin(), seen.end(), std::string()));
  }

  // One connection for the whole suite: a new connection may be given the resource ids of one
  // just closed, and the window manager, still letting go of an earlier test's windows, would
  // then unmap this test's windows of the same ids.
  static Desktop& shared_desktop() {
    static Desktop desktop;
    return desktop;
  }
  Desktop& desktop = shared_desktop();
  // How many messages there were when the last frame was acknowledged.
  std::size_t acknowledged_ = 0;
};

TEST_F(X11Capture, ListsTheMonitorsAndTheCapturableWindows) {
  const auto editor = desktop.open("Editor ✓", 100, 100, 300, 200, kRed);
  const auto marks = desktop.open("Teamloft shared marks", 150, 120, 200, 100, kGreen);
  const auto hidden = desktop.open("Hidden", 0, 0, 50, 50, kRed, false);
  const auto popup = desktop.open("Popup", 0, 0, 50, 50, kRed, true, true);

  auto listed = list();
  ASSERT_TRUE(listed) << listed.error_text();
  std::vector<std::string> names;
  for (const auto& source : *listed) names.push_back(source.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Screen 1", "Screen 2", "Editor ✓"}));
  // The outer rectangle: the window manager's frame around the 300 x 200 client.
  EXPECT_GE(listed->at(2).width, 300u);
  EXPECT_GE(listed->at(2).height, 200u);
  for (auto window : {editor, marks, hidden, popup}) desktop.close(window);
}

// A `_NET_WM_NAME` that is not UTF-8 text is passed over for the window's older name.
TEST_F(X11Capture, AWindowTitledInLatin1IsListedByItsOlderName) {
  const auto window = desktop.open("Replaced", 100, 100, 300, 200, kRed, false);
  desktop.set_string_titles(window, "Caf\xe9 menu");
  desktop.map(window);

  auto listed = list();
  ASSERT_TRUE(listed) << listed.error_text();
  std::vector<std::string> names;
  for (const auto& source : *listed) names.push_back(source.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Screen 1", "Screen 2", "Caf\u00e9 menu"}));
  desktop.close(window);
}

TEST_F(X11Capture, AMonitorFrameShowsTheScreenWithoutTheSharedMarks) {
  // Pop-ups stay where they are put, whatever the window manager's placement.
  const auto editor = desktop.open("Editor", 100, 100, 300, 200, kRed, true, true);
  const auto right = desktop.open("Right side", 2000, 100, 200, 200, kGreen, true, true);
  const auto marks = desktop.open("Teamloft shared marks", 150, 120, 200, 100, kGreen, true, true);
  const LeftOut overlay(marks);
  auto listed = list();
  ASSERT_TRUE(listed);

  auto left = first_frame(id_of(*listed, "Screen 1"));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->width, 1920u);
  EXPECT_EQ(left->height, 1080u);
  EXPECT_TRUE(near(rgb_at(*left, 120, 110), {255, 0, 0}));
  // Under the shared marks the frame shows the editor beneath them.
  const auto under = rgb_at(*left, 250, 170);
  EXPECT_TRUE(near(under, {255, 0, 0})) << under[0] << "," << under[1] << "," << under[2];

  // The second monitor starts at x = 1920: the window at 2000 shows at 80.
  ASSERT_TRUE(screen_capture_stop(window(), kSession, std::nullopt, captures()));
  shell.backend->window(kCallLabel)->channel_messages.clear();
  auto second = first_frame(id_of(*listed, "Screen 2"));
  ASSERT_TRUE(second);
  EXPECT_TRUE(near(rgb_at(*second, 180, 200), {0, 255, 0}));
  for (auto window : {editor, right, marks}) desktop.close(window);
}

// Where the shared marks cover bare desktop, the frame shows the desktop's background: the
// picture a background setter published (which a compositing manager paints), else the root's
// own background; never black.
TEST_F(X11Capture, UnderTheSharedMarksTheFrameShowsTheDesktopBackground) {
  constexpr std::uint32_t kTeal = 0x008080;
  constexpr std::uint32_t kOrange = 0xFF8000;
  constexpr std::uint32_t kPurple = 0x800080;
  struct Case {
    const char* name;
    std::optional<std::array<std::uint32_t, 2>> published;
    std::uint16_t tile_width, tile_height;
    std::array<int, 3> left_half, right_half;  // under the marks at x 400 and 1700
  };
  const Case cases[] = {
      {"the root's own colour", std::nullopt, 0, 0, {0, 128, 128}, {0, 128, 128}},
      {"a published picture of the screen's size",
       std::array{kOrange, kPurple},
       3840,
       1080,
       {255, 128, 0},
       {255, 128, 0}},
      {"a published picture tiled from the root's corner",
       std::array{kOrange, kPurple},
       1000,
       500,
       {255, 128, 0},
       {128, 0, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.set_root_colour(kTeal);
    desktop.publish_background(c.published, c.tile_width, c.tile_height);
    const auto marks = desktop.open("Teamloft shared marks", 0, 0, 1920, 1080, kGreen, true, true);
    const LeftOut overlay(marks);
    auto listed = list();
    ASSERT_TRUE(listed);
    auto frame = first_frame(id_of(*listed, "Screen 1"));
    ASSERT_TRUE(frame);
    for (const auto& [x, wanted] : {std::pair{400u, c.left_half}, std::pair{1700u, c.right_half}}) {
      const auto seen = rgb_at(*frame, x, 200);
      EXPECT_TRUE(near(seen, wanted)) << x << ": " << seen[0] << "," << seen[1] << "," << seen[2];
    }
    ASSERT_TRUE(screen_capture_stop(window(), kSession, std::nullopt, captures()));
    shell.backend->window(kCallLabel)->channel_messages.clear();
    desktop.close(marks);
  }
  desktop.publish_background(std::nullopt);
  desktop.set_root_colour(std::nullopt);
}

// Only the window the program made is left out: another program's window of the same title is
// captured like any other.
TEST_F(X11Capture, AnotherProgramsWindowTitledLikeTheSharedMarksStaysInTheFrame) {
  const auto other = desktop.open("Teamloft shared marks", 150, 120, 200, 100, kGreen, true, true);
  auto listed = list();
  ASSERT_TRUE(listed);
  auto frame = first_frame(id_of(*listed, "Screen 1"));
  ASSERT_TRUE(frame);
  const auto seen = rgb_at(*frame, 250, 170);
  EXPECT_TRUE(near(seen, {0, 255, 0})) << seen[0] << "," << seen[1] << "," << seen[2];
  desktop.close(other);
}

TEST_F(X11Capture, AWindowFrameShowsTheWholeWindowAndItsClosingEndsTheStream) {
  const auto editor = desktop.open("Editor", 100, 100, 320, 240, kRed);
  const auto cover = desktop.open("Cover", 50, 50, 200, 200, kGreen);
  auto listed = list();
  ASSERT_TRUE(listed);
  auto frame = first_frame(id_of(*listed, "Editor"));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width, 320u);
  EXPECT_EQ(frame->height, 240u);
  // The part under the covering window reads as the editor's own pixels.
  EXPECT_TRUE(near(rgb_at(*frame, 20, 20), {255, 0, 0}));
  EXPECT_TRUE(near(rgb_at(*frame, 300, 220), {255, 0, 0}));

  desktop.close(editor);
  ASSERT_TRUE(shell.backend->run_until([&] { return messages().size() >= 2; }));
  EXPECT_EQ(messages().back(), "");
  desktop.close(cover);
}

// Toolkits put a type of their own before the standard one; the first type known counts.
TEST_F(X11Capture, TheFirstKnownWindowTypeDecidesWhetherAWindowIsOffered) {
  struct Case {
    std::string title;
    std::vector<std::string> types;
    bool offered;
  };
  const std::vector<Case> cases = {
      {"Frameless", {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_NORMAL"}, true},
      {"Own type only", {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"}, true},
      {"Dialog", {"_NET_WM_WINDOW_TYPE_DIALOG"}, true},
      {"Utility", {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_NORMAL"}, false},
      {"Toolbar", {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_TOOLBAR"}, false},
  };
  std::vector<xcb_window_t> opened;
  for (const auto& c : cases) {
    const auto window = desktop.open(c.title, 100, 100, 200, 150, kRed, false);
    desktop.set_types(window, c.types);
    desktop.map(window);
    opened.push_back(window);
  }
  auto listed = list();
  ASSERT_TRUE(listed) << listed.error_text();
  for (const auto& c : cases) {
    const bool offered = std::any_of(listed->begin(), listed->end(),
                                     [&](const CaptureSource& s) { return s.name == c.title; });
    EXPECT_EQ(offered, c.offered) << c.title;
  }
  for (auto window : opened) desktop.close(window);
}

// A window the window manager hides keeps its share: no frame while it cannot be seen, frames
// again once it shows, and never the end of the stream.
TEST_F(X11Capture, AWindowOutOfSightKeepsItsShare) {
  const auto editor = desktop.open("Editor", 100, 100, 320, 240, kRed);
  auto listed = list();
  ASSERT_TRUE(listed);
  ASSERT_TRUE(first_frame(id_of(*listed, "Editor")));
  const std::vector<std::pair<std::function<void()>, std::function<void()>>> hidings = {
      {[&] { desktop.minimise(editor); }, [&] { desktop.activate(editor); }},
      {[&] { desktop.switch_workspace(1); }, [&] { desktop.switch_workspace(0); }},
  };
  for (const auto& [hide, show] : hidings) {
    hide();
    ASSERT_TRUE(serve_until([&] { return !desktop.viewable(editor); }, "the editor out of sight"));
    const std::size_t before = messages().size();
    // The frame in flight is acknowledged: the capture would take the next one at once. It
    // looks at the window every 100 ms while it is out of sight.
    ASSERT_TRUE(capture_went_round(3, "the capture's looks at the window out of sight"));
    EXPECT_EQ(messages().size(), before) << "a frame of a window out of sight";
    show();
    ASSERT_TRUE(frames_until(before + 2)) << "no frame after the window showed again";
  }
  EXPECT_EQ(ends(messages()), 0u);
  auto frame = platform::decode_jpeg(messages().back());
  ASSERT_TRUE(frame);
  EXPECT_TRUE(near(rgb_at(*frame, 160, 120), {255, 0, 0}));
  desktop.close(editor);
}

TEST_F(X11Capture, ResizingTheSharedWindowNeverEndsTheShare) {
  const auto editor = desktop.open("Editor", 100, 100, 320, 240, kRed);
  auto listed = list();
  ASSERT_TRUE(listed);
  ASSERT_TRUE(first_frame(id_of(*listed, "Editor")));
  std::atomic<bool> done = false;
  std::thread resizer([&] {
    Desktop own;
    for (std::uint32_t i = 0; !done; ++i) {
      own.resize(editor, 200 + (i * 37) % 400, 150 + (i * 53) % 300);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  const bool arrived = frames_until(15);
  done = true;
  resizer.join();
  EXPECT_TRUE(arrived);
  EXPECT_EQ(ends(messages()), 0u);
  for (const auto& message : messages()) EXPECT_TRUE(platform::decode_jpeg(message));
  desktop.close(editor);
}

// Only the shared marks' own pixels are left out of a monitor's frame: a pop-up above them stays.
TEST_F(X11Capture, WindowsAboveTheSharedMarksStayInTheMonitorsFrame) {
  const auto editor = desktop.open("Editor", 100, 100, 300, 200, kRed, true, true);
  const auto marks = desktop.open("Teamloft shared marks", 0, 0, 1920, 1080, kGreen, true, true);
  const LeftOut overlay(marks);
  const auto menu = desktop.open("Menu", 600, 400, 200, 150, kBlue, true, true);
  auto listed = list();
  ASSERT_TRUE(listed);
  auto frame = first_frame(id_of(*listed, "Screen 1"));
  ASSERT_TRUE(frame);
  EXPECT_TRUE(near(rgb_at(*frame, 250, 200), {255, 0, 0})) << "the window beneath the marks";
  EXPECT_TRUE(near(rgb_at(*frame, 700, 475), {0, 0, 255})) << "the pop-up above the marks";
  EXPECT_FALSE(near(rgb_at(*frame, 1500, 900), {0, 255, 0})) << "the marks themselves";
  for (auto window : {editor, marks, menu}) desktop.close(window);
}

TEST_F(X11Capture, ThePointerIsDrawnWhereItIs) {
  const auto sheet = desktop.open("Sheet", 400, 300, 600, 400, kWhite, true, true);
  desktop.move_pointer(700, 500);
  auto listed = list();
  ASSERT_TRUE(listed);
  auto frame = first_frame(id_of(*listed, "Screen 1"));
  ASSERT_TRUE(frame);
  auto dark_within = [&](std::int32_t x0, std::int32_t y0, std::int32_t reach) {
    for (std::int32_t y = y0 - reach; y <= y0 + reach; ++y) {
      for (std::int32_t x = x0 - reach; x <= x0 + reach; ++x) {
        const auto rgb =
            rgb_at(*frame, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
        if (rgb[0] < 96 && rgb[1] < 96 && rgb[2] < 96) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(dark_within(700, 500, 16)) << "no pointer at its position";
  EXPECT_FALSE(dark_within(900, 650, 16)) << "the sheet elsewhere";
  desktop.close(sheet);
}

// A still screen is sent again as the very same image (once repacked with its own tables, which
// leaves the picture as it was); anything drawn, and the pointer moving, makes a new one.
TEST_F(X11Capture, AStillScreenRepeatsItsImageUntilSomethingChanges) {
  const auto sheet = desktop.open("Sheet", 400, 300, 600, 400, kWhite, true, true);
  desktop.move_pointer(10, 10);
  // The window manager lets go of an earlier test's windows in its own time, and the screen is
  // still only once it has: nothing but the sheet may show on the first monitor.
  ASSERT_TRUE(wait_until([&] { return desktop.others_shown(kFirstMonitor, sheet) == 0; },
                         "the earlier windows off the first monitor"));
  auto listed = list();
  ASSERT_TRUE(listed);
  ASSERT_TRUE(first_frame(id_of(*listed, "Screen 1")));
  ASSERT_TRUE(frames_until(4));
  EXPECT_EQ(messages()[3], messages()[2]);
  auto first = platform::decode_jpeg(messages()[1]);
  auto repeated = platform::decode_jpeg(messages()[3]);
  ASSERT_TRUE(first && repeated);
  EXPECT_TRUE(first->rgb == repeated->rgb) << "the still screen's picture changed";

  // A frame taken as the change came may still show the screen before it: the change shows in
  // one of the frames that follow.
  const auto note = desktop.open("Note", 450, 350, 100, 100, kBlue, true, true);
  EXPECT_TRUE(frame_showing([](const std::string& frame) {
    auto drawn = platform::decode_jpeg(frame);
    return drawn && near(rgb_at(*drawn, 500, 400), {0, 0, 255});
  })) << "no frame showed the note";

  const std::string before = messages().back();
  desktop.move_pointer(700, 500);
  EXPECT_TRUE(frame_showing([&](const std::string& frame) { return frame != before; }))
      << "no new image after the pointer moved";
  for (auto window : {sheet, note}) desktop.close(window);
}

// What is left of the shared marks' area once the windows above it are taken out.
TEST(X11Boxes, SubtractLeavesWhatNoCoverOverlaps) {
  using platform::x11::Box;
  auto area = [](const std::vector<Box>& boxes) {
    std::int64_t sum = 0;
    for (const Box& b : boxes) sum += std::int64_t{b.right - b.left} * (b.bottom - b.top);
    return sum;
  };
  const Box screen{0, 0, 100, 100};
  const struct {
    std::vector<Box> covers;
    std::int64_t left_over;
  } cases[] = {
      {{}, 10000},
      {{{200, 200, 300, 300}}, 10000},                            // elsewhere
      {{{40, 40, 60, 60}}, 10000 - 400},                          // inside
      {{{-10, -10, 50, 110}}, 5000},                              // the left half
      {{{40, 40, 60, 60}, {50, 50, 70, 70}}, 10000 - 400 - 300},  // overlapping covers
      {{{-1, -1, 101, 101}}, 0},                                  // all of it
  };
  for (const auto& c : cases) {
    const auto pieces = platform::x11::subtract(screen, c.covers);
    EXPECT_EQ(area(pieces), c.left_over) << c.covers.size();
    for (const Box& piece : pieces) {
      EXPECT_FALSE(piece.empty());
      for (const Box& cover : c.covers) EXPECT_TRUE(piece.clip(cover).empty());
    }
  }
}

// The cursor image is blended over the pixels and clipped at the frame's edges.
TEST(X11Pointer, BlendsThePremultipliedImageClippedToTheFrame) {
  std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);        // 4 x 4, light grey
  const std::uint32_t image[] = {0xFF000000, 0x80400000,   // opaque black, half-clear red
                                 0x00000000, 0xFFFFFFFF};  // clear, opaque white
  platform::x11::blend_cursor(pixels.data(), 4, 4, image, 2, 2, 3, 3);  // only one pixel shows
  platform::x11::blend_cursor(pixels.data(), 4, 4, image, 2, 2, 0, 0);
  auto pixel = [&](int x, int y) {
    const std::uint8_t* p = pixels.data() + (y * 4 + x) * 4;
    return std::array<int, 3>{p[2], p[1], p[0]};  // BGRX
  };
  EXPECT_EQ(pixel(0, 0), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(pixel(1, 0), (std::array<int, 3>{64 + 100, 100, 100}));
  EXPECT_EQ(pixel(0, 1), (std::array<int, 3>{200, 200, 200}));
  EXPECT_EQ(pixel(1, 1), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(pixel(3, 3), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(pixel(2, 2), (std::array<int, 3>{200, 200, 200}));
}

}  // namespace
}  // namespace teamloft::testing
