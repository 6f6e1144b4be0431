#include "art/models.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "art/mesher/bead_mesher.h"
#include "art/mesher/mesher.h"
#include "art/mesher/piece_mesher.h"
#include "engine/base/assets.h"

namespace wrigglet {
namespace {

/// The share of its triangles that a figure keeps in a small mesh.
constexpr float kSmall = 0.25F;
/// And that a hat or a cape keeps in a crowd.
constexpr float kTiny = 0.12F;
constexpr int kFewestSmallTriangles = 60;

/// Values that are made once for each name and never change. Any thread may ask.
template <class T>
class Shelf {
 public:
  template <class Make>
  const T& Get(std::string_view name, Make make) {
    const std::scoped_lock lock(mutex_);
    auto entry = values_.find(name);
    if (entry == values_.end()) entry = values_.emplace(name, make()).first;
    return entry->second;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, T, std::less<>> values_;
};

std::string FileOf(std::string_view name) { return fmt::format("models/{}.model", name); }

Mesh MeshOf(const Figure& figure, float share = 1) {
  const auto triangles = static_cast<int>(share * static_cast<float>(figure.triangles));
  return MeshFigure(figure, std::max(triangles, std::min(figure.triangles, kFewestSmallTriangles)))
      .mesh;
}

/// A plate or a rind reaches out from under the body; a skeleton hides in it.
bool RemainsShow(const Model& model) {
  if (model.remains.shape.strokes.empty()) return false;
  return model.remains.shape.Box().Size().x > model.body.shape.Box().Size().x;
}

Mesh MeshOfAll(const Model& model, float share) {
  Mesh mesh = MeshOf(model.body, share);
  for (const ModelPart& part : model.parts) Append(mesh, MeshOf(part.figure, share));
  Append(mesh, MeshOf(model.remains, RemainsShow(model) ? share : share * kSmall));
  return mesh;
}

/// Every shelf of meshes, so that what they hold can be counted.
class CountedShelf {
 public:
  CountedShelf() {
    const std::scoped_lock lock(Mutex());
    All().push_back(this);
  }
  CountedShelf(const CountedShelf&) = delete;
  CountedShelf& operator=(const CountedShelf&) = delete;
  virtual ~CountedShelf() = default;

  static std::size_t HeldOnAll() {
    const std::scoped_lock lock(Mutex());
    std::size_t held = 0;
    for (CountedShelf* shelf : All()) held += shelf->Held();
    return held;
  }

 private:
  virtual std::size_t Held() = 0;

  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<CountedShelf*>& All() {
    static std::vector<CountedShelf*> shelves;
    return shelves;
  }
};

/// Meshes that are shared for as long as somebody holds them, such as the level in play and those
/// that a `Preload` lists; then they go, and are made again if they are asked for again.
template <class T>
class MeshShelf final : public CountedShelf {
 public:
  template <class Make>
  Deferred<T> Get(const std::string& key, Make make) {
    const std::scoped_lock lock(mutex_);
    typename Deferred<T>::Weak& kept = meshes_[key];
    Deferred<T> held = kept.Lock();
    if (!held) {
      held = make();
      kept = typename Deferred<T>::Weak(held);
    }
    return held;
  }

 private:
  std::size_t Held() override {
    const std::scoped_lock lock(mutex_);
    return std::ranges::count_if(meshes_,
                                 [](const auto& kept) { return bool(kept.second.Lock()); });
  }

  std::mutex mutex_;
  std::map<std::string, typename Deferred<T>::Weak, std::less<>> meshes_;
};

/// One shelf serves each place that calls this, since each passes a lambda of its own type. Even
/// reading the model is left to the worker, so that asking costs the caller nothing.
template <class Make>
Deferred<Mesh> SharedMesh(std::string_view name, Make make, std::string_view variant = {}) {
  static MeshShelf<Mesh> meshes;
  return meshes.Get(fmt::format("{} {}", name, variant), [&] {
    return Deferred<Mesh>([name = std::string(name), make] {
      Mesh mesh = make(LoadModel(name));
      Tighten(mesh);
      return mesh;
    });
  });
}

}  // namespace

std::size_t SharedMeshesHeld() { return CountedShelf::HeldOnAll(); }

const Model& LoadModel(std::string_view name) {
  static Shelf<Model> models;
  return models.Get(name, [&] { return ParseModel(ReadAsset(FileOf(name)), FileOf(name)); });
}

Deferred<Mesh> ModelMesh(std::string_view name) {
  return SharedMesh(name, [](const Model& model) { return MeshOf(model.body); });
}

Deferred<Mesh> PartMesh(std::string_view name, std::string_view part) {
  const auto make = [part = std::string(part)](const Model& model) {
    const ModelPart& found = model.Part(part);
    Mesh mesh;
    Append(mesh, MeshOf(found.figure), -found.pivot);
    return mesh;
  };
  return SharedMesh(name, make, part);
}

Deferred<Mesh> WholeMesh(std::string_view name) {
  return SharedMesh(name, [](const Model& model) { return MeshOfAll(model, 1); });
}

const std::vector<PiecePlace>& PiecePlaces(std::string_view name) {
  const Model& model = LoadModel(name);
  static Shelf<std::vector<PiecePlace>> places;
  return places.Get(name, [&] { return LayOutPieces(model); });
}

Deferred<PieceMesh> ModelPieces(std::string_view name) {
  const Model& model = LoadModel(name);
  const std::vector<PiecePlace>& places = PiecePlaces(name);
  static MeshShelf<PieceMesh> pieces;
  return pieces.Get(std::string(name), [&] {
    return Deferred<PieceMesh>([&model, &places] {
      PieceMesh meshed = MeshPieces(model, places);
      Tighten(meshed.mesh);
      return meshed;
    });
  });
}

Deferred<Mesh> RemainsMesh(std::string_view name) {
  return SharedMesh(name, [](const Model& model) { return MeshOf(model.remains); });
}

Deferred<Mesh> SmallMesh(std::string_view name) {
  return SharedMesh(name, [](const Model& model) { return MeshOfAll(model, kSmall); });
}

Deferred<Mesh> SmallRemainsMesh(std::string_view name) {
  return SharedMesh(name, [](const Model& model) { return MeshOf(model.remains, 2 * kSmall); });
}

Deferred<Mesh> CrowdMesh(std::string_view name) {
  return SharedMesh(name, [](const Model& model) {
    Mesh mesh = MeshBeads(model.body);
    for (const ModelPart& part : model.parts) Append(mesh, MeshOf(part.figure, kTiny));
    return mesh;
  });
}

}  // namespace wrigglet
