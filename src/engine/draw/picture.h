// Flat pictures for the interface: either pixels drawn from a file or a portrait of a model.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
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

/// Pixels drawn on a worker, such as an icon from its file. Whoever shows them keeps them in a
/// texture, so they are handed over once and let go here; asked for again, they are drawn again.
class Drawing {
 public:
  explicit Drawing(std::function<Pixels()> draw);

  /// Has the pixels drawn in the background.
  void Prepare() const;
  /// Has them drawn as soon as a worker is free; true once they are.
  bool MakeSoon() const;
  /// The pixels, waiting for them if need be. Until it is asked again, the drawing holds none.
  Pixels Take() const;
  /// Of pixels drawn and not yet taken.
  std::size_t BytesHeld() const;

 private:
  struct State {
    std::function<Pixels()> draw;
    std::mutex mutex;
    Deferred<Pixels> next;
  };

  std::shared_ptr<State> state_;
};

/// A cheap handle; copies are the same picture. Nothing is made until it is first shown.
class Picture {
 public:
  using Source = std::variant<Drawing, Portrait>;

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
  std::weak_ptr<const Source> Identity() const { return source_; }
  /// The picture while some copy of it lives; otherwise none.
  static Picture Held(const std::weak_ptr<const Source>& identity) {
    Picture held;
    held.source_ = identity.lock();
    return held;
  }

 private:
  std::shared_ptr<const Source> source_;
};

}  // namespace wrigglet
