/*
 * Builds a scene with a camera, a backdrop and an area for dragging, from which either a maggot or
 * a ball is thrown. The component that throws sits on the area, while the launch spot is a
 * separate node in the world. No missile is made while the scene is built: `BuildJumper` and
 * `BuildBall` are handed over as functions, to be called with a node on which to build one.
 */
#include "scenes/throw_scene.h"

#include "art/models.h"
#include "art/stage.h"
#include "engine/draw/camera.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_area.h"
#include "engine/world/animator.h"
#include "game/widgets/throwing/drag_and_shoot.h"
#include "game/widgets/throwing/draw_trajectory.h"
#include "game/widgets/throwing/trajectory_controller.h"
#include "scenes/backdrops.h"
#include "scenes/creatures/maggot_templates.h"

namespace wrigglet {
namespace {

constexpr Vec3 kLaunchSpot{0, 0.05F, -0.5F};
/// So heavy, a maggot stays in view after a drag over a quarter of the screen.
constexpr float kMaggotMass = 3;

Ref<JumpMaggotTrajectory> BuildJumper(Node& root) {
  auto& jumper = root.Add<JumpMaggotTrajectory>();
  jumper.rigidBody = root.Add<Rigidbody>();
  jumper.rigidBody->mass = kMaggotMass;
  jumper.rigidbodyAnim = AddWriggler(root, MaggotColour(0));
  return jumper;
}

Ref<Rigidbody> BuildBall(Node& root) {
  root.Add<MeshRenderer>(WholeMesh("scenery/ball"), kBlobShadow);
  return root.Add<Rigidbody>();
}

void AddMaggotThrow(Node& area, Node& launchSpot) {
  // The line is made first because `DrawTrajectory` needs a reference to it. Both sit on the
  // launch spot, apart from the component that throws.
  auto& arc = launchSpot.Add<LineRenderer>();
  arc.dotted = true;
  arc.width = 0.03F;
  launchSpot.Add<DrawTrajectory>().lineRenderer = arc;
  auto& thrower = area.Add<DragAndShoot>();
  thrower.jumpMaggotTrajectoryPrefab = BuildJumper;
  thrower.itemGenerationParent = launchSpot;
}

void AddBallThrow(Node& area, Node& launchSpot, Camera& camera) {
  auto& sling = area.Add<TrajectoryController>();
  sling.ballprefab = BuildBall;
  sling.defaultBallPos = launchSpot;
  sling.trajCam = camera;
}

}  // namespace

void BuildThrowScene(Node& root, Missile missile) {
  // Position, angle and field of view are those of the stage, so the backdrop is framed as it is
  // there. The camera is made before the branch below because the ball throw needs it.
  Node& eye = root.AddChild("trajCam", kStageCameraPosition);
  eye.SetLocalEuler(kStageCameraEuler);
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = kStageFieldOfView;
  BuildBackdrop(root, 0).Show();

  Node& launchSpot = root.AddChild("launchSpot", kLaunchSpot);
  Node& area = AddRect(AddCanvas(root, "Canvas"), "throwArea");
  // Both kinds of throw work on this area, so it gets its `PointerArea` before the branch.
  area.Add<PointerArea>();
  if (missile == Missile::Maggot) {
    AddMaggotThrow(area, launchSpot);
  } else {
    AddBallThrow(area, launchSpot, camera);
  }
}

}  // namespace wrigglet
