// The shipped characters load and hold the names the game plays, and draw their own pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_json.hpp"

namespace engine {
namespace {

// The names a skeleton must hold. Further names in its file are allowed, and an empty list checks
// nothing.
struct CharacterCase {
  const char* path;
  std::vector<std::string> animations;
  std::vector<std::string> events;
  std::vector<std::string> bones;
  std::vector<std::string> skins;
};

// Twelve fixed names plus every pairing of six prefixes with four actions, "NormalStandby" to
// "RemoteGunWalk", make 36 names. A new prefix therefore demands all four of its animations in the
// skeleton.
std::vector<std::string> playerBodyAnimations() {
  std::vector<std::string> names{"HandGunAtk", "Died", "Control", "A_FishingReady", "A_FishingAtk",
                                 "A_FishingStandby", "A_FishingRetract", "idle", "walk", "run", "attack", "die"};
  for (const char* w : {"Normal", "Melee1", "Melee2", "Saw", "Remote", "RemoteGun"})
    for (const char* a : {"Standby", "Atk", "ReadyAtk", "Walk"}) names.push_back(std::string(w) + a);
  return names;
}

class ShippedCharacter : public ::testing::TestWithParam<CharacterCase> {};

// Looks up the listed names first, then applies the strike rule to every animation in the file,
// listed or not. Missing data or a missing animation stops the test, because both are dereferenced
// right after.
TEST_P(ShippedCharacter, HoldsTheNamesTheGamePlays) {
  const CharacterCase& c = GetParam();
  SkeletonDataPtr data = loadSkeletonData(c.path);
  ASSERT_TRUE(data) << c.path;
  for (const std::string& a : c.animations) {
    const Animation* anim = data->findAnimation(a);
    ASSERT_TRUE(anim) << "animation " << a;
    EXPECT_GT(anim->duration(), 0) << a;
    // An event may sit exactly on the end but not past it, where a single play of the animation
    // would not reach it.
    for (const SkeletonEvent& e : anim->events) EXPECT_LE(e.time, anim->duration()) << a << " " << e.name();
  }
  for (const std::string& e : c.events) EXPECT_TRUE(data->findEvent(e)) << "event " << e;
  // findBone gives an index, and the root's 0 is a valid one, so the check is for a non-negative
  // number rather than for truth.
  for (const std::string& b : c.bones) EXPECT_GE(data->findBone(b), 0) << "bone " << b;
  for (const std::string& s : c.skins) EXPECT_TRUE(data->findSkin(s)) << "skin " << s;
  // Every strike carries the event that makes it hurt.
  for (const Animation& anim : data->animations) {
    // "Melee1Atk1" and "attack2" count as strikes. "NormalReadyAtk" also contains "Atk" but is
    // skipped for its "Ready", and "A_FishingAtk" for its prefix.
    bool strike = anim.name().find("Atk") != std::string::npos || anim.name().starts_with("attack");
    if (!strike || anim.name().find("Ready") != std::string::npos || anim.name().starts_with("A_Fishing")) continue;
    bool hurts = false;
    // The prefix match lets numbered events such as "attacking1" count, while "shoot" and "rush"
    // must match in full.
    for (const SkeletonEvent& e : anim.events)
      hurts = hurts || e.name().starts_with("attacking") || e.name() == "shoot" || e.name() == "rush";
    EXPECT_TRUE(hurts) << anim.name() << " has no attacking, shoot or rush event";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, ShippedCharacter,
    ::testing::Values(
        CharacterCase{"Spine/player_legs/player_legs", {"move", "standby", "walk", "run", "idle"}, {"playsound"}, {}, {}},
        CharacterCase{"Spine/player_body/player_body",
                      playerBodyAnimations(),
                      {"attacking1", "shoot", "playsound", "disweapon"},
                      {"weapon_r", "weapon_l", "shoot_point"},
                      {}},
        CharacterCase{"Spine/wolf/wolf",
                      {"standby", "idle", "walk", "run", "attack", "attack2", "hurt", "defense", "die"},
                      {"attacking", "shoot", "rush", "playsound", "hit"},
                      {"mouth"},
                      {}},
        CharacterCase{"Spine/villager/villager",
                      {"walk", "Melee1Walk", "NormalWalk", "standby", "Melee1Standby", "idle", "run", "Melee1Atk1",
                       "Melee1Atk2", "attack", "hurt", "die"},
                      {"attacking", "shoot", "playsound", "hit"},
                      {"shoot_point"},
                      {"blue", "green"}}),
    [](const auto& p) {
      // Test names may not contain slashes, so only the last path part is used: "Spine/wolf/wolf"
      // becomes "wolf". Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps
      // the whole string.
      std::string n = p.param.path;
      return n.substr(n.rfind('/') + 1);
    });

TEST(ShippedCharacter, PlayerBagHasFiveParts) {
  SkeletonDataPtr data = loadSkeletonData("Spine/player_body/player_body");
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  // Each name must give exactly 1, so a part that is absent fails the test, and so does a name
  // that gives a higher result.
  for (const char* part : {"bag_1", "bag_2", "bag_3", "bag_4", "bag_5"}) EXPECT_EQ(skeleton.setRegionAlpha(part, 0), 1);
}

TEST(ShippedCharacter, WolfDrawsItsFurFacingUp) {
  auto renderer = SdlRenderer::createOffscreen();
  ASSERT_TRUE(renderer);
  SkeletonDataPtr data = loadSkeletonData("Spine/wolf/wolf");
  ASSERT_TRUE(data);
  Application app;
  auto& anim = *app.scene().createObject("wolf")->addComponent<SkeletonAnimation>();
  anim.setSkeleton(data);
  // 400 pixels per unit so the parts are large; the wolf's origin at the screen centre.
  Affine worldToScreen{400, 0, 0, -400, 480, 270};
  // The black background matters to the last check: a sum of channels near zero at the side means
  // that nothing was drawn there.
  renderer->beginFrame(Color::black());
  anim.draw(*renderer, worldToScreen);
  renderer->endFrame();
  // A missing image would be drawn as a placeholder, which could still put colour at the sampled
  // pixels, so this is checked before them.
  EXPECT_EQ(renderer->stats().placeholders, 0);
  // The body (grey fur) at the centre; the snout lies ahead, up the screen; nothing that far out
  // to the side.
  Color body = renderer->pixelAt(480, 270);
  EXPECT_GT(body.r, 0.4f);
  // Red and blue close together mean a greyish colour, whatever its brightness.
  EXPECT_NEAR(body.r, body.b, 0.15f);
  // 400 * 46 / 100 is 184 pixels, or 0.46 units. The samples are at (480, 86) ahead and (664, 270)
  // to the side; screen y runs down, so ahead is a smaller y. A wolf drawn facing sideways would
  // fail one or both checks.
  Color ahead = renderer->pixelAt(480, 270 - 400 * 46 / 100);
  Color side = renderer->pixelAt(480 + 400 * 46 / 100, 270);
  EXPECT_GT(ahead.r, 0.2f);
  EXPECT_LT(side.r + side.g + side.b, 0.05f);
}

}  // namespace
}  // namespace engine
