#include "engine/ui/painter.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw/gl/ways.h"
#include "engine/draw/paint/damage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/paint/picture_atlas.h"
#include "engine/ui/paint/shortest_edit.h"
#include "engine/ui/paint/triangle_brush.h"
#include "engine/world/world.h"

namespace wrigglet {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 spot;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 outlineColor;
uniform vec2 halfScreen;
out vec2 vPoint;
out vec4 vGradient;
flat out vec2 vHalf;
flat out vec4 vShape;
flat out vec4 vColor;
flat out vec4 vOutline;
void main() {
  vPoint = spot.xy;
  vGradient = color;
  vHalf = spot.zw;
  vShape = shape;
  vColor = color;
  vOutline = outlineColor;
  gl_Position = vec4(position / halfScreen, 0.0, 1.0);
})";

constexpr std::string_view kBoxShader = R"(
in vec2 vPoint;
in vec4 vGradient;
flat in vec2 vHalf;
flat in vec4 vShape;
flat in vec4 vOutline;
out vec4 pixel;
void main() {
  vec2 corner = abs(vPoint) - vHalf + vShape.x;
  float depth = vShape.x - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  depth = min(depth, vShape.z - depth) + 0.5;
  pixel = mix(vOutline, vGradient, clamp(depth - vShape.y, 0.0, 1.0)) *
          clamp(depth * vShape.w, 0.0, 1.0);
})";

constexpr std::string_view kPictureShader = R"(
uniform sampler2D atlas;
in vec2 vPoint;
flat in vec4 vColor;
out vec4 pixel;
void main() { pixel = texture(atlas, vPoint) * vColor; })";

constexpr std::string_view kTextShader = R"(
uniform sampler2D atlas;
in vec2 vPoint;
flat in vec4 vShape;
flat in vec4 vColor;
out vec4 pixel;
void main() {
  float field = texture(atlas, vPoint).r;
  float inside = clamp((field - vShape.x) * vShape.y + 0.5, 0.0, 1.0);
  // Very small letters blur out as far as the field goes, and must not show its square end.
  pixel = vColor * min(inside, field * 16.0);
})";

/// Past so many triangles taken out or put in, as when a panel opens, looking for the fewest costs
/// more than painting everything between the first change and the last.
constexpr std::size_t kMostEdits = 256;

}  // namespace

class UiPainter::Tools {
 public:
  Tools() {
    layout_.Attach(vertices_, sizeof(UiVertex),
                   {{0, 2, offsetof(UiVertex, position)},
                    {1, 4, offsetof(UiVertex, spot)},
                    {2, 4, offsetof(UiVertex, shape)},
                    {3, 4, offsetof(UiVertex, color)},
                    {4, 4, offsetof(UiVertex, outlineColor)}});
  }

  void Prepare(World& world, Overlay& overlay, Damage& damage) {
    Gather(overlay);
    // Pictures move in the atlas, so the same corners may show something else.
    bool moved = false;
    if (pictures_.IsFull()) {
      pictures_.Clear();
      Gather(overlay);
      moved = true;
    }
    if (pictures_.IsFull()) {
      pictures_.Enlarge();
      Gather(overlay);
      moved = true;
    }
    pictures_.LetGoOfUnshown();
    const Font& font = world.Service<Font>();
    // Other letters matter only to an interface that has shown some.
    const bool lettersChanged =
        hasShownLetters_ && (font_.Get() != &font || fontRevision_ != font.Revision());
    const glm::vec2 screen = world.screen;
    if (moved || lettersChanged || screen != lastScreen_ || overlay.Size() != lastSize_) {
      damage.AddWhole();
    }
    lastScreen_ = screen;
    lastSize_ = overlay.Size();
    Compare(damage);
    boxesFound_ = false;
  }

  /// Without a GPU each triangle costs the drawing thread as much whether it is cut away or not,
  /// so those that lie wholly outside the box are left out.
  void Paint(World& world, Overlay& overlay, const PixelBox& box) {
    if (!std::exchange(boxesFound_, true)) FindBoxes(overlay.Size());
    const std::span<const UiBatches::Batch> batches = batches_.All();
    for (std::size_t index = 0; index < batches.size(); ++index) {
      const UiBatches::Batch& batch = batches[index];
      inBox_.clear();
      for (std::size_t first = 0; first + 3 <= batch.vertices.size(); first += 3) {
        if (!boxes_[index][first / 3].Within(box).IsEmpty()) {
          const auto corners = std::span(batch.vertices).subspan(first, 3);
          inBox_.insert(inBox_.end(), corners.begin(), corners.end());
        }
      }
      if (inBox_.empty()) continue;
      if (batch.material == UiMaterial::Text) RefreshLetters(world.Service<Font>());
      Draw(batch.material, inBox_, World::Current().screen / 2.F);
      overlay.Counts().AddCall(inBox_.size() / 3);
    }
  }

  bool RehearseNext() {
    constexpr std::array kMaterials{UiMaterial::Box, UiMaterial::Picture, UiMaterial::Text};
    if (rehearsed_ == kMaterials.size()) return false;
    UseInterfaceState();
    const std::vector<UiVertex> speck{
        {.position = {0, 0}}, {.position = {1, 0}}, {.position = {0, 1}}};
    Draw(kMaterials.at(rehearsed_++), speck, Vec2(1));
    return true;
  }

