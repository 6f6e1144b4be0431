// Opens the web link that the player taps in a text. Its node has the `PointerArea` that is tapped.
#pragma once

#include "engine/base/math.h"
#include "engine/world/component.h"

namespace wrigglet {

class Text;

class LinkTMP : public Component {
 public:
  /// A link's id is its address, without the scheme.
  Ref<Text> textMessage;

 private:
  void Awake() override;
  void OpenLinkAt(Vec2 screen) const;
};

}  // namespace wrigglet
