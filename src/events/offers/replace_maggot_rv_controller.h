// The bubble with a special maggot in it. It drifts across the level; a tap bursts it, and claiming
// the pop-up swaps one normal maggot for that kind until the animal is finished.
#pragma once

#include <vector>

#include "engine/draw/picture.h"
#include "events/interruption.h"
#include "game/roles/features.h"

namespace wrigglet {

class Animator;
class Button;
class Image;
class Text;

class ReplaceMaggotRvController : public Component, public ReplacementOffer {
 public:
  // The bubble. Set by the scene, like all but the last field.
  Ref<Animator> rvSpecialMaggot;
  Ref<Button> rvBtn;
  Ref<Image> rvSpecialImage;
  /// It crosses between the two ends of a diagonal, either way.
  Ref<Node> startRvSpecialPos1, desRvSpecialPos2;
  Ref<Node> startRvSpecialPos2, desRvSpecialPos1;
  Ref<Node> middleRvSpecialPos;  ///< Where it bursts.

  // The pop-up.
  Ref<Node> rvPopUp, rvClaim;
  Ref<Image> rvPopImg;
  /// In the order of `kSpecialMaggots`. Of the captions, only the offered kind's is shown.
  std::vector<Picture> specialMaggotSpr;
  std::vector<Ref<Node>> captions;

  /// The kind on offer, as an index of those lists.
  int randSpclMaggot = 0;

  void RvSpecialBubbleMaggot() override;
  /// The tap on the bubble.
  void RvIdleSpecialMaggot();
  /// The claim.
  void RvSpecialMaggotReward();
  /// Ends the crossing, and starts the wait for the next bubble.
  void RvIdleMoveComplete();

 private:
  void Start() override;
  void Update() override;
  void ShowKind() const;
  void CallBack();
  Routine RvSpecialRewardPopUp();

  Task crossing_;
  ScreenHold hold_;
};

}  // namespace wrigglet
