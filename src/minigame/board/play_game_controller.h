// The board of the card game in play. It deals a level, turns taps into moves of the `CardTable`,
// and plays each move out on the `BoardView`, keeping the input gate shut meanwhile.
#pragma once

#include <vector>

#include "engine/world/component.h"
#include "minigame/game_complete_data.h"
#include "minigame/rules/card_table.h"

namespace wrigglet {

class BoardIntro;
class BoardView;
class CanvasGroup;
class PowerBar;
class Text;

enum class GameStatus { Normal, Win };

class PlayGameController : public Component {
 public:
  Ref<BoardView> view;
  Ref<BoardIntro> intro;
  Ref<PowerBar> powerBar;
  Ref<CanvasGroup> PlayGame;
  Ref<Text> levelText;

  const CardTable& Table() const { return table_; }

  /// Deals the stored level afresh and opens it.
  void InitTable();
  void DisplayGameStartAnimation();
  void ShowPlayGame();
  void HidePlayGame();
  void OnReplayClick();
  static void OnBackClick();
  /// Drops whatever the board was waiting for and lets play go on.
  void UnPause();

  void OnSelectCardClick(CardNo card);
  bool CanContinueGameOnGameOverUsingAd() const { return table_.CanReturnCards(); }
  /// Lets a lost level go on, by moving up to three held cards back below the board.
  void ReturnCardToButtomRaw();

  /// The hint.
  void OnHightLightClick();
  void OnUndoClick();
  void OnShuffleClick();
  /// Spreads the cards out side by side.
  void RandomRemainCard();

 private:
  void Awake() override;
  void Update() override;
  void CancelPending();
  Routine OpenLevel();

  Routine FlyToHolder();
  Routine CheckHolder();
  void ReportTriple(const std::vector<CardNo>& triple);
  void WinSoonIfCleared();
  void WinGame();
  void LoseGame();

  /// Clicks, and returns whether the level is still being played.
  bool PressPower() const;
  Routine TakeHinted(std::vector<CardNo> cards);
  Routine AppearCard(CardNo card);
  Routine ReShuffle();

  CardTable table_;
  GameCompleteData gameCompleteData;
  GameStatus CurrentStatus = GameStatus::Normal;
};

}  // namespace wrigglet
