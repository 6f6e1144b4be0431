/*
 * Decides when an event may cut into a level, and lets several holders share one pop-up flag.
 * Events poll the checks frame by frame; one that takes a ScreenHold sets the flag, which makes
 * MayInterrupt refuse the others.
 */
#include "events/interruption.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "game/level/levels.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr int kLastPercentToInterrupt = 75;

}  // namespace

bool MayInterrupt() {
  const GameData& data = GameData::Instance();
  return IsLevelRunning() && !data.isPopUp && !data.isOfflinePopUp && !data.isZudGame &&
         AreTutorialsOver() && VariableManager::Instance().IsMaggotTutorialOver;
}

// Exactly 75 percent does not count yet.
bool IsLevelNearItsEnd() { return EatenPercent() > kLastPercentToInterrupt; }

IdleCurrency ColonySize() {
  const auto& vm = VariableManager::Instance();
  return GameData::Instance().isFruitScreen ? IdleCurrency(vm.CurrentFruitMaggot.Get())
                                            : vm.CurrentMaggotNo.Get();
}

bool CountToward(float& timer, float interval) {
  // The timer stops growing once it is full and stays full until the caller sets it to zero.
  if (timer < interval) timer += DeltaTime();
  return timer >= interval;
}

void ScreenHold::Take(const Component& holder) {
  if (!token_) token_ = Ui().otherPopUps.emplace_back(holder.GetNode().AddChild());
  token_->Show();
  GameData::Instance().isPopUp = true;
}

void ScreenHold::Release() {
  // Letting go twice, or without having taken hold, closes nothing.
  if (!token_ || !token_->IsActiveSelf()) return;
  token_->Hide();
  Ui().PopUpClosed();
}

}  // namespace wrigglet
