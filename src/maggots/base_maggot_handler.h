// A maggot: its kind, with the speed and look that go with it, and its dealings with the toilets.
// Its trip is told in `routed_maggot.h`.
#pragma once

#include <functional>

#include "engine/base/deferred.h"
#include "game/roles/maggot.h"
#include "maggots/eating/progress.h"

namespace wrigglet {

class Animator;
class CreatureRenderer;
class MaggotBody;
class ParticleSystem;
class Walker;
struct CreatureModel;

class BaseMaggotHandler : public Maggot {
 public:
  // Set by the template.
  Vec3 initialScale{1};
  Maggot_Animal_Type maggotAnimalType = Maggot_Animal_Type::Old;
  Ref<Walker> walker;
  Ref<MaggotBody> body;
  Ref<CreatureRenderer> bodyMesh;
  /// Has the walking and eating states, and the toilet's "Going", "Toilet" and "Comeing".
  Ref<Animator> maggotAnim;
  /// The body of a normal, super, robot, ninja or wizard maggot.
  std::function<Deferred<CreatureModel>(MaggotType)> modelOf;
  Ref<Node> rippleEffect;                                   ///< Shown while `isPressed`.
  Ref<ParticleSystem> speedArrowEffect, hungerArrowEffect;  ///< For the upgrade buttons to play.
  Ref<Node> g_HappySmiley, g_AngrySmiley;
  /// Whatever hangs under it is carried until the next trip starts.
  Ref<Node> eatenParts;

  float speed = 0;
  /// Quick taps on the level are hurrying it.
  bool isPressed = false;
  /// It stands at its place in a toilet's queue and may be called in.
  bool IsWaitingForToilet = false;
  /// Its colour, as an index of `UIData::maggotTextures`.
  int texAssigned = 0;

  /// Takes on a kind and its speed and, unless it comes from a toilet, a fresh colour.
  void GenerateMaggot(MaggotType type, bool isFromToilet) override;
  void TurnToSpecialMaggots(MaggotType oldType, MaggotType curType) override;
  /// Looks once a second whether its queue has dropped it, and if so goes back to work.
  void InitiateCheckOnToilet() override;

  /// How fast its moves go, boosts included.
  float Rate() const { return RateAt(speed); }
  void ChangeLayer(int layer) { GetNode().SetLayer(layer); }

  /// Shows a face over the maggot for a moment; now and then it is an angry one.
  void ShowSmiley();
  void MakeSmileyOff() { Hide(g_HappySmiley, g_AngrySmiley); }
  /// Shrinks a node to nothing and destroys it.
  static void DisableParts(Node& part, Seconds time);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Gives a normal maggot one of `UIData::maggotTextures`.
  void AssignTexture(int randTex);
  /// Gives a new maggot's stand-in the same colour.
  static void AssignJumpMaggotTexture(Node& jumpMag, int randTex);
  virtual bool IsOnTrip() const = 0;
  void PlayWalk();
  void PlayEat();
  /// Whether it is one of the four kinds that have a body of their own.
  bool IsElite() const { return maggotType > MaggotType::Special; }

  /// Joins a toilet's queue and sets off for it, in place of its exit path. False if no toilet
  /// takes it.
  bool SendToToilet();
  /// Ends the walk to a toilet, if it is on one.
  void LeaveToilet();

 private:
  void UpdateMaggotSpeed();
  void DrawSpeed();
  /// The rate of a normal maggot whose own pace is `pace`; other kinds always go by `speed`.
  float RateAt(float pace) const;
  void ShowKind();
  void DestroyEatenParts() { eatenParts->DestroyChildren(); }
  /// Has the maggot drawn by itself, in its plain body. One that is on a trip starts it afresh.
  void DisableAnimationInstance();
  Routine WalkToQueue(Vec3 place);
  /// A straight walk that lasts `time` divided by the rate at `pace`. Neither a panel nor the card
  /// game holds it.
  Routine Move(Vec3 target, float time, float pace);
  void CheckEndBaseMaggotOnPath();

  Task smileyEnd_;
  Task toiletWalk_;
  Task queueCheck_;
};

}  // namespace wrigglet
