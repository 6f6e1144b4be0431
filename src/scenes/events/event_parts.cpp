/*
 * Keeps widgets over points of the level and makes bubbles that float and burst. A pin is a
 * component that works out its widget's place anew on each late update. A bubble is a button
 * around a skin, and one function of the burst's progress sets the look for both of its clips.
 */
#include "scenes/events/event_parts.h"

#include "core/constant.h"
#include "engine/ui/canvas_group.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "game/ui_data.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

class LevelPin : public Component {
 public:
  LevelPin(Vec3 point, Vec2 offset) : point_(point), offset_(offset) {}
  LevelPin(Node& anchor, Vec2 offset) : anchor_(&anchor), offset_(offset) {}

 private:
  void LateUpdate() override {
    // An anchor wins over the fixed point, which stays 0 when an anchor was given.
    const Vec3 point = anchor_ ? anchor_->Position() : point_;
    GetNode().SetPosition(Canvas::FromWorld(*Ui().viewCam1, point) + Vec3(offset_, 0));
  }

  Ref<Node> anchor_;
  Vec3 point_{0};
  Vec2 offset_;
};

}  // namespace

void PinToLevel(Node& widget, Vec3 point, Vec2 offset) { widget.Add<LevelPin>(point, offset); }

void PinToLevel(Node& widget, Node& anchor, Vec2 offset) { widget.Add<LevelPin>(anchor, offset); }

BurstingBubble AddBurstingBubble(Node& parent, std::string name, float size,
                                 std::function<void()> onTap) {
  Node& bubble = AddHidden(parent, std::move(name), {.size = Vec2(size)});
  MakeButton(bubble, std::move(onTap)).disabledTint = kWhite;
  bubble.Add<PopIn>();
  // The burst's scale and fade go on this child, so the spray beside it keeps its own size and
  // opacity.
  const Ref<CanvasGroup> skin = AddRect(bubble, "").Add<CanvasGroup>();
  Node& inside = DressAsBubble(skin->GetNode());
  const Ref<Node> spray = AddSparkles(bubble, "");

  const auto swell = [skin, spray](float burst) {
    // Halfway through, the eases give 0.875 and 0.75: the skin is 1.525 times its size and a
    // quarter opaque.
    skin->GetNode().SetLocalScale(1 + 0.6F * ApplyEase(Ease::OutCubic, burst));
    skin->alpha = 1 - ApplyEase(Ease::OutQuad, burst);
    SetShown(spray, burst > 0);
  };
  // The floating clip poses a burst of 0, which restores size and opacity and hides the spray
  // after an earlier burst.
  Animator::Clips clips{
      {.name = std::string(Constant::BubbleFloatAnim), .pose = [swell](Node&, float) { swell(0); }},
      {.name = std::string(Constant::BubbleBurst),
       .length = 0.4s,
       .pose = [swell](Node&, float phase) { swell(phase); }}};
  return {bubble.Add<Animator>(std::move(clips)), inside};
}

}  // namespace wrigglet
