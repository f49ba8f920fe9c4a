/*
 * Exercises the object pool with a content pack of one prefab written to a temporary folder.
 * addPools fills a named queue with inactive copies, getObject takes them from the front and makes
 * a new one when the queue runs out, and recleObject puts objects back. The pool is a singleton,
 * so the fixture empties its queues around each test, and the tests look into mPrefabPools
 * directly.
 */
#include "framework/services/gameobject_pool.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "tests/framework/services/test_support.hpp"

namespace {

using vorn::Common::GameobjectPool;

// Templates of a content pack of the test's own: a rain drop "yudi".
class GameobjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The assets root is shared by the whole process, so the old one is kept for TearDown to put
    // back.
    previousAssets = engine::paths::assetsRoot();
    std::filesystem::create_directories(dir.path() / "assets/Resources/Prefabs");
    std::ofstream(dir.path() / "assets/Resources/Prefabs/yudi.prefab.json") << R"({"name": "yudi"})";
    engine::paths::setAssetsRoot(dir.path() / "assets");
    // A template cached from another root would otherwise be used in place of the one just
    // written.
    engine::prefabs::clearCache();
    pool().mPrefabPools.clear();
  }
  void TearDown() override {
    pool().mPrefabPools.clear();
    engine::paths::setAssetsRoot(previousAssets);
    engine::prefabs::clearCache();
  }
  static GameobjectPool& pool() { return GameobjectPool::getIntance(); }
  // Indexing adds an empty queue for an unknown name, so a test that a name was never pooled has
  // to use contains().
  size_t queued(const std::string& name) { return pool().mPrefabPools[name].size(); }

  services_test::FreshDataDir dir;
  std::filesystem::path previousAssets;
  engine::Application app;
};

TEST_F(GameobjectPoolTest, AddPoolsFillsTheQueueUpToItsSizeWithInactiveCopies) {
  pool().addPools("yudi", 5);
  ASSERT_EQ(queued("yudi"), 5u);
  for (const auto& copy : pool().mPrefabPools["yudi"]) {
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->activeSelf());
  }
  // The number is a target size and not an amount to add: the full queue gets nothing, and the
  // scene keeps 5 roots instead of 10.
  pool().addPools("yudi", 5);
  EXPECT_EQ(queued("yudi"), 5u);
  EXPECT_EQ(app.scene().rootCount(), 5u);
  pool().addPools("", 3);
  EXPECT_FALSE(pool().mPrefabPools.contains(""));
}

TEST_F(GameobjectPoolTest, CopiesComeOutOldestFirstThenNewOnesAndNoneForAnUnknownName) {
  pool().addPools("yudi", 2);
  engine::GameObject* first = pool().mPrefabPools["yudi"][0].get();
  engine::GameObject* second = pool().mPrefabPools["yudi"][1].get();
  EXPECT_EQ(pool().getObject("yudi"), first);
  EXPECT_EQ(pool().getObject("yudi"), second);
  engine::GameObject* fresh = pool().getObject("yudi");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  // A copy made on the spot is inactive too, so the caller has to activate it.
  EXPECT_FALSE(fresh->activeSelf());
  EXPECT_EQ(pool().getObject("never-pooled"), nullptr);
}

TEST_F(GameobjectPoolTest, RecyclingDeactivatesQueuesAndMakesTheQueueOfANewName) {
  engine::GameObject* drop = engine::instantiate("Prefabs/yudi");
  ASSERT_TRUE(drop->activeSelf());
  pool().recleObject("splash", drop);
  EXPECT_FALSE(drop->activeSelf());
  EXPECT_EQ(queued("splash"), 1u);
  // Queued twice, the same object would later be handed to two users at once.
  pool().recleObject("splash", drop);  // twice: still once in the queue
  EXPECT_EQ(queued("splash"), 1u);
  pool().recleObject("splash", nullptr);
  EXPECT_EQ(queued("splash"), 1u);
  EXPECT_EQ(pool().getObject("splash"), drop);
}

TEST_F(GameobjectPoolTest, ADestroyedCopyIsPassedOverAndAMissingTemplateMakesNothing) {
  pool().addPools("yudi", 2);
  engine::GameObject* doomed = pool().mPrefabPools["yudi"][0].get();
  engine::GameObject* survivor = pool().mPrefabPools["yudi"][1].get();
  engine::destroy(doomed);
  app.step(0.02f);
  // The front entry now refers to a destroyed object, and getObject has to go on to the next one.
  EXPECT_EQ(pool().getObject("yudi"), survivor);

  pool().addPools("no-such-template", 3);
  EXPECT_EQ(queued("no-such-template"), 0u);
  EXPECT_EQ(pool().getObject("no-such-template"), nullptr);
}

}  // namespace
