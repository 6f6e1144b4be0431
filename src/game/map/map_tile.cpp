#include "game/map/map_tile.h"

#include "core/level_object.h"
#include "engine/world/node.h"

namespace wrigglet {

void MapTile::ShowProgressOf(const LevelObject& level) const {
  const bool isFinished = level.IsFinished();
  for (const Ref<Node>& decoration : levelStartObjects) decoration->SetActive(!isFinished);
  for (const Ref<Node>& decoration : levelCompletedObjects) decoration->SetActive(isFinished);
  SetShown(rippleEffect, !isFinished);
  SetShown(vipIcon, !level.IsUnlocked());
}

}  // namespace wrigglet
