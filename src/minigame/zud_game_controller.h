// The hub of the card game, where its parts meet. It carries their events and answers them with
// screens, and owns the input gate, the sounds and the tune. Each visit has a new one.
#pragma once

#include <vector>

#include "core/stored.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/templates.h"
#include "minigame/game_complete_data.h"
#include "minigame/power.h"

namespace wrigglet {

class AudioSource;
class CardTemplateController;
class FxManager;
class PowerPopup;
class SceneManager;

enum class SoundIngame {
  FlipCard,
  MatchCard,
  MatchJoker,
  AddStar,
  OpenPopup,
  NoMatch,
  Win,
  Lose,
  Click,
  Bonus,
  Daily,
  PlayGameBtn,
};

class ZudGameController : public Component {
 public:
  using Triple = std::vector<Ref<CardTemplateController>>;

  /// Empty outside a visit.
  static Ref<ZudGameController> Instance();

  /// Two frames after the hub appears.
  Event<> onGameInitialize;
  Event<const GameCompleteData&> onGameCompleted;
  Event<const GameCompleteData&> onGameFailed;
  Event<> onHomeBtnClickedFromGameCompleted;
  /// These two carry the level's index.
  Event<int> onLevelLoaded;
  Event<int> onLevelGiveUp;
  Event<const Triple&> onRewardSpecialCardMatched;
  Event<const Triple&> on3CardMatched;
  /// A power was pressed of which the player has none.
  Event<> onNoHintLeft, onNoShuffleLeft, onNoUndoLeft;

  Ref<SceneManager> sceneManager;
  Ref<FxManager> fxManager;

  /// Powers granted on the very first visit, and by a pop-up.
  int defaultHintFirst = 5, defaultShuffleFirst = 5, defaultUndoFirst = 5;
  int hintPowerReceivedByAd = 1, shufflePowerReceivedByAd = 1, undoPowerReceivedByAd = 1;
  int levelIndexToLoad = 0;

  Template<Node> gameWinScreenTemplate;
  Template<Node> gameFailScreenTemplate;
  Template<Node> comingSoonScreenTemplate;
  PerPower<Template<PowerPopup>> powerPopups;

  /// The copies that fly from a special triple to `targetPos`, by the cards' `cardID`.
  std::vector<Template<Node>> specialCardsDummy;
  Ref<Node> targetPos;

  /// By `SoundIngame`.
  std::vector<Ref<AudioSource>> AllSound;
  Ref<AudioSource> BgMusic;
  /// Volumes: 1 for on, 0 for off.
  float currentSound = 1;
  float currentMusic = 1;

  void StartGame() const;
  /// Plays `levelIndexToLoad`, and the level after it the next time.
  void PlayNextGame();
  Stored<int>& currentLevel() const;
  int GetCurrentLevelIndex() const { return currentLevel(); }
  void OnNoLevelLeft();
  /// Opens a power's pop-up.
  PowerPopup& GetPopup(Power power) const;

  void TriggerLevelLoadedEvent() { onLevelLoaded.Raise(GetCurrentLevelIndex()); }
  void TriggerLevelGiveUpEvent() { onLevelGiveUp.Raise(GetCurrentLevelIndex()); }
  void TriggerGameCompletedEvent(const GameCompleteData& data) { onGameCompleted.Raise(data); }
  void TriggerGameFailedEvent(const GameCompleteData& data) { onGameFailed.Raise(data); }
  void TriggerHomeBtnClickedFromGameCompleted() { onHomeBtnClickedFromGameCompleted.Raise(); }
  void TriggerRewardSpecialCardMatched(const Triple& cards) {
    onRewardSpecialCardMatched.Raise(cards);
  }
  void Trigger3CardMatched(const Triple& cards) { on3CardMatched.Raise(cards); }
  void TriggerOnNoHintLeft() { onNoHintLeft.Raise(); }
  void TriggerOnNoShuffleLeft() { onNoShuffleLeft.Raise(); }
  void TriggerOnNoUndoLeft() { onNoUndoLeft.Raise(); }

  /// The gate that keeps taps away while cards move.
  static void EnableInput(bool enable);
  static bool IsInputActive();

  void SoundOn(SoundIngame sound) const;
  /// Starts the tune unless it is playing.
  void IsOnMusic() const;
  bool IsSoundOn() const { return currentSound > kAudible; }
  bool IsMusicOn() const { return currentMusic > kAudible; }
  void SetSoundOn(bool on) { currentSound = on ? 1 : 0; }
  void SetMusicOn(bool on) { currentMusic = on ? 1 : 0; }

 private:
  static constexpr float kAudible = 0.5F;

  void Awake() override;
  void Start() override;
  /// However the visit ends, the main game gets its taps back.
  void OnDisable() override { EnableInput(true); }

  Routine Open();
  void AnswerOwnEvents();
  void OnGameWin() const { Instantiate(gameWinScreenTemplate, *this); }
  void OnGameFail() const { Instantiate(gameFailScreenTemplate, *this); }
  void OnNoHintPowerLeft() const { GetPopup(Power::Hint); }
  void OnNoShufflePowerLeft() const { GetPopup(Power::Shuffle); }
  void OnNoUndoPowerLeft() const { GetPopup(Power::Undo); }
  void OnSpecialCardMerged(const Triple& cards);
  Routine FlySpecialCard(Ref<Node> copy, Seconds delay);
};

/// The hub of the visit under way.
inline ZudGameController& CardHub() { return *ZudGameController::Instance(); }

}  // namespace wrigglet
