/*
 * Measures what the game costs when nothing is rendered: CPU time a step, how that time grows with
 * the colony, heap allocations and memory. The table at the end pairs each function with its
 * labels and limits, so the figures that a function returns must stand in the order of its rows.
 * The timed functions share one helper, which runs a game already started and rejects a run in
 * which the colony earned nothing.
 */
#include <vector>

#include "bench/bench_game.h"
#include "bench/figure.h"
#include "bench/meters.h"
#include "core/variable_manager.h"
#include "drive/autoplay.h"
#include "drive/sight.h"

namespace wrigglet {
namespace {

using Figures = std::vector<double>;

// Divides the CPU time by the number of frames simulated: 2 s at a step of 1/60 s is 120 frames.
double MillisecondsPerStep(BenchGame& game, Seconds time) {
  const int maggots = CountMaggots();
  const IdleCurrency balance = VariableManager::Instance().PlayerCurrency.Get();
  const double start = CpuMilliseconds();
  game.Pass(time);
  const double spent = CpuMilliseconds() - start;
  RequireAtWork(maggots);
  // A balance that has not risen means that the colony idled, and the time of an idle step would
  // say nothing about the work.
  if (!(balance < VariableManager::Instance().PlayerCurrency.Get()))
    throw PlayError("nothing was eaten");
  return spent / (time.count() / Player::kStep);
}

double MillisecondsPerStep(int colony) {
  BenchGame game(colony);
  game.endlessMeal = true;
  game.AwaitColony();
  return MillisecondsPerStep(game, 120s);
}

Figures CrowdedStep() {
  BenchGame game(150);
  game.endlessMeal = true;
  game.AwaitColony();
  game.SendWave(120);
  return {MillisecondsPerStep(game, 2s)};  // The first of the wave are still on their one trip.
}

// A ratio of 1 means that the cost grows in line with the colony: 5 ms a step for 500 and 0.5 ms
// for 50 both come to 0.01 ms a maggot.
Figures Scaling() { return {(MillisecondsPerStep(500) / 500) / (MillisecondsPerStep(50) / 50)}; }

Figures WalkingAllocations() {
  BenchGame game(1);
  game.AwaitColony();
  // This second stays outside the count, so that one-off allocations at the start do not add to
  // it.
  game.Pass(1s);
  const std::size_t before = AllocationCount();
  game.Pass(1s);
  return {static_cast<double>(AllocationCount() - before)};
}

// A step stands for 16.67 ms of play, so one that takes 0.05 ms of CPU time runs at about 333
// times real time.
Figures Pace() { return {1000 * Player::kStep / MillisecondsPerStep(21)}; }

// The first game fills the caches of models and routes; the second must add nothing to them.
Figures WholeGameMemory() {
  const auto heapAfterAGame = [] {
    BenchGame game;
    game.AwaitFirstScreen();
    PlayAll(game);
    // The heap is read while the game still exists, so both readings include one live game and
    // their difference leaves it out.
    return HeapMegabytes();
  };
  const double first = heapAfterAGame();
  const double second = heapAfterAGame();
  return {PeakMegabytes(), second - first};
}

}  // namespace

std::vector<Measurement> MeasurementsWithoutDrawing() {
  return {
      {"step",
       {{"one step, 150 maggots and a wave of 120", Limit::AtMost, 0.25, "ms"}},
       CrowdedStep},
      {"scaling",
       {{"cost a maggot, colony of 500 against 50", Limit::AtMost, 1.3, "times"}},
       Scaling},
      {"allocations",
       {{"heap allocations for a walking maggot", Limit::AtMost, 0, ""}},
       WalkingAllocations},
      {"pace",
       {{"play without drawing, 21 maggots", Limit::AtLeast, 300, "times real time"}},
       Pace},
      {"memory",
       {{"memory without drawing, a whole game", Limit::AtMost, 80, "MB"},
        {"heap growth over a whole game", Limit::AtMost, 0.5, "MB"}},
       WholeGameMemory},
  };
}

}  // namespace wrigglet
