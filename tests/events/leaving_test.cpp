// Every way out of a level, taken at every step of every event.

#include "events/birds/crow_handler.h"
#include "events/level_event_game.h"
#include "events/offers/dance_rv_controller.h"
#include "events/offers/replace_maggot_rv_controller.h"
#include "events/offers/rv_special_maggot_handler.h"
#include "events/toilets/toilet_manager.h"
#include "game/roles/decay_object.h"
#include "game/ui_controller.h"

namespace wrigglet {
namespace {

// Ten is enough for the fever offer to come; in the offers tests a colony of nine keeps that wait
// at 0.
constexpr int kColony = 10;

// One event, the remote settings that switch it on, and the moments at which to leave. begin is a
// plain function pointer, so the lambdas in the table can capture nothing and reach the game
// through their argument.
struct EventCase {
  const char* name;
  const char* remote;
  /// Plays up to the event's start, or up to the tap that takes it.
  void (*begin)(LevelEventGame& game);
  /// Seconds after that, one in each of its steps.
  std::vector<float> steps;
  // Goes into the save under the same name. SetupFor adds its own 1 with emplace, which does not
  // overwrite, so the 0 of TutorialCrow survives.
  int isCrowTutorialOver = 1;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failed case, not
// the raw bytes of the struct.
void PrintTo(const EventCase& event, std::ostream* out) { *out << event.name; }

void AwaitBird(LevelEventGame& game) {
  // Both waits are made overdue, but each bird case switches on one bird in its remote settings,
  // so that one comes at the next step.
  GameData::Instance().gameCrowTime = GameData::Instance().gameChickenTime = 1000;
  game.Step();
  ASSERT_FALSE(game.Birds().empty());
}

void AwaitDancer(LevelEventGame& game) {
  // Beyond the 500 that the dance cases set, so the dancer is due at the next step without 500
  // being waited out.
  GameData::Instance().gameDanceRVFrequency = 1000;
  game.Step();
}

void SendSpecialBubble(LevelEventGame& game) {
  // The flag is raised by hand because the bubble is sent directly here, not by the interval that
  // SetupFor puts out of reach.
  GameData::Instance().bubbleRV = true;
  Game().replaceMaggotCon->RvSpecialBubbleMaggot();
  game.Until("rvBtn", 5s);
}

void AwaitFeverOffer(LevelEventGame& game) {
  GameData::Instance().gameWriggletRVFrequency = 1000;
  game.Until("CloseFever", 1s);
}

const EventCase kEvents[] = {
    {"Chicken", R"({"ShowChickenAnim":1})", AwaitBird, {2, 7, 9}},
    {"Crow", R"({"ShowCrowAnim":1})", AwaitBird, {2, 6, 8}},
    {"TutorialCrow", R"({"ShowCrowAnim":1})", AwaitBird, {2, 7, 12, 16}, 0},
    {"Dance", R"({"DanceDollarFrequency":500})", AwaitDancer, {2, 5.5F, 10, 28}},
    {"DancePayout",
     R"({"DanceDollarFrequency":500})",
     [](LevelEventGame& game) {
       AwaitDancer(game);
       game.Until("danceBubble", 7s);
       game.Tap("danceBubble");
     },
     {0.1F}},
    {"SpecialBubble", "{}", SendSpecialBubble, {1}},
    {"SpecialPopUp",
     "{}",
     [](LevelEventGame& game) {
       SendSpecialBubble(game);
       game.Tap("rvBtn");
     },
     {0.2F, 1, 1.5F, 3}},
    {"FeverOffer", R"({"FeverModeFrequency":500})", AwaitFeverOffer, {0.5F}},
    {"Fever",
     R"({"FeverModeFrequency":500})",
     [](LevelEventGame& game) {
       AwaitFeverOffer(game);
       game.Tap("RVIdleSpecialMaggot");
     },
     {5}},
    {"Toilet",
     R"({"IsToiletOn":1})",
     [](LevelEventGame& game) {
       const ToiletScript& toilet = *ToiletManager::Instance().toilets.front();
       ASSERT_TRUE(game.WaitUntil([&toilet] { return !toilet.IsFree(); }, 120s));
     },
     {0.1F, 2}},
};

// A way to leave the level paired with the way back. leave takes no game, so it has to work
// through the singletons; comeBack gets the game because some returns must wait for a control to
// appear.
struct WayOut {
  const char* name;
  Screen leadsTo;
  void (*leave)();
  void (*comeBack)(LevelEventGame& game);
};

UIController& Buttons() { return UIController::Instance(); }

void TapWhenShown(LevelEventGame& game, std::string_view control) {
  game.Until(control, 10s);
  game.Tap(control);
}

const WayOut kWaysOut[] = {
    {"map", Screen::AnimalMap, [] { Buttons().BackMainScreen(); },
     [](LevelEventGame&) { Buttons().PressAnimalBackBtn(); }},
    {"fly screen", Screen::Fly, [] { Game().Game_FlyScreen(); },
     [](LevelEventGame& game) { TapWhenShown(game, "gameBtn"); }},
    {"food", Screen::Food, [] { Buttons().PressFruitToPlay(); },
     [](LevelEventGame&) { Buttons().CloseFruit(); }},
    {"event level", Screen::Event, [] { Buttons().PressSquidBtn(); },
     [](LevelEventGame&) { Buttons().ReturnToAnimal(); }},
    {"cards", Screen::Cards, [] { Buttons().PressZudBtn(); },
     [](LevelEventGame& game) { TapWhenShown(game, "OnBackClick"); }},
    {"level end", Screen::Animal,
     [] {
       // Both the eaten count and the index of the next part go to the end, so no part is left to
       // hand out when the finished object is loaded.
       CurrentObject()->SetItemsEaten(CurrentObject()->partsCount);
       GameData::Instance().curDecayInx = CurrentObject()->partsCount;
       Game().LoadNewObj(*CurrentObject());
     },
     [](LevelEventGame& game) {
       // Collecting the reward leads to the map by itself, so the return waits for that screen and
       // then goes back into a level from there.
       TapWhenShown(game, "Collect10Xlc");
       ASSERT_TRUE(game.WaitUntil([] { return CurrentScreen() == Screen::AnimalMap; }, 10s));
       Buttons().PressAnimalBackBtn();
     }},
};

/// Lets what may outlast a level run its course, with no new event coming.
void Settle(LevelEventGame& game, bool wasLevelKept) {
  GameData& data = GameData::Instance();
  // A new bird during the long wait below would keep the level from ever becoming quiet.
  data.gameShowCrow = data.gameShowChicken = 0;
  ASSERT_TRUE(game.WaitUntil(IsLevelRunning, 5s));
  game.TryTap("rvClaim");
  if (wasLevelKept) game.TryTap("CloseFever");
  // A dance is waited out after every way out. The pop-up, the bubble and the birds get time only
  // if the level was kept; after a real exit they must already be gone when ExpectNothingStuck
  // looks.
  const auto isQuiet = [&] {
    return !game.The<DanceRvController>().IsDanceRv() &&
           !(wasLevelKept && (data.isPopUp || data.bubbleRV || !game.Birds().empty()));
  };
  // Long enough for a whole fever, whose timer reads 01:09 just after it starts.
  EXPECT_TRUE(game.WaitUntil(isQuiet, 75s));
}

void ExpectNothingStuck(LevelEventGame& game) {
  const GameData& data = GameData::Instance();
  EXPECT_FALSE(data.isPopUp);
  EXPECT_FALSE(data.bubbleRV);
  EXPECT_FALSE(data.canDanceRvClick);
  EXPECT_FALSE(data.specialMaggotEffectApplied);
  EXPECT_FALSE(game.The<CrowHandler>().isVisiting);
  EXPECT_FALSE(game.The<ChickenHandler>().isVisiting);
  EXPECT_FALSE(game.The<RVSpecialMaggotHandler>().isIdleRVMove);
  EXPECT_TRUE(game.Birds().empty());
  for (const char* name : {"crowTutorial", "dancingMaggotObj", "danceBubble", "rvBtn", "rvPopUp",
                           "feverPopUp", "feverModeAlert"}) {
    // Asks for the node's own flag, so a node left switched on under a hidden parent is still
    // noticed.
    EXPECT_FALSE(game->Scene().Find(name)->IsActiveSelf()) << name;
  }

  // AwaitColony is content with at least this many, so the exact count after two more seconds also
  // catches a maggot too many. The stored size is used, not kColony, because a claimed special
  // maggot takes the place of a normal one.
  game.AwaitColony(game.StoredColony());
  game.Wait(2s);
  EXPECT_EQ(game.Count(MaggotType::Normal), game.StoredColony());
  for (const Ref<ToiletScript>& toilet : ToiletManager::Instance().toilets) {
    // A maggot that was destroyed with its level must not leave an empty reference in a queue.
    for (const Ref<BaseMaggotHandler>& maggot : toilet->WaitingMaggots) EXPECT_TRUE(maggot);
  }
}

class LeavingDuring : public testing::TestWithParam<EventCase> {};
INSTANTIATE_TEST_SUITE_P(Events, LeavingDuring, testing::ValuesIn(kEvents));

TEST_P(LeavingDuring, LeavesNothingStuck) {
  const EventCase& event = GetParam();
  for (const float step : event.steps) {
    for (const WayOut& way : kWaysOut) {
      SCOPED_TRACE(testing::Message() << way.name << " after " << step << " s");
      // A fresh game for every pair of step and way, so nothing carries over. Chicken, with three
      // steps and six ways, plays 18 games.
      LevelEventGame game(kColony, event.remote,
                          {{"isCrowTutorialOver", event.isCrowTutorialOver}});
      event.begin(game);
      game.Wait(Seconds(step));
      way.leave();
      game.Wait(2s);
      ASSERT_EQ(CurrentScreen(), way.leadsTo);
      // The cards keep the level behind them, so offers and timers may stay there; after the other
      // ways out none may show or be tapped.
      if (way.leadsTo != Screen::Cards) {
        EXPECT_FALSE(CanTap("CloseFever") || CanTap("rvBtn"));
        EXPECT_EQ(TextOf("feverTimer") + TextOf("progressText"), "");
        game.TryTap("rvClaim");
      }
      way.comeBack(game);
      Settle(game, way.leadsTo == Screen::Cards);
      ExpectNothingStuck(game);
    }
  }
}

}  // namespace
}  // namespace wrigglet
