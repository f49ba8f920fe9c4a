// The area banner: shown on first approach, also to a player who starts inside the area before
// the HUD is there; banners shown together stack.
#include "world/objects/area_des.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/global.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace {

// A map with a player and a controller but no HUD at first, so that a test decides whether areas,
// HUD or loading screen come first. Areas find the player through the map, and their banners
// appear as children of container, where the tests read position and text.
class AreaDesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorn::Global::m_curLanguage = vorn::res_Location_en;
    control = engine::createGameObject("GameControl")->addComponent<GameControl>();
    player = engine::createGameObject("role");
    engine::GameObject* mapRoot = engine::createGameObject("Seaside_01");
    map = mapRoot->addComponent<MapScript>();
    map->m_PlayerRole = player;
    // The controller and the map get their first frame before any area exists.
    app.step(0.02f);
  }
  // The language is static and outlives the fixture, so a test that switches it would otherwise
  // change the texts of the next one.
  void TearDown() override { vorn::Global::m_curLanguage = vorn::res_Location_en; }

  // The names are set after the component is added but before the next frame, so no frame may be
  // stepped in between.
  areaDes* area(const std::string& en, const std::string& cn, engine::Vec2 at) {
    engine::GameObject* o = engine::createGameObject("area_" + en, map->gameObject());
    o->transform().setPosition(at);
    auto* a = o->addComponent<areaDes>();
    a->des_EN = en;
    a->dec_CN = cn;
    return a;
  }
  // The HUD arrives last on the first map, with its banner container as first child.
  void hudArrives() {
    engine::GameObject* hud = engine::createGameObject("GameUI");
    hud->addComponent<engine::ui::RectTransform>();
    engine::GameObject* tips = engine::createGameObject("tips", hud);
    tips->addComponent<engine::ui::RectTransform>();
    control->m_gameView = hud->addComponent<GameView>();
    container = tips;
  }
  // Gives null while there is no HUD or no such banner. bannerText does not check for that, so
  // assert the child count before calling it.
  engine::GameObject* banner(size_t i) const { return container && i < container->childCount() ? container->child(i) : nullptr; }
  std::string bannerText(size_t i) const { return banner(i)->findChild("name")->getComponent<engine::ui::Text>()->text(); }
  void run(float seconds, float dt = 0.05f) {
    // The slack absorbs rounding in the summed steps: run(0.2f) is meant to take 4 steps of 0.05,
    // and a sum just short of 0.2 would add a fifth.
    for (float t = 0; t < seconds - 1e-4f; t += dt) app.step(dt);
  }

  engine::Application app;
  GameControl* control = nullptr;
  engine::GameObject* player = nullptr;
  MapScript* map = nullptr;
  engine::GameObject* container = nullptr;
};

TEST_F(AreaDesTest, APlayerWhoStartsInsideSeesTheBannerOnceTheHudIsThereAndItSlidesInAndOut) {
  areaDes* beach = area("Driftwood Beach", "浮木海滩", {3, 4});  // 5 units away: inside 10
  run(0.5f);
  EXPECT_TRUE(beach->m_isActive);  // its own test does not wait for play to run
  // The area already counts as shown although no banner exists yet. The one that appears after
  // hudArrives proves it was held back, not lost.
  EXPECT_EQ(beach->isShow, "yes");
  EXPECT_EQ(control->m_curTipNum, 0);

  hudArrives();
  app.step(0.02f);
  ASSERT_EQ(container->childCount(), 1u);
  EXPECT_EQ(bannerText(0), "Driftwood Beach");
  EXPECT_NEAR(banner(0)->transform().localPosition().x, 585, 15);  // it set off from 585 this frame
  EXPECT_EQ(banner(0)->transform().localPosition().y, 65);
  EXPECT_EQ(control->m_curTipNum, 1);
  // Followed from the HUD's arrival, the banner has slid from 585 to 350 by about 1.07 s, still
  // rests there at 3.07 s and is gone by 4.12 s.
  run(1.05f);
  EXPECT_NEAR(banner(0)->transform().localPosition().x, 350, 0.01f);
  run(2.0f);
  EXPECT_NEAR(banner(0)->transform().localPosition().x, 350, 0.01f);
  run(1.05f);
  EXPECT_EQ(container->childCount(), 0u);
  EXPECT_EQ(control->m_curTipNum, 0);

  // Walking out and back in shows nothing more on this visit.
  player->transform().setPosition({30, 0});
  run(0.2f);
  // From (30, 0) to the area at (3, 4) is about 27 units, well outside the 10.
  EXPECT_FALSE(beach->m_isActive);
  player->transform().setPosition({0, 0});
  run(0.2f);
  EXPECT_TRUE(beach->m_isActive);
  // Coming back turns m_isActive on again but makes no banner, so being inside and having been
  // shown are kept apart.
  EXPECT_EQ(container->childCount(), 0u);
}

