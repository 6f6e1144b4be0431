/*
 * Answers questions about a parsed model: how many pieces its bands add up to, and which part or
 * marker bears a name.
 */
#include "art/model/model.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/assets.h"

namespace wrigglet {

int Model::PieceCount() const {
  int count = 0;
  for (const PieceBand& band : bands) count += band.count;
  return count;
}

// The reference points into `parts`, so it is good only until that vector changes.
const ModelPart& Model::Part(std::string_view name) const {
  const auto part = std::ranges::find(parts, name, &ModelPart::name);
  if (part == parts.end()) throw AssetError(file, 0, fmt::format("there is no part \"{}\"", name));
  return *part;
}

Vec3 Model::Marker(std::string_view name) const {
  const auto marker = markers.find(name);
  if (marker == markers.end()) {
    throw AssetError(file, 0, fmt::format("there is no marker \"{}\"", name));
  }
  return marker->second;
}

}  // namespace wrigglet