 private:
  /// Only the triangles that differ from those drawn last time can have changed a pixel: those of
  /// either list that a shortest edit from the last to this one takes out or puts in. What both
  /// keep is drawn in the same order where it overlaps, so a pixel that none of the others touches
  /// is as it was. The lists are in the order the widgets painted them, so that a batch that takes
  /// triangles it did not take last time moves nothing.
  void Compare(Damage& damage) {
    batches_.TakeInOrder(shown_);
    // The same beginning and end are passed over at once, since most frames change little.
    const std::size_t most = std::min(shown_.size(), lastShown_.size());
    std::size_t start = 0;
    while (start < most && shown_[start] == lastShown_[start]) ++start;
    std::size_t end = 0;
    while (end < most - start &&
           shown_[shown_.size() - 1 - end] == lastShown_[lastShown_.size() - 1 - end]) {
      ++end;
    }
    const auto middle = [&](const std::vector<UiTriangle>& list) {
      return std::span(list).subspan(start, list.size() - start - end);
    };
    const auto mark = [&](const UiTriangle& triangle) {
      damage.Add(BoxOf(triangle.corners, damage.Size()));
    };
    const bool found =
        FindShortestEdit(middle(lastShown_), middle(shown_), kMostEdits, trace_, mark, mark);
    if (found) {
      // Marked already.
    } else if (shown_.size() == lastShown_.size()) {
      // Many move at once, as when a panel slides: each is compared with the one in its place.
      for (std::size_t index = start; index < shown_.size() - end; ++index) {
        if (shown_[index] == lastShown_[index]) continue;
        mark(shown_[index]);
        mark(lastShown_[index]);
      }
    } else {
      std::ranges::for_each(middle(lastShown_), mark);
      std::ranges::for_each(middle(shown_), mark);
    }
    std::swap(shown_, lastShown_);
  }

  /// The box of each triangle of each batch, in pixels of a frame of `size`: once a frame that
  /// paints, rather than once for each box that it paints, and not at all in one that paints
  /// nothing.
  void FindBoxes(glm::ivec2 size) {
    const std::span<const UiBatches::Batch> batches = batches_.All();
    if (boxes_.size() < batches.size()) boxes_.resize(batches.size());
    for (std::size_t index = 0; index < batches.size(); ++index) {
      const std::vector<UiVertex>& vertices = batches[index].vertices;
      std::vector<PixelBox>& boxes = boxes_[index];
      boxes.clear();
      for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        boxes.push_back(BoxOf(std::span(vertices).subspan(first).first<3>(), size));
      }
    }
  }

  PixelBox BoxOf(std::span<const UiVertex, 3> corners, glm::ivec2 size) const {
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const UiVertex& corner : corners) {
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
    const Vec2 scale = Vec2(size) / lastScreen_;
    const auto toPixels = [&](Vec2 point) { return (point + lastScreen_ / 2.0F) * scale; };
    return {glm::ivec2(glm::floor(toPixels(low))) - 1, glm::ivec2(glm::ceil(toPixels(high))) + 1};
  }

  void Gather(Overlay& overlay) {
    batches_.Clear();
    TriangleBrush brush(batches_, pictures_, overlay, Canvas::PixelsPerUnit());
    for (const ShownWidget& shown : ListShownWidgets()) {
      if (shown.appearance.tint.a > 0) shown.widget->Paint(brush, shown.appearance);
    }
  }

  void RefreshLetters(const Font& font) {
    if (font_.Get() == &font && fontRevision_ == font.Revision()) return;
    font_ = font;
    fontRevision_ = font.Revision();
    hasShownLetters_ = true;
    letters_.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSide, Font::kAtlasSide, GL_RED,
                    GL_UNSIGNED_BYTE, font.Atlas().data());
  }

  void Draw(UiMaterial material, const std::vector<UiVertex>& vertices, Vec2 halfScreen) {
    const gl::Program& program = programs_[static_cast<int>(material)];
    program.Use();
    program.Set("halfScreen", halfScreen);
    if (material == UiMaterial::Picture) pictures_.GetTexture().Bind();
    if (material == UiMaterial::Text) letters_.Bind();
    layout_.Bind();
    vertices_.Upload(vertices);
    gl::NoteDraw();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  }

  /// In the order of `UiMaterial`.
  std::array<gl::Program, 3> programs_{gl::Program(kVertexShader, kBoxShader),
                                       gl::Program(kVertexShader, kPictureShader),
                                       gl::Program(kVertexShader, kTextShader)};
  gl::Buffer vertices_;
  gl::VertexArray layout_;
  UiBatches batches_;
  PictureAtlas pictures_;
  gl::Texture letters_{Font::kAtlasSide, Font::kAtlasSide, GL_R8};
  Ref<const Font> font_;
  std::size_t fontRevision_ = 0;
  bool hasShownLetters_ = false;
  /// By batch, as `FindBoxes` found them for this frame, once `boxesFound_`.
  std::vector<std::vector<PixelBox>> boxes_;
  bool boxesFound_ = false;
  /// Of one batch, those triangles that touch the box being painted.
  std::vector<UiVertex> inBox_;
  std::vector<UiTriangle> shown_;
  /// As they were drawn last time.
  std::vector<UiTriangle> lastShown_;
  std::vector<std::ptrdiff_t> trace_;
  Vec2 lastScreen_{0};
  glm::ivec2 lastSize_{0};
  std::size_t rehearsed_ = 0;
};

void UseInterfaceState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

UiPainter::UiPainter() : tools_(std::make_unique<Tools>()) {}
UiPainter::~UiPainter() = default;

void UiPainter::Prepare(World& world, Overlay& overlay, Damage& damage) {
  tools_->Prepare(world, overlay, damage);
}

void UiPainter::Paint(World& world, Overlay& overlay, const PixelBox& box) {
  tools_->Paint(world, overlay, box);
}

bool UiPainter::RehearseNext() { return tools_->RehearseNext(); }

}  // namespace wrigglet
