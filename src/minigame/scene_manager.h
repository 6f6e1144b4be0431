// The card game's table of levels and its saved progress: which level is next, and how many of
// each power the player holds.
#pragma once

#include <string>
#include <vector>

#include "core/stored.h"
#include "engine/world/component.h"
#include "minigame/power.h"
#include "minigame/rules/level_data.h"

namespace wrigglet {

class Config;
class PlayGameController;

class SceneManager : public Component {
 public:
  enum class GameMode { Arcade, Classic, Daily };

  Ref<Config> config;
  Ref<PlayGameController> board;

  std::vector<LevelData> AllLevelData;
  std::vector<LevelData> AllDailyData;
  /// The level to play next, as an index into `AllLevelData`.
  Stored<int> CurrentLevel_V{"currentlevel", 0, {.mend = NotBelowZero}};
  /// Of the level last started.
  GameMode m_GameMode = GameMode::Arcade;
  int LastLevel = 0;

  /// Once a visit: reads the levels and, on the very first, grants the starting powers.
  void Init();
  /// Starts the next level or, if none is left, says so.
  void LoadLevel();
  void StartWithoutLoading();

  int GetPower(Power power) const { return counts_[power]; }
  int GetHint() const { return GetPower(Power::Hint); }
  int GetShuffle() const { return GetPower(Power::Shuffle); }
  int GetUndo() const { return GetPower(Power::Undo); }
  /// `times` is negative to spend.
  void AddPower(Power power, int times);
  void AddHint(int times) { AddPower(Power::Hint, times); }
  void AddShuffle(int times) { AddPower(Power::Shuffle, times); }
  void AddUndo(int times) { AddPower(Power::Undo, times); }
  /// No shuffle is left.
  bool CheckShuffle() const { return GetShuffle() == 0; }

  int GetHintLevel() const { return hintLevel_; }
  /// Counts from 1 to 5, round and round.
  void SetHintLevel();

 private:
  static void NotBelowZero(int& level);
  void CreateNewDataUser();
  void LoadMapData();

  PerPower<Stored<int>> counts_{{{{"HINT", 0}, {"SHUFFLE", 0}, {"UNDO", 0}}}};
  Stored<int> hintLevel_{"HINT_LEVEL", 0};
  /// Its presence marks that the starting powers have been granted.
  Stored<std::string> userData_{"USER_DATA", ""};
  bool isGameInitialize = false;
};

}  // namespace wrigglet
