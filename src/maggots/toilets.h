// The toilets, as a maggot at the end of its trip knows them.
#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wrigglet {

class BaseMaggotHandler;

class Toilet {
 public:
  virtual ~Toilet() = default;

  /// What a maggot faces on its way here.
  virtual Vec3 Place() const = 0;
  /// Queues the maggot, starts its `InitiateCheckOnToilet`, and returns the point where it is to
  /// wait. Once there it sets its `IsWaitingForToilet`, and stands until `GenerateMaggot`.
  virtual Vec3 GetRandomPointAndAddToList(BaseMaggotHandler& maggot) = 0;
};

class Toilets {
 public:
  virtual ~Toilets() = default;

  /// An unlocked toilet with room in its queue, or none.
  virtual Ref<Toilet> SelectRandomToilet() = 0;
  virtual bool IsQueued(const BaseMaggotHandler& maggot) const = 0;
};

/// A service of the world. The toilets enter themselves here once they are initialised; until then
/// no maggot visits one.
struct OpenToilets {
  Ref<Toilets> toilets;
};

}  // namespace wrigglet
