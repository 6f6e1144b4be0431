// One of the three upgrade buttons under a level. It sells levels up to a limit, and then gives
// prestige steps away until there is nothing left to gain.
#pragma once

#include <string_view>

#include "core/game_data.h"
#include "core/variable_manager.h"
#include "engine/world/event.h"
#include "events/upgrades/base_upgrade_handler.h"

namespace wrigglet {

class BaseMaggotHandler;
class Button;
class ParticleSystem;

enum class UpgradeState { Affordable, Unaffordable, PrestigeOffer, Completed };

/// What tells one button from another, apart from what it sells.
struct UpgradeRow {
  /// The foods share one row of `limits`; the animals have one for each environment.
  bool isForFood = false;
  UpgradeButtonDataList Constant::*limits;
  Stored<bool> VariableManager::*prestigeDone;
  /// Starts over with every level gained.
  float GameData::*offerTimer;
  /// What rises from every maggot after an upgrade, if anything.
  Ref<ParticleSystem> BaseMaggotHandler::*arrows = nullptr;
  int firstLevelShown = 0;
  bool worksInRvTutorial = false;
  std::string_view pressedEvent, rewardEvent, prestigeEvent;
};

class LevelUpgradeHandler : public BaseUpgradeHandler {
 public:
  /// A face that gives a level away when it is pressed.
  struct GiftFace {
    Ref<Node> button;
    Ref<Node> anim;  ///< Beckons while the face is on show.
    Ref<Animator> tapAnim;
    Ref<Text> costText, levelText;
  };

  // Set by the scene.
  Ref<Button> originalBtn;  ///< The main face. The tutorial decides whether it is interactable.
  Ref<Node> originalBg;
  GiftFace special;  ///< The free level, which nothing offers at present.
  GiftFace prestige;
  Ref<Text> prestigeMultiplierText;
  /// Raised by every `CheckStatus`, for the rest of the button's look.
  Event<UpgradeState> StateShown;

  int maxTap = 0;

  void Tap() override;
  void RewardTap();
  void PrestigeTap();

  void CheckStatus() override;
  void ShowStatus() override;
  void SetData() override;
  void UpdateData() override;

  UpgradeState State() const;

 protected:
  explicit LevelUpgradeHandler(const UpgradeRow& row) : row_(row) {}

  virtual int Level() const = 0;
  /// Whether the next level is for sale.
  virtual bool IsOpen() const { return Level() < maxTap; }
  virtual IdleCurrency Price() const = 0;
  /// Stores the next level or prestige step, and the price after it.
  virtual void Advance() = 0;
  virtual void PlayPressEffect() const;

  void SetPrestigeDone(bool isDone) const;

 private:
  void Start() override;
  void Update() override;

  const UpgradeButtonData& Limits() const;
  void Buy();
  void Refuse();
  void Give(const GiftFace& face, std::string_view event);
  void ShowArrows();

  const UpgradeRow& row_;
  Task arrowsOff_;
};

}  // namespace wrigglet
