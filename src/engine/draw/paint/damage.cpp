#include "engine/draw/paint/damage.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

namespace wrigglet {
namespace {

/// Changes are gathered on a grid of squares this many pixels wide.
constexpr int kCell = 32;

/// Past this share of the picture, painting it all costs less than keeping track.
bool IsMost(std::int64_t area, glm::ivec2 size) {
  return area * 3 > static_cast<std::int64_t>(size.x) * size.y * 2;
}

}  // namespace

std::int64_t PixelBox::Area() const {
  return IsEmpty() ? 0 : static_cast<std::int64_t>(high.x - low.x) * (high.y - low.y);
}

PixelBox PixelBox::Joined(const PixelBox& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {glm::min(low, other.low), glm::max(high, other.high)};
}

PixelBox PixelBox::Within(const PixelBox& other) const {
  const PixelBox part{glm::max(low, other.low), glm::min(high, other.high)};
  return part.IsEmpty() ? PixelBox{} : part;
}

void Damage::Reset(glm::ivec2 size, const Costs& costs) {
  size_ = size;
  costs_ = costs;
  cells_ = (size + kCell - 1) / kCell;
  whole_ = false;
  gathered_ = false;
  added_.clear();
  boxes_.clear();
}

void Damage::Add(const PixelBox& box) {
  const PixelBox seen = box.Within({{0, 0}, size_});
  if (!seen.IsEmpty()) added_.push_back(seen);
  gathered_ = false;
}

std::span<const PixelBox> Damage::Boxes() {
  Gather();
  return boxes_;
}

bool Damage::IsWhole() {
  Gather();
  return whole_;
}

void Damage::Gather() {
  if (gathered_) return;
  gathered_ = true;
  boxes_.clear();
  if (!whole_ && !added_.empty()) {
    MarkCells();
    ListRuns();
    MergeBoxes();
  }
  if (whole_) boxes_.assign(1, PixelBox{{0, 0}, size_});
}

void Damage::MarkCells() {
  marked_.assign(static_cast<std::size_t>(cells_.x) * cells_.y, 0);
  std::int64_t count = 0;
  for (const PixelBox& box : added_) {
    const glm::ivec2 first = box.low / kCell;
    const glm::ivec2 last = (box.high - 1) / kCell;
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        std::uint8_t& cell = marked_[static_cast<std::size_t>(y) * cells_.x + x];
        count += 1 - cell;
        cell = 1;
      }
    }
  }
  if (IsMost(count * kCell * kCell, size_)) whole_ = true;
}

/// Each row's runs of marked cells, a run joined to the one below it when they are as wide.
void Damage::ListRuns() {
  if (whole_) return;
  std::size_t belowFirst = 0;
  for (int y = 0; y < cells_.y; ++y) {
    const std::size_t rowFirst = boxes_.size();
    for (int x = 0; x < cells_.x;) {
      if (marked_[static_cast<std::size_t>(y) * cells_.x + x] == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < cells_.x && marked_[static_cast<std::size_t>(y) * cells_.x + x] != 0) ++x;
      const PixelBox run{{start, y}, {x, y + 1}};
      const auto below = std::find_if(
          boxes_.begin() + static_cast<std::ptrdiff_t>(belowFirst),
          boxes_.begin() + static_cast<std::ptrdiff_t>(rowFirst), [&](const PixelBox& box) {
            return box.low.x == run.low.x && box.high.x == run.high.x && box.high.y == y;
          });
      if (below != boxes_.begin() + static_cast<std::ptrdiff_t>(rowFirst)) {
        below->high.y = y + 1;
      } else {
        boxes_.push_back(run);
      }
    }
    // Boxes that reached this row stay open for the next one.
    belowFirst = static_cast<std::size_t>(
        std::stable_partition(boxes_.begin(), boxes_.end(),
                              [&](const PixelBox& box) { return box.high.y != y + 1; }) -
        boxes_.begin());
  }
  for (PixelBox& box : boxes_) {
    box = PixelBox{box.low * kCell, glm::min(box.high * kCell, size_)};
  }
}

/// Joins the two boxes that cost least to join, for as long as that saves, there are too many or
/// two overlap.
void Damage::MergeBoxes() {
  while (!whole_ && boxes_.size() > 1) {
    std::int64_t cheapest = std::numeric_limits<std::int64_t>::max();
    std::size_t first = 0;
    std::size_t second = 0;
    for (std::size_t one = 0; one < boxes_.size(); ++one) {
      for (std::size_t other = one + 1; other < boxes_.size(); ++other) {
        // Boxes that overlap are always joined, so that none is painted twice.
        const bool overlap = !boxes_[one].Within(boxes_[other]).IsEmpty();
        const std::int64_t cost = overlap ? std::numeric_limits<std::int64_t>::lowest()
                                          : boxes_[one].Joined(boxes_[other]).Area() -
                                                boxes_[one].Area() - boxes_[other].Area();
        if (cost < cheapest) {
          cheapest = cost;
          first = one;
          second = other;
        }
      }
    }
    if (cheapest >= costs_.box && boxes_.size() <= costs_.mostBoxes) break;
    boxes_[first] = boxes_[first].Joined(boxes_[second]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
  }
  std::int64_t area = 0;
  for (const PixelBox& box : boxes_) area += box.Area();
  if (IsMost(area, size_)) whole_ = true;
}

}  // namespace wrigglet
