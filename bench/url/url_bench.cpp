// Parsing cost of the URLs the client handles most: service requests and in-app navigation.
#include <benchmark/benchmark.h>

#include "platform/url/url.h"

namespace {

// DoNotOptimize makes the compiler treat the result as used, so the parse cannot be dropped as
// dead code.
void BM_ParseServiceUrl(benchmark::State& state) {
  const std::string_view input =
      "https://api.teamloft.example/organizations/67e55044-10b1-426f-9247-bb680e5fe0c8/"
      "messages?before=2026-12-01&limit=50";
  for (auto _ : state) benchmark::DoNotOptimize(platform::parse_url(input));
}
BENCHMARK(BM_ParseServiceUrl);

// Takes the same input as the benchmark above, so the difference between the two figures is
// roughly the cost of href().
void BM_ParseAndSerialiseServiceUrl(benchmark::State& state) {
  const std::string_view input =
      "https://api.teamloft.example/organizations/67e55044-10b1-426f-9247-bb680e5fe0c8/"
      "messages?before=2026-12-01&limit=50";
  for (auto _ : state) benchmark::DoNotOptimize(platform::parse_url(input)->href());
}
BENCHMARK(BM_ParseAndSerialiseServiceUrl);

void BM_ResolveRelativeAppUrl(benchmark::State& state) {
  const auto base = platform::parse_url("app://localhost/org/7/messages/index.html");
  for (auto _ : state) benchmark::DoNotOptimize(platform::parse_url("../settings?tab=2", &*base));
}
BENCHMARK(BM_ResolveRelativeAppUrl);

// The bytes C3 BC are "ü" in UTF-8, so the host needs conversion to its ASCII form. The literal is
// split because the "c" of "cher" would otherwise be read as part of the hex escape.
void BM_ParseInternationalisedHost(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        platform::parse_url("https://b\xC3\xBC"
                            "cher.example/"));
  }
}
BENCHMARK(BM_ParseInternationalisedHost);

}  // namespace
