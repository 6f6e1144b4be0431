// What the game's flow asks of the features that are built on top of it. A feature's component
// implements its interface, and the scene hands it to `GameController` or `UIData`.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/draw/picture.h"

namespace wrigglet {

class UpgradeButton {
 public:
  virtual ~UpgradeButton() = default;
  /// Refreshes its price, level and look. There may be no object in play.
  virtual void SetData() = 0;
};

class Fly {
 public:
  virtual ~Fly() = default;
  /// Starts it with a look and the number under which its life is stored.
  virtual void GenerateFly(int meshInx, int flyIndex) = 0;

  /// The stored key of the seconds that a fly has left to live.
  static std::string LifeKey(int flyIndex) { return "Timer" + std::to_string(flyIndex); }
};

class FlyScreen {
 public:
  virtual ~FlyScreen() = default;
  /// The screen has just been opened.
  virtual void ShowFly() = 0;
};

/// The crow or the chicken.
class VisitingBird {
 public:
  virtual ~VisitingBird() = default;
  /// Draws the time of its next visit.
  virtual void GetRandTime() = 0;
};

class ToiletRow {
 public:
  virtual ~ToiletRow() = default;
  virtual void Initialize() = 0;
  /// Shows the offer icon on every locked toilet.
  virtual void SetUI() = 0;
  /// Empties every queue, for a new level.
  virtual void RefreshLists() = 0;
};

/// The button that unlocks a toilet in the older layout.
class ToiletButton {
 public:
  virtual ~ToiletButton() = default;
  /// Shows the button without its reward, VIP and plus icons.
  virtual void ShowWithoutIcons() = 0;
};

class FeverOffer {
 public:
  virtual ~FeverOffer() = default;
  /// Hides its pop-up and its alert, and lets its timer run again.
  virtual void HidePrompts() = 0;
};

class ReplacementOffer {
 public:
  virtual ~ReplacementOffer() = default;
  /// Sends out its bubble, whose end clears `GameData::bubbleRV` and `gameBubbleFreq`.
  virtual void RvSpecialBubbleMaggot() = 0;
};

/// The invented rivals of the food levels.
class Leaderboard {
 public:
  static constexpr int kPlayerFlag = 10;

  virtual ~Leaderboard() = default;
  std::vector<std::string> playerNames;
  /// The rivals' flags, then the player's own at `kPlayerFlag`.
  std::vector<Picture> playerCountryImgSprites;
  int lastRank = 0;

  /// Lets every overtaking happen again on the next food.
  virtual void ResetSwaps() = 0;
  /// Puts the moving rows back in their starting places.
  virtual void ResetRows() = 0;
};

}  // namespace wrigglet
