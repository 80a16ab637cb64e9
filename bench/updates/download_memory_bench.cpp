/*
 * Measures how far resident memory rises above its starting level while a signed 200 MiB package
 * is downloaded from a fake update service. The package, its signature and the temporary folder
 * are made once and shared by the iterations. Each iteration resets the peak, starts a download
 * task, waits for its result and compares the new peak with the level read beforehand.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <string>

#include "platform/plugins/update_download.h"
#include "src/update_channels/update_service.h"
#include "tests/fixtures/fake_update_service.h"
#include "tests/fixtures/process_memory.h"
#include "tests/fixtures/release_signer.h"

namespace {

using namespace teamloft;
constexpr std::size_t kPackageSize = 200u << 20;
const std::string kPath = "/packages/0.1.229.exe";

struct Setting {
  testing::FakeUpdateService service;
  testing::ReleaseSigner signer;
  std::string signature;
  std::string folder;

  // Writes one byte in every 4096, the block's index cut to a char, so the content repeats after
  // 256 blocks, or 1 MiB. Signing has to come before set_package, which is handed the string by
  // move.
  Setting() {
    std::string package(kPackageSize, '\0');
    for (std::size_t i = 0; i < package.size(); i += 4096) package[i] = static_cast<char>(i >> 12);
    signature = signer.sign(package, testing::SignatureKind::Prehashed);
    service.set_package(kPath, std::move(package));
    // mkdtemp replaces the six X characters in place, so folder then holds the real path. TMPDIR
    // is redirected only if that worked.
    folder = (std::filesystem::temp_directory_path() / "teamloft-download-bench-XXXXXX").string();
    if (::mkdtemp(folder.data())) ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~Setting() { std::filesystem::remove_all(folder); }
};

// One 200 MiB package streamed into its private folder, hashed and verified; the counter is the
// most the process's resident memory grew meanwhile.
void BM_PackageDownloadMemory(benchmark::State& state) {
  // Built on the first call and kept, so making and signing the package stays outside the timed
  // loop.
  static auto* setting = new Setting();
  const auto key = platform::parse_minisign_public_key(setting->signer.public_key_base64());
  double growth_mib = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The peak is reset and the starting level read while the clock is stopped, so this
    // bookkeeping does not count as download time.
    testing::reset_peak_resident();
    const auto before = testing::resident_bytes();
    state.ResumeTiming();
    std::promise<bool> done;
    auto task = platform::spawn_task([&]() -> platform::Task<void> {
      platform::PackageDownload download;
      download.url = *platform::parse_url(setting->service.origin() + kPath);
      download.version = "0.1.229";
      download.signature_file = setting->signature;
      download.key = *key;
      download.transport = updates::update_transport();
      download.extra_ca_pem = setting->service.ca_pem();
      auto package = co_await platform::download_package(std::move(download));
      done.set_value(package.ok());
    });
    // Blocks until the coroutine has reported. The coroutine uses done and key by reference, so
    // both must outlive its work.
    const bool ok = done.get_future().get();
    platform::join_task_blocking(task, std::chrono::seconds(60));
    state.PauseTiming();
    if (!ok) state.SkipWithError("download failed");
    const auto peak = testing::peak_resident_bytes();
    // A peak at or below the starting level counts as no growth. From 50 MiB to a peak of 58 MiB
    // the growth is 8 MiB, and the largest value of all iterations is kept.
    const auto growth = peak > before ? peak - before : 0;
    growth_mib = std::max(growth_mib, static_cast<double>(growth) / (1u << 20));
    state.ResumeTiming();
  }
  state.counters["peak_growth_MiB"] = growth_mib;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPackageSize));
}
// Real time is used because this thread spends the download waiting, which its CPU time would
// hardly show.
BENCHMARK(BM_PackageDownloadMemory)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
