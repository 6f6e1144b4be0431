// The class of each carcass and event object. Two have props that come loose, and some check their
// list of parts as their level starts.
#pragma once

#include "maggots/decay/base_decay_obj_handler.h"
#include "maggots/decay/loose_prop.h"

namespace wrigglet {

class Rigidbody;

class BirdDecay final : public DecayOf<BirdDecay> {};
class CatDecay final : public DecayOf<CatDecay> {};
class CockroachDecay final : public DecayOf<CockroachDecay> {};
class CowDecay final : public DecayOf<CowDecay> {};
class CrabDecay final : public DecayOf<CrabDecay> {};
class FrogDecay final : public DecayOf<FrogDecay> {};
class RacoonDecay final : public DecayOf<RacoonDecay> {};
class RatDecay final : public DecayOf<RatDecay> {};
class SquidDecay final : public DecayOf<SquidDecay> {};
class TRexDecay final : public DecayOf<TRexDecay> {};
class UmbrellaDecay final : public DecayOf<UmbrellaDecay> {};
class WhaleDecay final : public DecayOf<WhaleDecay> {};

class BatDecay final : public DecayOf<BatDecay> {
  void Start() override { CheckParts({.marker = "BatBody_Pieces_871"}); }
};

class DuckDecay final : public DecayOf<DuckDecay> {
  void Start() override { CheckParts({}); }
};

class ElephantDecay final : public DecayOf<ElephantDecay> {
  void Start() override { CheckParts({}); }
};

class FoxDecay final : public DecayOf<FoxDecay> {
  void Start() override { CheckParts({.logsCount = false}); }
};

class SnakeDecay final : public DecayOf<SnakeDecay> {
  void Start() override {
    CheckParts(
        {.marker = "SnakeBody_Piece_422", .logsDuplicates = false, .logsMissingOldParts = true});
  }
};

/// Its eye and its teeth slide to the ground.
class AlienDecay final : public DecayOf<AlienDecay> {
 public:
  void LoosenProps(int counter) override;
  void SettleProps(int counter) override;

 private:
  void Start() override { CheckParts({.marker = "AlienBody_Fracture_573"}); }
  void TakeProps(const ReferenceDecayHandler& reference) override;

  LooseProp eyeObj{6};
  LooseProp teethObj{88};
};

/// Its eyes drop and roll, one after the other.
class OctopusDecay final : public DecayOf<OctopusDecay> {
 public:
  Ref<Rigidbody> eyeLObj, eyesRObj;

  void LoosenProps(int counter) override { SettleProps(counter); }
  void SettleProps(int counter) override;

 private:
  void TakeProps(const ReferenceDecayHandler& reference) override;
};

}  // namespace wrigglet
