/*
 * Turns kinds into their names and, for animals and foods, names back into kinds. An enumerator's
 * number is its index in the table, so both directions read the same array, which must keep the
 * order of the enum.
 */
#include "core/kinds.h"

#include <algorithm>
#include <span>

namespace wrigglet {
namespace {

using Names = std::span<const std::string_view>;

// T_Rex is number 10 in the enum and so stands at index 10 here.
constexpr auto kAnimalNames = std::to_array<std::string_view>(
    {"Rat",     "Cockroach", "Cat",    "Bat",   "Whale", "Frog",          "Alien",
     "Octopus", "Elephant",  "Snake",  "T_Rex", "Cow",   "Bird",          "None",
     "Fox",     "Crab",      "Racoon", "Duck",  "Squid", "Umbrella_Candy"});
constexpr auto kFruitNames = std::to_array<std::string_view>(
    {"None", "Apple", "Avocado", "Grape", "Mango", "Pear", "Watermelon", "Chicken", "Meat", "Pizza",
     "HotDog", "Hamburger"});
constexpr auto kMaggotNames = std::to_array<std::string_view>(
    {"Normal", "Special", "Super", "Robot", "Ninja", "Wizard", "AllSpecial"});

template <class Kind>
std::string_view NameIn(Names names, Kind kind) {
  // A negative number turns into a huge index, so the single comparison below rejects both ends.
  const auto index = static_cast<std::size_t>(kind);
  return index < names.size() ? names[index] : std::string_view();
}

template <class Kind>
std::optional<Kind> KindIn(Names names, std::string_view name) {
  // The match is exact: "cat" finds nothing, while "None" finds a kind like any other name.
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Kind>(found - names.begin());
}

}  // namespace

std::string_view NameOf(AnimalType kind) { return NameIn(kAnimalNames, kind); }
std::string_view NameOf(FruitType kind) { return NameIn(kFruitNames, kind); }
std::string_view NameOf(MaggotType kind) { return NameIn(kMaggotNames, kind); }

std::optional<AnimalType> AnimalNamed(std::string_view name) {
  return KindIn<AnimalType>(kAnimalNames, name);
}

std::optional<FruitType> FruitNamed(std::string_view name) {
  return KindIn<FruitType>(kFruitNames, name);
}

}  // namespace wrigglet
