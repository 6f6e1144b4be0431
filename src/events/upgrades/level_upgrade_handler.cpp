#include "events/upgrades/level_upgrade_handler.h"

#include <fmt/core.h>

#include "core/analytics_controller.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/feedback/audio_controller.h"
#include "game/feedback/haptic_controller.h"
#include "game/ui_data.h"
#include "maggots/base_maggot_handler.h"

namespace wrigglet {
namespace {

constexpr Seconds kFirstCheck = 1s;
constexpr Seconds kCheckInterval = 0.5s;
constexpr Seconds kArrowTime = 2s;

void OnEveryMaggot(Ref<ParticleSystem> BaseMaggotHandler::*effect, void (ParticleSystem::*act)()) {
  for (const Ref<Maggot>& listed : Ui().instantiatedNormalMaggots) {
    if (const auto maggot = listed.As<BaseMaggotHandler>()) (*((*maggot).*effect).*act)();
  }
}

}  // namespace

void LevelUpgradeHandler::Start() {
  if (!row_.isForFood) Every(kFirstCheck, kCheckInterval, [this] { CheckStatus(); });
}

void LevelUpgradeHandler::Update() {
  if (row_.isForFood) CheckStatus();
}

void LevelUpgradeHandler::SetData() {
  maxTap = Limits().maxTap;
  ShowStatus();
  CheckStatus();
}

const UpgradeButtonData& LevelUpgradeHandler::Limits() const {
  const int environment = row_.isForFood ? 0 : VariableManager::Instance().CurrentEnv();
  return (Constant::Get().*row_.limits).At(environment);
}

UpgradeState LevelUpgradeHandler::State() const {
  if (IsOpen()) return IsAffordable() ? UpgradeState::Affordable : UpgradeState::Unaffordable;
  const bool isDone = VariableManager::Instance().*row_.prestigeDone;
  return isDone ? UpgradeState::Completed : UpgradeState::PrestigeOffer;
}

void LevelUpgradeHandler::CheckStatus() {
  const UpgradeState state = State();
  const bool offersPrestige = state == UpgradeState::PrestigeOffer;
  itemIcon->color = state == UpgradeState::Unaffordable ? inactiveColor : activeColor;
  originalBtn->SetEnabled(!offersPrestige);
  originalBg->SetActive(!offersPrestige);
  upgradeAnim->SetActive(state == UpgradeState::Affordable);
  Hide(special.button, special.anim);
  prestige.button->SetActive(offersPrestige);
  prestige.anim->SetActive(offersPrestige);
  StateShown.Raise(state);
}

void LevelUpgradeHandler::ShowStatus() {
  if (IsOpen()) {
    costUpgrade = Price();
    costText->SetText(costUpgrade.ToShortString());
    lvlText->SetText(fmt::format("Lvl {}/{}", Level() + row_.firstLevelShown, maxTap));
    special.costText->SetText("FREE");
    special.levelText->SetText(lvlText->text);
  } else {
    costText->SetText("Maxed");
    lvlText->SetText("");
    prestige.costText->SetText("PRESTIGE");
    prestige.levelText->SetText("Maxed");
    prestigeMultiplierText->SetText(fmt::format("+{}%", Limits().prestigeMultiplier));
  }
}

void LevelUpgradeHandler::Tap() {
  if (isTapped || (GameData::Instance().isRvTutorial && !row_.worksInRvTutorial)) return;
  const UpgradeState state = State();
  if (state == UpgradeState::Affordable) Buy();
  if (state == UpgradeState::Unaffordable) Refuse();
  Ui().HideTutorial();
  AnalyticsController::Instance().SendMessageForAnalytics(row_.pressedEvent);
}

void LevelUpgradeHandler::Buy() {
  BaseUpgradeHandler::Tap();
  HandleTapEffect();
  VariableManager::Instance().PlayerCurrency -= costUpgrade;
  UpdateData();
  PlayPressEffect();
  ShowArrows();
}

void LevelUpgradeHandler::Refuse() {
  HandleNoCurrency();
  PlaySound(AudioType::NoCoinBtn);
  PlayHaptic(HapticType::HeavyImpact);
}

void LevelUpgradeHandler::RewardTap() { Give(special, row_.rewardEvent); }

void LevelUpgradeHandler::PrestigeTap() {
  // The face outlasts the offer until the next check.
  if (State() == UpgradeState::PrestigeOffer) Give(prestige, row_.prestigeEvent);
}

void LevelUpgradeHandler::Give(const GiftFace& face, std::string_view event) {
  Grant(*face.tapAnim);
  ShowArrows();
  PlayPressEffect();
  AnalyticsController::Instance().LogEvent(event);
}

void LevelUpgradeHandler::UpdateData() {
  Advance();
  ShowStatus();
  GameData::Instance().*row_.offerTimer = 0;
  isTapped = false;
}

void LevelUpgradeHandler::PlayPressEffect() const { Ui().UpgradeButtonPressEffect(); }

void LevelUpgradeHandler::SetPrestigeDone(bool isDone) const {
  VariableManager::Instance().*row_.prestigeDone = isDone;
}

void LevelUpgradeHandler::ShowArrows() {
  if (row_.arrows == nullptr) return;
  OnEveryMaggot(row_.arrows, &ParticleSystem::Play);
  arrowsOff_.Cancel();
  arrowsOff_ = After(kArrowTime, [this] { OnEveryMaggot(row_.arrows, &ParticleSystem::Stop); });
}

}  // namespace wrigglet
