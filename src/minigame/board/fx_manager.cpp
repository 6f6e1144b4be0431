/*
 * Spawns a burst at each given position, removes it after three seconds, and plays the collect
 * sound at the volume the hub holds at that moment.
 */
#include "minigame/board/fx_manager.h"

#include "engine/audio/audio_source.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {

void FxManager::DisplayCardCollectParticles(const std::vector<Vec3>& positions) {
  constexpr Seconds kBurstLife = 3s;
  for (const Vec3& position : positions) {
    const Ref<Node> burst = Instantiate(cardCollectFxTemplate, *this);
    burst->SetPosition(position);
    After(kBurstLife, [burst] { burst->Destroy(); });
  }
}

void FxManager::PlayCardCollectSound() const {
  cardCollectSound->volume = CardHub().currentSound;
  cardCollectSound->Play();
}

}  // namespace wrigglet
