// The board of the card game in play. It deals a level, turns taps into moves of the `CardTable`,
// and plays each move out on the `BoardView`, keeping the input gate shut meanwhile.
#pragma once

#include <vector>

#include "engine/world/component.h"
#include "minigame/game_complete_data.h"
#include "minigame/rules/card_table.h"
#include "minigame/rules/dealing.h"

namespace wrigglet {

class BoardIntro;
class BoardView;
class CanvasGroup;
class PowerBar;
class Text;

enum class GameStatus { Normal, Win, Lose, Pause };

class PlayGameController : public Component {
 public:
  Ref<BoardView> view;
  Ref<BoardIntro> intro;
  Ref<PowerBar> powerBar;
  Ref<CanvasGroup> PlayGame;
  Ref<Text> levelText;

  bool IsShowing = false;
  /// The level's time. No clock counts it.
  int MaxTime = 0;

  const CardTable& Table() const { return table_; }

  /// Deals the stored level afresh and opens it.
  void InitTable();
  /// Scatters the whole deal over the level's cells.
  void FilterPerLayer();
  void DisplayGameStartAnimation();
  void ShowPlayGame();
  void HidePlayGame();
  void OnReplayClick();
  void OnBackClick() const;
  /// Drops whatever the board was waiting for and lets play go on.
  void UnPause();

  void OnSelectCardClick(CardNo card);
  static void OnBlockClick();
  bool CanContinueGameOnGameOverUsingAd() const { return table_.CanReturnCards(); }
  /// Lets a lost level go on, by moving up to three held cards back below the board.
  void ReturnCardToButtomRaw();

  /// The hint.
  void OnHightLightClick();
  void OffHint() const;
  void OnUndoClick();
  void OnShuffleClick();
  /// Spreads the cards out side by side.
  void RandomRemainCard();

 private:
  void Awake() override;
  void Update() override;
  static void SetInputActive(bool isActive);
  void CancelPending();
  void LoadMapData();
  void GenerateMap();
  Routine OpenLevel();

  Routine FlyToHolder();
  Routine OnCardReachedToTargetPosition();
  Routine CheckHolder();
  void ReportTriple(const std::vector<CardNo>& triple);
  /// Shows which cards are covered now, and wins soon if none is left.
  void OnCheckBlockAllCard();
  void WinGame();
  void LoseGame();

  /// Clicks, and returns whether the level is still being played.
  bool PressPower() const;
  Routine TakeHinted(std::vector<CardNo> cards);
  Routine AppearCard(CardNo card);
  Routine Shuffle();
  Routine reShuffle();

  LevelData currentLevelData;
  Deal deal_;
  CardTable table_;
  GameCompleteData gameCompleteData;
  GameStatus CurrentStatus = GameStatus::Normal;
};

}  // namespace wrigglet
