/*
 * Assembles the GLSL of the programs that draw solids. The texts are fixed, and `MakeSolidProgram`
 * switches parts of them on or off with defines set ahead of them. Both stages get the same
 * switches, as the outputs of one must match the inputs of the other. One lighting text serves a
 * creature's vertex shader and the fragment shader of either kind, and `TowardShine` works out a
 * uniform that it reads.
 */
#include "engine/draw/paint/solid_shaders.h"

#include <string>

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace wrigglet {
namespace {

// The pose texture holds two texels for each vertex of a pose, its place and then its normal. With
// 500 vertices, vertex 100 of pose 2 has its place at texel (2 * 500 + 100) * 2 = 2200: column 152
// of row 2 at a width of 1024. Pose 2.25 mixes the places of poses 2 and 3 but takes the normal of
// pose 2 alone. Normals are divided by the scale to stay square to a stretched surface, so no
// scale may be 0.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorAndTinted;
layout(location = 3) in vec4 placeAndGloss;
layout(location = 4) in vec4 rotation;
layout(location = 5) in vec4 scaleAndPose;
layout(location = 6) in vec4 tint;
layout(location = 7) in float contour;
uniform mat4 viewProjection;
uniform float floorY;
// What is the same all over an instance is flat: without a GPU each smooth input costs every
// triangle its own set-up, so only a cut solid carries its height.
flat out float opacity;
#if FLOOR_CUT
out float height;
#endif
#if LIT_AT_CORNERS
out vec3 sunlit;
out float eyeFacing;
// It only tells the outline which way to turn, darker or paler, so one corner of a triangle
// speaks for all of it, with no set-up.
flat out float brightness;
#else
out vec3 paint;
out vec3 facing;
flat out float gloss;
#endif
flat out float edgeDarkness;

#if CREATURE
uniform highp sampler2D poses;
uniform int vertexCount;
vec3 posed(int pose, int field) {
  int at = (pose * vertexCount + gl_VertexID) * 2 + field;
  return texelFetch(poses, ivec2(at % POSE_WIDTH, at / POSE_WIDTH), 0).xyz;
}
#endif

vec3 turn(vec3 v) { return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v); }

void main() {
#if CREATURE
  float pose = scaleAndPose.w;
  vec3 point = mix(posed(int(pose), 0), posed(int(ceil(pose)), 0), fract(pose));
  vec3 across = posed(int(round(pose)), 1);
#else
  vec3 point = position;
  vec3 across = normal;
#endif
  vec3 world = placeAndGloss.xyz + turn(point * scaleAndPose.xyz);
  gl_Position = viewProjection * vec4(world, 1.0);
  vec3 painted = colorAndTinted.rgb * mix(vec3(1.0), tint.rgb, colorAndTinted.a);
  vec3 faced = normalize(turn(across / scaleAndPose.xyz));
  opacity = tint.a;
#if FLOOR_CUT
  height = world.y - floorY;
#endif
#if LIT_AT_CORNERS
  sunlit = sunlight(painted, faced, placeAndGloss.w, contour);
  eyeFacing = dot(faced, towardEye);
  brightness = brightnessOf(painted);
#else
  paint = painted;
  facing = faced;
  gloss = placeAndGloss.w;
#endif
  edgeDarkness = contour;
})";

// Facing the sun, `wrapped` gives 1, but on level ground about 0.86, so `light` climbs to about
// 1.17 and `mix` goes beyond the plain paint; `outlined` caps the result at 1. Five squarings
// raise `shine` to the power of 32. The outline begins where `eyeFacing` falls below 0.65 and is
// full from 0.05 down.
constexpr const char* kLighting = R"(
uniform vec3 towardEye;
uniform vec3 towardShine;

const vec3 kTowardSun = normalize(vec3(TOWARD_SUN));
const vec3 kShade = vec3(0.45, 0.39, 0.45);
const vec3 kBounce = vec3(0.16, 0.12, 0.06);
const vec3 kSky = vec3(0.9, 0.96, 1.0);

// Light wraps all the way round, and is 1 on level ground.
float wrapped(vec3 face) {
  float share = dot(face, kTowardSun) * 0.5 + 0.5;
  return share * share * (1.6 - 0.6 * share);
}

float brightnessOf(vec3 paint) { return dot(paint, vec3(0.2126, 0.7152, 0.0722)); }

