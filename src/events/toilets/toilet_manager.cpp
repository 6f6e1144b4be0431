/*
 * Numbers and shows a row of toilets, and picks one with room when a maggot needs it. Initialize
 * enters this object in the OpenToilets service, where others find it. The queues belong to the
 * toilets themselves; this class only searches them or has them cleared.
 */
#include "events/toilets/toilet_manager.h"

#include <algorithm>
#include <iterator>

#include "game/feedback/audio_controller.h"
#include "game/ui_data.h"
#include "maggots/base_maggot_handler.h"

namespace wrigglet {
namespace {

constexpr int kVisitsPerFlush = 5;

Ref<Toilets>& ToiletsInUse() { return World::Current().Service<OpenToilets>().toilets; }

}  // namespace

bool ToiletManager::IsInitialized() const { return ToiletsInUse().Get() == this; }

void ToiletManager::Initialize() {
  int index = 0;
  // The index becomes part of the name under which a lock is stored, so reordering the list would
  // hand saved unlocks to other toilets.
  for (const Ref<ToiletScript>& toilet : toilets) toilet->Initialize(index++);
  SetUI();
  Show(Ui().toiletObjs);
  // Last, so that the row is entered only after its toilets have their locks.
  ToiletsInUse() = this;
}

void ToiletManager::SetUI() {
  for (const Ref<ToiletScript>& toilet : toilets) Show(toilet->vipIcon);
}

void ToiletManager::RefreshLists() {
  for (const Ref<ToiletScript>& toilet : toilets) toilet->RefreshList();
}

void ToiletManager::UnlockToilet(int index) {
  if (!toilets.at(index)->IsUnlocked()) UnlockedToilet(index);
}

void ToiletManager::UnlockedToilet(int index) { toilets.at(index)->Unlock(); }

Ref<Toilet> ToiletManager::SelectRandomToilet() {
  std::vector<Ref<ToiletScript>> candidates;
  std::ranges::copy_if(toilets, std::back_inserter(candidates),
                       [](const auto& toilet) { return toilet->HasRoom(); });
  // Null means that each toilet is locked or full, and callers must allow for it.
  if (candidates.empty()) return nullptr;
  return Rng().Pick(candidates);
}

bool ToiletManager::IsQueued(const BaseMaggotHandler& maggot) const {
  return std::ranges::any_of(toilets, [&maggot](const Ref<ToiletScript>& toilet) {
    return std::ranges::any_of(toilet->WaitingMaggots,
                               [&maggot](const auto& queued) { return queued.Get() == &maggot; });
  });
}

void ToiletManager::CountVisit() {
  // Runs from 0 to 4, and the fifth visit brings it back to 0.
  toiletCount_ = (toiletCount_ + 1) % kVisitsPerFlush;
  if (toiletCount_ == 0) PlaySound(AudioType::MaggotToilet);
}

}  // namespace wrigglet
