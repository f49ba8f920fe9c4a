// The scene component: playing by frame time and its own time scale, bones in world space
// through the object's transform, drawing in draw order with colours and missing images, bone
// followers, and re-initialising.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/time.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "tests/engine/skeleton/test_skeleton.hpp"

namespace engine {
namespace {

// A scene with one object that plays the test skeleton. Names of fired events collect in the
// events list, and time passes only when a test steps the application.
class SkeletonInScene : public ::testing::Test {
 protected:
  void SetUp() override {
    object = app.scene().createObject("tester");
    anim = object->addComponent<SkeletonAnimation>();
    anim->setSkeleton(test::testSkeletonData());
    anim->state().onEvent.add([this](TrackEntry&, const SkeletonEvent& e) { events.push_back(e.name()); });
  }
  // Ten frames at the default step make one second, the full length of "beat".
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) app.step(dt);
  }

  Application app;
  GameObject* object = nullptr;
  SkeletonAnimation* anim = nullptr;
  std::vector<std::string> events;
  // 100 pixels per unit, y down, origin in the middle of a 960 x 540 screen.
  Affine worldToScreen{100, 0, 0, -100, 480, 270};
};

TEST_F(SkeletonInScene, PlaysByFrameTimeAndItsOwnTimeScale) {
  TrackEntryPtr beat = anim->state().setAnimation(0, "beat", true);
  frames(10);
  EXPECT_NEAR(beat->trackTime(), 1.0f, 1e-5f);
  // One second lands exactly on the turn of the loop: the start, the middle and the end fire, and
  // so does the start of the next round.
  EXPECT_EQ(events, (std::vector<std::string>{"step", "hit", "hit", "step"}));
  anim->timeScale = 2;
  // Five frames of 0.1 s at scale 2 add another second, which brings the track to 2.0.
  frames(5);
  EXPECT_NEAR(beat->trackTime(), 2.0f, 1e-5f);
  Time::setTimeScale(0);
  frames(4);
  // The global scale outlives this test's application, so it is put back before the check; left at
  // 0 it would freeze the tests that follow.
  Time::setTimeScale(1);
  EXPECT_NEAR(beat->trackTime(), 2.0f, 1e-5f);
}

TEST_F(SkeletonInScene, BonesInWorldSpace) {
  object->transform().setPosition({10, 0});
  object->transform().setLocalRotation(90);
  app.step(0.1f);
  // The hand sits at (1, 1) in the skeleton's frame, turned 90 degrees.
  std::optional<Vec2> hand = anim->boneWorldPosition("hand");
  ASSERT_TRUE(hand);
  // Turning (1, 1) by 90 degrees gives (-1, 1), and adding the object's (10, 0) gives (9, 1).
  EXPECT_NEAR(hand->x, 9, 1e-4f);
  EXPECT_NEAR(hand->y, 1, 1e-4f);
  // The bone's own 90 degrees and the object's 90 make 180. The sign is dropped because 180 and
  // -180 are the same direction.
  EXPECT_NEAR(std::abs(*anim->boneWorldRotation("hand")), 180, 1e-3f);
  EXPECT_FALSE(anim->boneWorldPosition("tail"));
}

TEST_F(SkeletonInScene, DrawsSlotsInOrderWithPlaceholdersForMissingImages) {
  NullRenderer renderer;
  renderer.beginFrame();
  anim->draw(renderer, worldToScreen);
  ASSERT_EQ(renderer.placeholders().size(), 2u);
  EXPECT_EQ(renderer.placeholders()[0].path, "body");
  EXPECT_EQ(renderer.placeholders()[1].path, "fist");
  // The fist image is centred 1.2 units up and 1 right of the skeleton: (580, 150) on screen.
  Rect fist = renderer.placeholders()[1].bounds;
  EXPECT_NEAR(fist.x + fist.w / 2, 580, 0.5f);
  EXPECT_NEAR(fist.y + fist.h / 2, 150, 0.5f);
  EXPECT_NEAR(fist.h, 40, 0.5f);  // 20 px along the hand, which points up and is scaled by 2
  EXPECT_NEAR(fist.w, 20, 0.5f);
  renderer.endFrame();

  // Hides one region only. The new frame starts an empty list, so the count falls to 1 instead of
  // growing to 3.
  anim->skeleton().setRegionAlpha("body", 0);
  renderer.beginFrame();
  anim->draw(renderer, worldToScreen);
  ASSERT_EQ(renderer.placeholders().size(), 1u);
  EXPECT_EQ(renderer.placeholders()[0].path, "fist");
  renderer.endFrame();

  // The alpha of the whole component also covers the fist, and fully transparent parts are left
  // out rather than recorded.
  anim->setAlpha(0);
  renderer.beginFrame();
  anim->draw(renderer, worldToScreen);
  EXPECT_TRUE(renderer.placeholders().empty());
  renderer.endFrame();
}

