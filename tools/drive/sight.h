// What the driver sees of the game.
#pragma once

#include <string>
#include <string_view>

namespace wrigglet {

enum class Screen { Animal, Food, Event, AnimalMap, FoodMap, Fly, Cards };

Screen CurrentScreen();
/// Such as "animal-map".
std::string_view NameOf(Screen screen);

/// Those alive in the level.
int CountMaggots();
int CountFlies();

/// What the text of that name reads; empty if it is not on show.
std::string TextOf(std::string_view name);

/// All of the above, the controls and the store, as one line of JSON.
std::string See();

}  // namespace wrigglet
