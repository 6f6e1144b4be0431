#include "scenes/map/maps.h"

#include <cmath>

#include "engine/draw/camera.h"
#include "game/cameras/main_screen_camera_handler.h"
#include "game/map/map_camera.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motions.h"
#include "scenes/map/map_parts.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

/// Far enough back to see an animal all the way down as it drops in.
constexpr float kCameraDistance = 35;
/// The z in the middle of the screen at the start of the trail, and at its end.
constexpr float kFirstView = 5.55F;
constexpr float kLastView = 36;

constexpr Place kBackPlace{{215, 115}, {350, 150}, Anchor::kBottomLeft};
constexpr Place kOtherMapPlace{{-245, 115}, {410, 150}, Anchor::kBottomRight};

Node& AddCameraRig(UIData& ui) {
  ui.defaultCamPos = ui.mainEnv->AddChild("defaultCamPos", {0, 0, kFirstView});
  Node& rig = ui.mainEnv->AddChild("camParent", ui.defaultCamPos->LocalPosition());
  const Vec3 euler{kMapPitch, 0, 0};
  Node& node = rig.AddChild("mainScreenCam", FromEuler(euler) * kForward * -kCameraDistance);
  node.SetLocalEuler(euler);
  auto& camera = node.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kWholeMapSize;
  camera.farClip = 2 * kCameraDistance;
  ui.mainScreenCam = camera;
  return rig;
}

/// It works while `control` is shown: on the animal map, and not during the zoom into a level.
MainScreenCameraHandler& AddScrolling(Node& control, Node& rig) {
  const float groundInView = 2 * kWholeMapSize / std::sin(glm::radians(kMapPitch));
  auto& scrolling = control.Add<MainScreenCameraHandler>();
  scrolling.camParent = rig;
  scrolling.scrollSpeed = -groundInView;
  scrolling.panDownX = kFirstView;
  scrolling.panUpX = kLastView;
  return scrolling;
}

void AddButtons(UIData& ui, Node& canvas) {
  const ButtonLook back{Palette::kBlue, "back", "Back"};
  ui.animalMainBackBtn = AddButton(canvas, "animalMainBackBtn", kBackPlace, back,
                                   Calls(&UIController::PressAnimalBackBtn))
                             .node;
  ui.fruitMainBackBtn = AddButton(canvas, "fruitMainBackBtn", kBackPlace, back,
                                  Calls(&UIController::PressFruitBackBtn))
                            .node;
  ui.fruitMainBtn =
      AddButton(canvas, "fruitMainBtn", kOtherMapPlace, {Palette::kOrange, "food", "Foods"},
                Calls(&UIController::PressFruitMainBtn))
          .node;
  ui.animalMainBtn =
      AddButton(canvas, "animalMainBtn", kOtherMapPlace, {Palette::kOrange, "paw", "Animals"},
                Calls(&UIController::PressAnimalMainBtn))
          .node;
}

/// Only a notice: the way to the other map stays open.
Node& AddMoreNotice(Node& canvas) {
  Node& face =
      AddSlab(canvas, "moreScreen", {{0, -205}, {860, 200}, Anchor::kTop}, Palette::kPaper, 56)
          .GetNode();
  AddIcon(face, "trophy", {100, -8}, 130, Anchor::kLeft);
  AddParagraph(face, "moreText", {{60, -22}, {640, 110}}, "More levels will come!", 48);
  Node& notice = *face.Parent();
  AddRibbon(notice, {{0, 0}, {520, 120}, Anchor::kTop}, "All eaten!");
  notice.Add<PopIn>();
  notice.Hide();
  return notice;
}

}  // namespace

void BuildMaps(const SceneContext& scene) {
  UIData& ui = scene.ui;
  Node& rig = AddCameraRig(ui);
  Node& canvas = AddCanvas(*ui.mainEnv, "MapCanvas");
  // The signs go with the buttons, so that none floats sharp over the blurred zoom.
  ui.mainScreenCommonBG = AddRect(canvas, "mainScreenCommonBG");
  BuildAnimalMap(scene, *ui.mainScreenCommonBG);
  BuildFoodMap(scene, *ui.mainScreenCommonBG);
  AddButtons(ui, canvas);
  ui.moreScreen = AddMoreNotice(canvas);
  scene.game.mainScreenCamHandler = AddScrolling(*ui.fruitMainBtn, rig);
}

}  // namespace wrigglet
