// The colony goes on earning while the game is closed or minimised. On the player's return a panel
// shows how much, and pays it once or tenfold.
#pragma once

#include <cstdint>

#include "engine/world/component.h"
#include "game/rewards/reward.h"

namespace wrigglet {

class Text;

class OfflineController : public Component {
 public:
  Ref<Node> offlinePanel;
  Ref<Text> maxOfflineTime, maxOfflineEarning, offlineTimeTxt;
  Ref<Text> currencyEarned, currencyEarnedExtraText, playerCurrency;
  Ref<Node> offlineParticle;  ///< Bursts on a collect.
  // These come on one after another.
  Ref<Node> welcomeTxt, youEarnedTxt, maggot, magSpeech;
  Ref<Node> videoBtn;     ///< Collects tenfold.
  Ref<Node> noThanksBtn;  ///< Collects once.
  Ref<Node> magStart, magEnd;

  /// Opens the panel if the player has been away for long enough.
  void CalculateOfflineTime();
  /// From the moment the earnings are worked out until a collect is pressed.
  bool HasEarningsWaiting() const { return reward_->IsOffered(); }

  /// The single collect and the tenfold one.
  void ClosePanel();
  void CollectX10();
  /// Shrinks the panel away without paying.
  void CollectOffline();

 private:
  void Awake() override;
  void Update() override;
  void OnPause(bool paused) override;

  void SetOfflineUI(double secondsAway);
  /// These return whether the press counted.
  bool Collect(Payout payout);
  bool RewardX10() { return Collect(Payout::Tenfold); }
  Routine OpenPanel();
  Routine ShowOfflineItems();
  Routine ShrinkAway();
  void ResetPanel();

  Ref<Reward> reward_;
  Task opening_;
  /// Whether this launch has looked at the last absence.
  bool hasChecked_ = false;
  /// In unscaled game time.
  double nextRenewal_ = 0;
  /// The store's revision just after the last renewal.
  std::uint64_t renewedAt_ = 0;
};

}  // namespace wrigglet
