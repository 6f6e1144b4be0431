/*
 * Counts play time up to a wait, then puts up a tappable offer with a shrinking bar. bonus_Rv in
 * GameData marks the wait as spent: Advance sets it and then stands still until StartWaitOver
 * clears it. The task window_ stands for the open offer, and both a tap and a lapse go through
 * HideOffer. A lapse starts the wait over at once, while after a tap LeaveLevel does it.
 */
#include "game/rewards/bonus_wave.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "game/game_controller.h"
#include "game/level/levels.h"
#include "game/level/spawner.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr float kWait = 15;
constexpr float kTapWindow = 30;
constexpr int kPercentOfColony = 80;

// Two maggots are the fewest that yield a wave: 80 per cent of 1 would be cut to 0, while 80 per
// cent of 2 is 1.6, cut to 1.
bool IsColonyBigEnough() {
  const auto& vm = VariableManager::Instance();
  return GameData::Instance().isFruitScreen ? vm.CurrentFruitMaggot > 1
                                            : vm.CurrentMaggotNo.Get() > 1;
}

IdleCurrency WaveSize() {
  const auto& vm = VariableManager::Instance();
  if (GameData::Instance().isFruitScreen) {
    const int wholeMaggots = vm.CurrentFruitMaggot * kPercentOfColony / 100;
    return wholeMaggots;
  }
  return vm.CurrentMaggotNo.Get().RealValue() * kPercentOfColony / 100;
}

void StartWaitOver() {
  GameData& data = GameData::Instance();
  data.bonus_Time = 0;
  data.bonus_Rv = data.bonusMagApplied = false;
}

}  // namespace

void BonusWave::Advance(bool isCounting) {
  GameData& data = GameData::Instance();
  if (data.bonus_Rv) return;
  if (isCounting && data.bonus_Time < kWait) data.bonus_Time += DeltaTime();
  if (data.bonus_Time < kWait) return;
  data.bonus_Rv = true;
  if (IsColonyBigEnough()) ShowBonusMaggot();
}

void BonusWave::ShowBonusMaggot() {
  const UIData& ui = Ui();
  const IdleCurrency size = WaveSize();
  GameData::Instance().bonusMaggotNo = size.ToInt();
  ui.bonusMaggotText->SetText("+" + size.ToShortString(true));
  Show(ui.bonusMaggot);
  ui.bonusMaggot->SetEnabled(true);
  ui.bonusMaggot->Restart(Constant::doubleSpeedPos);
  // Ends an earlier window first, so that its lapse cannot hide the new offer.
  window_.Cancel();
  window_ = StartRoutine(BonusMaggotTappableTimer());
}

Routine BonusWave::BonusMaggotTappableTimer() {
  const Ref<Image> bar = Ui().bonusMaggotFillBar;
  bar->fillAmount = 1;
  Show(bar);
  // window_ is already running during this clip, so a tap counts even before the bar starts to
  // shrink.
  co_await Ui().bonusMaggot->Clip(0).length;

  GameData::Instance().bonusTapTime = true;
  for (float time = 0; time < kTapWindow;) {
    time += DeltaTime();
    bar->fillAmount = 1 - time / kTapWindow;
    co_await NextFrame();
  }
  HideOffer();
  StartWaitOver();
}

void BonusWave::HandleBonusMaggot() {
  if (!window_.Running() || !IsLevelRunning()) return;
  HideOffer();
  GameData::Instance().bonusMagApplied = true;
  Game().spawner->GeneralSpecialMaggot();
}

void BonusWave::HideOffer() {
  window_.Cancel();
  Hide(Ui().bonusMaggot, Ui().bonusMaggotFillBar);
  GameData::Instance().bonusTapTime = false;
}

// turn flips between 0 and 1. From 0, the first call shows double speed and the second the offer,
// provided the colony is big enough.
void BonusWave::Show_Speed_MaggotBonus() {
  LogInfo("called***");
  int& turn = GameData::Instance().speed_Bonus_Count;
  turn = turn == 0 ? 1 : 0;
  if (turn == 0 && IsColonyBigEnough()) {
    ShowBonusMaggot();
  } else {
    Game().ShowDoubleSpeed();
  }
}

void BonusWave::LeaveLevel() {
  GameData& data = GameData::Instance();
  data.specialMaggots.clear();
  if (data.bonusMagApplied) StartWaitOver();
}

}  // namespace wrigglet
