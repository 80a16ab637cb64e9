/*
 * Starts the application on an in-memory back end and checks its states, windows, tray, commands
 * and identity. `Program` builds the context, hands the shell to the App and assembles it;
 * `start()` then runs the loop just long enough for the windows and the tray to appear. Tests that
 * need only states or plugins leave `start()` out. The others act through the back end as a user
 * or a page would, pump where work is queued, and read the result from the recorded windows and
 * tray.
 */
#include "src/lib/startup.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "config/main_window.h"
#include "platform/base/uuid.h"
#include "platform/plugins/updater.h"
#include "platform/webview/headless/headless_backend.h"
#include "src/annotations/overlay.h"
#include "src/collaboration/collaboration.h"
#include "src/desktop/tray.h"
#include "src/lib/window_events.h"
#include "src/mention_notice/notices.h"
#include "src/screen_capture/captures.h"
#include "src/session_lock/presence.h"
#include "src/update_events/subscription.h"

namespace teamloft {
namespace {

using platform::headless::HeadlessBackend;

// A started program on the in-memory shell: context, assembly and the loop's first turn.
struct Program {
  // The shell is adjusted between building the context and creating the App, since the App takes
  // the shell over by move. Assembly comes last because it works on the finished App.
  explicit Program(bool with_icon = true, const std::vector<const char*>& args = {"teamloft"}) {
    // A test instance: no single-instance socket shared between the programs of these tests.
    setenv("QUARRYLIGHT_CREDENTIAL_TARGET", "QuarryLight/Test/unit", 1);
    auto context = build_context_on_config_thread(nullptr);
    EXPECT_TRUE(context);
    auto shell = std::move(context->shell);
    if (!with_icon) shell.default_window_icon.reset();
    // Mirrors a start with the tray flag: the only configured window is hidden before it is ever
    // created.
    if (started_in_tray(static_cast<int>(args.size()), args.data()))
      shell.windows[0].visible = false;
    auto owned = std::make_unique<HeadlessBackend>();
    // The raw pointer is taken before ownership moves into the App, and it is valid only as long
    // as `app` lives.
    backend = owned.get();
    app = std::make_unique<platform::App>(std::move(shell), std::move(owned));
    auto assembled =
        assemble(*app, std::vector<std::string>(args.begin(), args.end()), read_test_instance());
    EXPECT_TRUE(assembled && *assembled == Assembled::Running);
  }
  // Runs the loop until the setup hook has run (or the start failed).
  void start() {
    // Ends the loop right after the work that `run` queues first (windows, setup hook).
    app->post([this] { app->post([this] { app->exit(-1); }); });
    // A failed start also ends up here as a code, so tests can compare it instead of handling an
    // error result.
    exit_code = exit_code_of(app->run());
  }
  // Not owned: the App holds the back end.
  HeadlessBackend* backend;
  std::unique_ptr<platform::App> app;
  int exit_code = 0;
};

// `start()` is not called, so these states exist as soon as the program is assembled. Each must be
// empty and have an unbroken lock.
TEST(Startup, SharedStatesStartEmpty) {
  Program program;
  auto& app = *program.app;
  {
    // The enclosing block ends the guard's life, so this lock is released before the other states
    // are looked at.
    auto collaboration = platform::managed_state<collaboration::CollaborationState>(app).lock();
    EXPECT_FALSE(collaboration.broken());
    EXPECT_FALSE(collaboration->current_session);
    EXPECT_FALSE(collaboration->google_cancel);
    EXPECT_FALSE(collaboration->events_task);
  }
  auto overlay = platform::managed_state<platform::BreakableMutex<Overlay>>(app).lock();
  EXPECT_FALSE(overlay.broken());
  EXPECT_EQ(overlay->owner_label, "");
  EXPECT_EQ(overlay->share_id, "");
  EXPECT_TRUE(overlay->marks.is_null());
  EXPECT_FALSE(platform::managed_state<Notices>(app).current.lock()->has_value());
  EXPECT_FALSE(platform::managed_state<Subscription>(app).task.lock()->has_value());
  EXPECT_TRUE(platform::managed_state<Captures>(app).windows.lock()->empty());

  auto& presence = platform::managed_state<Presence>(app);
  EXPECT_EQ(presence.change_counter.load(), 0u);
  // This is 2^64 - 1, the largest 64-bit value, so at the start it differs from the change
  // counter, which is 0.
  EXPECT_EQ(presence.confirmed_counter.load(), 18446744073709551615u);
  EXPECT_FALSE(presence.locked.load());
  EXPECT_FALSE(presence.sleeping.load());
  EXPECT_FALSE(presence.active_since.lock()->has_value());
  const std::string& id = presence.client_id;
  // A UUID in text is 32 digits and four dashes, 36 characters. With groups of 8-4-4-4-12, the
  // version digit is at index 8+1+4+1 = 14 and the variant digit at 14+4+1 = 19, where 8, 9, a or
  // b is allowed.
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');
  EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
  EXPECT_TRUE(platform::parse_uuid(id));
  for (char c : id) EXPECT_FALSE(c >= 'A' && c <= 'F');

  // Lives alongside the first program in the same process, which shows that the client id belongs
  // to an App and not to the process.
  Program second;
  EXPECT_NE(platform::managed_state<Presence>(*second.app).client_id, id);
}

// The value must begin with exactly "QuarryLight/Test/", in that case and with no leading space.
// What follows may be empty but must be valid UTF-8. A null pointer stands for an unset variable
// and is no test instance.
TEST(Startup, TestInstanceRule) {
  struct Case {
    const char* value;
    bool test_instance;
  };
  const Case cases[] = {
      {"QuarryLight/Test/", true},
      {"QuarryLight/Test/alpha", true},
      {"QuarryLight/Test", false},
      {"quarrylight/Test/alpha", false},
      {"QuarryLight/test/alpha", false},
      {" QuarryLight/Test/", false},
      {"QuarryLight/Session/v1", false},
      {"QuarryLight/Test/\xff", false},  // not valid UTF-8
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_test_instance(c.value), c.test_instance) << (c.value ? c.value : "(unset)");
  }
}

TEST(Startup, StartInTrayFlagIsAWholeExactArgument) {
  using Args = std::vector<std::string>;
  EXPECT_TRUE(has_start_in_tray_arg(Args{"teamloft", "--start-in-tray"}));
  EXPECT_TRUE(has_start_in_tray_arg(Args{"--start-in-tray"}));  // the program path counts too
  for (const Args& args :
       {Args{"teamloft"}, Args{"teamloft", "--Start-In-Tray"},
        Args{"teamloft", "--start-in-tray=1"}, Args{"teamloft", " --start-in-tray"},
        Args{"teamloft", "--start-in-tray "}, Args{}}) {
    EXPECT_FALSE(has_start_in_tray_arg(args)) << (args.size() > 1 ? args[1] : "");
  }
  // An argument that is not valid UTF-8 does not stop the search for the flag behind it. With a
  // count of 2 the flag lies past the end and must not be seen.
  const char* argv[] = {"teamloft", "\xff\xfe", "--start-in-tray"};
  EXPECT_TRUE(started_in_tray(3, argv));
  EXPECT_FALSE(started_in_tray(2, argv));
}

TEST(Startup, MainWindowIsCreatedAsConfiguredAndHiddenInTray) {
  Program normal;
  normal.start();
  auto* main = normal.backend->window("main");
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->visible);
  EXPECT_FALSE(main->options.decorations);
  EXPECT_EQ(main->size, (platform::PhysicalSize{1360, 900}));
  EXPECT_EQ(main->options.min_inner_size->width, 900);
  EXPECT_EQ(main->options.min_inner_size->height, 640);
  EXPECT_EQ(main->options.title, "Teamloft");
  EXPECT_TRUE(main->options.incognito);
  EXPECT_FALSE(main->options.drag_drop_enabled);
  EXPECT_EQ(main->options.background_color, (platform::Color{0xF8, 0xF8, 0xF4, 0xFF}));
  // The length is pinned on its own, because the comparison with the constant would still hold if
  // the constant itself were changed.
  EXPECT_EQ(main->options.additional_browser_args.size(), 111u);
  EXPECT_EQ(main->options.additional_browser_args, config::kBrowserArgs);

