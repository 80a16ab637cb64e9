/*
 * Runs the registered benchmarks through a reporter that prints the usual table and also stores
 * each run's real time in seconds under its run name. Pairs to compare are collected in a list,
 * which the header's macro fills during static initialisation, before main starts. Once the runs
 * are over, print_ratios looks up both names of each pair and prints their medians and the
 * quotient.
 */
#include "bench/support/ratio_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace bench {
namespace {

// A function-local static is built on first use, so registrations from static initialisers in
// other source files find a live list whatever order those files are initialised in.
std::vector<std::pair<std::string, std::string>>& pairs() {
  static std::vector<std::pair<std::string, std::string>> registered;
  return registered;
}

// Keeps the real time of every plain run, by benchmark name, beside the console's table.
class CollectingReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // The adjusted time is in the run's own unit, and the multiplier is units per second: 1500
      // us / 1e6 gives 0.0015 s. Benchmarks with different units thus stay comparable.
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      // With repetitions, the median aggregate stands for the name; a lone run stands alone.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[run.run_name.str()] = seconds;
      } else if (run.run_type == Run::RT_Iteration) {
        seconds_[run.run_name.str()].push_back(seconds);
      }
    }
  }

  void print_ratios() {
    if (pairs().empty()) return;
    std::printf("\n%-60s %14s %14s %8s\n", "measured / floor (medians, real time)", "measured",
                "floor", "ratio");
    for (const auto& [measured, floor] : pairs()) {
      const double a = median(measured);
      const double b = median(floor);
      // A name with no stored figure has median 0, so this also keeps the division below from
      // dividing by zero.
      if (a <= 0 || b <= 0) {
        std::printf("%-60s (not run)\n", measured.c_str());
        continue;
      }
      std::printf("%-60s %11.3f us %11.3f us %7.2fx\n", (measured + " / " + floor).c_str(), a * 1e6,
                  b * 1e6, a / b);
    }
  }

 private:
  // Prefers the library's own median aggregate and otherwise works one out from the single runs.
  // The values are copied before sorting, so the stored order stays as reported; for an even count
  // the two middle values are averaged, so 1, 2, 4, 10 gives 3.
  double median(const std::string& name) {
    if (auto aggregate = medians_.find(name); aggregate != medians_.end()) return aggregate->second;
    auto found = seconds_.find(name);
    if (found == seconds_.end() || found->second.empty()) return 0;
    auto values = found->second;
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }

  std::map<std::string, std::vector<double>> seconds_;
  std::map<std::string, double> medians_;
};

}  // namespace

// The result is there so that a namespace-scope constant can be initialised with the call.
bool compare_with_floor(std::string measured, std::string floor) {
  pairs().emplace_back(std::move(measured), std::move(floor));
  return true;
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
