/*
 * Sets up a game with a colony of a chosen size and steps it without drawing, so that it can be
 * measured. The constructor puts the save and the remote settings in place before the start-up
 * scene loads; from then on a frame is CollectRewards followed by StepWorld. AwaitColony has to
 * come before SendWave, whose check counts the colony as well as the wave.
 */
#include "bench/bench_game.h"

#include <fmt/core.h>

#include "app/launch.h"
#include "core/game_data.h"
#include "drive/sight.h"
#include "engine/input/inspect.h"
#include "engine/store/stored_settings.h"
#include "game/game_controller.h"
#include "game/level/levels.h"
#include "game/level/spawner.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"
#include "services/remote_config.h"

namespace wrigglet {
namespace {

constexpr Seconds kBetweenMaggots = 0.2s;
constexpr Seconds kBetweenBonusMaggots = 0.1s;
constexpr int kRewindAtPercent = 80;
constexpr const char* kUndisturbed = R"({
  "ShowCrowAnim": 0, "ShowChickenAnim": 0, "FeverModeFrequency": 9999, "DanceDollarFrequency": 9999,
  "AllBubbleInterval": 9999, "interstitialStartTime": 9999, "SquidArrivalTime": 0})";

/// The panel of a new player level, which the bench's player collects at once.
bool IsRewardUp() {
  // Checked first, so that the panel is looked up only in a running level.
  if (!IsLevelRunning()) return false;
  const Ref<Node>& panel = Ui().playerLevelUp;
  return panel && panel->IsActive();
}

}  // namespace

BenchGame::BenchGame(int colony) : world_(1, SystemLocalTime), colony_(colony) {
  if (colony > 0) {
    world_.Service<StoredSettings>().Restore(
        {{"isTutorialOver", 1},
         {"isRvTutorialOver", 1},
         {"isMaggotTutorialOver", 1},
         {"rateUsDone", 1},
         {"EnvTutorial", 1},
         {"currentMaggotNo0", IdleCurrency(colony).ToStoredText()}});
    world_.Service<RemoteConfigFile>().SetText(kUndisturbed);
  }
  LoadStartupScene();
}

void BenchGame::StepFrame() {
  CollectRewards();
  StepWorld();
}

void BenchGame::CollectRewards() {
  // Looked for only while the panel is up, since finding a control takes memory from the heap.
  if (colony_ == 0 || !IsRewardUp()) return;
  if (const ControlReport collect = FindControl("PluNoThanks"); collect.reach == Reach::Tappable) {
    FeedTap(collect.point);
  }
}

void BenchGame::StepWorld() {
  // Once 80 percent is eaten the index goes back to 0 before the step, so the object is not used
  // up while figures are taken.
  if (endlessMeal && EatenPercent() >= kRewindAtPercent) GameData::Instance().curDecayInx = 0;
  world_.Step(kStep);
}

void BenchGame::AwaitColony() {
  AwaitFirstScreen();
  // One interval more than there are maggots: a colony of 21 gets 22 * 0.2 = 4.4 s.
  Pass(kBetweenMaggots * (colony_ + 1));
  RequireAtWork(colony_);
}

void BenchGame::SendWave(int size) {
  GameData::Instance().bonusMaggotNo = size;
  Game().spawner->GeneralSpecialMaggot();
  Pass(kBetweenBonusMaggots * (size + 1));
  RequireAtWork(colony_ + size);
}

void RequireAtWork(int maggots) {
  if (!IsLevelRunning() || World::Current().timeScale == 0)
    throw PlayError("the level has stopped");
  // An open reward panel passes, since CollectRewards taps it away; otherwise the back button
  // serves as the probe for something lying over the level.
  if (!IsRewardUp() && !CanTap("BackMainScreen")) throw PlayError("a panel covers the level");
  if (CountMaggots() != maggots) {
    throw PlayError(fmt::format("{} maggots are out, not {}", CountMaggots(), maggots));
  }
}

}  // namespace wrigglet
