// The X11 capture back end under a real X server with two RandR monitors (LEFT and RIGHT, as
// scripts/with-test-services.sh sets them) and a few windows of the test's own.
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/image/jpeg_frame.h"
#include "tests/screen_capture/capture_fixture.h"

namespace teamloft::testing {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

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
  void close(xcb_window_t window) {
    xcb_destroy_window(link_, window);
    sync();
  }
  // A window manager maps a managed window in its own time, after framing it.
  void wait_viewable(xcb_window_t window) {
    for (int i = 0; i < 500; ++i) {
      auto* reply =
          xcb_get_window_attributes_reply(link_, xcb_get_window_attributes(link_, window), nullptr);
      const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
      std::free(reply);
      if (viewable) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "window " << window << " never became viewable";
  }
  void sync() { std::free(xcb_get_input_focus_reply(link_, xcb_get_input_focus(link_), nullptr)); }

 private:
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
};

std::array<int, 3> rgb_at(const platform::DecodedJpeg& image, std::uint32_t x, std::uint32_t y) {
  const std::size_t at = (std::size_t{y} * image.width + x) * 3;
  return {static_cast<std::uint8_t>(image.rgb[at]), static_cast<std::uint8_t>(image.rgb[at + 1]),
          static_cast<std::uint8_t>(image.rgb[at + 2])};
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

  // One connection for the whole suite: a new connection may be given the resource ids of one
  // just closed, and the window manager, still letting go of an earlier test's windows, would
  // then unmap this test's windows of the same ids.
  static Desktop& shared_desktop() {
    static Desktop desktop;
    return desktop;
  }
  Desktop& desktop = shared_desktop();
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

TEST_F(X11Capture, AMonitorFrameShowsTheScreenWithoutTheSharedMarks) {
  // Pop-ups stay where they are put, whatever the window manager's placement.
  const auto editor = desktop.open("Editor", 100, 100, 300, 200, kRed, true, true);
  const auto right = desktop.open("Right side", 2000, 100, 200, 200, kGreen, true, true);
  const auto marks = desktop.open("Teamloft shared marks", 150, 120, 200, 100, kGreen, true, true);
  auto listed = list();
  ASSERT_TRUE(listed);

  auto left = first_frame(id_of(*listed, "Screen 1"));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->width, 1920u);
  EXPECT_EQ(left->height, 1080u);
  EXPECT_TRUE(near(rgb_at(*left, 120, 110), {255, 0, 0}));
  // Under the shared marks the frame shows the editor beneath them.
  EXPECT_TRUE(near(rgb_at(*left, 250, 170), {255, 0, 0}));

  // The second monitor starts at x = 1920: the window at 2000 shows at 80.
  ASSERT_TRUE(screen_capture_stop(window(), kSession, std::nullopt, captures()));
  shell.backend->window(kCallLabel)->channel_messages.clear();
  auto second = first_frame(id_of(*listed, "Screen 2"));
  ASSERT_TRUE(second);
  EXPECT_TRUE(near(rgb_at(*second, 180, 200), {0, 255, 0}));
  for (auto window : {editor, right, marks}) desktop.close(window);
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

}  // namespace
}  // namespace teamloft::testing
