// The small screens that the hub opens over the board. Each is destroyed when it closes.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class CardScreen : public Component {
 public:
  void Hide() const;
  void OnButtonHomeClick() const;
  /// Closes the screen and the card game with it.
  void RewardZudCompletion() const;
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
  Ref<Node> videoButton;
  /// The second button is offered only while the board has room to take cards back.
  bool canContinueWithVideo = false;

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
  void OnClosedBtnClicked() const;
  void OnAdBtnClicked() const;

 private:
  virtual void OnAdRewardReceived() const = 0;
};

class HintPopup : public PowerPopup {
  void OnAdRewardReceived() const override { RewardZudHint(); }
  void RewardZudHint() const;
};

class ShufflePopup : public PowerPopup {
  void OnAdRewardReceived() const override { RewardZudShuffle(); }
  void RewardZudShuffle() const;
};

class UndoPopup : public PowerPopup {
  void OnAdRewardReceived() const override { RewardZudUndo(); }
  void RewardZudUndo() const;
};

}  // namespace wrigglet
