/*
 * Waits out an interval, then sends a bubble between two opposite points. bubbleRV holds the count
 * still from the moment a bubble is due until StartWaitOver. A bubble that completes its flight
 * starts the wait over itself, whereas Pop leaves that to others.
 */
#include "game/rewards/roaming_bubble.h"

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/world/tween.h"
#include "game/game_controller.h"
#include "game/roles/features.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr Seconds kFlightTime = 18s;

bool CanOfferReplacement() {
  const auto& vm = VariableManager::Instance();
  return vm.CurrentMaggotNo.Get() > 1 && !vm.SpecialMaggotsApplied.Get().empty();
}

}  // namespace

void RoamingBubble::Advance(bool isCounting) {
  GameData& data = GameData::Instance();
  if (data.bubbleRV) return;
  const float interval = VariableManager::Instance().RvBubbleFrequency;
  // While not counting, the wait keeps what it has gained.
  if (isCounting && data.gameBubbleFreq < interval) data.gameBubbleFreq += DeltaTime();
  if (data.gameBubbleFreq < interval) return;
  data.bubbleRV = true;
  ShowBubble();
}

void RoamingBubble::ShowBubble() {
  int& turn = GameData::Instance().bubbleCount;
  turn = turn == 0 ? 1 : 0;
  // From 0, the first turn is the free reward's and the second the special maggot's, which falls
  // back to the free reward if no replacement can be offered.
  if (turn == 0 && CanOfferReplacement()) {
    Game().replaceMaggotCon->RvSpecialBubbleMaggot();
  } else {
    CallRv();
  }
}

void RoamingBubble::CallRv() {
  const UIData& ui = Ui();
  const int from = Rng().Index(ui.rvPaths.size());
  // Mirrors the index: of 6 points, 1 pairs with 4.
  const Node& opposite = *ui.rvPaths[ui.rvPaths.size() - 1 - from];
  flight_.Cancel();
  ui.rvNormal->SetPosition(ui.rvPaths[from]->Position());
  Show(ui.rvNormal);
  flight_ = MoveTo(ui.rvNormal, opposite.Position(), kFlightTime).OnComplete(this, [this] {
    CompletePath();
  });
}

bool RoamingBubble::Pop() {
  // Read before Cancel, which ends the flight.
  const bool wasFlying = flight_.Running();
  flight_.Cancel();
  Hide(Ui().rvNormal);
  return wasFlying;
}

void RoamingBubble::CompletePath() {
  Pop();
  StartWaitOver();
}

void RoamingBubble::StartWaitOver() {
  GameData::Instance().gameBubbleFreq = 0;
  GameData::Instance().bubbleRV = false;
}

}  // namespace wrigglet
