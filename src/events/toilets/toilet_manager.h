// The row of toilets behind the object. They are there only if the remote configuration asks for
// them; normal maggots then queue for one at the end of a trip.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "events/toilets/toilet_script.h"
#include "game/roles/features.h"

namespace wrigglet {

class ToiletManager : public GenericSingletonClass<ToiletManager>,
                      public ToiletRow,
                      public Toilets {
 public:
  /// Set by the scene. A toilet's place here is its index.
  std::vector<Ref<ToiletScript>> toilets;

  bool IsInitialized() const;
  void Initialize() override;
  void SetUI() override;
  void RefreshLists() override;
  /// The tap on a plus marker.
  void UnlockToilet(int index);
  /// Opens a toilet for good.
  void UnlockedToilet(int index);

  Ref<Toilet> SelectRandomToilet() override;
  bool IsQueued(const BaseMaggotHandler& maggot) const override;

  /// A maggot is done. Every fifth one is heard.
  void CountVisit();

 private:
  int toiletCount_ = 0;
};

}  // namespace wrigglet
