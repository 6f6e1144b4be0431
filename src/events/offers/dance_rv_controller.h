// The dancing maggot. Every so often it prances in with a bubble full of money, and dances until
// the bubble is tapped or it tires of waiting. It keeps no other event away, and it finishes its
// turn even if the player leaves the level.
#pragma once

#include "core/idle_currency.h"
#include "engine/world/node.h"

namespace wrigglet {

class Animator;
class ParticleSystem;
class Text;

class DanceRvController : public Component {
 public:
  // Set by the scene.
  Ref<Node> dancingMaggotObj;
  Vec3 danceStartPos{0};
  Vec3 danceEndPos{0};
  Ref<Animator> danceMaggotAnim;
  Ref<Animator> danceBubble;
  Ref<Node> canvasRot;  ///< The tag that carries the value.
  Ref<Text> danceDollarValText;
  Ref<ParticleSystem> puff;  ///< In which the dancer vanishes after paying.

  bool IsDanceRv() const { return dance_.Running(); }
  /// What the bubble holds just now.
  static IdleCurrency DanceLogic();
  /// The tap on the bubble.
  void DanceEarning();

 private:
  void Update() override;
  Routine RvDanceMaggot();
  Routine DanceMove1Complete();
  Routine DancingCo();
  Routine ReturnInitial();
  Routine PayOut();
  Routine PranceTo(Vec3 place);
  void EndDance();

  Task dance_;
};

}  // namespace wrigglet
