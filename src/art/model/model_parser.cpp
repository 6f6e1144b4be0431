// Carries out the statements of a model file. The words of a statement change the pen from left to
// right, and the statement's solid or block is then drawn with that pen.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <utility>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "art/model/model.h"
#include "art/model/primitive_reader.h"
#include "art/statements.h"
#include "engine/base/assets.h"

namespace wrigglet {
namespace {

constexpr Vec3 kFleshPink = Rgb(0xff7d8f);
// These are used where a figure has no `triangles` statement. The body takes the first if the
// model has pieces, else the last.
constexpr int kEatenBodyTriangles = 7000;
constexpr int kRemainsTriangles = 4000;
constexpr int kOtherTriangles = 1500;
constexpr int kMostTriangles = 50000;
constexpr int kMostPieces = 2000;
constexpr int kMostCopies = 200;
// Nested uses and includes count together, so a block that uses or includes itself ends in an
// error instead of endless recursion.
constexpr int kDeepestUse = 16;

/// Where the next solid goes, and what it will be like.
struct Pen {
  // The figure whose surface `~` looks for. `shape` is what solids are added to, and differs from
  // the figure's own shape inside a detail or a band's region.
  Figure* figure = nullptr;
  Shape* shape = nullptr;
  // Leads from the pen's coordinates to the model's. New moves are multiplied on the right, so
  // they act within the space made by earlier words.
  Mat4 space{1};
  ShapeStroke::Effect effect = ShapeStroke::Effect::Add;
  std::optional<Vec3> color;
  /// Without one, a solid is its own colour throughout.
  std::optional<Vec3> inside = kFleshPink;
  float tinted = 1;
  float blend = 0;
  float softness = 0;
  float rounding = 0;
  // Depth, not a total: it is copied along with the pen, so uses that follow one another do not
  // add up.
  int uses = 0;
};

/// A figure in the making. Pens point into it, so its details must stay where they are.
struct Draft {
  Figure figure;
  std::deque<Shape> details;
};

Mat4 Shift(Vec3 by) { return glm::translate(Mat4{1}, by); }
Mat4 Turn(Vec3 degrees) { return glm::mat4_cast(FromEuler(degrees)); }
Mat4 Stretch(Vec3 factors) { return glm::scale(Mat4{1}, factors); }

/// One factor or three.
Vec3 ReadFactors(WordReader& words) {
  const float x = words.Positive();
  // Braces evaluate their items from left to right, which keeps the factors in x, y, z order. A
  // lone 2 becomes (2, 2, 2).
  return words.AtNumber() ? Vec3{x, words.Positive(), words.Positive()} : Vec3{x};
}

Vec3 ReadHex(WordReader& words) {
  constexpr std::size_t kDigits = 6;
  const std::string& text = words.Word();
  const char* end = text.data() + text.size();
  std::uint32_t hex = 0;
  // `from_chars` stops quietly at the first character that is no hex digit, so its end must be
  // compared as well: ff88zz would otherwise pass as ff88.
  if (text.size() != kDigits || std::from_chars(text.data(), end, hex, 16).ptr != end) {
    words.Fail(fmt::format("expected a colour such as ff8800, not \"{}\"", text));
  }
  return Rgb(hex);
}

// Cuts, paint and fills do not count, as they only change what is already there.
bool HasSolid(const Shape& shape) {
  return std::ranges::count(shape.strokes, ShapeStroke::Effect::Add, &ShapeStroke::effect) > 0;
}

// `RunBlock` tries each statement as a declaration, then hands it to `Run`, which may come back to
// `RunBlock` for a nested block. Pens go by value, while colours, macros, parts and bands belong
// to the parser and outlive the block that made them. Solids collect in drafts, which `Parse`
// turns into figures at the end.
class Parser {
 public:
  Model Parse(std::string_view text, const std::string& file) {
    RunBlock(ReadStatements(text, file), {.figure = &body_.figure, .shape = &body_.figure.shape});
    if (!HasSolid(body_.figure.shape) && parts_.empty())
      throw AssetError(file, 0, "it has no solid");
    model_.file = file;
    model_.bands.assign(bands_.begin(), bands_.end());
    // The body is finished before the parts, whose usual number of triangles is an eighth of its
    // own: 875 for a body of 7000.
    model_.body = Finish(body_, bands_.empty() ? kOtherTriangles : kEatenBodyTriangles);
    model_.remains = Finish(remains_, kRemainsTriangles);
    // `parts_` and `model_.parts` grow together in `Redirect`, so one index serves both.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      model_.parts[i].figure = Finish(parts_[i], model_.body.triangles / 8);
    }
    return std::move(model_);
  }

