/*
 * Joins the card game's parts for one visit. Awake registers the hub, and Start begins a routine
 * that subscribes it to its own events; from then on a raised event opens a screen or pop-up, or
 * sends card copies flying. Levels start through the scene manager, which reads the index that the
 * hub writes.
 */
#include "minigame/zud_game_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/world/tween.h"
#include "minigame/board/board_view.h"
#include "minigame/board/card_template_controller.h"
#include "minigame/board/play_game_controller.h"
#include "minigame/scene_manager.h"
#include "minigame/screens/card_screens.h"

namespace wrigglet {
namespace {

constexpr Seconds kSpecialCardGap = 0.1s;
constexpr Seconds kSpecialCardFlight = 0.5s;
constexpr Seconds kSpecialCardRest = 1s;

struct RegisteredHub {
  Ref<ZudGameController> hub;
};

Ref<ZudGameController>& Registered() { return World::Current().Service<RegisteredHub>().hub; }

}  // namespace

Ref<ZudGameController> ZudGameController::Instance() { return Registered(); }

void ZudGameController::Awake() {
  // A doomed hub may still fill the slot when a new one wakes, so it gives way; a living one keeps
  // its place.
  if (Registered() && !Registered()->GetNode().IsDoomed()) {
    LogError("Duplicate instace of the Zud game");
    return;
  }
  Registered() = this;
}

void ZudGameController::Start() { StartRoutine(Open()); }

Routine ZudGameController::Open() {
  IsOnMusic();
  co_await NextFrame();
  co_await NextFrame();
  // Subscribed before the event below is raised, so that whatever its listeners raise in turn
  // already finds an answer.
  AnswerOwnEvents();
  onGameInitialize.Raise();
}

void ZudGameController::AnswerOwnEvents() {
  onGameFailed.Subscribe(this, [this](const auto&) { OnGameFail(); });
  onGameCompleted.Subscribe(this, [this](const auto&) { OnGameWin(); });
  onRewardSpecialCardMatched.Subscribe(this,
                                       [this](const Triple& cards) { OnSpecialCardMerged(cards); });
  onNoHintLeft.Subscribe(this, [this] { OnNoHintPowerLeft(); });
  onNoShuffleLeft.Subscribe(this, [this] { OnNoShufflePowerLeft(); });
  onNoUndoLeft.Subscribe(this, [this] { OnNoUndoPowerLeft(); });
}

void ZudGameController::StartGame() const { sceneManager->StartWithoutLoading(); }

void ZudGameController::PlayNextGame() {
  // Written before StartGame, which loads whatever index this holds. With levelIndexToLoad at 4,
  // level 4 starts and 5 waits for the next call.
  currentLevel() = levelIndexToLoad;
  LogInfo("Level {}", GetCurrentLevelIndex());
  StartGame();
  ++levelIndexToLoad;
}

Stored<int>& ZudGameController::currentLevel() const { return sceneManager->CurrentLevel_V; }

void ZudGameController::OnNoLevelLeft() {
  Instantiate(comingSoonScreenTemplate, *this);
  EnableInput(true);
}

void ZudGameController::EnableInput(bool enable) { Input::Current().enabled = enable; }

bool ZudGameController::IsInputActive() { return Input::Current().enabled; }

void ZudGameController::SoundOn(SoundIngame sound) const {
  const auto index = static_cast<std::size_t>(sound);
  // A sound without an entry in the list stays silent instead of reading past its end.
  if (index >= AllSound.size()) return;
  // Set at each play, so a changed volume counts from the next sound on.
  AllSound[index]->volume = currentSound;
  AllSound[index]->Play();
}

void ZudGameController::IsOnMusic() const {
  if (BgMusic->IsPlaying()) return;
  BgMusic->volume = currentMusic;
  BgMusic->Play();
}

PowerPopup& ZudGameController::GetPopup(Power power) const {
  return *Instantiate(powerPopups[power], *this);
}

void ZudGameController::OnSpecialCardMerged(const Triple& cards) {
  const CardTemplateController& first = *cards.front();
  const BoardView& view = *sceneManager->board->view;
  // The copies share the first card's face and place, so cards must not be empty; the delays of 0,
  // 0.1, 0.2 s and so on are what separates them.
  for (int i = 0; i < kTriple; ++i) {
    const Ref<Node> copy = Instantiate(specialCardsDummy.at(first.CurrentCard.cardID), *this);
    copy->SetPosition(first.GetNode().Position());
    copy->SetLocalScale(view.BoardScale());
    StartRoutine(FlySpecialCard(copy, kSpecialCardGap * i));
  }
}

Routine ZudGameController::FlySpecialCard(Ref<Node> copy, Seconds delay) {
  // The copy delayed by 0.2 s flies for 0.5 s and shrinks for 1 s, so it is gone after about 1.7
  // s.
  co_await MoveTo(copy, targetPos->Position(), kSpecialCardFlight).Delayed(delay);
  co_await ScaleTo(copy, 0, kSpecialCardRest).Eased(Ease::InBack);
  copy->Destroy();
}

}  // namespace wrigglet
