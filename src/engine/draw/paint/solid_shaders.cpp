#include "engine/draw/paint/solid_shaders.h"

#include <fmt/core.h>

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
out vec4 paint;
out vec4 facingAndGloss;
out float height;
out float edgeDarkness;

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
  vec3 facing = posed(int(round(pose)), 1);
#else
  vec3 point = position;
  vec3 facing = normal;
#endif
  vec3 world = placeAndGloss.xyz + turn(point * scaleAndPose.xyz);
  gl_Position = viewProjection * vec4(world, 1.0);
  paint = vec4(colorAndTinted.rgb * mix(vec3(1.0), tint.rgb, colorAndTinted.a), tint.a);
  facingAndGloss = vec4(normalize(turn(facing / scaleAndPose.xyz)), placeAndGloss.w);
  height = world.y - floorY;
  edgeDarkness = contour;
})";

constexpr const char* kFragmentShader = R"(
uniform vec3 towardEye;
in vec4 paint;
in vec4 facingAndGloss;
in float height;
in float edgeDarkness;
out vec4 result;

const vec3 kTowardSun = normalize(vec3(-0.42, 0.8, -0.43));
const vec3 kShade = vec3(0.45, 0.39, 0.45);
const vec3 kBounce = vec3(0.16, 0.12, 0.06);
const vec3 kSky = vec3(0.9, 0.96, 1.0);

// Light wraps all the way round, and is 1 on level ground.
float wrapped(vec3 facing) {
  float share = dot(facing, kTowardSun) * 0.5 + 0.5;
  return share * share * (1.6 - 0.6 * share);
}

void main() {
  if (height < 0.0) discard;
  vec3 facing = normalize(facingAndGloss.xyz);
  float light = wrapped(facing) / wrapped(vec3(0.0, 1.0, 0.0));
  // Shade deepens a colour rather than greying it, as in soft plastic.
  vec3 shade = kShade + 0.26 * paint.rgb + kBounce * max(-facing.y, 0.0);
  vec3 color = paint.rgb * mix(shade, vec3(1.0), light);

  float shine = max(dot(facing, normalize(kTowardSun + towardEye)), 0.0);
  shine *= shine; shine *= shine; shine *= shine; shine *= shine; shine *= shine;
  float rim = 1.0 - abs(dot(facing, towardEye));
  rim = rim * rim * rim * max(facing.y * 0.6 + 0.4, 0.0) * (1.0 - edgeDarkness);
  color = mix(color, kSky, (0.08 * shine + 0.16 * shine * shine * shine + 0.3 * rim) * facingAndGloss.w);
  // A contour turns the sky's rim into an edge of the body's own colour, darker or for a dark body
  // paler, which reads as an outline against any background.
  if (edgeDarkness > 0.0) {
    float edge = smoothstep(0.35, 0.95, 1.0 - abs(dot(facing, towardEye))) * edgeDarkness;
    bool isDark = dot(paint.rgb, vec3(0.2126, 0.7152, 0.0722)) < CONTOUR_DARK_BELOW;
    color = mix(color, isDark ? mix(color, vec3(1.0), CONTOUR_LIFT) : color * CONTOUR_SHADE, edge);
  }
  result = vec4(min(color, 1.0) * paint.a, paint.a);
})";

}  // namespace

gl::Program MakeSolidProgram(SolidKind kind) {
  return {fmt::format("#define CREATURE {:d}\n#define POSE_WIDTH {}\n{}",
                      kind == SolidKind::Creature, kPoseTextureWidth, kVertexShader),
          fmt::format("#define CONTOUR_SHADE {:.3f}\n#define CONTOUR_LIFT {:.3f}\n"
                      "#define CONTOUR_DARK_BELOW {:.3f}\n{}",
                      kContourShade, kContourLift, kContourDarkBelow, kFragmentShader)};
}

}  // namespace wrigglet