  // The flag changes only whether the window is visible; the window itself is still created.
  Program in_tray(true, {"teamloft", "--start-in-tray"});
  in_tray.start();
  ASSERT_TRUE(in_tray.backend->window("main"));
  EXPECT_FALSE(in_tray.backend->window("main")->visible);
  EXPECT_TRUE(in_tray.backend->tray(kTrayId));  // the tray is built the same way
}

TEST(Tray, MenuAndIconAsBuilt) {
  Program program;
  program.start();
  auto* tray = program.backend->tray(kTrayId);
  ASSERT_TRUE(tray);
  ASSERT_EQ(tray->options.menu.size(), 3u);
  EXPECT_EQ(tray->options.menu[0].id, "open");
  EXPECT_EQ(tray->options.menu[0].text, "Open Teamloft");
  EXPECT_EQ(tray->options.menu[1].id, "updates");
  EXPECT_EQ(tray->options.menu[1].text, "Check for updates");
  EXPECT_EQ(tray->options.menu[2].id, "quit");
  EXPECT_EQ(tray->options.menu[2].text, "Quit Teamloft");
  // The three escaped bytes are the UTF-8 form of an em dash.
  EXPECT_EQ(tray->options.tooltip, "Teamloft \xE2\x80\x94 Running");
  EXPECT_FALSE(tray->options.menu_on_left_click);
  EXPECT_EQ(tray->options.icon.width, 32u);
  // Four bytes for each pixel: 32 * 32 * 4 = 4096.
  EXPECT_EQ(tray->options.icon.rgba.size(), 32u * 32u * 4u);
}

