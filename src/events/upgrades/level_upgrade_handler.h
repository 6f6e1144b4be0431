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
  /// Whether the coins are taken before the press is shown, and not after.
  bool chargesFirst = false;
  /// Whether `pressedEvent` is sent before the tutorial moves on, and not after.
  bool reportsFirst = false;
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
  /// What the two gift faces give, without their sound and their event.
  void RvFunc() { Give(special); }
  void RvPrestigeFunc() { Give(prestige); }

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
  /// Lets the rest of the game know of the level that is now on show.
  virtual void OnAdvanced() {}
  virtual void PlayPressEffect() const;

  // The parts of `CheckStatus` that a button may do in its own way.
  virtual void ShowIcon(UpgradeState state);
  virtual void PutRewardFaceAway(UpgradeState state);
  virtual void ShowPrestigeFace(UpgradeState state);

  void SetPrestigeDone(bool isDone) const;

 private:
  void Start() override;
  void Update() override;

  const UpgradeButtonData& Limits() const;
  void Buy();
  void Refuse();
  void Give(const GiftFace& face);
  void AnnounceGift(std::string_view event) const;
  void ShowArrows();

  const UpgradeRow& row_;
};

}  // namespace wrigglet
