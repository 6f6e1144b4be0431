// The look of everything solid: a bright, soft toy under one sun.
#pragma once

#include "engine/base/math.h"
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
  kContourInput,
};

/// Under a full `Solid::contour`, the very edge of the outline of a light colour is this much of
/// it, and that of a dark colour, below `kContourDarkBelow` in brightness, this much paler.
inline constexpr float kContourShade = 0.4F;
inline constexpr float kContourLift = 0.6F;
inline constexpr float kContourDarkBelow = 0.38F;

/// What a full contour makes of the colour at the edge, as the shader does.
inline Vec3 ContourEdge(Vec3 colour) {
  const float brightness = glm::dot(colour, Vec3{0.2126F, 0.7152F, 0.0722F});
  return brightness < kContourDarkBelow ? glm::mix(colour, Vec3{1}, kContourLift)
                                        : colour * kContourShade;
}

/// The width of the texture that holds `CreatureModel::poses`.
inline constexpr int kPoseTextureWidth = 1024;

/// A creature is posed from its baked poses, and lit at the corners of its triangles, which are a
/// few pixels across at most: only its outline is worked out in each pixel. A rigid solid is lit
/// in each pixel.
enum class SolidKind { Rigid, Creature };

/// Whether what lies below `floorY` is cut away. A shader that may leave pixels out must be run
/// before the depth test, so without a GPU it shades every hidden pixel too: only a solid that
/// reaches below the floor is drawn with the cut.
enum class FloorCut { Uncut, Cut };

/// Its uniforms are `viewProjection`, `towardEye`, `towardShine`, `floorY` and, for a creature,
/// `vertexCount`.
gl::Program MakeSolidProgram(SolidKind kind, FloorCut cut);
/// Where a surface faces to shine most, halfway between the sun and the eye: the same for every
/// pixel of a view, so worked out once rather than by each.
Vec3 TowardShine(Vec3 towardEye);

}  // namespace wrigglet
