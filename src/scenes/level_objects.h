// Every carcass, event object and food: its entry in `GameData`'s lists, and the template that
// gives it a body when its level is entered. Its model and its routes are not read before that.
#pragma once

#include <string>
#include <vector>

#include "core/kinds.h"
#include "engine/draw/bounds.h"
#include "engine/draw/picture.h"
#include "engine/world/node.h"

namespace wrigglet {

/// Fills the lists in scene order, and adds the `PathController`.
void BuildLevelObjects(Node& root);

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
