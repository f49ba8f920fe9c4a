// Keyframe sampling at fixed times, world transforms through rotated and scaled parents, skins
// and per-instance attachment colours.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "tests/engine/skeleton/test_skeleton.hpp"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;

struct PoseCase {
  float time;
  float rotation, x, y, scaleX, scaleY;
  float fistGrey;
  const char* fistAttachment;  // nullptr: slot empty
  int frontSlot;               // last slot in draw order
};

class KeyedPose : public ::testing::TestWithParam<PoseCase> {};

TEST_P(KeyedPose, SampledAtFixedTime) {
  const PoseCase& c = GetParam();
  SkeletonDataPtr data = test::testSkeletonData();
  Skeleton skeleton(data);
  data->findAnimation("keys")->apply(skeleton, c.time, 1.0f);
  const Bone& arm = *skeleton.findBone("arm");
  EXPECT_NEAR(arm.rotation, c.rotation, kTol);
  EXPECT_NEAR(arm.x, c.x, kTol);
  EXPECT_NEAR(arm.y, c.y, kTol);
  EXPECT_NEAR(arm.scaleX, c.scaleX, kTol);
  EXPECT_NEAR(arm.scaleY, c.scaleY, kTol);
  const Slot& fist = *skeleton.findSlot("fist");
  EXPECT_NEAR(fist.color.r, c.fistGrey, kTol);
  if (c.fistAttachment) {
    ASSERT_TRUE(fist.attachment);
    EXPECT_EQ(fist.attachment->name, c.fistAttachment);
  } else {
    EXPECT_FALSE(fist.attachment);
  }
  EXPECT_EQ(skeleton.drawOrder().back(), c.frontSlot);
}

// Setup: arm rotation 90, x 1 (100 px at 100 px per unit), scale 1; fist red at half alpha.
INSTANTIATE_TEST_SUITE_P(Keys, KeyedPose,
                         ::testing::Values(
                             // before the first translate and attachment keys: setup values stay
                             PoseCase{0.0f, 90, 1, 0, 1, 1, 0.0f, "fist", 1},
                             PoseCase{0.5f, 135, 1, 0, 1.5f, 0.875f, 0.25f, "fist", 1},
                             // a stepped key holds until the next one
                             PoseCase{1.0f, 180, 1, 0, 2, 0.75f, 0.5f, "open", 1},
                             PoseCase{1.5f, 180, 1.5f, -0.25f, 2.5f, 0.625f, 0.75f, "open", 1},
                             PoseCase{1.999f, 180, 1.999f, -0.4995f, 2.999f, 0.50025f, 0.9995f, "open", 1},
                             PoseCase{2.0f, 120, 2, -0.5f, 3, 0.5f, 1, "open", 0},
                             PoseCase{2.5f, 105, 2, -0.5f, 3, 0.5f, 1, "open", 0},
                             // a smooth ease passes the middle at the middle value
                             PoseCase{3.5f, 135, 2, -0.5f, 3, 0.5f, 1, nullptr, 0},
                             // past the last key everything holds
                             PoseCase{9.0f, 180, 2, -0.5f, 3, 0.5f, 1, nullptr, 0}));

TEST(KeyedPose, SmoothEaseStartsSlowAndEndsSlow) {
  SkeletonDataPtr data = test::testSkeletonData();
  Skeleton skeleton(data);
  const Animation& keys = *data->findAnimation("keys");
  auto offsetAt = [&](float t) {
    keys.apply(skeleton, t, 1.0f);
    return skeleton.findBone("arm")->rotation - 90;
  };
  // Linear would give 9 and 81 at a tenth from either end.
  EXPECT_LT(offsetAt(3.1f), 9);
  EXPECT_GT(offsetAt(3.1f), 0);
  EXPECT_GT(offsetAt(3.9f), 81);
  EXPECT_LT(offsetAt(3.9f), 90);
  EXPECT_NEAR(offsetAt(3.25f) + offsetAt(3.75f), 90, 1e-3f);  // symmetric ease
}

struct WorldCase {
  const char* name;
  float rootRotation;
  Vec2 rootScale;
  Vec2 skeletonScale;
  Vec2 hand, fistCentre;
  float handRotation;
};

class WorldTransform : public ::testing::TestWithParam<WorldCase> {};