 private:
  static Figure Finish(Draft& draft, int usualTriangles) {
    for (Shape& detail : draft.details) {
      // A `detail` that never got an added solid is dropped here.
      if (HasSolid(detail)) draft.figure.details.push_back(std::move(detail));
    }
    if (draft.figure.triangles == 0) draft.figure.triangles = usualTriangles;
    return std::move(draft.figure);
  }

  // `pen` is a copy, so what a statement leaves in it holds for the rest of this block and ends
  // with it.
  void RunBlock(const std::vector<Statement>& statements, Pen pen) {
    for (const Statement& statement : statements) {
      WordReader words(statement);
      if (Declare(words, pen)) {
        words.ExpectEnd();
      } else {
        Run(words, pen, &pen);
      }
    }
  }

  /// The statements that draw nothing.
  bool Declare(WordReader& words, const Pen& pen) {
    if (words.Accept("colour")) {
      const std::string& name = words.Word();
      colors_[name] = ReadHex(words);
    } else if (words.Accept("triangles")) {
      // Applies to the pen's figure, so inside a part's block it sets the part's number and not
      // the body's.
      pen.figure->triangles = words.Whole(4, kMostTriangles);
    } else if (words.Accept("rind")) {
      model_.rinds.push_back({words.Positive(), ReadColor(words)});
    } else if (words.Accept("define")) {
      // The block is kept unrun. Its colours and `~` heights are looked up at each use, with what
      // is known by then.
      macros_[words.Word()] = words.Source().block;
    } else if (words.Accept("include")) {
      const std::string file = fmt::format("models/{}.shapes", words.Word());
      // The included file draws with this pen and may change only a copy of it, but its colours
      // and definitions remain for the statements that follow.
      RunBlock(ReadStatements(ReadAsset(file), file), Deeper(words, pen));
    } else if (words.Accept("pieces")) {
      ReadBand(words, pen);
    } else {
      return false;
    }
    return true;
  }

  void ReadBand(WordReader& words, Pen pen) {
    int first = 0;
    for (const PieceBand& band : bands_) first += band.count;
    // Bands must follow on without gap or overlap. After `pieces 0 11`, which counts 12, the next
    // band has to start at 12.
    if (words.Whole(0, kMostPieces) != first) {
      words.Fail(fmt::format("these pieces must start at {}", first));
    }
    PieceBand& band = bands_.emplace_back();
    band.count = words.Whole(first, kMostPieces) - first + 1;
    while (words.Accept("from")) band.starts.push_back(ReadPlacedPoint(words, pen));
    if (band.starts.empty()) words.Fail("expected \"from\" and the point where eating starts");
    // Solids in the block now outline the region, while `figure` stays, so `~` still finds the
    // model's surface. The colour is there because `AddSolid` refuses a solid without one.
    pen.shape = &band.region;
    pen.color = Vec3{1};
    RunBlock(words.Source().block, pen);
  }

  /// A statement with neither solid nor block leaves its pen in `lasting`, where that is allowed.
  void Run(WordReader words, Pen pen, Pen* lasting) {
    // Words act in order, so `scale 2 at 1 0 0` moves by 2 and `at 1 0 0 scale 2` by 1. `words` is
    // a copy, which lets `Mirror` and `Repeat` run the same remainder several times.
    while (!words.AtEnd()) {
      if (words.Accept("mirror")) return Mirror(words, pen);
      if (words.Accept("repeat")) return Repeat(words, pen);
      if (words.Accept("use")) return Use(words, pen);
      if (words.Accept("marker")) return AddMarker(words, pen);
      if (auto primitive = ReadPrimitive(words, HeightUnder(words, pen))) {
        return AddSolid(std::move(*primitive), words, pen);
      }
      if (Redirect(words, pen)) {
        // A redirected pen must not last: a bare `remains` would otherwise send all later
        // statements of the block there.
        lasting = nullptr;
      } else if (words.Accept("at")) {
        // Handled here and not in `Reshape`, so `at` is accepted before a solid but not after it.
        pen.space *= Shift(ReadPoint(words, HeightUnder(words, pen)));
      } else if (!Reshape(words, pen.space)) {
        Restyle(words, pen);
      }
    }
    if (words.Source().hasBlock) return RunBlock(words.Source().block, pen);
    // What follows writes through `lasting`, so this relies on `Fail` not returning.
    if (lasting == nullptr) words.Fail("expected a solid or a block");
    *lasting = pen;
  }

