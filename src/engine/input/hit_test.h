// Finds what a tap would land on.
#pragma once

#include <span>

#include "engine/ui/canvas.h"

namespace wrigglet {

/// A `PointerArea`, an `Image` that stops taps, a `Collider`, or nothing. `screen` is in pixels.
Ref<Component> HitTest(Vec2 screen, std::span<const ShownWidget> shown);

}  // namespace wrigglet
