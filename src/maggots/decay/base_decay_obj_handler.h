// A carcass or a food: its parts, which shrink away as they are eaten, and its stored progress.
// The scene holds one of each kind, hidden, to answer for the kind's progress; entering a level
// makes a copy and gives it a body.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/roles/decay_object.h"

namespace wrigglet {

class ReferenceDecayHandler;
struct Shape;

/// `Issue` is for parts whose natural scale is a hundredth.
enum class ScaleIssue { Normal, Issue };

class BaseDecayObjHandler : public DecayObject {
 public:
  BaseDecayObjHandler();
  ~BaseDecayObjHandler() override;

  /// Seconds that a part takes to shrink away; set by every `HideCurParts`.
  float hideTime = 0;
  ScaleIssue scaleIssue = ScaleIssue::Normal;
  /// An earlier list of the parts, against which some kinds check the present one.
  std::vector<Ref<Node>> allOldDecayParts;

  /// Where the kind's body is found among the `Resources<ReferenceDecayHandler>`.
  std::string ReferencePath() const;
  DecayObject& CreateLevelObject(Node& parent) override;

  int ItemsEaten() const override;
  void SetItemsEaten(int parts) override;
  bool IsUnlocked() const override;
  void SetIsUnlocked(bool isUnlocked) override;
  bool HasRV() const override;
  void SetHasRV(bool hasRV) override;
  bool HasFruitRV() const;
  void SetHasFruitRV(bool hasRV);

  void ShowParts(int decayedParts) override;
  void HideCurPartsImmediate(int curInx) override;
  void HideCurParts(int curInx, std::function<void()> onComplete) override;
  const Node& Part(int index) const { return *allDecayParts.at(index); }
  /// Where `eater` stands to eat `part`: beside it, clear of the bones, and as far from the others
  /// who are eating as there is room for. It is kept for `eater` until `LeaveSpot`.
  Vec3 TakeSpot(int part, Node& eater);
  void LeaveSpot(const Node& eater);
  /// How far the object has been moved and turned, in the world, from where it lay to be eaten:
  /// nothing until the level's end lifts it.
  const Transform& Carriage() const;

  /// A maggot has raised the part counter to `counter`: sets off any prop that comes loose now.
  virtual void LoosenProps(int /*counter*/) {}
  /// Sees to it that the props which came loose by `counter` have done so.
  virtual void SettleProps(int /*counter*/) {}

 protected:
  /// A report in the log on parts that are listed twice or have gone missing.
  struct PartCheck {
    /// The neighbours of the part with this name are logged.
    std::string_view marker{};
    bool logsDuplicates = true;
    bool logsMissingOldParts = false;
    bool logsCount = true;
  };
  void CheckParts(const PartCheck& check) const;

  virtual void TakeProps(const ReferenceDecayHandler& /*reference*/) {}

 private:
  struct Progress;

  /// Adds a fresh component of this one's class to `node`.
  virtual BaseDecayObjHandler& AddCopy(Node& node) const = 0;
  void SetDecayedObj(const ReferenceDecayHandler& reference);
  Routine HideCurItemCo(int curInx, std::function<void()> onComplete);
  Progress& Saved() const;
  bool IsFirstFood() const;

  /// Made on first use, when the kind is known.
  mutable std::unique_ptr<Progress> progress_;
  struct Spot {
    Ref<Node> eater;
    Vec3 place;
  };
  /// The least distance from `place` to where another eater stands, up to the room a maggot needs.
  float RoomAt(Vec3 place) const;
  Vec3 OutOfTheBones(Vec3 place) const;

  const Shape* skin_ = nullptr;
  const Shape* remains_ = nullptr;
  std::vector<Spot> spots_;
  /// Of the body that carries the parts, as the level began.
  Transform rest_;
  /// Worked out once a frame, for all who stand on it.
  mutable Transform carriage_;
  mutable std::int64_t carriageFrame_ = -1;
};

/// The object being played, for those who eat it. Throws between levels.
BaseDecayObjHandler& Meal();

/// The base of one kind's class.
template <class Kind, class Base = BaseDecayObjHandler>
class DecayOf : public Base {
  BaseDecayObjHandler& AddCopy(Node& node) const override { return node.Add<Kind>(); }
};

}  // namespace wrigglet
