// The kinds of carcass, food and maggot. Their numbers and names appear in saves and in remote
// tables, so neither may change.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wrigglet {

enum class AnimalType {
  Rat,
  Cockroach,
  Cat,
  Bat,
  Whale,
  Frog,
  Alien,
  Octopus,
  Elephant,
  Snake,
  T_Rex,
  Cow,
  Bird,
  None,
  Fox,
  Crab,
  Racoon,
  Duck,
  Squid,
  Umbrella_Candy,
};

/// `None` marks an animal object.
enum class FruitType {
  None,
  Apple,
  Avocado,
  Grape,
  Mango,
  Pear,
  Watermelon,
  Chicken,
  Meat,
  Pizza,
  HotDog,
  Hamburger,
};

/// `Special` is a maggot of the bonus wave.
enum class MaggotType { Normal, Special, Super, Robot, Ninja, Wizard, AllSpecial };

inline constexpr int kEnvironmentCount = 3;

/// The animal levels before the remote first animal is moved to the front: six in the first
/// environment, five in the second, six in the third.
inline constexpr std::array kAnimalsInSceneOrder{
    AnimalType::Cat,     AnimalType::Racoon,  AnimalType::Cockroach, AnimalType::Bat,
    AnimalType::Rat,     AnimalType::Duck,    AnimalType::Whale,     AnimalType::Frog,
    AnimalType::Crab,    AnimalType::Octopus, AnimalType::Alien,     AnimalType::Snake,
    AnimalType::Fox,     AnimalType::Cow,     AnimalType::T_Rex,     AnimalType::Bird,
    AnimalType::Elephant};

/// The food levels before the remote food order is applied.
inline constexpr std::array kFoodsInSceneOrder{
    FruitType::Apple, FruitType::Avocado,    FruitType::Grape,    FruitType::Mango,
    FruitType::Pear,  FruitType::Watermelon, FruitType::Chicken,  FruitType::Meat,
    FruitType::Pizza, FruitType::HotDog,     FruitType::Hamburger};

/// The enumerator's own spelling, such as "T_Rex"; empty for a number that is no kind.
std::string_view NameOf(AnimalType kind);
std::string_view NameOf(FruitType kind);
std::string_view NameOf(MaggotType kind);

/// The kind with exactly this name.
std::optional<AnimalType> AnimalNamed(std::string_view name);
std::optional<FruitType> FruitNamed(std::string_view name);

}  // namespace wrigglet