TEST_F(AreaDesTest, TwoAreasEnteredTogetherStackAndTheNameFollowsTheLanguage) {
  hudArrives();
  vorn::Global::m_curLanguage = vorn::res_Location_ch;
  // From the player's start at the origin both areas are 40 units or more away; from (40, 4) each
  // is exactly 4 away.
  area("Old Pier", "旧码头", {40, 0});
  area("Reed Marsh", "芦苇沼泽", {40, 8});
  run(0.2f);
  EXPECT_EQ(container->childCount(), 0u);  // far away: nothing yet
  player->transform().setPosition({40, 4});  // within 10 of both
  run(0.1f);
  ASSERT_EQ(container->childCount(), 2u);
  EXPECT_EQ(banner(0)->transform().localPosition().y, 65);
  // The second banner is placed 30 lower than the first, 65 - 30 = 35, so the two do not overlap.
  EXPECT_EQ(banner(1)->transform().localPosition().y, 35);
  EXPECT_EQ(bannerText(0), "旧码头");
  run(4.2f);
  EXPECT_EQ(container->childCount(), 0u);
  EXPECT_EQ(control->m_curTipNum, 0);

  // Traditional Chinese reads the English name.
  vorn::Global::m_curLanguage = vorn::res_Location_cht;
  area("Fern Hollow", "蕨谷", {40, 4});
  run(0.1f);
  ASSERT_EQ(container->childCount(), 1u);
  EXPECT_EQ(bannerText(0), "Fern Hollow");
}

TEST_F(AreaDesTest, AnAreaReachedBehindTheLoadingScreenShowsItsBannerOnceTheScreenIsGone) {
  hudArrives();
  engine::GameObject* loading = engine::createGameObject("LoadingView");
  // The screen is up before the area exists, so the player stands in range behind it from the
  // area's first frame.
  control->m_loading = loading;
  area("Cave Mouth", "洞口", {2, 0});
  // Shorter than the 4 s or so a banner lives, so one shown too early would still be in the
  // container when it is checked.
  run(3.0f);
  EXPECT_EQ(container->childCount(), 0u);
  // m_loading is not cleared by hand: destroying the screen has to be enough for the banner to be
  // let through.
  engine::destroy(loading);
  run(0.1f);
  ASSERT_EQ(container->childCount(), 1u);
  EXPECT_EQ(bannerText(0), "Cave Mouth");
}

TEST_F(AreaDesTest, WithoutAPlayerOnTheMapTheAreaIsFarAway) {
  map->m_PlayerRole = nullptr;
  // The area lies right on the player object, so it would turn active at distance 0 if it found
  // the player in any way other than through the map.
  areaDes* beach = area("Driftwood Beach", "浮木海滩", {0, 0});
  hudArrives();
  run(0.5f);
  EXPECT_FALSE(beach->m_isActive);
  EXPECT_EQ(beach->isShow, "no");
}

}  // namespace
