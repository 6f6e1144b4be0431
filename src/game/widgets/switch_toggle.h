// Gives its node's `Toggle` the look of a sliding switch. A change during a slide is not shown.
#pragma once

#include "engine/base/math.h"
#include "engine/world/component.h"

namespace wrigglet {

class Image;
class RectTransform;

class SwitchToggle : public Component {
 public:
  /// Placed where it rests while the switch is off. Its parent has the background's `Image`.
  Ref<RectTransform> uiHandleRectTransform;
  Color backgroundActiveColor = kWhite;

 private:
  void Awake() override;
  void OnDisable() override;
  void OnSwitch(bool on);
  Routine Slide();
  void EndSlide();
  void MoveHandle(float x) const;

  Ref<Image> backgroundImage;
  Color backgroundDefaultColor = kWhite;
  bool isRunning = false;
  /// What the running slide ends in.
  float endX_ = 0;
  Color endColor_ = kWhite;
};

}  // namespace wrigglet