// Starts in the tray so that the main window is hidden, and showing it makes a visible difference.
TEST(Tray, HandlersShowMainEmitAndQuit) {
  Program program(true, {"teamloft", "--start-in-tray"});
  program.start();
  auto* backend = program.backend;
  auto* main = backend->window("main");
  // Registered first, because the event checked below is recorded for a window that listens to it.
  ASSERT_TRUE(backend->invoke_and_wait("main", "plugin:event|listen",
                                       {{"event", "teamloft-check-updates"}, {"handler", 1}}));

  // Only the release of the left button opens the window; neither its press nor a right click
  // does.
  backend->click_tray(kTrayId, platform::TrayClick::LeftPress);
  EXPECT_FALSE(main->visible);
  backend->click_tray(kTrayId, platform::TrayClick::RightRelease);
  EXPECT_FALSE(main->visible);
  backend->click_tray(kTrayId, platform::TrayClick::LeftRelease);
  EXPECT_TRUE(main->visible);
  // Only the last three operations are compared, since the window may have recorded others while
  // it was created.
  EXPECT_EQ(std::vector<std::string>(main->operations.end() - 3, main->operations.end()),
            (std::vector<std::string>{"show", "unminimize", "set_focus"}));

  ASSERT_TRUE(main->events.empty());
  // Hidden again, so that the menu item has to show the window by itself. That happens at once,
  // while the event arrives only after the pump.
  main->visible = false;
  backend->choose_tray_item(kTrayId, "updates");
  EXPECT_TRUE(main->visible);
  backend->pump();
  ASSERT_EQ(main->events.size(), 1u);
  EXPECT_EQ(main->events[0].event, "teamloft-check-updates");
  EXPECT_EQ(main->events[0].payload_json, "null");

  // `start()` ends the loop with an exit of its own, so the count is compared with its value at
  // this point and not with zero.
  const std::size_t exits = backend->exit_requests().size();
  backend->choose_tray_item(kTrayId, "unknown");
  EXPECT_EQ(backend->exit_requests().size(), exits);
  backend->choose_tray_item(kTrayId, "quit");
  ASSERT_EQ(backend->exit_requests().size(), exits + 1);
  EXPECT_EQ(backend->exit_requests().back(), 0);
}

TEST(Tray, FocusingMainRestoresTheRunningState) {
  Program program;
  program.start();
  auto* tray = program.backend->tray(kTrayId);
  // Puts the tray into the state of unread messages by hand, so that the return to the running
  // text can be seen.
  tray->options.tooltip = "Teamloft \xE2\x80\x94 New messages";
  ASSERT_TRUE(platform::Window(*program.app, "main").set_focus());
  program.backend->pump();
  // The focus change reaches the listener through the shell's focus event.
  program.app->events().focus_changed("main", true);
  EXPECT_EQ(tray->options.tooltip, "Teamloft \xE2\x80\x94 Running");
}

