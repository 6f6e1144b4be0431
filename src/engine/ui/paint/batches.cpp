/*
 * Puts each run of triangles into the earliest batch of its material that it can join without
 * sliding beneath something it must cover. A second list keeps the triangles as they were added.
 */
#include "engine/ui/paint/batches.h"

#include <algorithm>

namespace wrigglet {
namespace {

// Strict, so areas that merely share an edge do not overlap.
bool Overlap(const UiBatches::Area& a, const UiBatches::Area& b) {
  return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

}  // namespace

void UiBatches::Add(UiMaterial material, std::span<const UiVertex> triangles) {
  if (triangles.empty()) return;
  Area area{triangles.front().position, triangles.front().position};
  for (const UiVertex& vertex : triangles) {
    area = {glm::min(area.low, vertex.position), glm::max(area.high, vertex.position)};
  }
  Batch& batch = EarliestFor(material, area);
  batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
  batch.areas.push_back(area);
  for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
    inOrder_.push_back({material, {triangles[first], triangles[first + 1], triangles[first + 2]}});
  }
}

UiBatches::Batch& UiBatches::EarliestFor(UiMaterial material, const Area& area) {
  Batch* earliest = nullptr;
  // Walks back from the newest batch. After a box and a text, a new box that overlaps the text
  // stops there and opens a third batch; one that touches neither joins the first.
  for (std::size_t i = used_; i-- > 0;) {
    Batch& batch = batches_[i];
    // Comes before the overlap test: the batch that it overlaps may still take it, as vertices
    // added last are drawn on top.
    if (batch.material == material) earliest = &batch;
    const auto beneath = [&](const Area& other) { return Overlap(area, other); };
    if (std::ranges::any_of(batch.areas, beneath)) break;
  }
  if (earliest != nullptr) return *earliest;

  if (used_ == batches_.size()) batches_.emplace_back();
  // A reused slot still holds an earlier frame's vertices, which Clear leaves in place.
  Batch& fresh = batches_[used_++];
  fresh.material = material;
  fresh.vertices.clear();
  fresh.areas.clear();
  return fresh;
}

}  // namespace wrigglet
