// Prints each of the game's figures beside its budget. --benchmark_filter=NAME picks measurements.
#include <cstdio>
#include <exception>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/figure.h"

namespace wrigglet {
namespace {

/// Each measurement gets a process of its own, with cold caches and its own peak of memory.
/// Yields nothing if it failed.
std::vector<double> TakeInFreshProcess(const Measurement& measurement) {
  // The budgets fix how many figures cross the pipe: two make 16 bytes. `take` must return at
  // least that many, since the child writes this number of bytes from its result.
  std::vector<double> figures(measurement.budgets.size());
  const auto bytes = static_cast<ssize_t>(figures.size() * sizeof(double));
  int channel[2];
  if (pipe(channel) != 0) return {};
  if (fork() == 0) {
    try {
      // `_exit` skips the exit handlers and the stdio buffers that the child has copied from its
      // parent.
      _exit(write(channel[1], measurement.take().data(), bytes) == bytes ? 0 : 1);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", measurement.name, error.what());
      _exit(1);
    }
  }
  // With the parent's write end still open, a child that failed without writing would leave the
  // read below waiting for ever. Once it is closed, that read returns 0 and the figures are
  // cleared.
  close(channel[1]);
  if (read(channel[0], figures.data(), bytes) != bytes) figures.clear();
  close(channel[0]);
  wait(nullptr);
  return figures;
}

void Register(const Measurement& measurement) {
  benchmark::RegisterBenchmark(measurement.name.c_str(), [&measurement](benchmark::State& state) {
    std::vector<double> figures;
    while (state.KeepRunning()) figures = TakeInFreshProcess(measurement);
    // Figures pair with budgets by index. After a failure there are none, so the run ends without
    // counters, which BudgetTable takes as the sign of failure.
    for (std::size_t i = 0; i < figures.size(); ++i) {
      state.counters[measurement.budgets[i].what] = figures[i];
    }
  })->Iterations(1);
}

// Finds the budgets of a run by their text, so no two measurements may share a `what`, or one
// figure would be printed against both.
class BudgetTable : public benchmark::BenchmarkReporter {
 public:
  explicit BudgetTable(const std::vector<Measurement>& measurements)
      : measurements_(measurements) {}

  // Returning false would stop the benchmarks before the first run.
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed |= run.counters.empty();
      for (const Measurement& measurement : measurements_) {
        for (const Budget& budget : measurement.budgets) {
          if (run.counters.contains(budget.what)) PrintRow(budget, run.counters.at(budget.what));
        }
      }
    }
  }

  /// A measurement could not be taken. A missed budget is no failure: timings vary by machine.
  bool failed = false;

 private:
  static void PrintRow(const Budget& budget, double figure) {
    const bool atMost = budget.limit == Limit::AtMost;
    const bool met = atMost ? figure <= budget.amount : figure >= budget.amount;
    // Figures below 100 get three decimals, so 16.7 prints as 16.700 but 60000 as 60000.
    fmt::print("{:<48}{:>10.{}f}  {:<7}{} {} {}\n", budget.what, figure, figure < 100 ? 3 : 0,
               met ? "ok" : "MISSED", atMost ? "at most" : "at least", budget.amount, budget.unit);
    std::fflush(stdout);
  }

  const std::vector<Measurement>& measurements_;
};

}  // namespace
}  // namespace wrigglet

int main(int argc, char** argv) {
  using namespace wrigglet;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  std::vector<Measurement> measurements = MeasurementsWithoutDrawing();
  for (Measurement& drawn : MeasurementsWithDrawing()) measurements.push_back(std::move(drawn));
  for (Measurement& frame : MeasurementsOfFrames()) measurements.push_back(std::move(frame));
  for (Measurement& launch : MeasurementsOfLaunch()) measurements.push_back(std::move(launch));
  // Registered only once the vector is complete: the lambdas keep references to its elements,
  // which a later push_back could move.
  for (const Measurement& measurement : measurements) Register(measurement);

  BudgetTable table(measurements);
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.failed ? 1 : 0;
}
