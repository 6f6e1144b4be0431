/*
 * Places the shown rectangles in two passes, the first to total their widths and the second to set
 * their centres.
 */
#include "engine/ui/row_layout.h"

#include "engine/ui/rect_transform.h"
#include "engine/world/node.h"

namespace wrigglet {
namespace {

Ref<RectTransform> ShownRect(const Node& node) {
  return node.IsActiveSelf() ? node.Get<RectTransform>() : nullptr;
}

}  // namespace

void RowLayout::Arrange() {
  // Cancels the gap counted after the last child: widths 40 and 60 with spacing 10 total 110, with
  // centres at -35 and 25.
  float width = -spacing;
  for (const auto& child : GetNode().Children()) {
    if (const auto rect = ShownRect(*child)) width += rect->Size().x + spacing;
  }
  float left = -width / 2;
  for (const auto& child : GetNode().Children()) {
    if (const auto rect = ShownRect(*child)) {
      child->SetLocalPosition({left + rect->Size().x / 2, 0, 0});
      left += rect->Size().x + spacing;
    }
  }
}

}  // namespace wrigglet
