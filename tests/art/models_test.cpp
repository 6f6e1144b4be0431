/*
 * Pins down how long generated meshes live: equal requests share one result while a handle to it
 * exists, and dropping the last handle frees it. Weak pointers watch this without prolonging it.
 */
#include "art/models.h"

#include <memory>

#include <gtest/gtest.h>

namespace wrigglet {
namespace {

TEST(Models, ASharedMeshLastsAsLongAsSomebodyHoldsIt) {
  std::weak_ptr<const void> firstMade;
  {
    const Deferred<Mesh> held = WholeMesh("scenery/stone");
    EXPECT_EQ(WholeMesh("scenery/stone"), held);
    // The small variant must not be served from the whole mesh's entry.
    EXPECT_NE(SmallMesh("scenery/stone"), held);
    EXPECT_FALSE(held.Get().vertices.empty());
    firstMade = held.Identity();
  }
  EXPECT_TRUE(firstMade.expired());
  EXPECT_FALSE(WholeMesh("scenery/stone").Get().vertices.empty()) << "made again";
}

TEST(Models, PiecesLastAsLongAsSomebodyHoldsThem) {
  std::weak_ptr<const void> firstMade;
  {
    const Deferred<PieceMesh> held = ModelPieces("animals/rat");
    EXPECT_EQ(ModelPieces("animals/rat"), held);
    firstMade = held.Identity();
    // These handles are dropped at once. None of the requests may push out the rat's pieces, which
    // are still held.
    for (const char* other : {"animals/cat", "foods/apple", "animals/frog", "foods/pear",
                              "animals/bat", "animals/cow"}) {
      ModelPieces(other);
    }
    EXPECT_EQ(ModelPieces("animals/rat"), held) << "however many were asked for since";
  }
  EXPECT_TRUE(firstMade.expired());
}

TEST(Models, AKeptMeshHoldsNoSpareRoom) {
  // Vectors that grow usually keep spare capacity, which would be wasted for as long as the mesh
  // is held.
  const auto expectTight = [](const Mesh& mesh, const char* what) {
    EXPECT_EQ(mesh.vertices.capacity(), mesh.vertices.size()) << what;
    EXPECT_EQ(mesh.indices.capacity(), mesh.indices.size()) << what;
  };
  expectTight(ModelPieces("foods/pizza").Get().mesh, "pieces");
  expectTight(WholeMesh("foods/pizza").Get(), "whole");
  expectTight(RemainsMesh("foods/pizza").Get(), "remains");
}

}  // namespace
}  // namespace wrigglet