// The sun's light and the sky's shine and rim.
vec3 sunlight(vec3 paint, vec3 face, float gloss, float edgeDarkness) {
  float light = wrapped(face) / wrapped(vec3(0.0, 1.0, 0.0));
  // Shade deepens a colour rather than greying it, as in soft plastic.
  vec3 shade = kShade + 0.26 * paint + kBounce * max(-face.y, 0.0);
  vec3 color = paint * mix(shade, vec3(1.0), light);

  float shine = max(dot(face, towardShine), 0.0);
  shine *= shine; shine *= shine; shine *= shine; shine *= shine; shine *= shine;
  float rim = 1.0 - abs(dot(face, towardEye));
  rim = rim * rim * rim * max(face.y * 0.6 + 0.4, 0.0) * (1.0 - edgeDarkness);
  return mix(color, kSky, (0.08 * shine + 0.16 * shine * shine * shine + 0.3 * rim) * gloss);
}

// A contour turns the sky's rim into an edge of the body's own colour, darker or for a dark body
// paler, which reads as an outline against any background.
vec3 outlined(vec3 color, float brightness, float eyeFacing, float edgeDarkness) {
  if (edgeDarkness > 0.0) {
    float edge = smoothstep(0.35, 0.95, 1.0 - abs(eyeFacing)) * edgeDarkness;
    bool isDark = brightness < CONTOUR_DARK_BELOW;
    color = mix(color, isDark ? mix(color, vec3(1.0), CONTOUR_LIFT) : color * CONTOUR_SHADE, edge);
  }
  return min(color, 1.0);
}
)";

// The colour leaves multiplied by its opacity, to suit blending with `GL_ONE` and
// `GL_ONE_MINUS_SRC_ALPHA`. `facing` is normalized again because interpolating between corners
// shortens it.
constexpr const char* kFragmentShader = R"(
flat in float opacity;
#if FLOOR_CUT
in float height;
#endif
#if LIT_AT_CORNERS
in vec3 sunlit;
in float eyeFacing;
flat in float brightness;
#else
in vec3 paint;
in vec3 facing;
flat in float gloss;
#endif
flat in float edgeDarkness;
out vec4 result;

void main() {
#if FLOOR_CUT
  if (height < 0.0) discard;
#endif
#if LIT_AT_CORNERS
  vec3 color = outlined(sunlit, brightness, eyeFacing, edgeDarkness);
#else
  vec3 face = normalize(facing);
  vec3 color = outlined(sunlight(paint, face, gloss, edgeDarkness), brightnessOf(paint),
                        dot(face, towardEye), edgeDarkness);
#endif
  result = vec4(color * opacity, opacity);
})";

/// Not yet of length 1.
constexpr Vec3 kTowardSun{-0.42F, 0.8F, -0.43F};

}  // namespace

// The sum points halfway only if both directions have length 1, so `towardEye` must come
// normalized. An eye exactly opposite the sun would leave no direction.
Vec3 TowardShine(Vec3 towardEye) { return glm::normalize(glm::normalize(kTowardSun) + towardEye); }

gl::Program MakeSolidProgram(SolidKind kind, FloorCut cut) {
  const bool creature = kind == SolidKind::Creature;
  // A creature's triangles are a few pixels across at most, and without a GPU each is shaded in
  // blocks of 4 by 4 pixels whatever its size, so its sunlight is worked out at its corners. Only
  // its outline, which turns sharply at the edge of what is seen, is worked out in each pixel.
  const bool atCorners = creature;
  // `{:d}` writes a bool as 1 or 0, which `#if` can test, and `{:.3f}` keeps a decimal point, so
  // that even a whole number reads as a float.
  const std::string defines = fmt::format(
      "#define FLOOR_CUT {:d}\n#define LIT_AT_CORNERS {:d}\n"
      "#define CONTOUR_SHADE {:.3f}\n#define CONTOUR_LIFT {:.3f}\n"
      "#define CONTOUR_DARK_BELOW {:.3f}\n#define TOWARD_SUN {}, {}, {}\n",
      cut == FloorCut::Cut, atCorners, kContourShade, kContourLift, kContourDarkBelow, kTowardSun.x,
      kTowardSun.y, kTowardSun.z);
  // Defines must precede the `#if` lines that test them, and the lighting the `main` that calls
  // it. A rigid solid's vertex shader calls none of it.
  return {fmt::format("#define CREATURE {:d}\n#define POSE_WIDTH {}\n{}{}{}", creature,
                      kPoseTextureWidth, defines, atCorners ? kLighting : "", kVertexShader),
          fmt::format("{}{}{}", defines, kLighting, kFragmentShader)};
}

}  // namespace wrigglet
