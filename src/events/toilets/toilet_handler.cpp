#include "events/toilets/toilet_handler.h"

#include "core/variable_manager.h"
#include "engine/world/tween.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

constexpr Vec3 kSky{0, 25, 0};
constexpr Seconds kDropTime = 1.5s;

}  // namespace

void ToiletHandler::RewardToilet() {
  HandleToiletReward();
  Ui().ButtonPressEffect();
}

void ToiletHandler::HandleToiletReward() {
  VariableManager::Instance().AvailableToilet += 1;
  ShowWithoutIcons();
  // A second drop would take a place in mid-air for the ground.
  if (drop_.Running()) return;
  const Vec3 ground = GetNode().Position();
  GetNode().SetPosition(kSky);
  drop_ = MoveTo(*this, ground, kDropTime);
}

void ToiletHandler::ShowWithoutIcons() {
  Hide(vipIcon, plusIcon);
  GetNode().Show();
}

}  // namespace wrigglet
