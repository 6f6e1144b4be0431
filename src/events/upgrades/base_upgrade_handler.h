// What every upgrade button has, the fly's included: a price, an icon that shows whether it can be
// paid, and its answers to a tap.
#pragma once

#include "core/idle_currency.h"
#include "engine/base/math.h"
#include "engine/world/component.h"
#include "game/roles/features.h"

namespace wrigglet {

class Animator;
class Image;
class Text;

class BaseUpgradeHandler : public Component, public UpgradeButton {
 public:
  // Set by the scene.
  Seconds holdTime{0.1F};  ///< Of the tap guard.
  Ref<Text> costText, lvlText;
  Ref<Image> itemIcon;
  Picture activeSpr, inactiveSpr;
  Ref<Node> upgradeAnim;  ///< Beckons while the upgrade is affordable.
  /// Its clips are the rest, `Constant::BtnTapAnim` and `Constant::NotAvailableAnim`, in this
  /// order.
  Ref<Animator> btnAnim;
  Color activeColor = kWhite;
  Color inactiveColor = kWhite;

  IdleCurrency costUpgrade;  ///< The price on show.
  bool isTapped = false;     ///< The tap guard: `Tap` does nothing meanwhile.

  virtual void Tap() { StartRoutine(HoldTap()); }
  /// Takes on the look that fits the balance.
  virtual void CheckStatus();
  /// Works out the price and fills the texts.
  virtual void ShowStatus() {}
  void SetData() override {}
  /// Applies one level, without charging for it.
  virtual void UpdateData() {}
  virtual void HandleTapEffect();
  virtual void HandleNoCurrency();

 protected:
  bool IsAffordable() const;
  /// Applies one level as a gift, which puts off the mid-level reward. `faceAnim` is the animator
  /// of the face that was pressed.
  void Grant(Animator& faceAnim);

 private:
  void SetScale();
  Routine HoldTap();

  Task scaleReset_;
};

}  // namespace wrigglet
