// One card on the screen: its picture, the shade that lies on it while it is covered, and which of
// the two takes a tap.
#pragma once

#include "engine/base/math.h"
#include "engine/draw/picture.h"
#include "engine/world/component.h"
#include "minigame/rules/card_base.h"

namespace wrigglet {

class BoardView;
class Button;
class Image;

/// A face: a picture on a colour of its own.
struct CardSprite {
  Picture picture;
  Color tint = kWhite;
};

class CardTemplateController : public Component {
 public:
  Ref<BoardView> MainController;
  /// As the rules last had it.
  CardBase CurrentCard;
  Ref<Image> CardIndex;
  /// The tile behind the picture, and its darker edge.
  Ref<Image> tile;
  Ref<Image> edge;
  Ref<Image> Block;
  Ref<Button> pickButton;
  Ref<Button> blockButton;
  /// Whether the shade comes and goes with the lock, without waiting for `HightLight`.
  bool IsHightLight = false;

  void ShowFace(const CardSprite& sprite) const;
  /// Shows the face that `CurrentCard` has now.
  void ResetImageCardIndex() const;
  /// While locked, the shade takes the card's taps.
  void LockClick(bool lockClick);
  void IgnoreClick(bool ignore) const;
  /// Clears the shade at once, or fades it in if the card is locked.
  void HightLight();
  void DisplayAsUnBlockForAnimation(bool unblocked);
};

}  // namespace wrigglet
