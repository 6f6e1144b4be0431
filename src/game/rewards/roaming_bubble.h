// The bubble that drifts across a level with a free reward in it. It takes turns with the bubble
// that offers a special maggot.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class RoamingBubble : public Component {
 public:
  /// Brings the next bubble one frame nearer, and sends it out once it is due.
  void Advance(bool isCounting);
  void ShowBubble();
  void CallRv();

  /// Bursts it in flight. The wait for the next starts only when the reward is claimed.
  bool Pop();
  static void StartWaitOver();

 private:
  void CompletePath();

  Task flight_;
};

}  // namespace wrigglet
