// The pointing hands of the hints. Only one is seen at a time: the newest, and any that it covers
// comes back when it goes.
#pragma once

#include "engine/world/node.h"

namespace wrigglet {

void ShowHint(const Ref<Node>& hint);
/// Also for a hint that was never shown, or is covered.
void HideHint(const Ref<Node>& hint);

}  // namespace wrigglet
