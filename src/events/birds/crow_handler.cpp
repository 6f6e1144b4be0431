/*
 * Puts a one-time lesson in front of the crow's ordinary visits. While the saved flag is 0, the
 * wait is fixed and a single crow hovers with a countdown for the player to tap it; once the flag
 * is set, both choices fall through to `BirdHandler`.
 */
#include "events/birds/crow_handler.h"

#include <string>

#include "core/variable_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "events/birds/bird_kind.h"
#include "game/game_controller.h"
#include "game/hud/hint_hands.h"
#include "game/level/levels.h"
#include "maggots/motion/walker.h"

namespace wrigglet {
namespace {

// In seconds.
constexpr float kFirstWait = 92;
constexpr float kTimeToTap = 5;
/// Half toward the player.
constexpr float kHoverYaw = 235;

bool IsTutorialDue() { return VariableManager::Instance().IsCrowTutorialOver == 0; }

}  // namespace

CrowHandler::CrowHandler() : BirdHandler(kCrow) {}

void CrowHandler::Start() {
  BirdHandler::Start();
  // Leaving the level ends the crow's routine before it can hide the hint itself. The flag stays 0
  // in that case, so the lesson is still due.
  Game().LevelLeft.Subscribe(this, [this] { HideHint(crowTutorial); });
}

void CrowHandler::GetRandTime() {
  if (IsTutorialDue()) {
    randTime = kFirstWait;
  } else {
    BirdHandler::GetRandTime();
  }
}

void CrowHandler::Movement() {
  if (IsTutorialDue()) {
    BirdClicker& crow = Enter(false);
    crow.StartRoutine(HandleCrowTutorial(crow));
  } else {
    BirdHandler::Movement();
  }
}

Routine CrowHandler::HandleCrowTutorial(Ref<BirdClicker> crow) {
  co_await crow->Travel(midPos, inSpeed);
  crow->SetCanClick(true);
  crow->TurnTo(kHoverYaw);
  crow->birdAnim->Play(Constant::CrowFlyAnim);
  ShowHint(crowTutorial);
  co_await TutorialTimer();

  // Reached when the time runs out or the level stops running. The crow then hunts from where it
  // hovers, with taps off.
  EndTutorial();
  crow->SetCanClick(false);
  co_await Hunt(crow);
}

Routine CrowHandler::TutorialTimer() {
  for (float left = kTimeToTap; left > 0 && IsLevelRunning(); co_await NextFrame()) {
    // `continue` still runs the loop's `co_await`, so a frame passes but no time is counted.
    if (CreaturesWait()) continue;
    left -= DeltaTime();
    fill->fillAmount = left / kTimeToTap;
    // The cast drops the fraction: with 2.5 seconds left the text is 2 and the fill is half.
    progressText->SetText(std::to_string(static_cast<int>(left)));
  }
}

void CrowHandler::EndTutorial() {
  HideHint(crowTutorial);
  // This also lets chickens come, as `ChickenHandler::MayVisit` tests the same flag.
  VariableManager::Instance().IsCrowTutorialOver = 1;
}

}  // namespace wrigglet
