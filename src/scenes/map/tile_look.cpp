#include "scenes/map/tile_look.h"

#include <cctype>
#include <utility>

#include "art/models.h"
#include "engine/draw/camera.h"
#include "engine/draw/decal.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/world/animator.h"
#include "game/map/map_tile.h"
#include "game/ui_data.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motions.h"

namespace wrigglet {
namespace {

/// In front of the tile, clear of a clearing or a plate.
constexpr Vec3 kSignSpot{0.1F, 0, -1.2F};

// In the model's own units.
constexpr Vec3 kTapCentre{0, 0, -0.05F};
constexpr float kTapRadius = 0.6F;

constexpr Vec2 kSignSize{262, 70};
constexpr Place kSealPlace{{6, 2}, {86, 86}, Anchor::kLeft};

/// Keeps a piece of the interface over a spot of the map, and hides it when the spot is hidden. It
/// is hidden too while the spot moves, so that the sign of an animal that drops in never slides
/// across the others' signs.
class Pin : public Component {
 public:
  Pin(Node& spot, Node& content) : spot_(spot), content_(content) {}

 private:
  void OnEnable() override {
    last_ = spot_->Position();
    LateUpdate();
  }
  void LateUpdate() override {
    constexpr float kStill = 1e-4F;
    const Vec3 place = spot_->Position();
    const bool moved = glm::distance(place, std::exchange(last_, place)) > kStill;
    content_->SetActive(spot_->IsActive() && !moved);
    content_->SetPosition(Canvas::FromWorld(*Ui().mainScreenCam, place));
  }

  Ref<Node> spot_;
  Ref<Node> content_;
  Vec3 last_{0};
};

/// "HotDog" becomes "Hot Dog", and "T_Rex" "T-Rex".
std::string Spelled(std::string_view kind) {
  std::string words;
  for (const char letter : kind) {
    if (std::isupper(letter) != 0 && !words.empty() && words.back() != '-') words += ' ';
    words += letter == '_' ? '-' : letter;
  }
  return words;
}

Node& AddFigure(Node& body, Deferred<Mesh> (*meshOf)(std::string_view), const std::string& model,
                Shadow shadow) {
  Node& figure = body.AddChild();
  figure.Add<MeshRenderer>(meshOf(model), shadow);
  return figure;
}

Node& AddRipple(Node& body) {
  const auto spread = [](Node& ring, float phase) {
    ring.SetLocalScale(Vec3(1, 1, 0.82F) * (0.8F + 0.35F * phase));
    ring.Get<Decal>()->color = Faded(kWhite, 0.7F * std::sin(kPi * phase));
  };
  Node& ripple = body.AddChild("ripple", {0, 0.002F, 0});
  auto& ring = ripple.Add<Decal>();
  ring.shape = SpriteShape::Ring;
  ring.radius = 0.68F;
  ripple.Add<Animator>(
      Animator::Clips{{.name = "Spread", .length = 2s, .loops = true, .pose = spread}});
  return ripple;
}

Node& AddSeal(Node& sign, std::string_view icon, Color color) {
  Node& seal = AddBox(sign, "", kSealPlace, color,
                      {.radius = BoxShape::kRound, .outline = 5, .outlineColor = Palette::kInk})
                   .GetNode();
  AddIcon(seal, icon, {0, 0}, 60);
  return seal;
}

Node& AddBoard(Node& sign, std::string_view kind, Color color) {
  Node& face = AddSlab(sign, "", kWholeParent, color, 30).GetNode();
  AddParagraph(face, "", {{20, 0}, {-56, 0}, Anchor::kCenter, {1, 1}}, Spelled(kind), 38);
  return *face.Parent();
}

}  // namespace

TileSigns DressTile(MapTile& tile, const std::string& model, float size, Node& signs) {
  Node& node = tile.GetNode();
  auto& collider = node.Add<Collider>();
  collider.center = kTapCentre * size;
  collider.radius = kTapRadius * size;
  collider.onPress.Subscribe(tile, [&tile] { tile.Press(); });

  Node& body = node.AddChild("body");
  body.SetLocalScale(size);
  tile.rippleEffect = AddRipple(body);

  Node& holder = signs.AddChild();
  Node& sign = AddRect(holder, "", {.size = kSignSize});
  holder.Add<Pin>(node.AddChild("signSpot", kSignSpot), sign);

  tile.levelStartObjects = {AddFigure(body, SmallMesh, model, kOutlineShadow),
                            AddBoard(sign, node.name, Palette::kPaper)};
  tile.levelCompletedObjects = {AddFigure(body, SmallRemainsMesh, model, kOutlineShadow),
                                AddBoard(sign, node.name, Palette::kGold),
                                AddSeal(sign, "check", Palette::kOrange)};
  Node& playMark = AddSeal(sign, "play", Palette::kGreen);
  tile.levelStartObjects.emplace_back(playMark);
  // No padlock: a tap opens the level at once.
  tile.vipIcon = AddSeal(sign, "play", Palette::kPurple);
  AddVipMark(*tile.vipIcon, "").SetLocalPosition({-18, 48, 0});

  Node& pointer = AddHand(sign, "", {30, 130});
  pointer.Hide();
  return {playMark, pointer};
}

}  // namespace wrigglet
