// The one-time state check at map start, and foliage that turns see-through.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/skeleton/skeleton_json.hpp"
#include "world/objects/check_trigger.hpp"
#include "world/objects/plant_event.hpp"

namespace {

// Small helpers for objects placed by hand. Components under test act or look up their neighbours
// in the first frame, so a test fills in their fields and adds what they need before it steps the
// application.
class MapObjectsTest : public ::testing::Test {
 protected:
  engine::GameObject* made(const std::string& name, bool active = true) {
    engine::GameObject* o = engine::createGameObject(name);
    o->setActive(active);
    return o;
  }
  void run(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) app.step(dt);
  }
  engine::Application app;
};

TEST_F(MapObjectsTest, TheStateCheckSwitchesTheFirstPairWhenItsObjectIsOnAndTheSecondOtherwise) {
  struct Case {
    const char* what;
    int trigger;  // 0 none, 1 inactive, 2 active
    bool first;   // the first pair was applied
  };
  // No object and an inactive object must come out the same: both lead to the second pair, and
  // only an active one leads to the first.
  for (const Case c : {Case{"no object", 0, false}, Case{"switched off", 1, false}, Case{"switched on", 2, true}}) {
    // Each object starts in the opposite state to the one its pair would give it, on1 and on3 off,
    // off2 and off4 on. A pair that was not applied therefore shows as unchanged.
    engine::GameObject* on1 = made("on1", false);
    engine::GameObject* off2 = made("off2");
    engine::GameObject* on3 = made("on3", false);
    engine::GameObject* off4 = made("off4");
    auto* check = made("check")->addComponent<CheckTrigger>();
    if (c.trigger) check->m_trigger = made("storyFlag", c.trigger == 2);
    check->m_targetObject1 = {on1, nullptr};  // an empty entry is passed over
    check->m_targetObject2 = {off2};
    check->m_targetObject3 = {on3};
    check->m_targetObject4 = {off4};
    app.step(0.02f);
    // When the first pair applies, on1 is on and off2 off while on3 stays off and off4 on;
    // otherwise it is the other way round. Applying both pairs, or neither, fails.
    EXPECT_EQ(on1->activeSelf(), c.first) << c.what;
    EXPECT_EQ(off2->activeSelf(), !c.first) << c.what;
    EXPECT_EQ(on3->activeSelf(), !c.first) << c.what;
    EXPECT_EQ(off4->activeSelf(), c.first) << c.what;
    // The objects of this case must not live on into the next, which makes new ones under the same
    // names.
    app.scene().clear(false);
  }
}

TEST_F(MapObjectsTest, FoliageTurnsSeeThroughWhileThePlayerStandsInItAndSolidWhenAnyoneLeaves) {
  // The smallest skeleton that serves here: one bone and no slots, since only the alpha of the
  // component is looked at.
  std::string error;
  auto data = engine::parseSkeletonJson(R"({"name": "fern", "bones": [{"name": "root"}], "slots": [],
      "skins": {"default": {}}, "animations": {"sway": {"duration": 1}}})", "fern", "", error);
  ASSERT_TRUE(data) << error;
  engine::GameObject* fern = made("fern");
  auto* skele = fern->addComponent<engine::SkeletonAnimation>();
  skele->setSkeleton(data);
  auto* plant = fern->addComponent<plantEvent>();
  engine::GameObject* reeds = made("reeds");
  auto* sprite = reeds->addComponent<engine::SpriteRenderer>();
  auto* tall = reeds->addComponent<plantEvent>();
  engine::GameObject* player = made("role");
  player->setTag("Player");
  auto* body = player->addComponent<engine::BoxCollider2D>();
  auto* wolf = made("wolf")->addComponent<engine::BoxCollider2D>();
  app.step(0.02f);
  // The plant finds what it fades on its own object, a skeleton on the fern and a sprite on the
  // reeds, and both kinds are followed through the test.
  ASSERT_EQ(plant->m_skele.get(), skele);
  ASSERT_EQ(tall->m_sprite.get(), sprite);

  plant->onTriggerStay2D(*wolf);  // only the player parts the leaves
  EXPECT_FALSE(plant->isStay);
  // The stay callback is called by hand before each of 20 frames, one second in all, as physics
  // would repeat it while the bodies overlap.
  for (int i = 0; i < 20; ++i) {
    plant->onTriggerStay2D(*body);
    tall->onTriggerStay2D(*body);
    app.step(0.05f);
  }
  EXPECT_TRUE(plant->isStay);
  EXPECT_LT(skele->alpha(), 0.5f);
  EXPECT_GT(skele->alpha(), 0.44f);  // it stops just below a half
  // The sprite ends on a fixed 0.6, hence the tight tolerance; the skeleton's alpha may pass its
  // limit by part of a step, so it is checked as a range.
  EXPECT_NEAR(sprite->color.a, 0.6f, 1e-4f);

  plant->onTriggerExit2D(*wolf);  // a monster walking out makes it solid again
  tall->onTriggerExit2D(*wolf);
  // No stay callback is sent during this second, because one from the player would mark the plant
  // as occupied again.
  run(1.0f);
  EXPECT_FALSE(plant->isStay);
  EXPECT_GE(skele->alpha(), 0.9f);
  EXPECT_LT(skele->alpha(), 0.96f);  // back to nine tenths, not to full
  EXPECT_NEAR(sprite->color.a, 1.0f, 1e-4f);
}

}  // namespace
