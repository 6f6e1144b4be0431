/*
 * Puts the fly screen together under the `flyEnv` node. The controller is made first and passed to
 * the builders, which store in it what they make, so the interface comes last and can rely on the
 * creatures. One camera draws all layers but the front one, and a second draws the front layer
 * over its picture.
 */
#include "scenes/flies/fly_screen.h"

#include "engine/draw/camera.h"
#include "events/flies/larva.h"
#include "scenes/creatures/rhythm.h"

namespace wrigglet {
namespace {

constexpr Vec3 kCameraEuler{48, 0, 0};
constexpr Vec3 kFocus{0, 0, 0.06F};
constexpr float kCameraDistance = 4.5F;

/// Moves in on the egg as it is laid, and out again.
void Swoop(Node& camera, float phase) {
  constexpr float kReach = 0.7F;
  // Forward in the rig's space is the line of sight, so the focus keeps its place in the picture.
  camera.SetLocalPosition(kForward * (kReach * Swell(phase)));
}

void AddCameras(Node& parent, FlyController& screen) {
  // Steps back from the focus against the line of sight, which puts the rig about 3.34 above it
  // and 3.01 behind.
  Node& rig =
      parent.AddChild("cameraRig", kFocus - FromEuler(kCameraEuler) * kForward * kCameraDistance);
  rig.SetLocalEuler(kCameraEuler);

  Node& first = rig.AddChild("flyCam");
  first.Add<Animator>(
      Animator::Clips{{.name = "Swoop", .length = FlyController::kLayingTime, .pose = Swoop}});
  screen.flyCam = first.Add<Camera>();
  screen.flyCam->layers = ~LayerBit(kFrontLayer);

  // As a child of `flyCam` it shares the swoop, so the two pictures stay aligned.
  screen.flyMaggotCam = first.AddChild("flyMaggotCam").Add<Camera>();
  screen.flyMaggotCam->layers = LayerBit(kFrontLayer);
  // With a background it would wipe out what `flyCam` has just drawn.
  screen.flyMaggotCam->background.reset();
  screen.flyMaggotCam->order = screen.flyCam->order + 1;
}

}  // namespace

void BuildFlyScreen(const SceneContext& scene) {
  auto& screen = scene.root.AddChild("flyCon").Add<FlyController>();
  scene.game.flyCon = screen;

  Node& stage = *scene.ui.flyEnv;
  AddCameras(stage, screen);
  Node& creatures = stage.AddChild("creatures");
  creatures.SetLayer(kFrontLayer);
  BuildBrood(creatures, screen);
  screen.larva = BuildLarva(creatures);
  screen.larva->meatObjs = BuildNursery(stage);

  BuildFlyHud(scene, screen);
}

}  // namespace wrigglet
