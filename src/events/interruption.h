// What the events that interrupt a level have in common: when they may come, and how one of them
// keeps the others away.
#pragma once

#include "core/idle_currency.h"
#include "engine/world/node.h"

namespace wrigglet {

/// The tutorials are over, a level is being played, and nothing else holds the screen.
bool MayInterrupt();

/// So much has been eaten that neither a bird nor a fever comes any more.
bool IsLevelNearItsEnd();

/// The stored count of normal maggots, for the kind of level being played.
IdleCurrency ColonySize();

/// Lets a frame pass on a timer, and returns whether it has reached `interval`.
bool CountToward(float& timer, float interval);

/// An event's share of `GameData::isPopUp`. The flag stays set for as long as any event or panel
/// holds it, in whatever order they let go.
class ScreenHold {
 public:
  void Take(const Component& holder);
  void Release();

 private:
  /// Stands among `UIData::otherPopUps`, and is shown while the screen is held.
  Ref<Node> token_;
};

}  // namespace wrigglet
