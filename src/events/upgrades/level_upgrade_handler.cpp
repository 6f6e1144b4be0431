/*
 * Drives an upgrade button through four states: a level that can be paid for, one that cannot, a
 * free prestige step once `IsOpen` turns false, and nothing left to gain. `State` works this out
 * afresh from the level, the limit, the balance check and the stored prestige flag, and
 * `CheckStatus` repaints the button from it. A paid tap goes through `Buy` to `UpdateData`, where
 * the subclass stores the gain in `Advance` before the texts are rewritten. `SetData` supplies the
 * limit that all of this is measured against.
 */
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
    // Listed maggots that are not a `BaseMaggotHandler` have no such effects and are skipped.
    if (const auto maggot = listed.As<BaseMaggotHandler>()) (*((*maggot).*effect).*act)();
  }
}

}  // namespace

void LevelUpgradeHandler::Start() {
  if (!row_.isForFood) Every(kFirstCheck, kCheckInterval, [this] { CheckStatus(); });
}

void LevelUpgradeHandler::Update() {
  // Foods are checked on every update, animals by the timer from `Start`, so one button never does
  // both.
  if (row_.isForFood) CheckStatus();
}

void LevelUpgradeHandler::SetData() {
  // The limit comes first, because both calls below ask `IsOpen`, which compares the level with
  // it.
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
  ShowIcon(state);
  originalBtn->SetEnabled(state != UpgradeState::PrestigeOffer);
  upgradeAnim->SetActive(state == UpgradeState::Affordable);
  PutRewardFaceAway(state);
  ShowPrestigeFace(state);
  StateShown.Raise(state);
}

void LevelUpgradeHandler::ShowIcon(UpgradeState state) {
  if (state == UpgradeState::PrestigeOffer) return;
  itemIcon->color = state == UpgradeState::Unaffordable ? inactiveColor : activeColor;
}

void LevelUpgradeHandler::PutRewardFaceAway(UpgradeState state) {
  Hide(special.button, special.anim);
  originalBg->SetActive(state != UpgradeState::PrestigeOffer);
}

void LevelUpgradeHandler::ShowPrestigeFace(UpgradeState state) {
  prestige.button->SetActive(state == UpgradeState::PrestigeOffer);
  prestige.anim->SetActive(state == UpgradeState::PrestigeOffer);
}

void LevelUpgradeHandler::ShowStatus() {
  if (IsOpen()) {
    costUpgrade = Price();
    costText->SetText(costUpgrade.ToShortString());
    // With a limit of 20 and `firstLevelShown` at 1, stored level 19 reads "Lvl 20/20" while the
    // last level is still for sale; at 0 it reads "Lvl 19/20".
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
  // Read once, before anything is bought, so that a purchase that uses up the coins does not also
  // run into `Refuse` on the same tap.
  const UpgradeState state = State();
  if (state == UpgradeState::Affordable) Buy();
  if (state == UpgradeState::Unaffordable) Refuse();
  if (!row_.reportsFirst) Ui().HideTutorial();
  AnalyticsController::Instance().SendMessageForAnalytics(row_.pressedEvent);
  if (row_.reportsFirst) Ui().HideTutorial();
}

void LevelUpgradeHandler::Buy() {
  auto& balance = VariableManager::Instance().PlayerCurrency;
  // Whichever order the row asks for, the charge comes before `UpdateData`, whose `ShowStatus`
  // overwrites `costUpgrade` with the price of the next level.
  if (row_.chargesFirst) balance -= costUpgrade;
  BaseUpgradeHandler::Tap();
  HandleTapEffect();
  if (!row_.chargesFirst) balance -= costUpgrade;
  UpdateData();
  PlayPressEffect();
  ShowArrows();
}

void LevelUpgradeHandler::Refuse() {
  HandleNoCurrency();
  PlaySound(AudioType::NoCoinBtn);
  PlayHaptic(HapticType::HeavyImpact);
}

void LevelUpgradeHandler::RewardTap() {
  RvFunc();
  AnnounceGift(row_.rewardEvent);
}

void LevelUpgradeHandler::PrestigeTap() {
  // The face outlasts the offer until the next check.
  if (State() != UpgradeState::PrestigeOffer) return;
  RvPrestigeFunc();
  AnnounceGift(row_.prestigeEvent);
}

void LevelUpgradeHandler::Give(const GiftFace& face) {
  Grant(*face.tapAnim);
  ShowArrows();
}

void LevelUpgradeHandler::AnnounceGift(std::string_view event) const {
  PlayPressEffect();
  AnalyticsController::Instance().LogEvent(event);
}

void LevelUpgradeHandler::UpdateData() {
  Advance();
  ShowStatus();
  OnAdvanced();
  GameData::Instance().*row_.offerTimer = 0;
  // `Tap` ignores presses while this is set, so clearing it last lets the next one through.
  isTapped = false;
}

void LevelUpgradeHandler::PlayPressEffect() const { Ui().UpgradeButtonPressEffect(); }

void LevelUpgradeHandler::SetPrestigeDone(bool isDone) const {
  VariableManager::Instance().*row_.prestigeDone = isDone;
}

void LevelUpgradeHandler::ShowArrows() {
  if (row_.arrows == nullptr) return;
  OnEveryMaggot(row_.arrows, &ParticleSystem::Play);
  // The list is walked again after two seconds, so a maggot that joined in the meantime is told to
  // stop as well.
  After(kArrowTime, [this] { OnEveryMaggot(row_.arrows, &ParticleSystem::Stop); });
}

}  // namespace wrigglet
