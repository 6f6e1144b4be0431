// The look of everything solid: a bright, soft toy under one sun.
#pragma once

#include "engine/draw/gl/objects.h"

namespace wrigglet {

/// The locations of the shaders' inputs: the fields of `Vertex`, then those of an instance.
enum SolidInput : GLuint {
  kPositionInput,
  kNormalInput,
  kColorInput,
  kPlaceInput,
  kRotationInput,
  kScaleInput,
  kTintInput,
};

/// The width of the texture that holds `CreatureModel::poses`.
inline constexpr int kPoseTextureWidth = 1024;

enum class SolidKind { Rigid, Creature };

/// Its uniforms are `viewProjection`, `towardEye`, `floorY` and, for a creature, `vertexCount`.
gl::Program MakeSolidProgram(SolidKind kind);

}  // namespace wrigglet
