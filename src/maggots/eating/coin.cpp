/*
 * Pays for an eaten part: the earning per part is raised, a labelled coin flies across the canvas,
 * and the balance changes only when it lands. `AddCoin` picks the food or the animal earning and
 * hands the credit to `SendCoin` as its arrival callback. `SendCoin` itself leaves the balance
 * alone.
 */
#include "maggots/eating/coin.h"

#include "core/constant.h"
#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world/tween.h"
#include "game/feedback/haptic_controller.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr Seconds kFlightTime = 1.5s;

// Returned by reference, so that `RaiseEarning` changes the player's own amount and not a copy.
VariableManager::Amount& EarningPerPart(bool onFood) {
  VariableManager& player = VariableManager::Instance();
  return onFood ? player.FruitCurrencyPerItem : player.CurrencyPerItem;
}

/// The earning compounds with every part, by a percentage that each level has.
void RaiseEarning(bool onFood) {
  const VariableManager& player = VariableManager::Instance();
  const Constant& tuning = Constant::Get();
  const double percent = onFood ? tuning.FruitEarning.At(player.CurFruitsPlayed).multiplier
                                : tuning.AnimalEarning.At(player.CurPlayedLevel).multiplier;
  // A multiplier of 5 turns an earning of 200 into 200 * 105 / 100 = 210, and the next part starts
  // from 210.
  EarningPerPart(onFood) *= (percent + 100) / 100;
}

void Credit(bool onFood) {
  VariableManager::Instance().PlayerCurrency += EarningPerPart(onFood).Get();
}

}  // namespace

void AddCoin(Vec3 eater) {
  // Settled now: by the time the coin lands, the player may have left the level.
  const bool onFood = GameData::Instance().curBaseDecay->IsFood();
  // Must come before the gain is worked out, so that the label shows the earning as raised by this
  // part.
  RaiseEarning(onFood);
  const IdleCurrency gain =
      EarningPerPart(onFood).Get() * VariableManager::Instance().CurrentCashMultiplier();
  SendCoin(Canvas::FromWorld(*Ui().viewCam1, eater), gain, [onFood] { Credit(onFood); });
}

void SendCoin(Vec3 from, IdleCurrency label, std::function<void()> onArrival) {
  const UIData& ui = Ui();
  const Ref<Node> coin = Instantiate(ui.coinAdd, ui.animParent);
  coin->SetPosition(from);
  coin->Child(0).Get<Text>()->SetText("+" + label.ToShortString());
  coin->Show();
  MoveTo(coin, ui.coinTarget->Position(), kFlightTime)
      .OnComplete(coin, [coin, onArrival = std::move(onArrival)] {
        coin->Destroy();
        PlayHaptic(HapticType::MediumImpact);
        if (onArrival) onArrival();
      });
}

}  // namespace wrigglet
