/*
 * Draws the loading screen from plain boxes and letters, with no picture to load: a meadow, then
 * the title, the maggot and the progress bar, each over the last. `Wriggle` gives letters and
 * segments the same movement with a growing delay, which makes a wave of them. Meanwhile a
 * `LetterPress` on the canvas readies the font a little each frame. The caller gets the bar and
 * its text, to move them on.
 */
#include "scenes/loading_screen.h"

#include <array>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/world/world.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

constexpr BoxShape kDisc{.radius = BoxShape::kRound};
constexpr Color kSkin = Rgb(0xfff1cc);
// Shared by everything that wriggles, since the delays between neighbours are phases and would
// drift apart if the periods differed.
constexpr float kWrigglePeriod = 1.1F;

void Wriggle(Node& node, float height, float phase) {
  auto& bob = node.Add<Bob>();
  bob.reach = {0, height};
  bob.period = kWrigglePeriod;
  bob.phase = phase;
}

void AddMeadow(Node& canvas) {
  // The sky takes every tap, so that none reaches a screen being built under it.
  AddBox(canvas, "", kWholeParent, Rgb(0xc4efff)).raycastTarget = true;
  AddBox(canvas, "", kWholeParent, Rgb(0x4db4f7), {.shade = Faded(kWhite, 0)});
  AddRays(canvas, {0, 380}, 1700, Faded(kWhite, 0.4F)).Add<Spin>().degreesPerSecond = -8;

  AddBox(canvas, "", {{-520, -590}, {1200, 1200}}, Rgb(0xa5e072), kDisc);
  AddBox(canvas, "", {{560, -700}, {1300, 1300}}, Rgb(0x93d860), kDisc);
  // A disc so large that only its top shows, as a gentle hill: its centre is at -2760 and its
  // radius 2600, so it rises to -160.
  AddBox(canvas, "", {{0, -2760}, {5200, 5200}}, Rgb(0x74c748),
         {.radius = BoxShape::kRound, .shade = Rgb(0x103828)});
}

void AddTitle(Node& canvas) {
  struct Letter {
    const char* text;
    float x;
  };
  constexpr std::array<Letter, 8> kLetters{{{"W", -362},
                                            {"r", -216},
                                            {"i", -136},
                                            {"g", -38},
                                            {"g", 96},
                                            {"l", 196},
                                            {"e", 292},
                                            {"t", 404}}};
  constexpr std::array kColors{Palette::kGold, Palette::kOrange, Palette::kPink, Palette::kGreen};

  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    Text& letter = AddLabel(canvas, "", {{kLetters[i].x + 16, 470}, {300, 260}}, kLetters[i].text,
                            205, kColors[i % kColors.size()]);
    letter.style.outline = 0.075F;
    // Each letter trails the one before by 0.11 of a period, about 0.12 s, so the wave runs from
    // left to right.
    Wriggle(letter.GetNode(), 14, -0.11F * static_cast<float>(i));
  }
  AddLabel(canvas, "", {{0, 270}, {800, 70}}, "Small mouths. Big appetite.", 52);
}

void AddFace(Node& head) {
  for (const float side : {-1.F, 1.F}) {
    // The face is centred on x = 18, not 0, so that it looks ahead: the eyes are at -24 and 60.
    Node& eye = AddBox(head, "", {{18 + side * 42, 22}, {38, 52}}, Palette::kInk, kDisc).GetNode();
    AddBox(eye, "", {{5, 11}, {15, 15}}, kWhite, kDisc);
    AddBox(head, "", {{16 + side * 66, -24}, {36, 24}}, Rgb(0xffa8a8), kDisc);
  }
  // The lower half of a disc.
  Image& mouth = AddBox(head, "", {{18, -20}, {66, 66}}, Rgb(0xf2566b),
                        {.radius = BoxShape::kRound, .outline = 7, .outlineColor = Palette::kInk});
  mouth.fillMethod = FillMethod::Radial;
  mouth.fillAmount = 0.5F;
  mouth.GetNode().SetLocalEuler({0, 0, -90});
  // Closes the mouth along its straight edge, as wide as the disc and as thick as its outline.
  AddBox(head, "", {{18, -20}, {66, 7}}, Palette::kInk, kDisc);
}

void AddMaggot(Node& canvas) {
  /// From tail to head: x, y and width.
  constexpr std::array<Vec3, 7> kSegments{{{-285, -32, 76},
                                           {-230, -18, 110},
                                           {-156, -4, 140},
                                           {-70, 6, 162},
                                           {24, 12, 176},
                                           {118, 28, 184},
                                           {212, 96, 236}}};
  constexpr float kOutline = 9;

  Node& maggot = AddRect(canvas, "", {.at{0, -210}});
  AddBox(maggot, "", {{-20, -88}, {660, 70}}, Rgb(0x1f5a1f, 0.45F),
         {.radius = BoxShape::kRound, .softness = 30});
  // Adds all the segments once, each widened by `grown` on both sides: the head's 236 becomes 254
  // in ink. The delay depends on the segment alone, so ink and skin move together.
  const auto addLayer = [&](float grown, Color color, const BoxShape& shape) {
    for (std::size_t i = 0; i < kSegments.size(); ++i) {
      const Place place{Vec2(kSegments[i]), Vec2(kSegments[i].z + 2 * grown)};
      Wriggle(AddBox(maggot, "", place, color, shape).GetNode(), 16,
              -0.14F * static_cast<float>(i));
    }
  };
  // All the ink goes in before any skin. The skin then covers the ink between neighbours and
  // leaves one outline around the whole maggot.
  addLayer(kOutline, Palette::kInk, kDisc);
  addLayer(0, kSkin,
           {.radius = BoxShape::kRound,
            .outline = 4,
            .outlineColor = Rgb(0xe3b877),
            .shade = Rgb(0xffe2b8)});
  // The last child is the head of the skin layer, so nothing may be added to `maggot` between that
  // layer and this line.
  AddFace(maggot.Child(maggot.ChildCount() - 1));
}

/// The loading screen's own texts, and then the level's interface, write with many letters at
/// once: each frame of the loading screen has a few of them ready beforehand, those of its own
/// texts first, while the window shows nothing yet.
class LetterPress : public Component {
  static constexpr int kLettersAFrame = 4;

  void Start() override {
    // A letter that comes again is passed over once it is in.
    for (const Ref<Text>& text : GetNode().GetAll<Text>(true)) shown_ += LettersOf(text->text);
  }

  void Update() override {
    Font& font = World::Current().Service<Font>();
    // The common letters get a turn only in a frame where the screen's own have none left to add.
    // Once neither has any, the component removes itself.
    if (!font.AddLetters(shown_, kLettersAFrame) && !font.AddCommonLetters(kLettersAFrame)) {
      Destroy();
    }
  }

  std::u32string shown_;
};

}  // namespace

LoadingScreen BuildLoadingScreen(Node& scene) {
  Node& canvas = AddCanvas(scene, std::string(kLoadingScreenName));
  // It gathers the texts in `Start`, which must not run before the ones below have been added.
  canvas.Add<LetterPress>();
  AddMeadow(canvas);
  AddTitle(canvas);
  AddMaggot(canvas);
  Image& bar = AddBar(canvas, "progressSlider", {{0, -600}, {760, 84}}, Palette::kGold);
  // Has to agree with the "10%" written below.
  bar.fillAmount = 0.1F;
  // The text goes on the track, not on the fill, and after the fill, so that it lies over it.
  return {bar, AddLabel(*bar.GetNode().Parent(), "progressText", kWholeParent, "10%", 48)};
}

}  // namespace wrigglet
