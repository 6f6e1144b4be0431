// One chicken or crow on the level: what a tap hits, how it moves, and what it has in its beak.
#pragma once

#include <vector>

#include "engine/world/tween.h"

namespace wrigglet {

class Animator;
class Collider;
class CreatureRenderer;
class ParticleSystem;

class BirdClicker : public Component {
 public:
  // Set by the template.
  Ref<Animator> birdAnim;
  Ref<Collider> collider;
  /// The maggots in its beak, hidden until it has caught them.
  std::vector<Ref<CreatureRenderer>> magBody;
  Ref<ParticleSystem> feathers;
  /// From its feet to where it pecks.
  float reach = 0;

  /// Where it came in: a place in the left or the right list of starts.
  int posInx = 0;
  bool isRight = false;

  void SetPos(int inx, bool dir);
  /// Whether a tap sends it away.
  void SetCanClick(bool canClick);
  void ShowCatch(int maggots);

  /// Swings round to a heading in degrees, the way that shows the player its face.
  void TurnTo(float yaw);
  /// Turns toward a point and gets there in `duration`, not counting the time that creatures wait.
  Routine Travel(Vec3 to, Seconds duration, Ease ease = Ease::OutQuad);
  /// The same, but it stops with its beak at the point.
  Routine GoFor(Vec3 prey, Seconds duration);
};

}  // namespace wrigglet
