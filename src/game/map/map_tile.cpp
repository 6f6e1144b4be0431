/*
 * Shows a level's progress on its map tile and tells taps from drags. Press records where the
 * pointer went down, and Update watches it each frame until it slips too far or is lifted.
 */
#include "game/map/map_tile.h"

#include "core/level_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/world/node.h"

namespace wrigglet {
namespace {

/// How far a finger may slip and still tap, in canvas units.
constexpr float kLongestSlip = 50;

}  // namespace

void MapTile::ShowProgressOf(const LevelObject& level) const {
  const bool isFinished = level.IsFinished();
  for (const Ref<Node>& decoration : levelStartObjects) decoration->SetActive(!isFinished);
  for (const Ref<Node>& decoration : levelCompletedObjects) decoration->SetActive(isFinished);
  SetShown(rippleEffect, !isFinished);
  SetShown(vipIcon, !level.IsUnlocked());
}

void MapTile::Press() {
  if (Input::Current().WentDown()) pressedAt_ = Input::Current().Position();
}

void MapTile::Update() {
  if (!pressedAt_) return;
  const Input& input = Input::Current();
  // Checked before the release, so lifting the pointer too far away is no tap. The limit is scaled
  // from canvas units to pixels to match the input position.
  if (glm::distance(input.Position(), *pressedAt_) > kLongestSlip * Canvas::PixelsPerUnit()) {
    pressedAt_.reset();
  } else if (input.WentUp()) {
    // Cleared before Tap, so that one press gives at most one tap.
    pressedAt_.reset();
    Tap();
  }
}

}  // namespace wrigglet