  void Mirror(WordReader words, Pen pen) {
    const std::string& axis = words.Word();
    if (axis != "x" && axis != "y" && axis != "z") words.Fail("a mirror is x, y or z");
    Run(words, pen, nullptr);
    // Negating a column flips that axis of the pen's own space, so the mirror plane passes through
    // the pen's origin, not the model's. A point at x 0.3 lands at -0.3.
    pen.space[axis[0] - 'x'] *= -1;
    Run(words, pen, nullptr);
  }

  void Repeat(WordReader words, Pen pen) {
    const int copies = words.Whole(1, kMostCopies);
    const Vec3 step = words.Accept("step") ? words.Triple() : Vec3{0};
    const Vec3 spin = words.Accept("spin") ? words.Triple() : Vec3{0};
    const Vec3 growth = words.Accept("grow") ? ReadFactors(words) : Vec3{1};
    Mat4 grown{1};
    for (int copy = 0; copy < copies; ++copy) {
      Pen own = pen;
      // Growth is applied to a copy of the pen, so it does not change the steps. `repeat 3 step 1
      // 0 0 grow 0.5` puts sizes 1, 0.5 and 0.25 at x 0, 1 and 2.
      own.space *= grown;
      Run(words, own, nullptr);
      // Each step is taken in the space already turned by earlier spins, so step and spin together
      // make an arc. The first copy stays unmoved.
      pen.space *= Shift(step) * Turn(spin);
      grown *= Stretch(growth);
    }
  }

  void Use(WordReader& words, const Pen& pen) {
    const std::string& name = words.Word();
    // Placement and style have to come before `use`, since nothing may follow the name.
    words.ExpectEnd();
    if (!macros_.contains(name)) words.Fail(fmt::format("\"{}\" is not defined", name));
    // A copy, since the block may define the name anew.
    RunBlock(std::vector(macros_[name]), Deeper(words, pen));
  }

  static Pen Deeper(const WordReader& words, Pen pen) {
    if (++pen.uses > kDeepestUse) words.Fail("this uses itself");
    return pen;
  }

  void AddMarker(WordReader& words, const Pen& pen) {
    const std::string name =
        Unused(words.Word(), [&](const std::string& n) { return model_.markers.contains(n); });
    model_.markers[name] = ReadPlacedPoint(words, pen);
    words.ExpectEnd();
  }

  /// Mirrored and repeated copies are called "leg", "leg2", "leg3" and so on.
  template <class IsTaken>
  static std::string Unused(const std::string& stem, IsTaken isTaken) {
    std::string name = stem;
    for (int copy = 2; isTaken(name); ++copy) name = stem + std::to_string(copy);
    return name;
  }

  void AddSolid(Primitive primitive, WordReader& words, Pen pen) {
    // Words after the solid gather here, apart from the pen's space, because they turn and stretch
    // the solid about its first knot.
    Mat4 own{1};
    while (!words.AtEnd()) {
      if (!Reshape(words, own)) Restyle(words, pen);
    }
    if (words.Source().hasBlock) words.Fail("a solid takes no block");
    if (!pen.color && pen.effect != ShapeStroke::Effect::Cut)
      words.Fail("this solid has no colour");
    // Taken before the primitive is moved into the stroke below.
    const Vec3 anchor = primitive.knots[0].point;
    const Vec3 color = pen.color.value_or(Vec3{1});
    primitive.rounding = pen.rounding;
    // The shifts hold the first knot still. With that knot at x 1 and `scale 2`, a point at x 1.5
    // goes to 2 and the knot stays at 1. Blend and softness are lengths, so they grow with the
    // pen's space, measured along its x axis: a blend of 0.1 under a scale of 2 becomes 0.2.
    pen.shape->strokes.push_back(
        {.solid = {std::move(primitive), pen.space * Shift(anchor) * own * Shift(-anchor)},
         .effect = pen.effect,
         .color = pen.color,
         .inside = pen.effect == ShapeStroke::Effect::Fill ? color : pen.inside.value_or(color),
         .tinted = pen.tinted,
         .blend = pen.blend * glm::length(pen.space[0]),
         .softness = pen.softness * glm::length(pen.space[0])});
  }

  /// The words that send what follows to another shape.
  bool Redirect(WordReader& words, Pen& pen) {
    if (words.Accept("detail")) {
      // Each `detail` opens a new shape on the current figure. Effect and blend start afresh, but
      // place and colour carry over.
      pen.shape = &DraftOf(pen).details.emplace_back();
      pen.effect = ShapeStroke::Effect::Add;
      pen.blend = 0;
      return true;
    }
    if (words.Accept("remains")) {
      pen.figure = &remains_.figure;
      pen.blend = 0;
    } else if (words.Accept("part")) {
      const std::string name = Unused(words.Word(), [&](const std::string& n) {
        return std::ranges::count(model_.parts, n, &ModelPart::name) > 0;
      });
      // The pivot is read while the pen still has its old figure, so `~` in it lands on what the
      // part is attached to, not on the empty part.
      model_.parts.push_back({.name = name, .pivot = ReadPlacedPoint(words, pen)});
      pen.figure = &parts_.emplace_back().figure;
    } else {
      return false;
    }
    pen.shape = &pen.figure->shape;
    return true;
  }

