/*
 * Moves the map's camera by two separate means: the zoom is the camera's own orthographic size,
 * while the position belongs to its parent node. A reset or a new zoom therefore stops the tweens
 * of both first.
 */
#include "game/map/map_camera.h"

#include "engine/draw/camera.h"
#include "engine/draw/screen_blur.h"
#include "engine/world/tween.h"
#include "game/cameras/main_screen_camera_handler.h"
#include "game/game_controller.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr float kCloseUpSize = 3;

Node& CamParent() { return *Ui().mainScreenCam->GetNode().Parent(); }

void StopMoving() {
  CancelTweens(Ui().mainScreenCam);
  CancelTweens(CamParent());
}

}  // namespace

void ResetMapCamera() {
  const UIData& ui = Ui();
  // A tween still running would overwrite the size and position set below.
  StopMoving();
  ui.mainScreenCam->orthographicSize = kWholeMapSize;
  CamParent().SetPosition(ui.defaultCamPos->Position());
  ui.blurImg->size = 1;
}

void MoveMapCameraToFoods() {
  ResetMapCamera();
  CamParent().SetPosition({0, 0, Ui().camPanXVal.at(0)});
}

void ScrollMapCameraTo(const Node& place) {
  Game().mainScreenCamHandler->ScrollTo(place.Position().z);
}

void ZoomMapCameraTo(const Node& place, Seconds duration) {
  const Ref<Camera> camera = Ui().mainScreenCam;
  StopMoving();
  // The zoom starts from the whole-map size, whereas the move starts from wherever the parent
  // stands.
  TweenValue(camera, kWholeMapSize, kCloseUpSize, duration,
             [camera](float size) { camera->orthographicSize = size; });
  MoveTo(CamParent(), place.Position(), duration);
}

}  // namespace wrigglet
