// The small screens that the hub opens over the board. Each is destroyed when it closes.
#pragma once

#include "engine/world/component.h"
#include "minigame/power.h"

namespace wrigglet {

class CardScreen : public Component {
 public:
  void Hide() const;
  /// Closes the screen and the card game with it.
  void OnButtonHomeClick() const;
};

/// The end of a level. It takes no taps at first, so that a hurried one does not dismiss it.
class EndScreen : public CardScreen {
 public:
  /// Shown once they can be pressed.
  Ref<Node> buttons;

 private:
  void Awake() override { StartRoutine(Open()); }
  Routine Open();
};

class WinGameController : public EndScreen {
 public:
  void OnClickWatchVideo() const { OnButtonHomeClick(); }
};

/// The holder is full.
class OutOfSpaceController : public EndScreen {
 public:
  Ref<Node> giveUpButton;
  /// Offered only while the board has room to take cards back.
  Ref<Node> videoButton;

  void OnGiveUpClick() const;
  void OnVideoClick() const { OnButtonHomeClick(); }
  /// Returns held cards to the board, and lets the main game run on behind it.
  void WatchVideoCallBack() const;

 private:
  void OnEnable() override;
};

/// Offers more of a power that has run out.
class PowerPopup : public CardScreen {
 public:
  explicit PowerPopup(Power power) : power_(power) {}

  void OnClosedBtnClicked() const;
  void OnAdBtnClicked() const;

 private:
  void OnAdRewardReceived() const;

  Power power_;
};

}  // namespace wrigglet
