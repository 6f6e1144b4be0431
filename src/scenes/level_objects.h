// Every carcass, event object and food: its entry in `GameData`'s lists, and the template that
// gives it a body when its level is entered. Its model and its routes are not read before that.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "engine/draw/bounds.h"
#include "engine/draw/picture.h"
#include "engine/world/node.h"
#include "scenes/backdrops.h"

namespace wrigglet {

/// Fills the lists in scene order, and adds the `PathController`.
void BuildLevelObjects(Node& root);

/// Foods lie on the last animal's backdrop.
inline constexpr int kFoodBackdrop = kBackdropCount - 1;

struct FirstLevel {
  std::string model;
  /// For `BackdropMeshes`.
  int backdrop = 0;

  bool operator==(const FirstLevel&) const = default;
};

/// The level that the game scene will open on, as the store and the remote values in `Constant`
/// have it; none if it will open on the map. It may be asked before the scene is built, and it is
/// only a guess: the game scene makes its own choice.
std::optional<FirstLevel> GuessFirstLevel();
/// Puts the built-in values that `GuessFirstLevel` reads into `Constant`, for a guess before the
/// remote values are in.
void ApplyRemoteDefaults();

/// Such as "animals/t_rex" or "foods/hot_dog", for `art/models.h`.
std::string ModelNameOf(AnimalType kind);
std::string ModelNameOf(FruitType kind);

/// In world units.
inline constexpr float kHoleRadius = 0.052F;

/// Where the maggots of the level that is being played come out of the ground and go back in.
std::vector<Vec3> HolesOfCurrentLevel();
/// How high the object of the level that is being played stands, in world units.
float HeightOfCurrentObject();
/// Whether that object, whole or bare, comes into the box, as far as a few points of it tell.
bool CurrentObjectReaches(const Bounds& box);

/// The whole object, for the interface. Its model is read when the picture is first shown.
Picture PictureOf(AnimalType kind);
Picture PictureOf(FruitType kind);

}  // namespace wrigglet