TEST(Startup, NotificationPluginIsRegistered) {
  Program program;
  EXPECT_NE(program.app->find_plugin("notification"), nullptr);
}

TEST(Startup, UpdaterPluginIsBuiltFromTheConfiguration) {
  Program program;
  ASSERT_NE(program.app->find_plugin("updater"), nullptr);
  auto builder = platform::updater_for_app(*program.app);
  ASSERT_TRUE(builder);
  // The configured endpoint and public key (a minisign Ed25519 key) make a working updater.
  auto updater = builder->finish();
  EXPECT_TRUE(updater) << updater.error_text();
}

// The icon is taken out before the App exists. The missing icon stops the start at the setup hook,
// which leaves an error on stderr, the start failure code and no tray.
TEST(Startup, AContextWithoutIconFailsAtTheTray) {
  Program program(/*with_icon=*/false);
  // Has to begin before `start()`, as the message is printed while the loop runs.
  testing::internal::CaptureStderr();
  program.start();
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(program.exit_code, kStartFailure);
  EXPECT_NE(printed.find("App icon is missing"), std::string::npos);
  EXPECT_FALSE(program.backend->tray(kTrayId));
}

TEST(WindowEvents, ClosingMainHidesItAndTellsEveryWindow) {
  Program program;
  program.start();
  auto* backend = program.backend;
  platform::WindowOptions call;
  call.label = "call-1";
  ASSERT_TRUE(program.app->create_window(call));
  // Both windows listen, so the single event in each of them shows that closing main is announced
  // to all and not just to itself.
  for (const char* label : {"main", "call-1"}) {
    ASSERT_TRUE(backend->invoke_and_wait(label, "plugin:event|listen",
                                         {{"event", "teamloft-backgrounded"}, {"handler", 4}}));
  }
  backend->user_close("main");
  backend->pump();
  // The window survives the close request and is merely hidden; a call window, closed further
  // down, really goes away.
  ASSERT_TRUE(backend->window("main"));
  EXPECT_FALSE(backend->window("main")->visible);
  EXPECT_EQ(backend->window("main")->events.size(), 1u);
  EXPECT_EQ(backend->window("call-1")->events.size(), 1u);

  backend->user_close("call-1");
  EXPECT_FALSE(backend->window("call-1"));
}

// The call window owns the overlay and one capture entry, and "call-2" has just a capture entry.
// Closing "call-2" first shows that the clean-up goes by the label of the window that went away.
TEST(WindowEvents, DestroyedWindowsReleaseTheOverlayAndTheirCaptureEntry) {
  Program program;
  program.start();
  auto& app = *program.app;
  const std::string call = "call-67e55044-10b1-426f-9247-bb680e5fe0c8";
  for (const std::string& label : {call, std::string("share-annotations"), std::string("call-2")}) {
    platform::WindowOptions options;
    options.label = label;
    ASSERT_TRUE(app.create_window(options));
  }
  auto& overlay = platform::managed_state<platform::BreakableMutex<Overlay>>(app);
  *overlay.lock() = Overlay{call, "share-1", platform::Json::array()};
  auto& captures = platform::managed_state<Captures>(app);
  captures.windows.lock()->emplace(call, WindowCapture{"picker-1", {}, {}, {}});
  captures.windows.lock()->emplace("call-2", WindowCapture{"picker-2", {}, {}, {}});

  // Another window going away changes nothing of the call's.
  program.backend->user_close("call-2");
  EXPECT_EQ(overlay.lock()->owner_label, call);
  EXPECT_EQ(captures.windows.lock()->count("call-2"), 0u);
  EXPECT_EQ(captures.windows.lock()->count(call), 1u);

  program.backend->user_close(call);
  // Lets the work queued by the closing finish before its results are read.
  program.backend->pump();
  {
    // Marks that were an empty array are null again, the same state as after a fresh start.
    auto state = overlay.lock();
    EXPECT_EQ(state->owner_label, "");
    EXPECT_EQ(state->share_id, "");
    EXPECT_TRUE(state->marks.is_null());
  }
  EXPECT_TRUE(captures.windows.lock()->empty());
  EXPECT_FALSE(program.backend->window("share-annotations"));  // destroyed with its owner
}

