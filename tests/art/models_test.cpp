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
    EXPECT_NE(SmallMesh("scenery/stone"), held);
    EXPECT_FALSE(held.Get().vertices.empty());
    firstMade = held.Identity();
  }
  EXPECT_TRUE(firstMade.expired());
  EXPECT_FALSE(WholeMesh("scenery/stone").Get().vertices.empty()) << "made again";
}

}  // namespace
}  // namespace wrigglet
