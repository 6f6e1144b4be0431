#include "art/model/piece_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "engine/base/assets.h"

namespace wrigglet {
namespace {

constexpr std::size_t kCandidatesPerPiece = 5;
constexpr std::size_t kTriesPerCandidate = 40;
/// A piece buried deeper than this in the remains would never be seen.
constexpr float kDeepestBurial = 0.012F;
/// Pieces this many spacings apart count as touching.
constexpr float kTouching = 1.9F;
constexpr float kNever = std::numeric_limits<float>::max();

struct Candidate {
  Vec3 point;
  /// Below 1 just under the skin, where a centre would give a sliver of a piece.
  float merit;
};

float SquaredDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

/// The n-th point of a sequence that fills the unit cube evenly.
Vec3 EvenFractions(std::size_t n) {
  constexpr glm::dvec3 kSteps{0.8191725134, 0.6710436067, 0.5497004779};
  return glm::fract(0.5 + kSteps * static_cast<double>(n));
}

/// Points all over the inside of the body. Small solids get more than their share, so that ears and
/// toes are not overlooked.
std::vector<Candidate> FindCandidates(const Model& model, std::size_t wanted) {
  constexpr float kFullMeritDepth = 0.02F;
  constexpr float kSkinMerit = 0.45F;
  struct Source {
    const PlacedSolid* solid;
    float share;
    float owed = 0;
  };
  std::vector<Source> sources;
  for (const ShapeStroke& stroke : model.body.shape.strokes) {
    if (stroke.effect != ShapeStroke::Effect::Add) continue;
    sources.push_back({&stroke.solid, std::pow(stroke.solid.OwnBoxVolume(), 0.8F)});
  }
  std::vector<Candidate> candidates;
  if (sources.empty()) return candidates;
  const float largest = std::ranges::max(sources, {}, &Source::share).share;
  for (std::size_t n = 0; candidates.size() < wanted && n < wanted * kTriesPerCandidate; ++n) {
    for (Source& source : sources) {
      source.owed += source.share / largest;
      if (std::floor(source.owed) == std::floor(source.owed - source.share / largest)) continue;
      const Vec3 point =
          source.solid->PointInOwnBox(EvenFractions(static_cast<std::size_t>(source.owed)));
      if (point.y < 0 || source.solid->Distance(point) > 0) continue;
      const float depth = -model.body.shape.Distance(point);
      if (depth <= 0 || model.remains.shape.Distance(point) < -kDeepestBurial) continue;
      candidates.push_back(
          {point, glm::mix(kSkinMerit, 1.0F, std::min(depth / kFullMeritDepth, 1.0F))});
    }
  }
  return candidates;
}

struct Scatter {
  std::vector<Vec3> centres;
  /// About the least distance between two centres.
  float spacing = 0;
};

/// Each centre is the candidate farthest from those chosen before it.
Scatter Spread(const std::vector<Candidate>& candidates, std::size_t count) {
  Scatter scatter;
  std::vector<float> gaps(candidates.size(), kNever);
  std::size_t next = 0;
  while (scatter.centres.size() < count) {
    const Vec3 centre = candidates[next].point;
    scatter.centres.push_back(centre);
    float best = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      gaps[i] = std::min(gaps[i], SquaredDistance(candidates[i].point, centre));
      if (gaps[i] * candidates[i].merit <= best) continue;
      best = gaps[i] * candidates[i].merit;
      next = i;
    }
    scatter.spacing = std::sqrt(best);
  }
  return scatter;
}

/// Low for what a band's wound reaches early. Its contours are bowls, so the top goes first.
float Lateness(const PieceBand& band, Vec3 point) {
  constexpr float kSinking = 0.8F;
  float lateness = kNever;
  for (const Vec3 start : band.starts) {
    lateness = std::min(lateness, glm::distance(point, start) + kSinking * (start.y - point.y));
  }
  return lateness;
}

/// Takes the `count` points of the lowest rank out of `points`, lowest first.
template <class Rank>
std::vector<Vec3> TakeLowest(std::vector<Vec3>& points, int count, Rank rank) {
  std::vector<std::pair<float, Vec3>> ranked;
  ranked.reserve(points.size());
  for (const Vec3 point : points) ranked.emplace_back(rank(point), point);
  std::ranges::stable_sort(ranked, {}, &std::pair<float, Vec3>::first);
  std::vector<Vec3> taken;
  points.clear();
  for (const auto& entry : ranked) {
    (std::ssize(taken) < count ? taken : points).push_back(entry.second);
  }
  return taken;
}

/// Bands with a region choose first; the others then take what their wounds reach first.
std::vector<std::vector<Vec3>> ShareOut(std::vector<Vec3> centres,
                                        const std::vector<PieceBand>& bands) {
  std::vector<std::vector<Vec3>> shares(bands.size());
  for (const bool byRegion : {true, false}) {
    for (std::size_t i = 0; i < bands.size(); ++i) {
      const PieceBand& band = bands[i];
      if (band.region.strokes.empty() == byRegion) continue;
      shares[i] = TakeLowest(centres, band.count, [&](Vec3 point) {
        return byRegion ? band.region.Distance(point) : Lateness(band, point);
      });
    }
  }
  return shares;
}

/// Appends a band's centres to `order`. The wound jumps a gap only when nothing touches it.
void GrowWound(const PieceBand& band, std::vector<Vec3> centres, float spacing,
               std::vector<Vec3>& order) {
  struct Waiting {
    Vec3 centre;
    bool touched = false;
  };
  std::vector<Waiting> waiting;
  for (const Vec3 centre :
       TakeLowest(centres, band.count, [&](Vec3 p) { return Lateness(band, p); })) {
    waiting.push_back({centre});
  }
  const auto touchAround = [&](Vec3 point) {
    const float reach = kTouching * spacing;
    for (Waiting& other : waiting)
      other.touched |= SquaredDistance(other.centre, point) < reach * reach;
  };
  for (const Vec3 start : band.starts) {
    const auto gap = [&](const Waiting& other) { return SquaredDistance(other.centre, start); };
    std::ranges::min_element(waiting, {}, gap)->touched = true;
  }
  for (const Vec3 eaten : order) touchAround(eaten);
  while (!waiting.empty()) {
    auto next = std::ranges::find(waiting, true, &Waiting::touched);
    if (next == waiting.end()) next = waiting.begin();
    order.push_back(next->centre);
    waiting.erase(next);
    touchAround(order.back());
  }
}

/// Above the centre, and toward the open air if the piece lies on a flank.
Vec3 StandFor(const Shape& body, Vec3 centre, float spacing) {
  constexpr float kFootroom = 0.004F;
  const float depth = -body.Distance(centre);
  const Vec3 outward = depth < spacing ? body.Normal(centre) : kUp;
  const Vec3 side = glm::normalize(Vec3{outward.x, std::abs(outward.y) + 0.6F, outward.z - 0.2F});
  return centre + side * std::min(depth + kFootroom, 0.7F * spacing);
}

}  // namespace

std::vector<PiecePlace> LayOutPieces(const Model& model) {
  const auto count = static_cast<std::size_t>(model.PieceCount());
  if (count == 0) throw AssetError(model.file, 0, "it has no pieces");
  const std::vector<Candidate> candidates = FindCandidates(model, count * kCandidatesPerPiece);
  if (candidates.size() < count) {
    throw AssetError(model.file, 0, "too little of it is above the ground to make its pieces");
  }
  const Scatter scatter = Spread(candidates, count);
  const std::vector<std::vector<Vec3>> shares = ShareOut(scatter.centres, model.bands);
  std::vector<Vec3> order;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    GrowWound(model.bands[i], shares[i], scatter.spacing, order);
  }
  std::vector<PiecePlace> places;
  places.reserve(count);
  for (const Vec3 centre : order) {
    places.push_back({centre, StandFor(model.body.shape, centre, scatter.spacing)});
  }
  return places;
}

}  // namespace wrigglet
