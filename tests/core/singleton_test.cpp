/*
 * Sets the two singleton bases against scene changes and destruction. A GenericSingletonClass
 * instance goes with its scene and the next Instance() makes another, so it returns a reference. A
 * Singleton outlives scenes, but once destroyed it is not made again, so Instance() returns a
 * pointer that can be null.
 */
#include "core/singleton.h"

#include <gmock/gmock.h>

#include "support/test_world.h"

namespace wrigglet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Plain : GenericSingletonClass<Plain> {};
struct Strict : Singleton<Strict> {};

void ReplaceScene(TestWorld& world) {
  world->AddScene([](Node&) {});
  // Index 0 is the scene just added, as these worlds have no other.
  world->LoadScene(0);
}

TEST(GenericSingleton, TheFirstIsKeptUntilItsSceneEnds) {
  TestWorld world;
  const Ref<Plain> first = world.AddNode().Add<Plain>();
  world.AddNode().Add<Plain>();
  EXPECT_EQ(&Plain::Instance(), first.Get());

  ReplaceScene(world);
  EXPECT_FALSE(first);
  EXPECT_EQ(Plain::Instance().GetNode().name, "Plain");
  EXPECT_EQ(&Plain::Instance(), world->Scene().GetInChildren<Plain>().Get());
}

TEST(GenericSingleton, OneThatHasNotAwokenYetIsFound) {
  TestWorld world;
  // Inside Build the component has not awoken, so Instance() has to find it by searching rather
  // than make a second one.
  world->Build([&] {
    const Plain& placed = world.AddNode().Add<Plain>();
    EXPECT_EQ(&Plain::Instance(), &placed);
  });
}

TEST(Singleton, OutlivesScenesButIsNotMadeAgainOnceDestroyed) {
  TestWorld world;
  const Ref<Strict> made = Strict::Instance();
  ReplaceScene(world);
  ASSERT_TRUE(made);
  EXPECT_EQ(Strict::Instance(), made.Get());

  made->Destroy();
  world.Step();
  EXPECT_EQ(Strict::Instance(), nullptr);
  EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("already destroyed")));
}

TEST(Singleton, DuplicatesAreReported) {
  TestWorld world;
  const Strict& first = world.AddNode().Add<Strict>();
  world.AddNode().Add<Strict>();
  EXPECT_EQ(Strict::Instance(), &first);
  EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr("never be more than 1")));
}

}  // namespace
}  // namespace wrigglet
