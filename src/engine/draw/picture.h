// Flat pictures for the interface: either ready-made pixels or a portrait of a model.
#pragma once

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/deferred.h"
#include "engine/base/math.h"
#include "engine/draw/mesh.h"
#include "engine/draw/pixels.h"

namespace wrigglet {

/// Models posed for a picture. They are centred and sized to fill it, on a clear background.
struct Portrait {
  struct Part {
    Deferred<Mesh> mesh;
    Color tint = kWhite;
    Transform placement;
  };

  std::vector<Part> parts;
  /// Which way the camera looks, as pitch, yaw and roll.
  Vec3 view{50, 0, 0};
  /// The picture's side in pixels.
  int size = 256;
  /// A line around the silhouette, as on a sticker; its width is in pixels.
  int outline = 0;
  Color outlineColor{0, 0, 0, 1};
};

/// A cheap handle; copies are the same picture. Nothing is made until it is first shown.
class Picture {
 public:
  using Source = std::variant<Deferred<Pixels>, Portrait>;

  /// No picture.
  Picture() = default;
  explicit Picture(Source source) : source_(std::make_shared<const Source>(std::move(source))) {}

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Picture&) const = default;

  /// Has its pixels or its models made in the background.
  void Prepare() const;
  /// Has them made as soon as a worker is free, ahead of the background; true once they are.
  bool MakeSoon() const;

  const Source& GetSource() const { return *source_; }
  /// The same for all copies, and unique for as long as one of them lives.
  const void* Id() const { return source_.get(); }
  std::weak_ptr<const void> Identity() const { return source_; }

 private:
  std::shared_ptr<const Source> source_;
};

}  // namespace wrigglet
