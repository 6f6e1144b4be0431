/*
 * Builds the faces that close a body where a wall cuts it. Loose rim edges are joined into chains;
 * those that close become loops, and open ones are completed along the wall's border. Each outline
 * then loses corners until a single hub point sees all that is left, and a fan from that hub
 * covers it. The signed tests of area and facing rely on outlines that run counterclockwise about
 * the wall's normal.
 */
#include "art/mesher/cut_face.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace wrigglet {
namespace {

using Outline = std::vector<FinePoint>;

constexpr double kSamePoint = 1e-8;

bool Same(FinePoint a, FinePoint b) { return glm::distance(a, b) < kSamePoint; }

// Averages the middles of the sides, weighted by length, so extra points along a side do not pull
// it. A unit square with one more corner halfway along its bottom still gives (0.5, 0.5), where a
// mean of the corners would give a height of 0.4. The outline must not be empty.
FinePoint Middle(const Outline& outline) {
  FinePoint sum{0};
  double length = 0;
  FinePoint previous = outline.back();
  for (const FinePoint point : outline) {
    sum += (point + previous) * glm::distance(point, previous);
    length += 2 * glm::distance(point, previous);
    previous = point;
  }
  return length > 0 ? sum / length : previous;
}

/// Twice the triangle's area; negative if it faces away from `normal`.
double Facing(FinePoint a, FinePoint b, FinePoint c, FinePoint normal) {
  return glm::dot(glm::cross(b - a, c - a), normal);
}

/// Joins edges end to end. A chain that closes ends with its first point.
std::vector<Outline> Chain(std::vector<RimEdge> rim) {
  std::erase_if(rim, [](const RimEdge& edge) { return Same(edge.from, edge.to); });
  std::vector<Outline> chains;
  while (!rim.empty()) {
    // Only the start goes in here. The scan below begins at the same edge, finds that it fits and
    // takes it out of the rim, so each pass uses up at least one edge and the loop ends.
    Outline& chain = chains.emplace_back(Outline{rim.back().from});
    for (std::size_t i = rim.size(); i-- > 0;) {
      if (Same(rim[i].from, chain.back())) {
        chain.push_back(rim[i].to);
      } else if (Same(rim[i].to, chain.front())) {
        chain.insert(chain.begin(), rim[i].from);
      } else {
        continue;
      }
      rim.erase(rim.begin() + static_cast<std::ptrdiff_t>(i));
      // Start over, because an edge that was passed before may fit the new end.
      i = rim.size();
    }
  }
  return chains;
}

/// Closes chains that end on the border of the wall, by following the border to the next one's
/// start.
std::vector<Outline> CloseAlongBorder(std::vector<Outline> chains, const Outline& border,
                                      FinePoint normal) {
  const FinePoint middle = Middle(border);
  // The turn about the middle from one point to another, from 0 up to a full circle. A quarter
  // turn backwards becomes three quarters forwards, so the smallest value is what comes next along
  // the border.
  const auto sweep = [&](FinePoint from, FinePoint to) {
    const double angle =
        std::atan2(Facing(middle, from, to, normal), glm::dot(from - middle, to - middle));
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
  };
  std::vector<Outline> outlines;
  while (!chains.empty()) {
    Outline outline = std::move(chains.back());
    chains.pop_back();
    for (;;) {
      const FinePoint end = outline.back();
      const auto toStart = [&](const Outline& chain) { return sweep(end, chain.front()); };
      const auto next = std::ranges::min_element(chains, {}, toStart);
      const bool closes = next == chains.end() || toStart(outline) <= toStart(*next);
      const double reach = toStart(closes ? outline : *next);
      Outline passed = border;
      // Keep only the border corners passed on the way. From an end at 10 degrees to a start at
      // 100 the reach is 90, so of corners at 45, 135, 225 and 315 only the first stays.
      std::erase_if(passed, [&](FinePoint corner) { return sweep(end, corner) >= reach; });
      std::ranges::sort(passed, {}, [&](FinePoint corner) { return sweep(end, corner); });
      outline.insert(outline.end(), passed.begin(), passed.end());
      if (closes) break;
      outline.insert(outline.end(), next->begin(), next->end());
      chains.erase(next);
    }
    outlines.push_back(std::move(outline));
  }
  return outlines;
}

// Triangles that lie outside a hollow outline count as negative and cancel out, so it need not be
// convex. A repeated last point adds nothing.
double Area(const Outline& outline, FinePoint normal) {
  double area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i)
    area += Facing(outline[0], outline[i - 1], outline[i], normal);
  return area / 2;
}

