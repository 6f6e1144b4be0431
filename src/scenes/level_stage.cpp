/*
 * Builds the fixed parts of the stage under `gameEnv`, which must already be set, and records each
 * in `UIData` for the game to use. The blur goes under the scene's root instead and starts hidden.
 */
#include "scenes/level_stage.h"

#include "art/stage.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen_blur.h"
#include "scenes/backdrops.h"
#include "scenes/scene_context.h"

namespace wrigglet {
namespace {

constexpr int kDancersInHalfRow = 3;
/// Beyond the side of the widest screen.
constexpr float kWingsX = 1.15F;

struct DanceRow {
  float z;
  float spacing;
};

// Both in front of the remains.
constexpr DanceRow kFirstRow{-0.7F, 0.165F};
constexpr DanceRow kSecondRow{-0.45F, 0.17F};

Camera& AddLevelCamera(Node& parent) {
  Node& node = parent.AddChild("viewCam1", kStageCameraPosition);
  node.SetLocalEuler(kStageCameraEuler);
  auto& camera = node.Add<Camera>();
  camera.fieldOfView = kStageFieldOfView;
  return camera;
}

/// `side` is -1 for the left and 1 for the right. Returns where its dancers start.
Node& AddHalfRow(Node& parent, const DanceRow& row, float side, UIData::Nodes& places) {
  for (int i = 0; i < kDancersInHalfRow; ++i) {
    // The half steps make the two sides meet evenly: with a spacing of 0.165 the places are at
    // 0.0825, 0.2475 and 0.4125, and the innermost pair is also 0.165 apart. The list runs from
    // the middle outward.
    const float x = (static_cast<float>(i) + 0.5F) * row.spacing;
    places.emplace_back(parent.AddChild("", {side * x, 0, row.z}));
  }
  return parent.AddChild("", {side * kWingsX, 0, row.z});
}

void AddDanceFloor(Node& parent, UIData& ui) {
  Node& floor = parent.AddChild("DanceFloor");
  ui.row1LeftPos = AddHalfRow(floor, kFirstRow, -1, ui.row1MidLPos);
  ui.row1RightPos = AddHalfRow(floor, kFirstRow, 1, ui.row1MidRPos);
  ui.row2LeftPos = AddHalfRow(floor, kSecondRow, -1, ui.row2MidLPos);
  ui.row2RightPos = AddHalfRow(floor, kSecondRow, 1, ui.row2MidRPos);
}

}  // namespace

void BuildLevelStage(const SceneContext& scene) {
  UIData& ui = scene.ui;
  Node& stage = *ui.gameEnv;
  ui.viewCam1 = AddLevelCamera(stage);
  // Added in order, so that an index into `environment` is the backdrop's number.
  for (int i = 0; i < kBackdropCount; ++i) ui.environment.emplace_back(BuildBackdrop(stage, i));
  ui.itemGenerationParent = stage.AddChild("itemGenerationParent");
  AddDanceFloor(stage, ui);

  ui.blurImg = scene.root.AddChild("blurImg").Add<ScreenBlur>();
  Hide(ui.blurImg);
}

}  // namespace wrigglet
