/*
 * Builds flat coloured shapes into one triangle mesh. A contour is shaped, put in its place by
 * Placed and handed to Fill, which adds its corners at the current height. NextSheet raises that
 * height, so the order of calls decides what covers what. Finish lowers the whole stack and gives
 * the mesh away.
 */
#include "scenes/backdrop/flat_art.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace wrigglet {
namespace {

/// Enough for the depth buffer to tell two sheets apart.
constexpr float kSheetThickness = 0.0004F;

}  // namespace

Contour Rectangle(Vec2 low, Vec2 high) { return {low, {high.x, low.y}, high, {low.x, high.y}}; }

Contour Oval(Vec2 radii, int corners, const std::function<float(float)>& swell) {
  Contour contour;
  for (int corner = 0; corner < corners; ++corner) {
    const float angle = 2 * kPi * static_cast<float>(corner) / static_cast<float>(corners);
    contour.push_back(Vec2(std::cos(angle), std::sin(angle)) * radii * (swell ? swell(angle) : 1));
  }
  return contour;
}

Contour UnevenOval(Vec2 radii, int corners, float unevenness, Random& random, float scallop) {
  const Vec2 phases{random.Float(0, 2 * kPi), random.Float(0, 2 * kPi)};
  return Oval(radii, corners, [&](float angle) {
    // Whole multiples of the angle make the outline meet itself after a full turn. The lumps stay
    // within 1.6 either way, so an unevenness of 0.05 moves the edge by at most 8%.
    const float lumps = std::sin(angle * 3 + phases.x) + 0.6F * std::sin(angle * 5 + phases.y);
    // The scallop bites 32 times round the edge, so the contour needs several times as many
    // corners to show it.
    return 1 + unevenness * lumps - scallop * std::abs(std::sin(angle * 16 + 1.6F * lumps));
  });
}

Contour Placed(Contour contour, Vec2 at, float scale, float degrees) {
  // These are the places where the unit axes land: with scale 2 and 90 degrees, the point (1, 0)
  // goes to (0, 2) from the new centre.
  const Vec2 x = Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * scale;
  const Vec2 z{-x.y, x.x};
  for (Vec2& point : contour) point = at + x * point.x + z * point.y;
  return contour;
}

Color Deepened(Color color, float amount) {
  // Bright channels lose a smaller share, and blue less than an equal red or green. For an amount
  // of 0.2, a red of 1 falls to 0.91 and one of 0.5 to 0.415.
  const Vec3 loss = (Vec3(1.25F, 1.25F, 1.0F) - Vec3(color) * 0.8F) * amount;
  return {glm::min(Vec3(color) * (1.0F - loss), 1.0F), 1};
}

Contour Gingham::Outline(float hem) const {
  const Vec2 half = Vec2(checks) * checkSize / 2.0F + hem;
  return Placed(Rectangle(-half, half), centre, 1, degrees);
}

void FlatArt::NextSheet() { height_ += kSheetThickness; }

void FlatArt::Fill(const Contour& contour, Color middle, Color rim) {
  const auto corners = static_cast<std::uint32_t>(contour.size());
  const Vec2 sum = std::accumulate(contour.begin(), contour.end(), Vec2(0));
  const std::uint32_t hub = AddCorner(sum / static_cast<float>(corners), middle);
  for (std::uint32_t corner = 0; corner < corners; ++corner) {
    const std::uint32_t own = AddCorner(contour[corner], rim);
    // The corners follow their hub in the mesh, and the remainder joins the last one to the first.
    mesh_.indices.insert(mesh_.indices.end(), {hub, hub + 1 + (corner + 1) % corners, own});
  }
}

void FlatArt::Overlay(const Contour& contour, Color middle, Color rim) {
  NextSheet();
  Fill(contour, middle, rim);
}

void FlatArt::FillBetween(std::span<const Vec2> nearLine, Color nearColor,
                          std::span<const Vec2> farLine, Color farColor) {
  for (std::size_t step = 0; step < nearLine.size(); ++step) {
    const std::uint32_t nearer = AddCorner(nearLine[step], nearColor);
    const std::uint32_t farther = AddCorner(farLine[step], farColor);
    if (step == 0) continue;
    // Each step adds two corners, so the previous pair lies 2 back. The loop counts nearLine
    // alone, so farLine must not be shorter.
    mesh_.indices.insert(mesh_.indices.end(),
                         {nearer - 2, farther - 2, farther, nearer - 2, farther, nearer});
  }
}

void FlatArt::FillChecks(const Gingham& cloth) {
  const Vec2 half = Vec2(cloth.checks) * cloth.checkSize / 2.0F;
  for (int row = 0; row < cloth.checks.y; ++row) {
    for (int column = 0; column < cloth.checks.x; ++column) {
      const Vec2 low = Vec2(column, row) * cloth.checkSize - half;
      // Two even indexes give the darkest thread, two odd ones the palest, and a mix the middle
      // one. Checks share edges without overlapping, so one sheet holds them.
      Fill(Placed(Rectangle(low, low + cloth.checkSize), cloth.centre, 1, cloth.degrees),
           cloth.threads.at(2 - row % 2 - column % 2));
    }
  }
}

Mesh FlatArt::Finish() && {
  for (Vertex& vertex : mesh_.vertices) vertex.position.y -= height_;
  return std::move(mesh_);
}

std::uint32_t FlatArt::AddCorner(Vec2 point, Color color) {
  mesh_.vertices.push_back({.position = {point.x, height_, point.y}, .color = color});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

}  // namespace wrigglet
