#include "maggots/decay/base_decay_obj_handler.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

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
  if (object.animalRot) object.rest_ = object.animalRot->GetNode().Global();
  return object;
}

void BaseDecayObjHandler::SetDecayedObj(const ReferenceDecayHandler& reference) {
  allDecayParts = reference.allDecayParts;
  animalRot = reference.animalRot;
  objRotation = reference.GetNode().LocalEuler();
  playedItemIcon = reference.playedItemIcon;
  maggotHandlerPrefab = reference.maggotHandlerPrefab;
  superMaggotHandlerPrefab = reference.superMaggotHandlerPrefab;
  robotMaggotHandlerPrefab = reference.robotMaggotHandlerPrefab;
  ninjaMaggotHandlerPrefab = reference.ninjaMaggotHandlerPrefab;
  wizardMaggotHandlerPrefab = reference.wizardMaggotHandlerPrefab;
  TakeProps(reference);
}

const Transform& BaseDecayObjHandler::Carriage() const {
  const std::int64_t frame = World::Current().Frame();
  if (std::exchange(carriageFrame_, frame) == frame) return carriage_;
  if (!animalRot) return carriage_ = {};
  const Transform now = animalRot->GetNode().Global();
  const Quat turn = now.rotation * glm::conjugate(rest_.rotation);
  carriage_ = {now.position - turn * rest_.position, turn, Vec3{1}};
  return carriage_;
}

// ---- Stored progress ----------------------------------------------------------------------------

BaseDecayObjHandler::Progress& BaseDecayObjHandler::Saved() const {
  if (!progress_) progress_ = std::make_unique<Progress>(*this);
  return *progress_;
}

int BaseDecayObjHandler::ItemsEaten() const {
  return std::clamp(Saved().itemsEaten.Get(), 0, partsCount);
}

void BaseDecayObjHandler::SetItemsEaten(int parts) {
  if (IsFinished()) return;
  Saved().itemsEaten = parts;
  if (!IsFinished()) return;
  if (!IsFood() && !IsEventObject(*this)) UnlockFirstUnfinishedAnimal();
  if (const Ref<DecayObject> played = CurrentObject()) Game().LoadNewObj(*played);
}

bool BaseDecayObjHandler::IsUnlocked() const {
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
  return !order.empty() && order.front() == NameOf(fruitType);
}

// ---- Parts --------------------------------------------------------------------------------------

void BaseDecayObjHandler::ShowParts(int decayedParts) {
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
  hideTime = VariableManager::Instance().CurHungerRate;
  StartRoutine(HideCurItemCo(curInx, std::move(onComplete)));
}

Routine BaseDecayObjHandler::HideCurItemCo(int curInx, std::function<void()> onComplete) {
  const Ref<Node> part = allDecayParts.at(curInx);
  const float whole = scaleIssue == ScaleIssue::Issue ? kIssueScale : 1;
  for (float remaining = hideTime; remaining > 0; co_await NextFrame()) {
    remaining -= DeltaTime();
    // A hunger upgrade shortens `hideTime` under the parts that are going, which must not swell.
    part->SetLocalScale(whole * (hideTime > 0 ? std::clamp(remaining / hideTime, 0.0F, 1.0F) : 0));
  }
  HideCurPartsImmediate(curInx);
  if (onComplete) onComplete();
}

void BaseDecayObjHandler::CheckParts(const PartCheck& check) const {
  std::unordered_set<const Node*> dupli;
  for (std::size_t i = 0; i < allDecayParts.size(); ++i) {
    const Node& part = *allDecayParts[i];
    const bool hasNeighbours = i > 0 && i + 1 < allDecayParts.size();
    if (!check.marker.empty() && part.name == check.marker && hasNeighbours) {
      LogInfo("{}****{}", allDecayParts[i - 1]->name, allDecayParts[i + 1]->name);
    }
    if (!dupli.insert(&part).second && check.logsDuplicates) LogInfo("//////{}", part.name);
  }
  for (const Ref<Node>& old : allOldDecayParts) {
    if (check.logsMissingOldParts && !dupli.contains(old.Get())) LogInfo("//////{}", old->name);
  }
  if (check.logsCount) LogInfo("dupli{}", dupli.size());
}

}  // namespace wrigglet
