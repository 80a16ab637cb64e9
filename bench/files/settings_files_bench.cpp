// The files that page commands read: the update settings, the autostart entry and user-dirs.dirs on
// the main thread, where the longest such a read can take is a stall of the interface, and the
// saved device names (whose own cap is far larger) on the blocking pool. These measure each for a
// usual file, for a file at the cap in the costliest shape, and for a file far past the cap.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/files/small_files.h"
#include "platform/plugins/autostart.h"
#include "platform/webview/base_directories.h"
#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/collaboration.h"
#include "src/desktop/device_names.h"
#include "src/update_channels/update_settings.h"

namespace {

namespace fs = std::filesystem;

const std::string kUser = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kService = "https://teamloft.example";

// A test instance in a folder of its own, signed in, with the two files at hand.
struct Home {
  Home() {
    std::string pattern = (fs::temp_directory_path() / "teamloft-files-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root = pattern;
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    setenv("QUARRYLIGHT_CREDENTIAL_TARGET", "QuarryLight/Test/bench", 1);
    setenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR", (root / "settings").c_str(), 1);
    platform::AppContext context;
    context.identifier = "org.teamloft.bench";
    context.version = "0.1.228";
    shell = std::make_unique<platform::headless::HeadlessApp>(context);
    (void)shell->open("main");
    state.lock()->current_session = teamloft::collaboration::Session{kService, "tok", std::nullopt};
  }
  ~Home() { fs::remove_all(root); }

  fs::path settings_file() const { return root / "settings" / "update-channel.json"; }
  fs::path autostart_file() const { return root / "config" / "autostart" / "Teamloft.desktop"; }
  fs::path user_dirs_file() const { return root / "config" / "user-dirs.dirs"; }
  fs::path names_file() const {
    return root / "data" / "org.teamloft.bench" / "device-names" / (kUser + ".json");
  }

  fs::path root;
  std::unique_ptr<platform::headless::HeadlessApp> shell;
  teamloft::collaboration::CollaborationState state;
};

Home& home() {
  static Home made;
  return made;
}

void put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void put_sparse(const fs::path& path, std::uintmax_t size) {
  put(path, "");
  fs::resize_file(path, size);
}

// The costliest shape of saved names at the cap: one service holding as many tiny names as fit.
std::string names_at_cap() {
  std::string text = "{\"" + kService + "\":{";
  for (int i = 0; text.size() + 16 < teamloft::kDeviceNamesFileLimit; ++i) {
    if (i) text += ',';
    text += "\"k" + std::to_string(i) + "\":\"\"";
  }
  return text + "}}";
}

void get_update_channel(benchmark::State& state) {
  const platform::Window main(*home().shell->app, "main");
  for (auto _ : state) {
    auto channel = teamloft::updates::get_update_channel(*home().shell->app, main);
    benchmark::DoNotOptimize(channel);
  }
}

void read_device_names(benchmark::State& state) {
  const platform::Window main(*home().shell->app, "main");
  for (auto _ : state) {
    auto names =
        teamloft::desktop_device_names_with(*home().shell->app, main, kUser, std::nullopt,
                                            home().state, teamloft::system_device_name_writes());
    benchmark::DoNotOptimize(names);
  }
}

void autostart_enabled(benchmark::State& state) {
  const platform::AutostartManager manager("Teamloft", {"--start-in-tray"}, "/usr/bin/teamloft");
  for (auto _ : state) {
    auto enabled = manager.is_enabled();
    benchmark::DoNotOptimize(enabled);
  }
}

void documents_folder(benchmark::State& state) {
  const auto documents = static_cast<std::uint64_t>(platform::BaseDirectory::Document);
  for (auto _ : state) {
    auto folder = platform::resolve_base_directory(documents, "org.teamloft.bench");
    benchmark::DoNotOptimize(folder);
  }
}

// Short lines up to the cap: the costliest shape for a reader that goes line by line.
std::string lines_at_cap(const std::string& first) {
  std::string text = first;
  while (text.size() + 2 <= platform::kSmallFileLimitBytes) text += "#\n";
  return text;
}

void BM_UpdateChannelUsual(benchmark::State& state) {
  put(home().settings_file(), "\"beta-0123456789abcdef\"");
  get_update_channel(state);
}
void BM_UpdateChannelAtCap(benchmark::State& state) {
  // A plain form whose text is no channel: read and parsed whole, nothing written.
  put(home().settings_file(),
      "\"" + std::string(teamloft::updates::kSettingsLimitBytes - 2, 'a') + "\"");
  get_update_channel(state);
}
void BM_UpdateChannel1500MB(benchmark::State& state) {
  put_sparse(home().settings_file(), 1'500'000'000);
  get_update_channel(state);
}
void BM_DeviceNamesUsual(benchmark::State& state) {
  put(home().names_file(),
      "{\"" + kService + "\":{\"cam-1\":\"Desk camera\",\"mic\":\"Headset\"}}");
  read_device_names(state);
}
void BM_DeviceNamesAtCap(benchmark::State& state) {
  put(home().names_file(), names_at_cap());
  read_device_names(state);
}
void BM_DeviceNames1500MB(benchmark::State& state) {
  put_sparse(home().names_file(), 1'500'000'000);
  read_device_names(state);
}

void BM_AutostartEntryUsual(benchmark::State& state) {
  put(home().autostart_file(), "[Desktop Entry]\nType=Application\nExec=teamloft\n");
  autostart_enabled(state);
}
void BM_AutostartEntryAtCap(benchmark::State& state) {
  put(home().autostart_file(), lines_at_cap("[Desktop Entry]\n"));
  autostart_enabled(state);
}
void BM_AutostartEntry1500MB(benchmark::State& state) {
  put_sparse(home().autostart_file(), 1'500'000'000);
  autostart_enabled(state);
}
void BM_UserDirsUsual(benchmark::State& state) {
  put(home().user_dirs_file(), "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
  documents_folder(state);
}
void BM_UserDirsAtCap(benchmark::State& state) {
  put(home().user_dirs_file(), lines_at_cap(""));
  documents_folder(state);
}
void BM_UserDirs1500MB(benchmark::State& state) {
  put_sparse(home().user_dirs_file(), 1'500'000'000);
  documents_folder(state);
}

BENCHMARK(BM_UpdateChannelUsual)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateChannelAtCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateChannel1500MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeviceNamesUsual)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeviceNamesAtCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeviceNames1500MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutostartEntryUsual)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutostartEntryAtCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutostartEntry1500MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserDirsUsual)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserDirsAtCap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserDirs1500MB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
