/*
 * Raises the list's blur to this node's size, so the strongest wins.
 */
#include "engine/draw/screen_blur.h"

#include <algorithm>

#include "engine/draw/draw_list.h"

namespace wrigglet {

void ScreenBlur::AddTo(DrawList& list) const { list.blurSize = std::max(list.blurSize, size); }

}  // namespace wrigglet
