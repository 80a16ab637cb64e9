// The access check runs before every page call on the main thread; these measure its cost for
// the common cases.
#include <benchmark/benchmark.h>

#include "config/acl/command_grants.h"
#include "platform/webview/access_authority.h"

namespace {

// The static is built on the first call, by whichever benchmark gets here first, and shared by the
// later ones. Since check() calls this inside its loop, that one build falls within a timed pass;
// after it a call costs only the check that the static exists.
const platform::GrantAccessAuthority& authority() {
  static const platform::GrantAccessAuthority built(teamloft::config::build_access_configuration());
  return built;
}

void check(benchmark::State& state, const char* label, const char* key) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(authority().check(label, true, key));
  }
}

void BM_ProgramCommand(benchmark::State& state) {
  check(state, "main", "shared_request");
}
void BM_GrantedInCallWindow(benchmark::State& state) {
  check(state, "call-3f2b6c1e-8a4d-4e5f-9a0b-1c2d3e4f5a6b", "plugin:event|listen");
}
void BM_RefusedInNotice(benchmark::State& state) {
  check(state, "mention-notice", "plugin:window|is_visible");
}
// Configuration, authority and the authority's destruction are all timed, because `built` goes out
// of scope at the end of each pass.
void BM_BuildConfiguration(benchmark::State& state) {
  for (auto _ : state) {
    platform::GrantAccessAuthority built(teamloft::config::build_access_configuration());
    benchmark::DoNotOptimize(&built);
  }
}

BENCHMARK(BM_ProgramCommand);
BENCHMARK(BM_GrantedInCallWindow);
BENCHMARK(BM_RefusedInNotice);
BENCHMARK(BM_BuildConfiguration);

}  // namespace

BENCHMARK_MAIN();
