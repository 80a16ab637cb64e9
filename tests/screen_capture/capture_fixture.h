// A call window on the in-memory shell with the `Captures` state and the capture double, and
// helpers that run the capture commands as the page would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/capture/fake/fake_screen_capture.h"
#include "platform/webview/app_tasks.h"
#include "platform/webview/headless/headless_app.h"
#include "src/screen_capture/capture_cleanup.h"
#include "src/screen_capture/capture_sessions.h"
#include "src/screen_capture/capture_sources.h"

namespace teamloft::testing {

inline constexpr char kCallLabel[] = "call-67e55044-10b1-426f-9247-bb680e5fe0c8";
inline constexpr char kPicker[] = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr char kSession[] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
inline constexpr char kOtherSession[] = "16fd2706-8baf-433b-82eb-8c7fada847da";
inline constexpr std::uint32_t kFramesChannel = 7;

// The shell side only: a call window and the `Captures` state, whatever capture system the test
// links.
class CaptureShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    shell.app->manage(std::make_shared<Captures>());
    shell.app->add_window_event_handler(
        [](const platform::Window& closed, const platform::WindowEvent& event) {
          if (event.kind == platform::WindowEventKind::Destroyed) {
            stop_capture_for_closed_window(closed);
          }
        });
    ASSERT_TRUE(shell.open(kCallLabel));
  }
  // Every session ends, and its watchdog with it, before the application goes.
  void TearDown() override { end_all_captures(captures()); }

  static platform::Monitor display(std::string name, std::uint32_t width, std::uint32_t height) {
    platform::Monitor monitor;
    monitor.name = std::move(name);
    monitor.size = {width, height};
    return monitor;
  }

  platform::Window window(const std::string& label = kCallLabel) {
    return platform::Window(*shell.app, label);
  }
  Captures& captures() { return platform::managed_state<Captures>(*shell.app); }

  Result<std::vector<CaptureSource>> list(const std::string& picker = kPicker,
                                          const std::string& label = kCallLabel) {
    return screen_capture_sources(window(label), picker, captures());
  }
  // The id of the listed source with this name.
  static std::string id_of(const std::vector<CaptureSource>& sources, const std::string& name) {
    for (const auto& source : sources) {
      if (source.name == name) return source.id;
    }
    ADD_FAILURE() << "no source named " << name;
    return {};
  }

  // Starts the command as the dispatcher does: its first steps on this (main) thread, the rest
  // as a task while the test thread serves the main thread.
  std::shared_ptr<std::optional<Result<Nothing>>> begin_start(
      const std::string& source, const std::string& session = kSession,
      const std::string& picker = kPicker, const std::string& label = kCallLabel) {
    auto answer = std::make_shared<std::optional<Result<Nothing>>>();
    platform::App& app = *shell.app;
    platform::ByteChannel frames{label, kFramesChannel};
    auto rest =
        screen_capture_start(window(label), app, picker, source, session, frames, captures());
    platform::spawn_app_task(&app, [answer, &app, rest = std::move(rest)]() mutable
                                       -> platform::Task<void> {
      answer->emplace(co_await std::move(rest));
      app.post([] {});  // wakes the test thread's loop
    });
    return answer;
  }
  Result<Nothing> finish(const std::shared_ptr<std::optional<Result<Nothing>>>& answer) {
    if (!shell.backend->run_until([&] { return answer->has_value(); })) {
      ADD_FAILURE() << "the start did not answer";
      return platform::error("no answer");
    }
    return std::move(**answer);
  }
  Result<Nothing> start(const std::string& source, const std::string& session = kSession,
                        const std::string& picker = kPicker) {
    return finish(begin_start(source, session, picker));
  }

  // What reached the page on the frames channel.
  std::vector<std::string> messages(const std::string& label = kCallLabel) {
    shell.backend->pump();
    auto* record = shell.backend->window(label);
    if (!record) return {};
    return record->channel_messages[kFramesChannel];
  }

  // The window's session, or null.
  const CaptureSession* session_of(const std::string& label = kCallLabel) {
    auto windows = captures().windows.lock();
    auto found = windows->find(label);
    if (found == windows->end() || !found->second.capture) return nullptr;
    return &*found->second.capture;
  }
  bool has_entry(const std::string& label = kCallLabel) {
    auto windows = captures().windows.lock();
    return windows->count(label) != 0;
  }

  platform::headless::HeadlessApp shell;
};

// With the capture double, two displays and their monitors.
class CaptureFixture : public CaptureShellFixture {
 protected:
  void SetUp() override {
    fake.reset();
    CaptureShellFixture::SetUp();
    shell.backend->set_monitors({display("LEFT", 1920, 1080), display("RIGHT", 1280, 1024)});
    fake.set_monitors({{11, "LEFT"}, {12, "RIGHT"}});
  }
  void TearDown() override {
    CaptureShellFixture::TearDown();
    fake.reset();
  }

  // Serves the main thread until `count` starts wait on the double's hold.
  bool wait_for_held_starts(int count) {
    for (int i = 0; i < 400; ++i) {
      shell.backend->pump();
      if (fake.wait_for_held_starts(count, std::chrono::milliseconds(5))) return true;
    }
    return false;
  }

  platform::FakeScreenCapture& fake = platform::fake_screen_capture();
};

}  // namespace teamloft::testing
