// Small helpers for dressing the board.
#pragma once

#include <vector>

#include "engine/draw/picture.h"
#include "engine/world/component.h"

namespace wrigglet {

class Image;

/// Hides its node two seconds after each time it is shown.
class DisableAfterDelay : public Component {
 private:
  void OnEnable() override;
};

/// A gold card with a check box, to mark a goal.
class TemplateTopObjectController : public Component {
 public:
  Picture CheckBoxOn;
  Picture CheckBoxOff;
  Ref<Image> GoldCard;
  Ref<Image> CheckBox;
  Ref<Image> Checker;

  void HideGoldCard(bool isHide) const;
  void CheckCardTop(bool isComplete) const;
};

/// Stand-in cards for laying out the holder. They, and this, go as soon as the game runs.
class HolderTest : public Component {
 public:
  std::vector<Ref<Node>> dummy;

  void Hide() const;
  void Display() const;

 private:
  void Awake() override;
};

}  // namespace wrigglet