  Draft& DraftOf(const Pen& pen) {
    // Pens hold no draft, so it is found by the address of its figure. Whatever is neither a part
    // nor the remains is the body.
    for (Draft& part : parts_) {
      if (pen.figure == &part.figure) return part;
    }
    return pen.figure == &remains_.figure ? remains_ : body_;
  }

  // Serves both the pen's space and a solid's own. False means that no word matched, and the
  // caller tries something else.
  static bool Reshape(WordReader& words, Mat4& space) {
    if (words.Accept("turn")) {
      space *= Turn(words.Triple());
    } else if (words.Accept("scale")) {
      space *= Stretch(ReadFactors(words));
    } else {
      return false;
    }
    return true;
  }

  void Restyle(WordReader& words, Pen& pen) const {
    if (words.Accept("cut")) {
      pen.effect = ShapeStroke::Effect::Cut;
      // A cut may go without a colour, so the pen's earlier one is dropped. A colour named after
      // `cut` still counts.
      pen.color.reset();
    } else if (words.Accept("paint")) {
      pen.effect = ShapeStroke::Effect::Paint;
    } else if (words.Accept("fill")) {
      pen.effect = ShapeStroke::Effect::Fill;
    } else if (words.Accept("blend")) {
      pen.blend = std::max(words.Number(), 0.0F);
    } else if (words.Accept("soft")) {
      pen.softness = std::max(words.Number(), 0.0F);
    } else if (words.Accept("round")) {
      pen.rounding = std::max(words.Number(), 0.0F);
    } else if (words.Accept("tinted")) {
      pen.tinted = std::clamp(words.Number(), 0.0F, 1.0F);
    } else if (words.Accept("inside")) {
      pen.inside = words.Accept("same") ? std::nullopt : std::optional(ReadColor(words));
    } else {
      // Any word not recognised earlier is taken for a colour, so a colour that shares its name
      // with a keyword cannot be reached.
      pen.color = ReadColor(words);
    }
  }

  Vec3 ReadColor(WordReader& words) const {
    const std::string& name = words.Word();
    const auto color = colors_.find(name);
    if (color == colors_.end()) words.Fail(fmt::format("unknown word or colour \"{}\"", name));
    return color->second;
  }

  Vec3 ReadPlacedPoint(WordReader& words, const Pen& pen) const {
    return pen.space * Vec4{ReadPoint(words, HeightUnder(words, pen)), 1};
  }

  /// `~` lands on the detail being painted, else on the pen's figure, else on the body.
  SurfaceHeight HeightUnder(const WordReader& words, const Pen& pen) const {
    // The function holds references to `words` and `pen`, so it must be used up while both exist.
    // It sees only strokes drawn so far, which makes the order of statements matter.
    return [this, &words, &pen](float x, float z) {
      const Vec3 point = pen.space * Vec4{x, 0, z, 1};
      // Down is the pen's own, so under a turned pen the drop is slanted in the model.
      const Vec3 down = -glm::normalize(Vec3{pen.space[1]});
      std::optional<Vec3> hit;
      if (pen.effect != ShapeStroke::Effect::Add) hit = pen.shape->Drop(point, down);
      if (!hit) hit = pen.figure->shape.Drop(point, down);
      if (!hit) hit = body_.figure.shape.Drop(point, down);
      if (!hit) words.Fail(fmt::format("there is no surface for ~ at x {}, z {}", x, z));
      // The hit is in model space and the caller wants a height in the pen's. With the pen raised
      // by 2, a hit at height 3 gives 1.
      return (glm::inverse(pen.space) * Vec4{*hit, 1}).y;
    };
  }

  Model model_;
  Draft body_;
  Draft remains_;
  // Deques, because pens and `ReadBand` hold on to elements while nested statements append more.
  std::deque<Draft> parts_;
  std::deque<PieceBand> bands_;
  std::map<std::string, Vec3> colors_;
  std::map<std::string, std::vector<Statement>> macros_;
};

}  // namespace

// A new parser for each call, so no colour or definition passes from one model to the next.
Model ParseModel(std::string_view text, const std::string& file) {
  return Parser().Parse(text, file);
}

}  // namespace wrigglet
