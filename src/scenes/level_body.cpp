/*
 * Turns a model into nodes under a given root and records them in the `ReferenceDecayHandler` it
 * adds there. `BuildLevelBody` comes first, since `FindLooseProps` looks up by name the part nodes
 * that it made. Which props are handed over depends on the kind, and for other kinds the second
 * step changes nothing.
 */
#include "scenes/level_body.h"

#include <cmath>

#include <fmt/core.h>

#include "art/models.h"
#include "engine/base/assets.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/piece_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/animator.h"
#include "engine/world/tween.h"
#include "maggots/decay/reference_decay_handler.h"

namespace wrigglet {
namespace {

/// What is left of the object shows itself off: one turn, tipped toward the viewer.
void ShowOff(Node& body, float phase) {
  // The sine is 0 at both ends, so the body starts and finishes upright; halfway, at phase 0.5, it
  // leans the full 18 degrees and has turned 180. With the tip on the left of the product, the
  // lean keeps its direction while the body turns.
  constexpr float kTipDegrees = 18;
  const Quat tip = FromEuler({-kTipDegrees * std::sin(kPi * phase), 0, 0});
  body.SetLocalRotation(tip * FromEuler({0, 360 * ApplyEase(Ease::InOutSine, phase), 0}));
}

/// Looks up the nodes that stand for a model's parts and markers.
class Props {
 public:
  Props(Node& root, const Model& model) : root_(root), model_(model) {}

  Ref<Node> Part(std::string_view name) const { return root_.Find(model_.Part(name).name); }
  // Unlike `Part`, which finds a node, this adds one at each call, so ask for a marker once.
  Ref<Node> Marker(std::string_view name) const {
    return root_.AddChild(std::string(name), model_.Marker(name));
  }

  /// Set free, it pops out toward the viewer and off to its own side.
  Ref<Rigidbody> Eye(std::string_view name, std::string_view otherEye) const {
    const ModelPart& eye = model_.Part(name);
    // The eye with the smaller x goes to -1 and the other to 1, whichever of the two is asked for
    // first.
    const float side = eye.pivot.x < model_.Part(otherEye).pivot.x ? -1 : 1;
    auto& body = Part(name)->Add<Rigidbody>();
    // Held in place for now; the velocity below is set ahead for the moment it is let go.
    body.isKinematic = true;
    body.radius = eye.figure.shape.Box().HalfSize().y;
    body.velocity = {0.3F * side, 0.9F, -0.1F};
    return body;
  }

 private:
  Node& root_;
  const Model& model_;
};

}  // namespace

ReferenceDecayHandler& BuildLevelBody(Node& root, std::string_view model, int partsCount) {
  const Model& shape = LoadModel(model);
  // Checked before the root is touched, so a model with the wrong count leaves no half-built body
  // behind.
  if (shape.PieceCount() != partsCount) {
    throw AssetError(shape.file, 0,
                     fmt::format("has {} pieces, not {}", shape.PieceCount(), partsCount));
  }
  root.name = "body";
  auto& reference = root.Add<ReferenceDecayHandler>();
  reference.animalRot =
      root.Add<Animator>(Animator::Clips{{.name = "ShowOff", .length = 1.5s, .pose = ShowOff}});
  // Off from the start, or the turn would not wait for the pieces to be gone.
  reference.animalRot->SetEnabled(false);
  // Both are pointers into the loaded model, which therefore has to outlive the handler.
  reference.skin = &shape.body.shape;
  reference.remains = &shape.remains.shape;

  root.Add<MeshRenderer>(RemainsMesh(model), kOutlineShadow);
  for (const ModelPart& part : shape.parts) {
    root.AddChild(part.name, part.pivot).Add<MeshRenderer>(PartMesh(model, part.name), kBlobShadow);
  }

  Node& flesh = root.AddChild("allDecayParts");
  for (const PiecePlace& place : PiecePlaces(model)) {
    reference.allDecayParts.emplace_back(flesh.AddChild({}, place.stand));
  }
  auto& pieces = flesh.Add<PieceRenderer>();
  pieces.mesh = ModelPieces(model);
  // One renderer takes all the piece nodes, so this must follow the loop that fills the list.
  pieces.pieces = reference.allDecayParts;
  return reference;
}

void FindLooseProps(ReferenceDecayHandler& reference, std::string_view model, AnimalType animal,
                    FruitType food) {
  const Props props(reference.GetNode(), LoadModel(model));
  if (animal == AnimalType::Alien) {
    reference.eyeObj = props.Part("eye");
    reference.eyeObjTarget = props.Marker("eye_target");
    reference.teethObj = props.Part("teeth");
    reference.teethObjTarget = props.Marker("teeth_target");
  } else if (animal == AnimalType::Octopus) {
    reference.eyesRObj = props.Eye("eye_r", "eye_l");
    reference.eyeLObj = props.Eye("eye_l", "eye_r");
  } else if (food == FruitType::Apple || food == FruitType::Avocado) {
    reference.seedObj = props.Part("seed");
    reference.seedObjTarget = props.Marker("seed_target");
  }
}

}  // namespace wrigglet
