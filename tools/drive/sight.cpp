/*
 * Reports what the game shows at this moment: the screen, the creatures, the controls, the texts
 * and the stored settings. CurrentScreen works out a single screen from flags in the game data and
 * the interface, and See gathers the reports into one line of JSON. The functions read the current
 * state afresh on each call and keep nothing in between.
 */
#include "drive/sight.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "engine/input/inspect.h"
#include "engine/store/save_format.h"
#include "game/roles/features.h"
#include "game/roles/maggot.h"
#include "game/ui_data.h"

namespace wrigglet {
namespace {

using Json = nlohmann::ordered_json;

template <class Creature>
int Count() {
  // Creatures whose node is already doomed are left out, so the count covers only those that are
  // to stay.
  return static_cast<int>(std::ranges::count_if(
      Ui().itemGenerationParent->GetAll<Creature>(true), [](const Ref<Creature>& one) {
        return !one.template As<Component>()->GetNode().IsDoomed();
      }));
}

Json TappableControls() {
  Json names = Json::array();
  for (const ControlReport& control : ListControls()) {
    if (control.reach == Reach::Tappable) names.push_back(control.name);
  }
  return names;
}

Json TextsOnShow() {
  Json texts = Json::object();
  // Texts that share a name overwrite one another, and the last one listed is kept.
  for (const TextReport& text : ListTexts()) texts[text.name] = text.text;
  return texts;
}

}  // namespace

// The first test that holds decides, so the order is the rule: the card game and the fly screen
// win over a map, a map wins over an event, and the food flag matters only when none of these is
// on show.
Screen CurrentScreen() {
  const GameData& data = GameData::Instance();
  if (data.isZudGame) return Screen::Cards;
  if (data.isFlyScreen) return Screen::Fly;
  if (Ui().mainEnv->IsActive()) {
    return Ui().fruitMainScreen->IsActive() ? Screen::FoodMap : Screen::AnimalMap;
  }
  if (data.isTleScreen) return Screen::Event;
  return data.isFruitScreen ? Screen::Food : Screen::Animal;
}

std::string_view NameOf(Screen screen) {
  // The value of a Screen is the index here, so the names must follow the order of its
  // enumerators. A value beyond the seven names makes at() throw.
  constexpr std::array kNames{"animal", "food", "event", "animal-map", "food-map", "fly", "cards"};
  return kNames.at(static_cast<std::size_t>(screen));
}

int CountMaggots() { return Count<Maggot>(); }

int CountFlies() { return Count<Fly>(); }

std::string TextOf(std::string_view name) {
  const std::vector<TextReport> texts = ListTexts();
  const auto found = std::ranges::find(texts, name, &TextReport::name);
  return found != texts.end() ? found->text : "";
}

std::string See() {
  World& world = World::Current();
  const Ref<LevelObject> object = GameData::Instance().curBaseDecay;
  // The time is rounded to milliseconds, so 1.23456 becomes 1.235. Without a current object the
  // entry is null rather than absent.
  const Json sight = {{"time", std::round(world.UnscaledTime() * 1000) / 1000},
                      {"screen", NameOf(CurrentScreen())},
                      {"object", object ? Json(object->KindName()) : Json()},
                      {"maggots", CountMaggots()},
                      {"flies", CountFlies()},
                      {"caught", world.CaughtCount()},
                      {"tappable", TappableControls()},
                      {"texts", TextsOnShow()},
                      {"store", Json::parse(SaveText(world.Service<StoredSettings>().Snapshot()))}};
  // An indent of -1 keeps the report on one line, which lets a program read it as a single answer.
  // Invalid UTF-8 in a text is replaced, where the default handler would throw.
  return sight.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wrigglet