// Counterpart of the test above: the same kind of states, but with broken locks. Closing the owner
// then leaves the overlay, the capture entry and the annotation window as they were.
TEST(WindowEvents, BrokenLocksMakeTheCleanUpsSkipTheirWork) {
  Program program;
  program.start();
  auto& app = *program.app;
  for (const char* label : {"call-1", "share-annotations"}) {
    platform::WindowOptions options;
    options.label = label;
    ASSERT_TRUE(app.create_window(options));
  }
  auto& overlay = platform::managed_state<platform::BreakableMutex<Overlay>>(app);
  *overlay.lock() = Overlay{"call-1", "share-1", platform::Json::array()};
  // Marked only after the state has been filled. A broken lock can still be taken, which is how
  // the checks at the end read what is inside.
  overlay.mark_broken();
  auto& captures = platform::managed_state<Captures>(app);
  captures.windows.lock()->emplace("call-1", WindowCapture{"picker", {}, {}, {}});
  captures.windows.mark_broken();

  program.backend->user_close("call-1");
  program.backend->pump();
  EXPECT_EQ(overlay.lock()->owner_label, "call-1");
  EXPECT_EQ(captures.windows.lock()->count("call-1"), 1u);
  EXPECT_TRUE(program.backend->window("share-annotations"));
}

TEST(WindowEvents, SecondStartShowsMainUnlessStartedInTray) {
  Program program(true, {"teamloft", "--start-in-tray"});
  program.start();
  auto* main = program.backend->window("main");
  // The cast to a reference throws std::bad_cast if the plugin registered under this name has
  // another type, which fails the test.
  auto& deep_link = dynamic_cast<platform::DeepLinkPlugin&>(*program.app->find_plugin("deep-link"));
  // The arguments are those of the second start, program path first. Its own tray flag decides
  // here, not the one the running program was started with.
  on_second_instance(*program.app, deep_link, {"/usr/bin/teamloft", "--start-in-tray"}, "/");
  EXPECT_FALSE(main->visible);
  on_second_instance(*program.app, deep_link, {"/usr/bin/teamloft"}, "/");
  EXPECT_TRUE(main->visible);
}

// Each refusal has its own text. No one is signed in, yet the lower-case "get" is reported as
// unsupported, so the method is matched by case and checked before the session.
TEST(Commands, PageServiceRequestsReachTheCollaborationClient) {
  Program program;
  program.start();
  auto* backend = program.backend;
  auto reply =
      backend->invoke_and_wait("main", "shared_request", {{"method", "GET"}, {"path", "/me"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value(), "Sign in to continue.");
  reply = backend->invoke_and_wait("main", "shared_request",
                                   {{"method", "get"}, {"path", "/me"}, {"body", nullptr}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value(), "Unsupported service request.");
  // Comes last because the lock stays broken for the remaining requests of this program.
  platform::managed_state<collaboration::CollaborationState>(*program.app).mark_broken();
  reply = backend->invoke_and_wait("main", "shared_request", {{"method", "GET"}, {"path", "/me"}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value(), "Connection is busy.");
}

TEST(Context, IdentityAndPackageInformation) {
  auto context = config::build_generated_context(nullptr);
  ASSERT_TRUE(context);
  EXPECT_EQ(context->shell.product_name, "Teamloft");
  EXPECT_EQ(context->shell.version, "0.1.228");
  EXPECT_EQ(context->shell.identifier, "com.quarrylight.desktop");
  // The two empty strings are the pre-release and build parts.
  EXPECT_EQ(context->package_info.version, (config::SemanticVersion{0, 1, 228, "", ""}));
  EXPECT_EQ(context->package_info.description.size(), 44u);
  ASSERT_EQ(context->shell.windows.size(), 1u);
  EXPECT_EQ(context->shell.windows[0].label, "main");
  // Stricter than the parser for download folder names, which accepts leading zeros: "01.2.3" is a
  // version there, while "01.1.228" is refused here.
  EXPECT_FALSE(config::parse_semantic_version("01.1.228"));
  EXPECT_FALSE(config::parse_semantic_version("0.1"));
  // The pre-release part runs from the dash to the plus sign, so the "5" after it is left out.
  EXPECT_EQ(config::parse_semantic_version("1.2.3-beta.4+5")->pre_release, "beta.4");
}

}  // namespace
}  // namespace teamloft
