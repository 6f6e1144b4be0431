#include "engine/draw/look_ahead.h"

#include "engine/draw/draw_list.h"
#include "engine/ui/image.h"
#include "engine/world/node.h"

namespace wrigglet {

void PrepareEverythingUnder(const Node& root) {
  constexpr bool kHiddenToo = true;
  for (const Ref<Image>& image : root.GetAll<Image>(kHiddenToo)) image->picture.Prepare();

  DrawList list;
  list.Reset({}, DrawList::Patience::Later);
  for (const Ref<Drawable>& drawable : root.GetAll<Drawable>(kHiddenToo)) drawable->AddTo(list);
}

}  // namespace wrigglet
