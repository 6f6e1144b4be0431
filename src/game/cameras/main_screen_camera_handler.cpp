#include "game/cameras/main_screen_camera_handler.h"

#include <algorithm>
#include <cmath>

#include "core/variable_manager.h"
#include "engine/input/input.h"
#include "engine/world/node.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

/// A pointer that moves no more pixels than this in a frame is only resting on the map.
constexpr float kTremor = 10;
constexpr float kWheelNotch = 1.5F;

}  // namespace

void MainScreenCameraHandler::ScrollTo(float z) const {
  if (VariableManager::Instance().CurrentEnv() == 0) return;
  Vec3 position = camParent->Position();
  position.z = std::clamp(z, panDownX, panUpX);
  camParent->SetPosition(position);
}

void MainScreenCameraHandler::Update() {
  const Input& input = Input::Current();
  if (input.Wheel() != 0) ScrollBy(input.Wheel() * kWheelNotch);
  if (input.WentUp()) prevPos.reset();
  if (!input.IsHeld()) return;

  const float y = input.Position().y;
  // A pointer at or below the screen's lower edge gives nothing to measure from.
  const float moved = prevPos > 0 ? y - *prevPos : 0;
  if (std::abs(moved) > kTremor) ScrollBy(moved * scrollSpeed / World::Current().screen.y);
  prevPos = y;
}

void MainScreenCameraHandler::ScrollBy(float distance) const {
  ScrollTo(camParent->Position().z + distance);
}

}  // namespace wrigglet