TEST_F(SkeletonInScene, BoneFollowerStaysOnItsBone) {
  // The follower is given no bone name, so the object's own name, "hand", picks the bone. Renaming
  // the object would break the link.
  GameObject* weapon = app.scene().createObject("hand", object);
  weapon->addComponent<BoneFollower>();
  object->transform().setPosition({3, 4});
  app.step(0.1f);
  // The hand's (1, 1) in the skeleton plus the object's (3, 4) gives (4, 5). The follower moves
  // during the step, so the positions are read after it.
  EXPECT_NEAR(weapon->transform().position().x, 4, 1e-4f);
  EXPECT_NEAR(weapon->transform().position().y, 5, 1e-4f);
  EXPECT_NEAR(weapon->transform().rotation(), 90, 1e-3f);
  anim->state().setAnimation(0, "raise", true);  // arm -40, hand +60
  app.step(0.1f);
  // The setup angle 90, less 40 from the arm, plus 60 from the hand, is 110.
  EXPECT_NEAR(weapon->transform().rotation(), 110, 1e-3f);
}

TEST_F(SkeletonInScene, InitializeStartsAfreshAndKeepsListeners) {
  anim->animationName = "beat";
  anim->loop = false;
  int ends = 0;
  anim->state().onEnd.add([&](TrackEntry&) { ++ends; });
  anim->state().setAnimation(0, "swing", true);
  // Restarts from animationName and loop, dropping "swing" without an end callback. The fixture's
  // event listener, added earlier, must still hear the new playback.
  anim->initialize();
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(anim->state().currentName(0), "beat");
  EXPECT_FALSE(anim->state().current(0)->loop);
  // One frame is enough, because "step" sits at time 0 of "beat".
  frames(1);
  EXPECT_EQ(events.front(), "step");
}

TEST_F(SkeletonInScene, MissingDataLeavesNoSkeleton) {
  // SetUp had already given the component a working skeleton, so a failed load must also remove
  // the old one. Stepping, bone lookups and drawing then have to cope with having none.
  EXPECT_FALSE(anim->setSkeleton("Spine/none/none"));
  EXPECT_FALSE(anim->valid());
  frames(2);
  EXPECT_FALSE(anim->boneWorldPosition("hand"));
  NullRenderer renderer;
  renderer.beginFrame();
  anim->draw(renderer, worldToScreen);
  EXPECT_TRUE(renderer.draws().empty());
}

TEST(SkeletonPrefab, BuiltFromDataPlaysAtOnce) {
  Application app;
  // The component's fields come from the prefab text, and the child named "mouth" follows the bone
  // of that name. The animation must be current before the first step.
  auto prefab = prefabs::parse("wolf.prefab", R"({
    "name": "Wolf", "position": [2, 0],
    "components": [{"type": "SkeletonAnimation", "skeletonData": "Spine/wolf/wolf", "animationName": "walk",
                    "timeScale": 1.5, "sortingLayer": "Default", "orderInLayer": 3}],
    "children": [{"name": "mouth", "components": [{"type": "BoneFollower"}]}]
  })");
  ASSERT_TRUE(prefab);
  GameObject* wolf = instantiate(*prefab);
  ASSERT_TRUE(wolf);
  auto* anim = wolf->getComponent<SkeletonAnimation>();
  ASSERT_TRUE(anim && anim->valid());
  EXPECT_EQ(anim->state().currentName(0), "walk");
  EXPECT_EQ(anim->orderInLayer, 3);
  app.step(0.1f);
  // One step of 0.1 s at the prefab's time scale of 1.5 gives 0.15.
  EXPECT_NEAR(anim->state().current(0)->trackTime(), 0.15f, 1e-5f);
  Vec2 mouth = wolf->findChild("mouth")->transform().position();
  EXPECT_NEAR(mouth.x, anim->boneWorldPosition("mouth")->x, 1e-5f);
  EXPECT_GT(mouth.y, 0.3f);  // ahead of the wolf's middle
}

}  // namespace
}  // namespace engine
