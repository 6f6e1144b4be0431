/*
 * Plays the game by itself in rounds of looking and tapping. Each round builds a Turn, which notes
 * the controls that can be tapped at that moment, and Take then chooses by priority: answer a
 * panel, else pick a level on a map, else open an event or an offer, else buy upgrades. After the
 * turn the game runs on for the thinking time, so the next Turn sees the result. PlayFor stops at
 * a given time; PlayAll stops when no level is left unfinished, and throws when the total of parts
 * eaten stands still.
 */
#include "drive/autoplay.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/game_data.h"
#include "drive/sight.h"
#include "engine/input/inspect.h"
#include "engine/world/world.h"
#include "game/level/levels.h"

namespace wrigglet {
namespace {

using Names = std::span<const std::string_view>;

constexpr Seconds kThinkingTime = 0.5s;
constexpr std::chrono::minutes kLongestStandstill{20};

// One answer for each panel, and the ways out of the card game and the fly screen.
constexpr std::string_view kAnswers[] = {
    "videoBtn",      "Collect10Xlc", "flcClaimBtn",        "Collect10XSlc",     "LevelInterClaim",
    "PluEarnedCash", "Claim",        "NoThanksBtn",        "CloseSettings",     "DeclineRVFly",
    "ClaimFly",      "gameBtn",      "OnClosedBtnClicked", "OnButtonHomeClick", "giveUpButton",
    "OnBackClick",   "rvClaim",      "RVIdleSpecialMaggot"};

constexpr std::string_view kEventButtons[] = {"squidBtn", "honeyCombBtn"};

constexpr std::string_view kOffers[] = {"crowObj",      "chickenObj",  "danceBubble", "rvBtn",
                                        "UnlockToilet", "pluGift",     "rvNormal",    "bonusMaggot",
                                        "doubleSpeed",  "doubleProfit"};

constexpr std::string_view kUpgrades[] = {"itemNoBtn",         "hungerBtn",
                                          "speedBtn",          "prestigeItemNoBtn",
                                          "prestigeHungerBtn", "prestigeSpeedBtn"};

/// One look at the screen, and the taps that follow from it.
class Turn {
 public:
  Turn(Player& player, bool visitsEvents) : player_(player), visitsEvents_(visitsEvents) {
    for (ControlReport& control : ListControls()) {
      if (control.reach == Reach::Tappable) tappable_.push_back(std::move(control.name));
    }
  }

  void Take() {
    const GameData& data = GameData::Instance();
    if (TapFirstOf(kAnswers)) return;
    if (CurrentScreen() == Screen::AnimalMap) {
      ChooseLevel(data.baseDecayObjHandler, data.fruitDecayObjHandler, "fruitMainBtn");
    } else if (CurrentScreen() == Screen::FoodMap) {
      // Event buttons are tried only when the caller asks for events. The upgrades are reached
      // only when no event or offer was tapped, and then one turn may tap several of them.
      ChooseLevel(data.fruitDecayObjHandler, data.baseDecayObjHandler, "animalMainBtn");
    } else if (!(visitsEvents_ && TapFirstOf(kEventButtons)) && !TapFirstOf(kOffers)) {
      for (const std::string_view upgrade : kUpgrades) Tap(upgrade);
    }
  }

 private:
  // The list from the start of the turn only rules names out. TryTap looks the control up afresh,
  // so one that an earlier tap in this turn has covered or disabled is left alone.
  bool Tap(std::string_view name) {
    return std::ranges::find(tappable_, name) != tappable_.end() && player_.TryTap(name);
  }

  // Stops at the first name whose tap succeeds, so the order of an array is its priority and at
  // most one control is tapped.
  bool TapFirstOf(Names names) {
    return std::ranges::any_of(names, [this](std::string_view name) { return Tap(name); });
  }

  // Finishes the levels of the map on show before it crosses to the other one. A tile that cannot
  // be tapped yet makes the map scroll, and a later turn tries again.
  void ChooseLevel(const Levels& here, const Levels& there, std::string_view wayThere) {
    if (const auto next = FirstUnfinished(here)) {
      if (!Tap(here[*next]->KindName())) ScrollMap();
    } else if (FirstUnfinished(there)) {
      Tap(wayThere);
    }
  }

  // Swipes one way for a while and then the other, so that every tile comes into view.
  void ScrollMap() {
    constexpr int kSecondsEachWay = 10;
    constexpr Vec2 kHigh{0.02F, 0.35F};
    constexpr Vec2 kLow{0.02F, 0.65F};
    // Integer division cuts game time into blocks of 10 s: second 7 gives 0 and drags down, second
    // 13 gives 1 and drags up, second 25 gives 2 and drags down again.
    const bool down = static_cast<int>(GameTime()) / kSecondsEachWay % 2 == 0;
    player_.Drag(down ? kHigh : kLow, down ? kLow : kHigh, 0.1s);
  }

  Player& player_;
  bool visitsEvents_;
  std::vector<std::string> tappable_;
};

bool IsGameFinished() {
  const GameData& data = GameData::Instance();
  // A map must be on show as well, so after the last level is done play goes on until the player
  // is back on one.
  const bool onMap = CurrentScreen() == Screen::AnimalMap || CurrentScreen() == Screen::FoodMap;
  return onMap && !FirstUnfinished(data.baseDecayObjHandler) &&
         !FirstUnfinished(data.fruitDecayObjHandler) && !FirstUnfinished(data.tleDecayObjHandler);
}

}  // namespace

int TotalPartsEaten() {
  const GameData& data = GameData::Instance();
  int total = 0;
  for (const Levels* levels :
       {&data.baseDecayObjHandler, &data.fruitDecayObjHandler, &data.tleDecayObjHandler}) {
    for (const Ref<LevelObject>& level : *levels) total += level->ItemsEaten();
  }
  return total;
}

void PlayFor(Player& player, Seconds time) {
  const World& world = World::Current();
  const double end = world.UnscaledTime() + time.count();
  // Stops when a step or less remains, because Pass rounds to whole frames and a tiny remainder
  // would let no time pass.
  while (world.UnscaledTime() + Player::kStep < end) {
    Turn(player, false).Take();
    // Taps and drags step frames too, so the time left may already be below zero here; Pass then
    // does nothing.
    player.Pass(std::min(kThinkingTime, Seconds(end - world.UnscaledTime())));
  }
}

void PlayAll(Player& player) {
  const World& world = World::Current();
  int eaten = TotalPartsEaten();
  double lastProgress = world.UnscaledTime();
  while (!IsGameFinished()) {
    Turn(player, true).Take();
    player.Pass(kThinkingTime);
    // The exchange stores the new total and yields the old one, so a change in the total restarts
    // the wait. The wait is measured in the world's unscaled time, not in the time the program
    // takes.
    if (const int now = TotalPartsEaten(); std::exchange(eaten, now) != now) {
      lastProgress = world.UnscaledTime();
    } else if (Seconds(world.UnscaledTime() - lastProgress) > kLongestStandstill) {
      throw PlayError(fmt::format("no progress for {} minutes, on the {} screen",
                                  kLongestStandstill.count(), NameOf(CurrentScreen())));
    }
  }
}

}  // namespace wrigglet
