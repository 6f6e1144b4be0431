/*
 * Turns the words that name a solid into a `Primitive`. `ReadPrimitive` matches the name and hands
 * the words after it to the reader of that kind, which takes its numbers in file order and calls
 * `Fail` on what cannot make a solid. Points pass through `ReadPoint`, so that a height can be
 * given from the surface; a slab is the exception, with one plain y for all its corners.
 */
#include "art/model/primitive_reader.h"

#include <algorithm>
#include <vector>

namespace wrigglet {
namespace {

using Kind = Primitive::Kind;
using Knot = Primitive::Knot;

Knot ReadKnot(WordReader& words, const SurfaceHeight& height) {
  const Knot knot{ReadPoint(words, height), words.Number()};
  if (knot.radius < 0) words.Fail("a radius cannot be negative");
  return knot;
}

std::vector<Knot> ReadKnots(WordReader& words, const SurfaceHeight& height) {
  // Braces evaluate from left to right, unlike the arguments of a call, so the first knot read is
  // the first in the list.
  std::vector<Knot> knots{ReadKnot(words, height), ReadKnot(words, height)};
  while (words.AtNumber()) knots.push_back(ReadKnot(words, height));
  if (std::ranges::max(knots, {}, &Knot::radius).radius == 0) words.Fail("every radius is 0");
  return knots;
}

/// More knots, on a Catmull-Rom spline through the given ones.
std::vector<Knot> Smoothed(const std::vector<Knot>& knots) {
  constexpr int kLinksPerSpan = 5;
  const int last = static_cast<int>(knots.size()) - 1;
  const auto at = [&](int i) {
    const Knot& knot = knots[static_cast<std::size_t>(std::clamp(i, 0, last))];
    return Vec4{knot.point, knot.radius};
  };
  std::vector<Knot> smooth;
  // Three knots make 2 spans and 11 smoothed knots: step 7 lies in span 1 at t = 0.4, and step 10
  // lands on the last knot, where `at` clamps the indices beyond it.
  for (int step = 0; step <= last * kLinksPerSpan; ++step) {
    const int i = step / kLinksPerSpan;
    const float t = static_cast<float>(step % kLinksPerSpan) / kLinksPerSpan;
    const Vec4 leaving = (at(i + 1) - at(i - 1)) / 2.0F;
    const Vec4 arriving = (at(i + 2) - at(i)) / 2.0F;
    const Vec4 knot = glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) +
                      t * (1 - t) * ((1 - t) * leaving - t * arriving);
    // The radius runs along the spline as w, and can dip below 0 between a thick knot and a thin
    // one.
    smooth.push_back({knot, std::max(knot.w, 0.0F)});
  }
  return smooth;
}

Primitive ReadSized(Kind kind, WordReader& words, const SurfaceHeight& height) {
  return {.kind = kind,
          .knots = {{ReadPoint(words, height)}},
          .size = {words.Positive(), words.Positive(), kind == Kind::Torus ? 0 : words.Positive()}};
}

Primitive ReadCylinder(WordReader& words, const SurfaceHeight& height) {
  const std::vector<Knot> ends = ReadKnots(words, height);
  // `Primitive::Box` normalizes the line between the ends, which has no direction if they
  // coincide.
  if (ends.size() != 2 || ends[0].point == ends[1].point) {
    words.Fail("a cylinder has two different ends");
  }
  return {.kind = Kind::Cylinder, .knots = ends};
}

Primitive ReadSlab(WordReader& words) {
  const float y = words.Number();
  const float half = words.Positive();
  Primitive slab{.kind = Kind::Slab};
  while (words.AtNumber()) slab.knots.push_back({{words.Number(), y, words.Number()}, half});
  if (slab.knots.size() < 3) words.Fail("a slab has at least three corners");
  return slab;
}

}  // namespace

Vec3 ReadPoint(WordReader& words, const SurfaceHeight& height) {
  const float x = words.Number();
  // The y stays a word until z is read, because `height` needs both: over a surface at 2, `~0.5`
  // gives 2.5.
  const std::string_view y = words.Word();
  const float z = words.Number();
  if (!y.starts_with('~')) return {x, words.NumberIn(y), z};
  return {x, height(x, z) + (y == "~" ? 0 : words.NumberIn(y.substr(1))), z};
}

std::optional<Primitive> ReadPrimitive(WordReader& words, const SurfaceHeight& height) {
  if (words.Accept("sphere")) {
    return Primitive{.knots = {{ReadPoint(words, height), words.Positive()}}};
  }
  if (words.Accept("capsule")) return Primitive{.knots = ReadKnots(words, height)};
  if (words.Accept("curve")) return Primitive{.knots = Smoothed(ReadKnots(words, height))};
  if (words.Accept("ellipsoid")) return ReadSized(Kind::Ellipsoid, words, height);
  if (words.Accept("box")) return ReadSized(Kind::Box, words, height);
  if (words.Accept("torus")) return ReadSized(Kind::Torus, words, height);
  if (words.Accept("cylinder")) return ReadCylinder(words, height);
  if (words.Accept("slab")) return ReadSlab(words);
  return std::nullopt;
}

}  // namespace wrigglet
