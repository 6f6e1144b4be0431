/*
 * Refreshes the progress bars after a part is taken, opens the pop-ups and hints that the
 * percentage allows, then logs milestones as often as the cadence asks. `AdHandle` runs the whole
 * chain, while `ReportHalves` can also be called by itself. Every report passes through `Latch`,
 * whose one flag lives in `GameData`, so several parts that land on the same percentage send a
 * single event.
 */
#include "maggots/eating/progress.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/analytics_controller.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "game/game_controller.h"
#include "game/hud/grow_fly_offer.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

// In per cent of the object.
constexpr int kFirstRewardPopUp = 1;
constexpr int kLastRewardPopUp = 90;
constexpr int kRateUs = 5;
constexpr int kMapHint = 30;
constexpr int kQuarter = 25;
constexpr int kHalf = 50;

std::string MilestoneName(long percent) {
  return fmt::format("Level_{}_{}", GameData::Instance().curBaseDecay->KindName(), percent);
}

long RoundedPercent() { return std::lround(EatenShare() * 100); }

// Zero divides evenly by every step, so an untouched object has to be ruled out.
bool IsMultiple(int percent, int step) { return percent > 0 && percent % step == 0; }

bool IsEarlyMilestone(int percent) { return (percent >= 1 && percent <= 3) || percent == 10; }

/// Whether progress has only just come to rest on a milestone. Leaving it opens the latch again.
bool Latch(bool onMilestone) {
  // With quarters, readings of 24, 25, 25 and 26 give false, true, false and false; the 26 clears
  // the flag for the next milestone.
  const bool wasSet = std::exchange(GameData::Instance().isCalled, onMilestone);
  return onMilestone && !wasSet;
}

void ReportEarlyMilestones(int percent) {
  GameData& data = GameData::Instance();
  // No plain percentage lies between 1, 2 and 3 to open the latch.
  if ((data.lastVal == 0 && percent == 2) || (data.lastVal == 2 && percent == 3)) {
    data.isCalled = false;
    data.lastVal = percent;
  }
  if (!Latch(true)) return;
  const std::string name = MilestoneName(RoundedPercent());
  LogInfo("*****////{}", EatenShare());
  LogInfo("*{}", name);
  AnalyticsController::Instance().LogEvent(name);
}

// Has to be called off the milestones too: for `Rat`, the readings between 3 and 10 open the latch
// here, without which 10 would go unreported.
void ReportQuarters(int percent) {
  if (Latch(IsMultiple(percent, kQuarter))) {
    AnalyticsController::Instance().LogEvent(MilestoneName(percent));
  }
}

void AskForRatingOnce(int percent) {
  GameData& data = GameData::Instance();
  VariableManager& player = VariableManager::Instance();
  // If another pop-up is open, the question is put off to a later part, as `RateUsDone` is still
  // unset.
  if (percent < kRateUs || data.isPopUp || player.RateUsDone) return;
  player.RateUsDone = true;
  Show(Ui().rateUsPopUp);
  data.isPopUp = true;
}

void SendData(Maggot_Animal_Type cadence, int percent) {
  AskForRatingOnce(percent);
  if (cadence == Maggot_Animal_Type::New) {
    ReportHalves();
  } else if (cadence == Maggot_Animal_Type::Rat && IsEarlyMilestone(percent)) {
    ReportEarlyMilestones(percent);
  } else {
    ReportQuarters(percent);
  }
}

// On foods the other cadences report nothing, and no rating is asked for.
void SendFruitData(Maggot_Animal_Type cadence) {
  if (cadence == Maggot_Animal_Type::New) ReportHalves();
}

}  // namespace

void AdHandle(Maggot_Animal_Type cadence) {
  const GameData& data = GameData::Instance();
  const int percent = EatenPercent();
  Ui().ShowProgress();
  if (data.canShowAd && !data.isPopUp && percent >= kFirstRewardPopUp &&
      percent <= kLastRewardPopUp) {
    Game().ShowLevelInterPopUp();
  }
  // Comes up again with each part from 30 per cent on, until `EnvTutorial` is set.
  if (percent >= kMapHint && !VariableManager::Instance().EnvTutorial) Show(Ui().envTutorial);
  ShowGrowFlyOffer();
  if (data.curBaseDecay->IsFood()) {
    SendFruitData(cadence);
  } else {
    SendData(cadence, percent);
  }
}

void ReportHalves() {
  const int percent = EatenPercent();
  if (!Latch(IsMultiple(percent, kHalf))) return;
  const bool onFood = GameData::Instance().curBaseDecay->IsFood();
  AnalyticsController::Instance().LogEvent(MilestoneName(onFood ? percent : RoundedPercent()));
}

}  // namespace wrigglet
