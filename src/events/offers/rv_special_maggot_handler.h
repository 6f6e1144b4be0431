// Fever mode. A player who has left a big colony to itself for a while is offered a fever, which
// turns every maggot special until its countdown ends. No other event comes meanwhile.
#pragma once

#include "events/interruption.h"
#include "game/roles/features.h"

namespace wrigglet {

class Text;

class RVSpecialMaggotHandler : public Component, public FeverOffer {
 public:
  // Set by the scene.
  Ref<Node> feverPopUp;
  Ref<Node> feverModeAlert;  ///< The banner, for as long as the fever runs.
  Ref<Text> feverTimer;

  /// An offer or a fever is under way.
  bool isIdleRVMove = false;

  /// Shows the offer.
  void RVIdleBubbleMaggot();
  /// Its two answers.
  void RVIdleSpecialMaggot();
  void CloseFever();
  /// Withdraws the offer or ends the fever, whichever there is.
  void HidePrompts() override;

 private:
  void Start() override;
  void Update() override;
  void RVIdleSpecialMaggotReward();
  Routine RVIdleActiveTimer();
  void RVIdleMoveComplete();

  Task countdown_;
  ScreenHold hold_;
};

}  // namespace wrigglet
