/*
 * A press on the node's area arms a throw, and the release, polled every frame, fires it. The
 * release point is projected to the sling's distance from the camera, and the vector from there
 * back to the sling becomes the ball's impulse.
 */
#include "game/widgets/throwing/trajectory_controller.h"

#include <utility>

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/pointer_area.h"

namespace wrigglet {
namespace {

constexpr float kSlingStrength = 10;
constexpr Seconds kBallLife = 2s;

}  // namespace

Vec3 TrajectoryController::GetForceFrom(Vec3 fromPos, Vec3 toPos) {
  const Vec3 pull = toPos - fromPos;
  // A pull of (1, 2, 5) gives (10, 20, 20): its own depth is dropped.
  return Vec3(pull.x, pull.y, pull.y) * kSlingStrength;
}

void TrajectoryController::Awake() {
  GetNode().Get<PointerArea>()->onPress.Subscribe(this, [this](Vec2) { isPointerDown = true; });
}

void TrajectoryController::Update() {
  // Testing the release first keeps the flag set until then.
  if (Input::Current().WentUp() && std::exchange(isPointerDown, false)) ThrowBall();
}

void TrajectoryController::ThrowBall() {
  const Vec3 sling = defaultBallPos->Position();
  const float depth = glm::distance(trajCam->GetNode().Position(), sling);
  const Vec3 pulledTo = trajCam->ScreenToWorldPoint({Input::Current().Position(), depth});

  ball = Instantiate(ballprefab, defaultBallPos);
  Show(ball);
  ball->useGravity = true;
  ball->AddImpulse(GetForceFrom(pulledTo, sling));
  ball->After(kBallLife, [thrown = ball] { thrown->GetNode().Destroy(); });
}

}  // namespace wrigglet
