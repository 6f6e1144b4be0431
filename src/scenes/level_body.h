// Builds what is seen of a carcass or a food from its model: the pieces, what remains when they are
// gone, and the loose props.
#pragma once

#include <string_view>

#include "core/kinds.h"

namespace wrigglet {

class Node;
class ReferenceDecayHandler;

/// Throws an `AssetError` unless the model has exactly `partsCount` pieces.
ReferenceDecayHandler& BuildLevelBody(Node& root, std::string_view model, int partsCount);

/// Hands the reference the props that its kind moves. Throws an `AssetError` that names a part or
/// marker which the model lacks.
void FindLooseProps(ReferenceDecayHandler& reference, std::string_view model, AnimalType animal,
                    FruitType food);

}  // namespace wrigglet
