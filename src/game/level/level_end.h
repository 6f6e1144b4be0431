// What happens between a level's last part and its completion panel: the dancers come in, and the
// remains rise, turn and settle.
#pragma once

#include "engine/world/component.h"

namespace wrigglet {

class DecayObject;

class LevelEnd : public Component {
 public:
  /// Does nothing if the level has ended already.
  void LoadNewObj(DecayObject& animal);

 private:
  Routine Celebrate(Ref<DecayObject> object);
};

}  // namespace wrigglet
