/*
 * Brings the saved progress and the table of levels together and starts the next level on the
 * board. Init must run before LoadLevel, because it fills the table that LoadLevel checks the
 * index against; StartWithoutLoading keeps that order. The power counts change through AddPower
 * alone.
 */
#include "minigame/scene_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/log.h"
#include "minigame/board/board_view.h"
#include "minigame/board/play_game_controller.h"
#include "minigame/config.h"
#include "minigame/zud_game_controller.h"

namespace wrigglet {

void SceneManager::Init() {
  if (isGameInitialize) return;
  if (!userData_.Exists()) CreateNewDataUser();
  LoadMapData();
  // Set last, so that if reading the tables throws, the next call tries again.
  isGameInitialize = true;
}

void SceneManager::LoadLevel() {
  const int level = CurrentLevel_V;
  LogInfo("{}", level);
  // With 20 levels the last index is 19; index 20 leaves the board as it was and opens a screen
  // instead.
  if (level >= std::ssize(AllLevelData)) {
    CardHub().OnNoLevelLeft();
    return;
  }
  m_GameMode = GameMode::Arcade;
  LastLevel = level;
  board->InitTable();
  board->ShowPlayGame();
}

void SceneManager::StartWithoutLoading() {
  Init();
  LoadLevel();
}

void SceneManager::AddPower(Power power, int times) {
  using Limits = std::numeric_limits<int>;
  // Two ints can add up to more than an int holds, so the sum is made in 64 bits first.
  const std::int64_t sum = std::int64_t{GetPower(power)} + times;
  counts_[power] = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

void SceneManager::SetHintLevel() {
  constexpr int kHintLevels = 5;
  // A fresh 0 becomes 1, 4 becomes 5, and 5 goes back to 1.
  hintLevel_ = GetHintLevel() >= kHintLevels ? 1 : GetHintLevel() + 1;
}

void SceneManager::NotBelowZero(int& level) { level = std::max(level, 0); }

void SceneManager::CreateNewDataUser() {
  const ZudGameController& hub = CardHub();
  AddHint(hub.defaultHintFirst);
  AddShuffle(hub.defaultShuffleFirst);
  AddUndo(hub.defaultUndoFirst);

  std::string records;
  for (int level = 0; level < config->MaxLevel; ++level) {
    records += level == 0 ? "+1-0-0" : "+0-0-0";
  }
  userData_ = records;
}

void SceneManager::LoadMapData() {
  LevelTables tables = config->ReadTables(board->view->Stock());
  AllLevelData = std::move(tables.levels);
  AllDailyData = std::move(tables.daily);
}

}  // namespace wrigglet
