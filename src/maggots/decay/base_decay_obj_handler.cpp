/*
 * Builds a level's object from its reference prefab, finds eaters room around its parts, shrinks
 * eaten parts away and stores the progress. `CreateLevelObject` copies the settings first, since
 * the prefab's path and the storage keys both depend on the kind. `TakeSpot` and `LeaveSpot` share
 * the list of claimed places, which decides how crowded a new place is. Storing the last part
 * finishes the object, which may unlock the next animal and reload the level.
 */
#include "maggots/decay/base_decay_obj_handler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "art/model/shape.h"
#include "core/constant.h"
#include "core/game_data.h"
#include "core/stored.h"
#include "core/variable_manager.h"
#include "engine/base/log.h"
#include "engine/world/animator.h"
#include "game/game_controller.h"
#include "maggots/decay/reference_decay_handler.h"

namespace wrigglet {
namespace {

constexpr float kIssueScale = 0.01F;

/// About half a maggot's length: eaters of neighbouring parts stand at least this far apart where
/// the part leaves them room.
constexpr float kElbowRoom = 0.055F;
/// How far from the bones a maggot keeps its middle: about the thickness of a maggot.
constexpr float kBoneClearance = 0.022F;
/// A crowded eater may stand on one of three rings about its part, across the part's surface.
constexpr std::array kRingRadii{0.045F, 0.09F, 0.135F};
// Paired by index with `kRingRadii`, so both need the same length.
constexpr std::array kRingPlaces{6, 9, 12};
/// Enough for every eater of a big colony, so that a claim never allocates.
constexpr std::size_t kUsualEaters = 256;

/// The places on the rings about `stand`, across a surface whose outward direction is `outward`.
template <class Visit>
void ForEachPlaceAround(Vec3 stand, Vec3 outward, Visit visit) {
  // An outward direction close to vertical is nearly parallel to `kUp`; their cross product would
  // shrink towards zero and could not be normalized, so `kRight` stands in.
  const Vec3 first = glm::normalize(glm::cross(outward, std::abs(outward.y) < 0.9F ? kUp : kRight));
  const Vec3 second = glm::cross(outward, first);
  for (std::size_t ring = 0; ring < kRingRadii.size(); ++ring) {
    const auto places = static_cast<float>(kRingPlaces[ring]);
    // The first ring starts at 0 degrees and goes by 60, the second starts at 20 and goes by 40.
    for (int i = 0; i < kRingPlaces[ring]; ++i) {
      // Each ring is turned half a step against the one inside it.
      const float angle =
          2 * kPi * (static_cast<float>(i) + 0.5F * static_cast<float>(ring)) / places;
      Vec3 place = stand + kRingRadii[ring] * (std::cos(angle) * first + std::sin(angle) * second);
      place.y = std::max(place.y, 0.0F);
      // Leaves the outer rings unvisited as well.
      if (!visit(place)) return;
    }
  }
}

bool IsEventObject(const LevelObject& object) {
  return object.animalType == AnimalType::Squid || object.animalType == AnimalType::Umbrella_Candy;
}

/// With every animal finished, that is the first one again.
void UnlockFirstUnfinishedAnimal() {
  const auto& animals = GameData::Instance().baseDecayObjHandler;
  auto next = std::ranges::find_if(animals, [](const auto& one) { return !one->IsFinished(); });
  if (next == animals.end()) next = animals.begin();
  const auto index = static_cast<int>(next - animals.begin());
  VariableManager::Instance().LastUnlockedIndex = index;
  animals.at(index)->SetIsUnlocked(true);
  LogInfo("curinx{}", index);
}

}  // namespace

// The two names must stay declared above the stored values: members are initialized in the order
// of declaration, and the keys are built from the names.
struct BaseDecayObjHandler::Progress {
  explicit Progress(const LevelObject& object)
      : kind(object.KindName()), food(NameOf(object.fruitType)) {}

