/*
 * Looks up a picture by name in a cache that belongs to the current world, and on a miss stores
 * one made from a callback that reads and draws the SVG.
 */
#include "art/icons.h"

#include <map>
#include <string>

#include <fmt/core.h>

#include "art/svg.h"
#include "engine/base/assets.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

struct IconShelf {
  std::map<std::string, Picture, std::less<>> icons;
};

}  // namespace

Picture Icon(std::string_view name) {
  auto& icons = World::Current().Service<IconShelf>().icons;
  if (const auto known = icons.find(name); known != icons.end()) return known->second;

  const std::string file = fmt::format("icons/{}.svg", name);
  // Checked here so that a wrong name fails at this call and leaves nothing in the cache.
  if (!AssetExists(file)) throw AssetError(file, 0, "is missing");
  return icons[std::string(name)] =
             Picture(Drawing([file] { return DrawSvg(ReadAsset(file), file); }));
}

}  // namespace wrigglet
