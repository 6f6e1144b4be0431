#include "engine/draw/paint/solid_shaders.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace wrigglet {
namespace {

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
// triangle its own set-up.
out vec3 paint;
flat out float opacity;
out vec3 facing;
flat out float gloss;
out float height;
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
  paint = colorAndTinted.rgb * mix(vec3(1.0), tint.rgb, colorAndTinted.a);
  opacity = tint.a;
  facing = normalize(turn(across / scaleAndPose.xyz));
  gloss = placeAndGloss.w;
  height = world.y - floorY;
  edgeDarkness = contour;
})";

constexpr const char* kFragmentShader = R"(
uniform vec3 towardEye;
uniform vec3 towardShine;
in vec3 paint;
flat in float opacity;
in vec3 facing;
flat in float gloss;
in float height;
flat in float edgeDarkness;
out vec4 result;

const vec3 kTowardSun = normalize(vec3(TOWARD_SUN));
const vec3 kShade = vec3(0.45, 0.39, 0.45);
const vec3 kBounce = vec3(0.16, 0.12, 0.06);
const vec3 kSky = vec3(0.9, 0.96, 1.0);

// Light wraps all the way round, and is 1 on level ground.
float wrapped(vec3 face) {
  float share = dot(face, kTowardSun) * 0.5 + 0.5;
  return share * share * (1.6 - 0.6 * share);
}

void main() {
#if FLOOR_CUT
  if (height < 0.0) discard;
#endif
  vec3 face = normalize(facing);
  float light = wrapped(face) / wrapped(vec3(0.0, 1.0, 0.0));
  // Shade deepens a colour rather than greying it, as in soft plastic.
  vec3 shade = kShade + 0.26 * paint + kBounce * max(-face.y, 0.0);
  vec3 color = paint * mix(shade, vec3(1.0), light);

  float shine = max(dot(face, towardShine), 0.0);
  shine *= shine; shine *= shine; shine *= shine; shine *= shine; shine *= shine;
  float rim = 1.0 - abs(dot(face, towardEye));
  rim = rim * rim * rim * max(face.y * 0.6 + 0.4, 0.0) * (1.0 - edgeDarkness);
  color = mix(color, kSky, (0.08 * shine + 0.16 * shine * shine * shine + 0.3 * rim) * gloss);
  // A contour turns the sky's rim into an edge of the body's own colour, darker or for a dark body
  // paler, which reads as an outline against any background.
  if (edgeDarkness > 0.0) {
    float edge = smoothstep(0.35, 0.95, 1.0 - abs(dot(face, towardEye))) * edgeDarkness;
    bool isDark = dot(paint, vec3(0.2126, 0.7152, 0.0722)) < CONTOUR_DARK_BELOW;
    color = mix(color, isDark ? mix(color, vec3(1.0), CONTOUR_LIFT) : color * CONTOUR_SHADE, edge);
  }
  result = vec4(min(color, 1.0) * opacity, opacity);
})";

/// Not yet of length 1.
constexpr Vec3 kTowardSun{-0.42F, 0.8F, -0.43F};

}  // namespace

Vec3 TowardShine(Vec3 towardEye) { return glm::normalize(glm::normalize(kTowardSun) + towardEye); }

gl::Program MakeSolidProgram(SolidKind kind, FloorCut cut) {
  return {fmt::format("#define CREATURE {:d}\n#define POSE_WIDTH {}\n{}",
                      kind == SolidKind::Creature, kPoseTextureWidth, kVertexShader),
          fmt::format("#define FLOOR_CUT {:d}\n#define CONTOUR_SHADE {:.3f}\n"
                      "#define CONTOUR_LIFT {:.3f}\n#define CONTOUR_DARK_BELOW {:.3f}\n"
                      "#define TOWARD_SUN {}, {}, {}\n{}",
                      cut == FloorCut::Cut, kContourShade, kContourLift, kContourDarkBelow,
                      kTowardSun.x, kTowardSun.y, kTowardSun.z, kFragmentShader)};
}

}  // namespace wrigglet
