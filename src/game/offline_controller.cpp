#include "game/offline_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "core/data_save_load_controller.h"
#include "core/date_text.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/store/stored_settings.h"
#include "engine/ui/text.h"
#include "engine/world/tween.h"
#include "game/game_controller.h"
#include "game/level/levels.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr RewardTiming kTiming{.payAfter = 1.3s, .closeAfter = 1.6s};
/// An absence of this many seconds or fewer earns nothing.
constexpr double kShortAbsence = 15;
/// The stored time has whole seconds.
constexpr double kRenewalInterval = 1;

void RememberNow() {
  VariableManager::Instance().LastDateTime = DateTimeText(World::Current().Now());
}

std::optional<double> SecondsAway() {
  const std::optional<LocalTime> left =
      ParseDateTime(VariableManager::Instance().LastDateTime.Get());
  if (!left) return std::nullopt;
  // The stored time has whole seconds, so the fraction of this one is not time away.
  return (std::chrono::floor<std::chrono::seconds>(World::Current().Now()) - *left).count();
}

IdleCurrency Earnings(double secondsAway) {
  const auto& vm = VariableManager::Instance();
  const double paidSeconds = std::min(secondsAway, vm.OfflineMaxTime * 60.0);
  return vm.CurrentMaggotNo.Get() * paidSeconds * vm.OfflineMultiplier.Get();
}

/// Whole days are left out.
std::string ClockText(double seconds) {
  const auto whole = static_cast<long long>(seconds);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

std::string CapText(float minutes) {
  return fmt::format("{:02.0f}:{:02.0f}:00", std::trunc(minutes / 60), std::fmod(minutes, 60.F));
}

}  // namespace

void OfflineController::Awake() {
  reward_ = GetNode().Add<Reward>(kTiming);
  ResetPanel();
}

// Should the game end without a pause, by a crash or a kill, the time away counts from the last
// moment that it saved. The moment rides along with a save that some other change brings, so a
// game that changes nothing writes nothing, and a frame that changes nothing allocates nothing.
// Until this launch has looked at the last absence, that moment is the one that the last launch
// left; and uncollected earnings go on counting from the departure that earned them.
void OfflineController::Update() {
  World& world = World::Current();
  const std::uint64_t revision = world.Service<StoredSettings>().Revision();
  const double now = world.UnscaledTime();
  if (revision == renewedAt_ || now < nextRenewal_ || !hasChecked_ || HasEarningsWaiting()) return;
  nextRenewal_ = now + kRenewalInterval;
  RememberNow();
  renewedAt_ = world.Service<StoredSettings>().Revision();
}

void OfflineController::OnPause(bool paused) {
  auto& vm = VariableManager::Instance();
  if (paused) {
    vm.DoShowOffline = true;
    // Uncollected earnings go on counting from the first departure, so that none are lost.
    if (!HasEarningsWaiting()) RememberNow();
    LogInfo("{}", vm.LastDateTime.Get());
    return;
  }
  GameData& data = GameData::Instance();
  if (std::exchange(data.adShown, false)) return;
  if (vm.DoShowOffline && FirstUnfinished(data.baseDecayObjHandler)) CalculateOfflineTime();
}

void OfflineController::CalculateOfflineTime() {
  auto& vm = VariableManager::Instance();
  const std::optional<double> away = vm.IsTutorialOver ? SecondsAway() : std::nullopt;
  if (!away) Game().dataSaveCon->player.isFirstRun = false;
  if (away > kShortAbsence) {
    SetOfflineUI(*away);
  } else {
    RememberNow();
  }
  vm.DoShowOffline = false;
  hasChecked_ = true;
}

void OfflineController::SetOfflineUI(double secondsAway) {
  auto& vm = VariableManager::Instance();
  const IdleCurrency earned = Earnings(secondsAway);
  vm.OfflineCells = earned;
  maxOfflineTime->SetText(CapText(vm.OfflineMaxTime));
  maxOfflineEarning->SetText((vm.OfflineMaxEarning.Get() * 100.0).ToShortString() + "%");
  offlineTimeTxt->SetText(ClockText(secondsAway));
  currencyEarned->SetText(earned.ToShortString());
  currencyEarnedExtraText->SetText(Paid(earned, Payout::Tenfold).ToShortString());

  const bool isOnItsWay = HasEarningsWaiting();
  reward_->Offer(earned);
  GameData::Instance().isPopUp = true;
  if (isOnItsWay) return;
  opening_.Cancel();
  opening_ = StartRoutine(OpenPanel());
}

Routine OfflineController::OpenPanel() {
  while (reward_->IsCollecting()) co_await NextFrame();
  co_await 1s;
  GameData::Instance().isPopUp = GameData::Instance().isOfflinePopUp = true;
  Show(offlinePanel);
  co_await ScaleTo(offlinePanel, 1, 0.5s).Eased(Ease::OutBack);
  co_await ShowOfflineItems();
}

Routine OfflineController::ShowOfflineItems() {
  co_await ScaleTo(welcomeTxt, 1, 0.3s);
  co_await ScaleTo(youEarnedTxt, 1, 0.3s);
  maggot->SetPosition(magStart->Position());
  Show(maggot);
  co_await MoveTo(maggot, magEnd->Position(), 0.3s);
  co_await ScaleTo(magSpeech, 1, 0.5s);
  Show(videoBtn);
  co_await 0.8s;
  Show(noThanksBtn);
  co_await ScaleTo(noThanksBtn, 1, 1s);
}

void OfflineController::ClosePanel() {
  if (Collect(Payout::Once)) Ui().CollectEffect();
}

void OfflineController::CollectX10() {
  if (RewardX10()) Ui().CollectEffect();
}

bool OfflineController::Collect(Payout payout) {
  if (!reward_->Collect(payout, *offlineParticle, [this] { ResetPanel(); })) return false;
  opening_.Cancel();
  RememberNow();
  return true;
}

void OfflineController::CollectOffline() {
  Ui().ButtonPressEffect();
  reward_->Withdraw();
  opening_.Cancel();
  opening_ = StartRoutine(ShrinkAway());
}

Routine OfflineController::ShrinkAway() {
  co_await 0.8s;
  co_await ScaleTo(offlinePanel, 0, 0.5s).Eased(Ease::InBack);
  ResetPanel();
  Ui().PopUpClosed();
}

void OfflineController::ResetPanel() {
  for (const Ref<Node>& item : {offlinePanel, welcomeTxt, youEarnedTxt, magSpeech, noThanksBtn}) {
    CancelTweens(item);
    item->SetLocalScale(0);
  }
  Hide(offlinePanel, maggot, videoBtn, noThanksBtn);
  GameData::Instance().isOfflinePopUp = false;
}

}  // namespace wrigglet
