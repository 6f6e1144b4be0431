/*
 * Looks up the link under a tap in the text and passes its address to the platform's `Links`
 * service.
 */
#include "game/widgets/link_tmp.h"

#include <string>

#include "engine/base/log.h"
#include "engine/platform/links.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"

namespace wrigglet {

void LinkTMP::Awake() {
  GetNode().Get<PointerArea>()->onTap.Subscribe(this, [this](Vec2 screen) { OpenLinkAt(screen); });
}

void LinkTMP::OpenLinkAt(Vec2 screen) const {
  const std::string id = textMessage->LinkAt(screen).value_or("");
  // A tap that misses the links and a link with an empty id both end here.
  if (id.empty()) return;
  LogInfo("Open link {}", id);
  World::Current().Service<Links>().Open("http://" + id);
}

}  // namespace wrigglet
