// The class of each food. Two have a seed that comes loose, and some check their list of parts as
// their level starts.
#pragma once

#include "maggots/decay/base_decay_obj_handler.h"
#include "maggots/decay/loose_prop.h"
#include "maggots/decay/reference_decay_handler.h"

namespace wrigglet {

/// A fruit whose seed slides out when it has been eaten down to it.
class SeededFruit : public BaseDecayObjHandler {
 public:
  void LoosenProps(int counter) override { seedObj.Loosen(counter); }
  void SettleProps(int counter) override { seedObj.Settle(counter); }

 private:
  void TakeProps(const ReferenceDecayHandler& reference) override {
    seedObj.Attach(reference.seedObj, reference.seedObjTarget);
  }

  LooseProp seedObj{299};
};

/// A food that logs which of its old parts are missing, and how many different parts it has.
template <class Kind, class Base = BaseDecayObjHandler>
class CheckedFood : public DecayOf<Kind, Base> {
  void Start() override {
    this->CheckParts({.logsDuplicates = false, .logsMissingOldParts = true});
  }
};

class AppleDecay final : public DecayOf<AppleDecay, SeededFruit> {};
class AvocadoDecay final : public CheckedFood<AvocadoDecay, SeededFruit> {};
class ChickenDecay final : public CheckedFood<ChickenDecay> {};
class GrapeDecay final : public DecayOf<GrapeDecay> {};
class HamburgDecay final : public CheckedFood<HamburgDecay> {};
class HotDogDecay final : public CheckedFood<HotDogDecay> {};
class MangoDecay final : public DecayOf<MangoDecay> {};
class MeatDecay final : public CheckedFood<MeatDecay> {};
class PearDecay final : public DecayOf<PearDecay> {};
class PizzaDecay final : public CheckedFood<PizzaDecay> {};
class PumpkinDecay final : public DecayOf<PumpkinDecay> {};
class WatermelonDecay final : public CheckedFood<WatermelonDecay> {};

}  // namespace wrigglet
