// One toilet, with its queue. It calls in the maggot at the front once that one has crawled to its
// waiting place, and sends it back to work after its visit.
#pragma once

#include <optional>
#include <vector>

#include "core/stored.h"
#include "engine/world/node.h"
#include "maggots/toilets.h"

namespace wrigglet {

class ToiletScript : public Component, public Toilet {
 public:
  // Set by the scene.
  bool IsDefaultUnlocked = false;
  Ref<Node> g_Toilet;          ///< Shown while it is unlocked.
  Ref<Node> g_ToiletDisabled;  ///< Shown while it is locked.
  Ref<Node> vipIcon;
  /// Opposite corners of the waiting area.
  Vec3 tr_area_BottomLeftCorner{0};
  Vec3 tr_area_TopRightCorner{0};
  Vec3 tr_pottyPoint{0};

  /// The front comes first, and stays in the queue during its visit.
  std::vector<Ref<BaseMaggotHandler>> WaitingMaggots;

  /// Takes the number under which its lock is stored, and shows itself.
  void Initialize(int index);
  bool IsUnlocked() const { return isUnlocked_ && isUnlocked_->Get(); }
  void Unlock();

  bool IsFree() const { return !visit_.Running(); }
  bool HasRoom() const;
  /// Forgets the queue, and the visit under way with it.
  void RefreshList();

  Vec3 Place() const override { return tr_pottyPoint; }
  Vec3 GetRandomPointAndAddToList(BaseMaggotHandler& maggot) override;

 private:
  void Update() override;
  void ShowLock() const;
  Routine Serve(Ref<BaseMaggotHandler> maggot);
  Routine PlayMaggotToiletAnim(Ref<BaseMaggotHandler> maggot);
  void FreeToilet(const Ref<BaseMaggotHandler>& maggot);

  std::optional<Stored<bool>> isUnlocked_;
  Task visit_;
};

}  // namespace wrigglet
