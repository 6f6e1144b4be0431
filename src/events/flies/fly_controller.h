// The fly screen, where the player raises one fly at a time: an egg is laid, and taps take it
// through larva and pupa to a new fly. It is on a node that is always active, so an egg is laid to
// the end after the player has left.
#pragma once

#include <string_view>
#include <vector>

#include "events/flies/fly_mesh.h"
#include "game/roles/features.h"

namespace wrigglet {

class BaseUpgradeHandler;
class Camera;
class Image;
class Larva;
class MeshRenderer;
class Text;

class FlyController : public Component, public FlyScreen {
 public:
  static constexpr std::string_view flyEggPlace = "FlyEggPlace";
  /// Each is followed by the number of the crack, from 1.
  static constexpr std::string_view pupaGrow = "Pupa_PupaBrakeAnim_";
  static constexpr std::string_view flyGrow = "PupaBrakeAnim_";
  static constexpr Seconds kLayingTime = 2.1s;

  // The stage.
  Ref<Node> eggObj;
  Ref<Larva> larva;
  Ref<Animator> pupaObj;
  Ref<Animator> flyObj;  ///< Both the mother and the new fly.
  std::vector<Ref<MeshRenderer>> eggMesh, pupaMesh;
  FlyMesh flyMesh;
  /// The second draws the creatures over what the first has drawn. The first has an `Animator`,
  /// which moves it off its parent's place while an egg is laid.
  Ref<Camera> flyCam, flyMaggotCam;

  // The interface.
  Ref<BaseUpgradeHandler> flyUpgradeHandler;
  Ref<Node> gameBtn, flyEnvTop, handTutorial, handTutorialText, flyPopUp;
  Ref<Image> flyProgressFillBar, flyImg;
  Ref<Text> flyProgressText;
  std::vector<Picture> flySprites;  ///< One for each look.

  void ShowFly() override;
  /// `tappedInx` is the new count of taps.
  void HandleGrowFlyTap(int tappedInx);
  /// Hides the hand, and starts the wait for it over.
  void PutHintAway();
  void BackToGame();
  void ClaimFly() { BackToGame(); }

 private:
  void Update() override;
  void OnPause(bool paused) override;

  void LayFly();
  void FinishLaying();
  void SetMats();
  void SetCurrentStatus();
  void ShowStage(int taps);
  void CrackPupa(int taps);
  void HandleCompleteFly();
  void ShowGrowth(int taps);
  void SetZoom(float degrees);
  void SwoopCamera(bool swoops);

  float timer = 0;  ///< Seconds without a tap.
  Task laying_, cracking_, zooming_;
};

}  // namespace wrigglet