TEST_P(WorldTransform, ChildrenFollowParents) {
  const WorldCase& c = GetParam();
  Skeleton skeleton(test::testSkeletonData());
  Bone& root = *skeleton.findBone("root");
  root.rotation = c.rootRotation;
  root.scaleX = c.rootScale.x;
  root.scaleY = c.rootScale.y;
  skeleton.scale = c.skeletonScale;
  skeleton.position = {10, 20};
  skeleton.updateWorldTransform();
  const Bone& hand = *skeleton.findBone("hand");
  EXPECT_NEAR(hand.worldPosition().x, 10 + c.hand.x, kTol);
  EXPECT_NEAR(hand.worldPosition().y, 20 + c.hand.y, kTol);
  EXPECT_NEAR(std::remainder(hand.worldRotation() - c.handRotation, 360.0f), 0, 1e-3f);
  std::array<Vec2, 4> quad;
  Color colour;
  ASSERT_TRUE(skeleton.regionQuad(*skeleton.findSlot("fist"), quad, colour));
  Vec2 centre = (quad[0] + quad[2]) * 0.5f;
  EXPECT_NEAR(centre.x, 10 + c.fistCentre.x, kTol);
  EXPECT_NEAR(centre.y, 20 + c.fistCentre.y, kTol);
}

// arm: 1 unit along the root's x, turned 90; hand: 1 unit along the arm (scale 2 on its own x);
// the fist image sits 0.1 along the hand's x.
INSTANTIATE_TEST_SUITE_P(
    Hierarchy, WorldTransform,
    ::testing::Values(WorldCase{"setup", 0, {1, 1}, {1, 1}, {1, 1}, {1, 1.2f}, 90},
                      WorldCase{"root turned", 90, {1, 1}, {1, 1}, {-1, 1}, {-1.2f, 1}, 180},
                      WorldCase{"root turned back", -90, {1, 1}, {1, 1}, {1, -1}, {1.2f, -1}, 0},
                      WorldCase{"root scaled", 0, {2, 2}, {1, 1}, {2, 2}, {2, 2.4f}, 90},
                      WorldCase{"mirrored", 0, {1, 1}, {-1, 1}, {-1, 1}, {-1, 1.2f}, 90}),
    [](const auto& p) {
      std::string n = p.param.name;
      for (char& ch : n) if (ch == ' ') ch = '_';
      return n;
    });

TEST(Skins, SwitchLooksUpTheNewSkinThenTheDefault) {
  Skeleton skeleton(test::testSkeletonData());
  EXPECT_EQ(skeleton.findSlot("body")->attachment->path, "body");
  ASSERT_TRUE(skeleton.setSkin("red"));
  EXPECT_EQ(skeleton.findSlot("body")->attachment->path, "red/body");
  // The red skin has nothing for the fist: the default skin's attachment stays.
  EXPECT_EQ(skeleton.findSlot("fist")->attachment->name, "fist");
  skeleton.setToSetupPose();
  EXPECT_EQ(skeleton.findSlot("body")->attachment->path, "red/body");
  EXPECT_FALSE(skeleton.setSkin("blue"));
  EXPECT_EQ(skeleton.skin().name(), "red");
  ASSERT_TRUE(skeleton.setSkin("default"));
  EXPECT_EQ(skeleton.findSlot("body")->attachment->path, "body");
}

TEST(AttachmentColours, RegionAlphaIsPerInstance) {
  SkeletonDataPtr data = test::testSkeletonData();
  Skeleton shown(data), hidden(data);
  EXPECT_EQ(hidden.setRegionAlpha("bag_1", 0), 1);
  EXPECT_EQ(hidden.setRegionAlpha("bag_9", 0), 0);
  const RegionAttachment* bag = data->defaultSkin().find(data->findSlot("body"), "bag");
  ASSERT_TRUE(bag);
  EXPECT_EQ(hidden.attachmentColor(*bag).a, 0);
  EXPECT_EQ(shown.attachmentColor(*bag).a, 1);
  // The drawn colour multiplies skeleton, slot and attachment colours.
  ASSERT_TRUE(hidden.setAttachment("body", "bag"));
  hidden.color = Color{1, 1, 1, 0.5f};
  std::array<Vec2, 4> quad;
  Color c;
  ASSERT_TRUE(hidden.regionQuad(*hidden.findSlot("body"), quad, c));
  EXPECT_EQ(c.a, 0);
  ASSERT_TRUE(hidden.regionQuad(*hidden.findSlot("fist"), quad, c));
  EXPECT_NEAR(c.a, 0.5f * 128 / 255.0f, 1e-6f);
}

TEST(SetupPose, ClearedStatePosesTheSetup) {
  SkeletonDataPtr data = test::testSkeletonData();
  Skeleton skeleton(data);
  AnimationState state(data);
  state.setAnimation(0, "swing", true);
  state.update(0.1f);
  state.apply(skeleton);
  EXPECT_NEAR(skeleton.findBone("arm")->rotation, 130, kTol);
  state.clearTracks();
  state.apply(skeleton);
  EXPECT_NEAR(skeleton.findBone("arm")->rotation, 90, kTol);
}

}  // namespace
}  // namespace engine
