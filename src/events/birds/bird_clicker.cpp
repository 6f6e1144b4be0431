/*
 * Moves one bird about and shows its catch. `GoFor` works out where the feet must stop and leaves
 * the rest to `Travel`, which moves the position frame by frame while `TurnTo` swings the yaw with
 * a tween. The two run side by side, so cancelling the node's tweens for a new turn does not stop
 * the journey.
 */
#include "events/birds/bird_clicker.h"

#include "core/game_data.h"
#include "engine/draw/creature_renderer.h"
#include "engine/physics/collider.h"
#include "game/ui_data.h"
#include "maggots/motion/walker.h"

namespace wrigglet {
namespace {

constexpr Seconds kTurnTime = 0.3s;
/// With maggots in its beak, which the player should get a look at.
constexpr Seconds kProudTurnTime = 1s;

/// How far a heading is from facing the viewer, from -180 to 180 degrees.
float OffViewer(float yaw) { return DeltaAngle(180, yaw); }

}  // namespace

void BirdClicker::SetPos(int inx, bool dir) {
  posInx = inx;
  isRight = dir;
}

void BirdClicker::SetCanClick(bool canClick) { collider->SetEnabled(canClick); }

void BirdClicker::ShowCatch(int maggots) {
  const bool isColourful = GameData::Instance().isMagColorful == 1;
  // Drawn once, so the whole catch has one colour.
  const Color colour = isColourful ? Rng().Pick(Ui().maggotTextures) : Ui().maggotTextures.front();
  for (int i = 0; i < maggots; ++i) {
    magBody.at(i)->tint = colour;
    Show(magBody[i]);
  }
}

void BirdClicker::TurnTo(float yaw) {
  Node& node = GetNode();
  const float now = node.LocalEuler().y;
  // Measuring both headings from the viewer takes the turn through 180 and never through 0. From
  // 10 to 350 the swing is 340, not the short -20 that would show the bird's back.
  const float swing = OffViewer(yaw) - OffViewer(now);
  const bool showsCatch = magBody.front()->IsLive();
  // Otherwise an unfinished turn would go on writing the rotation against the new one.
  CancelTweens(node);
  RotateTo(node, {0, now + swing, 0}, showsCatch ? kProudTurnTime : kTurnTime)
      .Eased(showsCatch ? Ease::Linear : Ease::OutQuad);
}

Routine BirdClicker::Travel(Vec3 to, Seconds duration, Ease ease) {
  const Vec3 from = GetNode().Position();
  TurnTo(EulerFacing(to - from).y);
  for (float share = 0; share < 1;) {
    co_await NextFrame();
    // Skips the count as well as the move, so the journey resumes where it stopped. The last step
    // has a share of 1 or more, which puts the bird exactly on `to`.
    if (CreaturesWait()) continue;
    share += DeltaTime() / duration.count();
    GetNode().SetPosition(glm::mix(from, to, ApplyEase(ease, share)));
  }
}

Routine BirdClicker::GoFor(Vec3 prey, Seconds duration) {
  // Only the yaw is used, so a difference in height does not tilt the offset. With prey 10 units
  // ahead and a `reach` of 2, the feet stop at 8.
  const Quat heading = FromEuler({0, EulerFacing(prey - GetNode().Position()).y, 0});
  return Travel(prey - heading * kForward * reach, duration);
}

}  // namespace wrigglet
