/*
 * Slides a prop to its target on one exact count; a counter that starts beyond it gets no slide,
 * only the direct placement in `Settle`.
 */
#include "maggots/decay/loose_prop.h"

#include "engine/world/tween.h"

namespace wrigglet {

void LooseProp::Attach(Ref<Node> prop, Ref<Node> target) {
  prop_ = prop;
  target_ = target;
}

void LooseProp::Loosen(int counter) {
  constexpr Seconds kSlideTime = 1s;
  if (counter == dueAt_) slide_ = MoveTo(prop_, target_->Position(), kSlideTime);
}

void LooseProp::Settle(int counter) const {
  if (counter >= dueAt_ && !slide_.Running()) prop_->SetPosition(target_->Position());
}

}  // namespace wrigglet
