// The solids that a model file can name, and the numbers that each takes.
#pragma once

#include <functional>
#include <optional>

#include "art/model/shape.h"
#include "art/statements.h"

namespace wrigglet {

/// The y of the surface over (x, z), which a file writes as `~`.
using SurfaceHeight = std::function<float(float x, float z)>;

Vec3 ReadPoint(WordReader& words, const SurfaceHeight& height);

/// Takes nothing if the next word names no solid.
std::optional<Primitive> ReadPrimitive(WordReader& words, const SurfaceHeight& height);

}  // namespace wrigglet
