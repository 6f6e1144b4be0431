// `UIController`'s buttons of the settings, rate-us and cool-down pop-ups.
#include "core/game_data.h"
#include "engine/platform/links.h"
#include "engine/ui/image.h"
#include "engine/world/tween.h"
#include "game/level/levels.h"
#include "game/ui_controller.h"
#include "game/ui_data.h"
#include "services/service_settings.h"

namespace wrigglet {
namespace {

/// From this star on, a rating leads to the store's page.
constexpr int kFirstHappyStar = 3;

// Shared ending of the pop-ups that a button closes; the node is hidden before `PopUpClosed` runs.
void Close(Node& popUp) {
  popUp.Hide();
  Ui().PopUpClosed();
  Ui().ButtonPressEffect();
}

}  // namespace

void UIController::PressSettings() {
  if (!AreTutorialsOver()) return;
  Show(Ui().settingsPopUp);
  ScaleTo(Ui().settingsPopUp, 1, 0.5s);
  Ui().ButtonPressEffect();
  GameData::Instance().isPopUp = true;
}

void UIController::CloseSettings() {
  Node& settings = *Ui().settingsPopUp;
  // An opening tween that is still running would scale the pop-up up again. The zero scale below
  // lets the next `PressSettings` grow it from nothing.
  CancelTweens(settings);
  settings.SetLocalScale(0);
  Close(settings);
}

void UIController::DeclineRVFly() { Close(*Ui().flyCoolDownPopUp); }

void UIController::NoThanksBtn() { Close(*Ui().rateUsPopUp); }

void UIController::RateUsBtn(int inx) {
  // Further taps are ignored until the thanks have come and gone.
  if (thanking_.Running()) return;
  World& world = World::Current();
  if (inx >= kFirstHappyStar)
    world.Service<Links>().Open(world.Service<ServiceSettings>().storeLink);
  // Stars count from 0 and the tapped one is included: `inx` 2 lights three stars and opens no
  // page, 3 lights four and opens it.
  for (int star = 0; star <= inx; ++star) Ui().stars.at(star)->picture = Ui().pressed;
  Ui().ButtonPressEffect();
  thanking_ = StartRoutine(ThankForRating());
}

// Leaves the lit stars in view for half a second before the thanks replace them.
Routine UIController::ThankForRating() {
  co_await 0.5s;
  Hide(Ui().rateUsPopUp);
  Show(Ui().thanksPopUp);
  GameData::Instance().isPopUp = true;
  co_await 1.02s;
  Hide(Ui().thanksPopUp);
  Ui().PopUpClosed();
}

}  // namespace wrigglet