  std::string kind;
  std::string food;
  Stored<int> itemsEaten{kind + "ItemsEaten", 0};
  Stored<bool> isUnlocked{kind + "IsUnlocked", false};
  Stored<bool> hasRV{kind + "HasRV", true};
  Stored<bool> hasFruitRV{food + "HasFruitRV", true};
};

BaseDecayObjHandler& Meal() { return *GameData::Instance().curBaseDecay.As<BaseDecayObjHandler>(); }

BaseDecayObjHandler::BaseDecayObjHandler() = default;
// Defined below `Progress`, because destroying the owned progress needs the complete type.
BaseDecayObjHandler::~BaseDecayObjHandler() = default;

// ---- The level's object -------------------------------------------------------------------------

std::string BaseDecayObjHandler::ReferencePath() const {
  return (IsFood() ? "FruitPrefab/" : "AnimalCurrentPrefab/") + std::string(KindName());
}

DecayObject& BaseDecayObjHandler::CreateLevelObject(Node& parent) {
  BaseDecayObjHandler& object = AddCopy(parent.AddChild(std::string(KindName())));
  object.animalType = animalType;
  object.fruitType = fruitType;
  object.partsCount = partsCount;
  object.scaleIssue = scaleIssue;
  object.allOldDecayParts = allOldDecayParts;
  const auto& references = World::Current().Service<Resources<ReferenceDecayHandler>>();
  object.SetDecayedObj(*Instantiate(references.Load(ReferencePath()), object));
  object.spots_.reserve(kUsualEaters);
  // The pose at rest, against which `Carriage` measures how far the object has been moved.
  if (object.animalRot) object.rest_ = object.animalRot->GetNode().Global();
  return object;
}

void BaseDecayObjHandler::SetDecayedObj(const ReferenceDecayHandler& reference) {
  allDecayParts = reference.allDecayParts;
  animalRot = reference.animalRot;
  skin_ = reference.skin;
  remains_ = reference.remains;
  objRotation = reference.GetNode().LocalEuler();
  playedItemIcon = reference.playedItemIcon;
  maggotHandlerPrefab = reference.maggotHandlerPrefab;
  superMaggotHandlerPrefab = reference.superMaggotHandlerPrefab;
  robotMaggotHandlerPrefab = reference.robotMaggotHandlerPrefab;
  ninjaMaggotHandlerPrefab = reference.ninjaMaggotHandlerPrefab;
  wizardMaggotHandlerPrefab = reference.wizardMaggotHandlerPrefab;
  TakeProps(reference);
}

// ---- Room to eat --------------------------------------------------------------------------------

Vec3 BaseDecayObjHandler::TakeSpot(int part, Node& eater) {
  // Its former place goes first, or the eater would be crowded by itself.
  LeaveSpot(eater);
  const Vec3 stand = Part(part).LocalPosition();
  Vec3 best = OutOfTheBones(stand);
  // `RoomAt` never returns more than `kElbowRoom`, so anything less means crowded, and reaching it
  // ends the search over the rings.
  float roomiest = RoomAt(best);
  if (roomiest < kElbowRoom && skin_ != nullptr) {
    ForEachPlaceAround(stand, skin_->Normal(stand), [&](Vec3 place) {
      // Only a place that has room before it is moved out of the bones is worth moving.
      if (RoomAt(place) <= roomiest) return true;
      place = OutOfTheBones(place);
      if (const float room = RoomAt(place); room > roomiest) {
        roomiest = room;
        best = place;
      }
      return roomiest < kElbowRoom;
    });
  }
  // The place is recorded even if no roomy one was found: the best of a crowd still counts for
  // those who come later.
  spots_.push_back({eater, best});
  return best;
}

void BaseDecayObjHandler::LeaveSpot(const Node& eater) {
  // Also clears out the places of eaters that no longer exist.
  std::erase_if(spots_,
                [&](const Spot& spot) { return !spot.eater || spot.eater.Get() == &eater; });
}

float BaseDecayObjHandler::RoomAt(Vec3 place) const {
  // The start value is the cap: neighbours 0.03 and 0.2 away give 0.03, and none within reach
  // gives 0.055.
  float room = kElbowRoom;
  for (const Spot& spot : spots_) room = std::min(room, glm::distance(spot.place, place));
  return room;
}

Vec3 BaseDecayObjHandler::OutOfTheBones(Vec3 place) const {
  if (remains_ == nullptr || remains_->strokes.empty()) return place;
  // Out along the shortest way; further steps mend the first where the bones curve, or where the
  // ground stops the way out.
  constexpr int kSteps = 4;
  for (int step = 0; step < kSteps; ++step) {
    // A place 0.01 from the bones lacks 0.012 and is moved by that much along the normal.
    const float depth = kBoneClearance - remains_->Distance(place);
    if (depth <= 0) break;
    place += remains_->Normal(place) * depth;
    place.y = std::max(place.y, 0.0F);
  }
  return place;
}

// ---- Lifted at the end --------------------------------------------------------------------------

const Transform& BaseDecayObjHandler::Carriage() const {
  const std::int64_t frame = World::Current().Frame();
  // Worked out once a frame, on the first call; later calls in the same frame get the same result
  // even if the object has moved since.
  if (std::exchange(carriageFrame_, frame) == frame) return carriage_;
  if (!animalRot) return carriage_ = {};
  const Transform now = animalRot->GetNode().Global();
  // For a unit quaternion the conjugate is the inverse, so this is the turn from the resting pose
  // to the present one.
  const Quat turn = now.rotation * glm::conjugate(rest_.rotation);
  // Maps a point given in the resting pose to where it is now. With no turn, a rest at height 1
  // and a present height of 3, it raises everything by 2.
  carriage_ = {now.position - turn * rest_.position, turn, Vec3{1}};
  return carriage_;
}

// ---- Stored progress ----------------------------------------------------------------------------

BaseDecayObjHandler::Progress& BaseDecayObjHandler::Saved() const {
  // Made on first use, as the keys are fixed from the kind at that moment; `animalType` and
  // `fruitType` must be set before.
  if (!progress_) progress_ = std::make_unique<Progress>(*this);
  return *progress_;
}

int BaseDecayObjHandler::ItemsEaten() const {
  // A stored count beyond the present number of parts is cut down: 120 of 100 reads as 100.
  return std::clamp(Saved().itemsEaten.Get(), 0, partsCount);
}

void BaseDecayObjHandler::SetItemsEaten(int parts) {
  // Together with the second test after storing, this lets the steps below run only on the change
  // from unfinished to finished.
  if (IsFinished()) return;
  Saved().itemsEaten = parts;
  if (!IsFinished()) return;
  // The count is already stored, so the search for the next unfinished animal can pass over this
  // one.
  if (!IsFood() && !IsEventObject(*this)) UnlockFirstUnfinishedAnimal();
  if (const Ref<DecayObject> played = CurrentObject()) Game().LoadNewObj(*played);
}

bool BaseDecayObjHandler::IsUnlocked() const {
  // Any one of these is enough, so an object that has been started stays open whatever the stored
  // flag says.
  return !HasRV() || ItemsEaten() > 0 || Saved().isUnlocked;
}

void BaseDecayObjHandler::SetIsUnlocked(bool isUnlocked) { Saved().isUnlocked = isUnlocked; }

bool BaseDecayObjHandler::HasRV() const {
  const bool isFirst = IsFood() ? IsFirstFood() : animalType == Constant::Get().firstAnimalToPlay;
  return !isFirst && Saved().hasRV;
}

void BaseDecayObjHandler::SetHasRV(bool hasRV) { Saved().hasRV = hasRV; }

bool BaseDecayObjHandler::HasFruitRV() const { return !IsFirstFood() && Saved().hasFruitRV; }

void BaseDecayObjHandler::SetHasFruitRV(bool hasRV) { Saved().hasFruitRV = hasRV; }

bool BaseDecayObjHandler::IsFirstFood() const {
  const std::vector<std::string>& order = Constant::Get().foodItemOrders;
  // With an empty order no food is the first.
  return !order.empty() && order.front() == NameOf(fruitType);
}

// ---- Parts --------------------------------------------------------------------------------------

void BaseDecayObjHandler::ShowParts(int decayedParts) {
  // The parts go in list order: with 3 decayed, parts 0 to 2 are hidden and those from 3 on are
  // shown.
  for (int i = 0; i < std::ssize(allDecayParts); ++i)
    allDecayParts[i]->SetActive(i >= decayedParts);
  SettleProps(decayedParts);
}

void BaseDecayObjHandler::HideCurPartsImmediate(int curInx) {
  Node& part = *allDecayParts.at(curInx);
  part.SetLocalScale(0);
  part.Hide();
}

void BaseDecayObjHandler::HideCurParts(int curInx, std::function<void()> onComplete) {
  // One value serves all the parts that are shrinking, so a new call changes the pace of those
  // under way.
  hideTime = VariableManager::Instance().CurHungerRate;
  StartRoutine(HideCurItemCo(curInx, std::move(onComplete)));
}

Routine BaseDecayObjHandler::HideCurItemCo(int curInx, std::function<void()> onComplete) {
  const Ref<Node> part = allDecayParts.at(curInx);
  // The scale that counts as full size. With half of its time left, a part stands at 0.5, or at
  // 0.005 under `ScaleIssue::Issue`.
  const float whole = scaleIssue == ScaleIssue::Issue ? kIssueScale : 1;
  for (float remaining = hideTime; remaining > 0; co_await NextFrame()) {
    remaining -= DeltaTime();
    // A hunger upgrade shortens `hideTime` under the parts that are going, which must not swell.
    part->SetLocalScale(whole * (hideTime > 0 ? std::clamp(remaining / hideTime, 0.0F, 1.0F) : 0));
  }
  // Runs straight away if `hideTime` is zero, since the loop is then never entered.
  HideCurPartsImmediate(curInx);
  if (onComplete) onComplete();
}

void BaseDecayObjHandler::CheckParts(const PartCheck& check) const {
  std::unordered_set<const Node*> dupli;
  for (std::size_t i = 0; i < allDecayParts.size(); ++i) {
    const Node& part = *allDecayParts[i];
    // The first and last parts lack a neighbour on one side, and reading it would leave the list.
    const bool hasNeighbours = i > 0 && i + 1 < allDecayParts.size();
    if (!check.marker.empty() && part.name == check.marker && hasNeighbours) {
      LogInfo("{}****{}", allDecayParts[i - 1]->name, allDecayParts[i + 1]->name);
    }
    // The insertion stands first in the condition so that it happens even with `logsDuplicates`
    // off; the checks below need the full set.
    if (!dupli.insert(&part).second && check.logsDuplicates) LogInfo("//////{}", part.name);
  }
  for (const Ref<Node>& old : allOldDecayParts) {
    if (check.logsMissingOldParts && !dupli.contains(old.Get())) LogInfo("//////{}", old->name);
  }
  // Counts distinct parts: a list of A, B, A logs 2.
  if (check.logsCount) LogInfo("dupli{}", dupli.size());
}

}  // namespace wrigglet
