/*
 * Holds the answers that upgrade buttons share: it weighs the price against the balance, sets the
 * icon to match, plays the tap effects and grants free levels. What a level changes is left to
 * UpdateData, which a derived class overrides.
 */
#include "events/upgrades/base_upgrade_handler.h"

#include "core/variable_manager.h"
#include "engine/ui/image.h"
#include "engine/world/animator.h"
#include "game/rewards/offer_timers.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr int kTapClip = 1;

void ShowTapEffect(Vec3 position) {
  const Ref<Node> effect = Instantiate(Ui().buttonTapAnim, Ui().animParent);
  effect->SetPosition(position);
  effect->Show();
  Animator& animator = *effect->Get<Animator>();
  animator.After(animator.Clip(0).length, [effect] { effect->Destroy(); });
}

}  // namespace

bool BaseUpgradeHandler::IsAffordable() const {
  // A balance of exactly the price is enough.
  return costUpgrade <= VariableManager::Instance().PlayerCurrency.Get();
}

void BaseUpgradeHandler::CheckStatus() {
  const bool isAffordable = IsAffordable();
  itemIcon->picture = isAffordable ? activeSpr : inactiveSpr;
  if (!isAffordable) upgradeAnim->Hide();
}

void BaseUpgradeHandler::HandleTapEffect() {
  btnAnim->Restart(Constant::BtnTapAnim);
  // A reset still pending from an earlier tap would cut into the new animation.
  scaleReset_.Cancel();
  scaleReset_ = After(btnAnim->Clip(kTapClip).length, [this] { SetScale(); });
  ShowTapEffect(itemIcon->GetNode().Position());
  upgradeAnim->Hide();
}

void BaseUpgradeHandler::HandleNoCurrency() { btnAnim->Play(Constant::NotAvailableAnim); }

void BaseUpgradeHandler::Grant(Animator& faceAnim) {
  faceAnim.Restart(Constant::BtnTapAnim);
  UpdateData();
  OfferTimers::RestartPacing();
}

void BaseUpgradeHandler::SetScale() { itemIcon->GetNode().SetLocalScale(1); }

// Guards for holdTime, 0.1 seconds unless the scene sets another value.
Routine BaseUpgradeHandler::HoldTap() {
  isTapped = true;
  co_await holdTime;
  isTapped = false;
}

}  // namespace wrigglet
