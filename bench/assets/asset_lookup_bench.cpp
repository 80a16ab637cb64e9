// Serving one asset from the embedded table: hash, one key comparison, fresh decompression.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <vector>

#include "bench/support/ratio_main.h"
#include "fixture_dist/embedded_assets.h"
#include "platform/assets/embedded_asset_provider.h"
#include "platform/base/large_buffers.h"
#include "platform/webview/asset_serving.h"

namespace {

constexpr std::string_view kScript = "/assets/big-script-Q7x2Lm9P.js";

// As the client does at its start.
[[maybe_unused]] const bool kHeapKept = [] {
  platform::keep_large_buffers_on_heap();
  return true;
}();

void BM_LookupAndDecompressScript(benchmark::State& state) {
  const auto& assets = fixture_dist::embedded_assets();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto script = assets.get(kScript);
    bytes = script->size();
    benchmark::DoNotOptimize(script);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LookupAndDecompressScript)->Unit(benchmark::kMicrosecond);

// The floor: the decoder alone, writing into a buffer that is reused.
void BM_FloorDecompressScript(benchmark::State& state) {
  const auto* entry = fixture_dist::asset_table().find(kScript);
  std::vector<std::uint8_t> out(entry->size);
  for (auto _ : state) {
    std::size_t written = out.size();
    BrotliDecoderDecompress(entry->compressed.size(),
                            reinterpret_cast<const std::uint8_t*>(entry->compressed.data()),
                            &written, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * entry->size));
}
BENCHMARK(BM_FloorDecompressScript)->Unit(benchmark::kMicrosecond);

void BM_LookupOnly(benchmark::State& state) {
  const auto& table = fixture_dist::asset_table();
  for (auto _ : state) benchmark::DoNotOptimize(table.find(kScript));
}
BENCHMARK(BM_LookupOnly);

void BM_LookupMiss(benchmark::State& state) {
  const auto& table = fixture_dist::asset_table();
  for (auto _ : state) benchmark::DoNotOptimize(table.find("/assets/big-script-Q7x2Lm9p.js"));
}
BENCHMARK(BM_LookupMiss);

// The whole serving rule for the HTML document: fallback-free hit, UTF-8 check, policy element.
void BM_ServeIndexHtml(benchmark::State& state) {
  const auto& assets = fixture_dist::embedded_assets();
  const std::string policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
  for (auto _ : state) benchmark::DoNotOptimize(platform::serve_asset(assets, "/", policy));
}
BENCHMARK(BM_ServeIndexHtml)->Unit(benchmark::kMicrosecond);

// The whole serving rule for the script: the bytes the scheme handler hands on as they are.
void BM_ServeScript(benchmark::State& state) {
  const auto& assets = fixture_dist::embedded_assets();
  const std::string policy = "default-src 'self'";
  for (auto _ : state) benchmark::DoNotOptimize(platform::serve_asset(assets, kScript, policy));
}
BENCHMARK(BM_ServeScript)->Unit(benchmark::kMicrosecond);

TL_COMPARE_WITH_FLOOR("BM_ServeScript", "BM_FloorDecompressScript");
TL_COMPARE_WITH_FLOOR("BM_LookupAndDecompressScript", "BM_FloorDecompressScript");

}  // namespace
