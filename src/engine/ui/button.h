// Buttons and on/off switches. They look squashed while held and dull while not interactable,
// without touching their node's scale or their images' colours.
#pragma once

#include "engine/ui/pointer_area.h"

namespace wrigglet {

class Button : public PointerArea {
 public:
  Event<> onClick;
  bool interactable = true;
  /// Looks dull, as when not interactable, but still takes taps: its press has been answered.
  bool spent = false;
  bool squashes = true;
  /// Multiplies the colours of the node and its children while it is not interactable or spent.
  Color disabledTint{0.68F, 0.66F, 0.7F, 1};

  void Affect(Appearance& appearance) const override;
  bool Responds() const override { return interactable; }
  void Press(Vec2 screen) override;
  void Release(Vec2 screen) override;
  void Tap(Vec2 screen) override;

 private:
  float Squash() const;

  bool held_ = false;
  double releasedAt_ = -1;  ///< In unscaled time.
};

class Toggle : public Button {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  /// Raises `onValueChanged` if this changes it.
  void SetOn(bool on);

  void Tap(Vec2 screen) override;

 private:
  bool on_ = false;
};

}  // namespace wrigglet
