/*
 * Walks a tree of nodes, hidden ones included, and has their images and drawables prepare what
 * they need, passing over what lies under a hidden `FarAway`.
 */
#include "engine/draw/look_ahead.h"

#include <unordered_set>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/ui/image.h"
#include "engine/world/node.h"

namespace wrigglet {

namespace {

constexpr bool kHiddenToo = true;

/// Of every `T` under `root`, those that are not far away.
template <class T>
std::vector<Ref<T>> NearBy(const Node& root) {
  std::unordered_set<const Component*> far;
  for (const Ref<FarAway>& marker : root.GetAll<FarAway>(kHiddenToo)) {
    // A marker that is showing excludes nothing, so what lies under it is prepared like the rest.
    if (marker->GetNode().IsActive()) continue;
    for (const Ref<T>& found : marker->GetNode().GetAll<T>(kHiddenToo)) far.insert(found.Get());
  }
  std::vector<Ref<T>> near = root.GetAll<T>(kHiddenToo);
  std::erase_if(near, [&far](const Ref<T>& found) { return far.contains(found.Get()); });
  return near;
}

}  // namespace

void PrepareEverythingUnder(const Node& root) {
  for (const Ref<Image>& image : NearBy<Image>(root)) image->picture.Prepare();

  // This list is filled and then dropped: `AddTo` is called for the meshes it fetches on the way.
  DrawList list;
  list.Reset({}, DrawList::Patience::Later);
  for (const Ref<Drawable>& drawable : NearBy<Drawable>(root)) drawable->AddTo(list);
}

}  // namespace wrigglet