std::vector<Outline> FindOutlines(const Wall& wall, std::vector<RimEdge> rim, const Shape& body) {
  Outline border;
  for (const Polygon::Corner& corner : wall.outline.corners) border.push_back(corner.point);
  std::vector<Outline> loops;
  std::vector<Outline> open;
  for (Outline& chain : Chain(std::move(rim))) {
    if (!Same(chain.front(), chain.back())) {
      open.push_back(std::move(chain));
    } else if (Area(chain, wall.normal) > 0) {
      // The first point is left out because the last one repeats it.
      loops.emplace_back(chain.begin() + 1, chain.end());
    }
  }
  if (open.empty() && loops.empty()) {
    // The skin never touches this wall, so the point farthest from the skin speaks for all of it.
    float surest = 0;
    for (const FinePoint corner : border) {
      const float distance = body.Distance(corner);
      // Sizes are compared but the sign is kept: 0.01, -0.3 and -0.1 give -0.3, which is inside,
      // and the whole wall becomes a face.
      if (std::abs(distance) > std::abs(surest)) surest = distance;
    }
    if (surest < 0) loops.push_back(border);
  }
  for (Outline& outline : CloseAlongBorder(std::move(open), border, wall.normal)) {
    loops.push_back(std::move(outline));
  }
  return loops;
}

bool SeesWhole(FinePoint hub, const Outline& outline, FinePoint normal) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (Facing(hub, outline[i], outline[(i + 1) % outline.size()], normal) < 0) return false;
  }
  return true;
}

/// The length of the cut that takes off the corner at `tip`, or infinity if that cut is not sound.
double EarCut(const Outline& outline, std::size_t tip, FinePoint normal) {
  const std::size_t count = outline.size();
  const FinePoint a = outline[(tip + count - 1) % count];
  const FinePoint b = outline[tip];
  const FinePoint c = outline[(tip + 1) % count];
  bool sound = Facing(a, b, c, normal) >= 0;
  // Looks at every corner but the three of the ear: with five corners and tip 1, at 3 and 4. One
  // that lies on a side of the ear does no harm, only one within it.
  for (std::size_t i = 2; sound && i + 1 < count; ++i) {
    const FinePoint p = outline[(tip + i) % count];
    sound = Facing(a, b, p, normal) <= 0 || Facing(b, c, p, normal) <= 0 ||
            Facing(c, a, p, normal) <= 0;
  }
  return sound ? glm::distance(a, c) : std::numeric_limits<double>::infinity();
}

/// Takes corners off until a fan from the middle covers the rest.
void Fill(Surface& surface, Outline outline, FinePoint normal, const Shape& body) {
  constexpr double kBulge = 0.2;
  /// A face smaller than this across is not worth a point in its middle.
  constexpr double kSmallFace = 0.018;
  std::vector<std::uint32_t> points;
  for (const FinePoint point : outline) points.push_back(surface.AddPoint(point));
  const double size = std::sqrt(std::abs(Area(outline, normal)));
  while (outline.size() >= 3 && (size < kSmallFace || outline.size() == 3 ||
                                 !SeesWhole(Middle(outline), outline, normal))) {
    const std::size_t count = outline.size();
    std::size_t tip = 0;
    for (std::size_t i = 1; i < count; ++i) {
      // The shortest sound cut wins. If no cut is sound, all lengths are infinite and tip stays 0,
      // so a corner still goes and the loop ends.
      if (EarCut(outline, i, normal) < EarCut(outline, tip, normal)) tip = i;
    }
    surface.triangles.push_back(
        {{points[(tip + count - 1) % count], points[tip], points[(tip + 1) % count]}});
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(tip));
  }
  if (outline.size() < 3) return;
  const FinePoint middle = Middle(outline);
  // A middle 0.05 deep in a face of size 0.5 rises by 0.02, well below the cap of 0.1. Only the
  // hub is lifted; the outline stays where the skin meets it.
  const double bulge = std::clamp(-0.4 * body.Distance(middle), 0.0, kBulge * size);
  const std::uint32_t hub = surface.AddPoint(middle + normal * bulge);
  for (std::size_t i = 0; i < points.size(); ++i) {
    surface.triangles.push_back({{hub, points[i], points[(i + 1) % points.size()]}});
  }
}

}  // namespace

void AddCutFace(Surface& surface, const Wall& wall, std::vector<RimEdge> rim, const Shape& body) {
  for (Outline& outline : FindOutlines(wall, std::move(rim), body)) {
    Fill(surface, std::move(outline), wall.normal, body);
  }
}

}  // namespace wrigglet
