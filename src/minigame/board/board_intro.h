// How a level opens: the panels drop out of sight, the cards fall into their cells layer by layer,
// the covered ones darken, and the panels slide back.
#pragma once

#include "engine/world/component.h"
#include "minigame/rules/card_table.h"

namespace wrigglet {

class BoardView;
class RectTransform;

class BoardIntro : public Component {
 public:
  /// The anchored heights at which the two panels come to rest.
  static constexpr float kHolderY = -470;
  static constexpr float kButtonsY = 250;

  Ref<BoardView> view;
  Ref<RectTransform> cardHolderBg;
  Ref<RectTransform> buttomButtonPanel;

  /// The cards must be on their cells.
  Routine Play(CardTable table) const;
};

}  // namespace wrigglet
