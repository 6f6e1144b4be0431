// What the handing out of parts shows, opens and reports.
#include "maggots/eating/progress.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/analytics.h"
#include "support/test_level.h"

namespace wrigglet {
namespace {

using enum Maggot_Animal_Type;

/// Hands out every part, and returns what follows `prefix` in the events that are sent.
std::string Milestones(TestLevel& level, Maggot_Animal_Type cadence, const std::string& prefix) {
  const auto& service = level.world.Service<AnalyticsService>();
  // The service also keeps the events of earlier calls, so only those past this point belong to
  // this run.
  const std::size_t earlier = service.Sent().size();
  // Lets the percentages be reported again, as for a new level.
  level.data.isCalled = false;
  for (int count = 1; count <= level.Object().partsCount; ++count) {
    level.data.curDecayInx = count;
    AdHandle(cadence);
  }
  std::string sent;
  const std::vector<SentEvent> events = service.Sent();
  for (std::size_t i = earlier; i < events.size(); ++i) {
    const std::string& name = events[i].name;
    if (name.starts_with(prefix)) sent += name.substr(prefix.size()) + " ";
  }
  return sent;
}

TEST(Progress, EachMilestoneIsReportedOnce) {
  TestLevel level;
  EXPECT_EQ(Milestones(level, New, "Level_Cat_"), "50 100 ");
  EXPECT_EQ(Milestones(level, Old, "Level_Cat_"), "25 50 75 100 ");
  EXPECT_EQ(Milestones(level, Rat, "Level_Cat_"), "1 2 3 10 25 50 75 100 ");
  // The events 2 and 3 are missing on the second run, while 1, 10 and the percentages return with
  // the reset of isCalled.
  EXPECT_EQ(Milestones(level, Rat, "Level_Cat_"), "1 10 25 50 75 100 ") << "later in a launch";

  // Only the food type is changed, and the event name follows it. The Old cadence reports nothing
  // at all for a food.
  level.Object().fruitType = FruitType::HotDog;
  EXPECT_EQ(Milestones(level, New, "Level_HotDog_"), "50 100 ");
  EXPECT_EQ(Milestones(level, Old, "Level_"), "");
}

TEST(Progress, OpensPopUpsAndButtonsAtTheirPercentages) {
  TestLevel level;
  UIData& ui = Ui();
  const auto shownAt = [&](int percent, Ref<Node> node) {
    Hide(node);
    // Cleared each time, so that a pop-up left open by the previous check cannot hold back this
    // one.
    level.data.isPopUp = false;
    // Rounds up so that the shown percentage is the one asked for: 30 gives 182 of 604 parts, or
    // 30.1%, while 181 would still show 29%.
    level.data.curDecayInx = (604 * percent + 99) / 100;
    AdHandle(Old);
    EXPECT_EQ(ui.curProgressText->text, std::to_string(percent) + "%");
    return node->IsActiveSelf();
  };
  EXPECT_FALSE(shownAt(29, ui.envTutorial));
  EXPECT_TRUE(shownAt(30, ui.envTutorial));

  level.player.IsTutorialOver = true;
  level.player.IsGrowFlyActive = 1;
  EXPECT_TRUE(shownAt(93, ui.growFlyBtn));
  EXPECT_FALSE(shownAt(94, ui.growFlyBtn));

  level.player.RateUsDone = false;
  EXPECT_FALSE(shownAt(4, ui.rateUsPopUp));
  EXPECT_TRUE(shownAt(5, ui.rateUsPopUp));
  EXPECT_TRUE(level.data.isPopUp);
  EXPECT_FALSE(shownAt(6, ui.rateUsPopUp));

  // Even in the middle of a level this pop-up needs canShowAd. With it set, 90% is the last
  // percentage at which it opens, and 0% is too early.
  EXPECT_FALSE(shownAt(50, ui.levelInterPopUp));
  level.data.canShowAd = true;
  EXPECT_FALSE(shownAt(0, ui.levelInterPopUp));
  EXPECT_FALSE(shownAt(91, ui.levelInterPopUp));
  EXPECT_TRUE(shownAt(90, ui.levelInterPopUp));
}

}  // namespace
}  // namespace wrigglet
