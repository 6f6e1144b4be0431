/*
 * Fills a pop-up with the current object's picture and eaten share, and offers a multiple of the
 * next maggot's price. A claim passes through Reward, which calls HandleInterPopUp to close the
 * panel. The panel closes after 1.3 seconds and the money follows at 1.6, so the payment outlives
 * the pop-up.
 */
#include "game/rewards/mid_level_reward.h"

#include <array>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud/hud.h"
#include "game/level/levels.h"
#include "game/rewards/offer_timers.h"
#include "game/rewards/prices.h"
#include "game/roles/decay_object.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr RewardTiming kTiming{.payAfter = 1.6s, .closeAfter = 1.3s};

/// The landscape behind the object's picture, for a run of animals.
struct Scenery {
  int firstAnimal;
  int lastAnimal;
  Ref<Node> UIData::*picture;
  int colour;
};

// Both ends of a run are inclusive. An animal in no run, such as 11, gets neither picture and
// leaves the colour as it was.
constexpr std::array<Scenery, 3> kSceneries{{
    {0, 4, &UIData::oceanImg, 1},
    {5, 10, &UIData::soil_forestImg, 0},
    {12, static_cast<int>(kAnimalsInSceneOrder.size()) - 1, &UIData::soil_forestImg, 2},
}};

void ShowScenery(int animal) {
  const UIData& ui = Ui();
  Hide(ui.soil_forestImg, ui.oceanImg);
  for (const Scenery& scenery : kSceneries) {
    if (animal < scenery.firstAnimal || animal > scenery.lastAnimal) continue;
    Show(ui.*scenery.picture);
    ui.levelInterImg->color = ui.levelInterPopUpColor.at(scenery.colour);
  }
}

void HandleInterPopUp() {
  Hide(Ui().levelInterPopUp);
  GameData::Instance().interClaim = false;
  // The level may have ended between the press and the close.
  if (IsLevelRunning()) ShowLevelHud();
}

}  // namespace

void MidLevelReward::Awake() { reward_ = GetNode().Add<Reward>(kTiming); }

void MidLevelReward::ShowLevelInterPopUp() {
  // While a claim is running its close is still to come, and would take a newly opened pop-up down
  // with it.
  if (!IsLevelRunning() || reward_->IsCollecting()) return;
  GameData& data = GameData::Instance();
  const UIData& ui = Ui();
  data.levelInterReward = NextMaggotPrice() * Constant::Get().interstitialMultiplier;
  reward_->Offer(data.levelInterReward);

  ui.animalName->SetText(PanelName(*CurrentObject()));
  ui.animalImg->picture = CurrentObject()->playedItemIcon;
  ui.animalCompletion->SetText(fmt::format("{}%", EatenPercent()));
  ui.currencyEarned->SetText(data.levelInterReward.ToShortString());
  ShowScenery(VariableManager::Instance().CurPlayedLevel);
  Hide(ui.bottomObj);
  Show(ui.levelInterPopUp);
  data.isPopUp = true;
}

void MidLevelReward::InterClaimAmount() {
  if (!reward_->Collect(Payout::Once, *Ui().interCoin, HandleInterPopUp)) return;
  GameData::Instance().interClaim = true;
  OfferTimers::RestartPacing();
  // Clears the pacing clocks again at the moment of payment, dropping whatever they gained since
  // the press.
  After(kTiming.payAfter, OfferTimers::RestartPacing);
  Ui().ButtonPressEffect();
}

void MidLevelReward::Dismiss() {
  // Takes back an unclaimed offer. Money already claimed is still paid.
  reward_->Withdraw();
  Hide(Ui().levelInterPopUp);
}

}  // namespace wrigglet
