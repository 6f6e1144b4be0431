/*
 * Chains the publisher's calls: the video is requested from the ready callback, and
 * PlayVideoCallback goes along with it to send the design event.
 */
#include "game/level/cross_promo.h"

#include "engine/base/log.h"
#include "engine/world/world.h"
#include "services/publisher_sdk.h"

namespace wrigglet {
namespace {

PublisherSdk& Publisher() { return World::Current().Service<PublisherSdk>(); }

void PlayVideoCallback() { Publisher().SendDesignEvent("CrossPromoPlayed"); }

}  // namespace

void CrossPromo(Node& box) {
  box.SetActive(!box.IsActiveSelf());
  // The state has just been flipped, so an inactive box here is one this call has hidden.
  if (!box.IsActiveSelf()) return;
  Publisher().InitializeCrossPromo([](bool isReady) {
    LogInfo("CrossPromo{}", isReady ? "True" : "False");
    if (isReady) Publisher().PlayCrossPromoVideo(PlayVideoCallback);
  });
}

}  // namespace wrigglet
