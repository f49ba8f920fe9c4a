// The darkness pass, its facade and the zones that close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/world/camera.hpp"
#include "framework/clock/time_unit.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/hide_light.hpp"
#include "world/light/light_manager.hpp"

namespace {

// Checks the darkness at three levels: the DarkEffect on the camera, which holds the lit items and
// works out the mask when a frame is drawn; the static LightManager, which passes calls on to it
// unless the darkness is closed; and the hideLight zones, which close and reopen it. LightManager
// outlives a test, so it is reset before and after each one. The camera shows 5.4 units of height
// on 540 reference lines, hence 100 pixels a unit. The clock stands at 20:00, so setDarkEftByTime
// gives the full night, an alpha of 190/255.
class LightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LightManager::reset();
    camera = engine::createGameObject("Main Camera");
    camera->setTag("MainCamera");
    // Off the origin on purpose: a hole's place counts from the camera, so a torch at x = 12 lies
    // 2 units, or 200 pixels, right of the centre.
    camera->transform().setPosition({10, 0});
    camera->addComponent<engine::Camera>()->orthographicSize = 2.7f;
    dark = camera->addComponent<DarkEffect>();
    TimeUnit::GameTime.AllTime = 20 * 3600;  // 20:00
  }
  void TearDown() override { LightManager::reset(); }

  engine::GameObject* torch(const std::string& name, engine::Vec2 at) {
    engine::GameObject* t = engine::createGameObject(name);
    t->transform().setPosition(at);
    return t;
  }
  float alpha() const { return dark->_darkColor.a; }

  engine::Application app;
  engine::GameObject* camera = nullptr;
  DarkEffect* dark = nullptr;
};

TEST_F(LightTest, OnAScreenTwiceTheReferenceHeightRadiiAndTheEdgeDouble) {
  dark->addLightItem(torch("torch", {12, 1}), 200);  // 200, 100 from the camera's centre on the reference screen
  engine::NullRenderer tall({1920, 1080});
  engine::drawing::drawFrame(tall);
  const DarkEffect::MaskParameters& mask = dark->maskParameters();
  ASSERT_EQ(mask._ItemCnt, 1);
  EXPECT_FLOAT_EQ(mask._Item[0].radius, 400);
  // The soft edge grows with the screen just as the radius does, from 20 to 40.
  EXPECT_EQ(mask._SmoothLength, 40);
  EXPECT_FLOAT_EQ(mask._Item[0].x, 1360);       // (480 + 200) × 2
  EXPECT_FLOAT_EQ(mask._Item[0].y, 1080 - 740);  // (270 + 100) × 2, measured from the top
  // The engine's mask keeps working in reference pixels.
  const engine::DarknessOverlay* overlay = dark->_mainMaterial.get();
  ASSERT_NE(overlay, nullptr);
  ASSERT_EQ(overlay->holes.size(), 1u);
  EXPECT_FLOAT_EQ(overlay->holes[0].radius, 200);
  EXPECT_FLOAT_EQ(overlay->softEdge, 20);

  // Drawn again at the reference size, the radius is back at 200: each drawing works the mask out
  // afresh from the items and does not scale the last result.
  engine::NullRenderer reference;
  engine::drawing::drawFrame(reference);
  EXPECT_FLOAT_EQ(dark->maskParameters()._Item[0].radius, 200);
}

TEST_F(LightTest, NineItemsAtMostOnePerTargetAndGoneTargetsLeaveTheirSlots) {
  std::vector<engine::GameObject*> torches;
  for (int i = 0; i < 10; ++i) torches.push_back(torch("torch" + std::to_string(i), {static_cast<float>(i), 0}));
  for (engine::GameObject* t : torches) dark->addLightItem(t, 100);
  // A second item for the same target is ignored: the first radius, 100, stays and 300 is not
  // taken over.
  dark->addLightItem(torches[0], 300);
  ASSERT_EQ(dark->_items.size(), 9u);
  EXPECT_FALSE(dark->continuesLightItem(torches[9]));
  EXPECT_EQ(dark->_items[0].radius, 100);

  // A map unloaded while its torches were lit: their items go, and the slots are free again.
  engine::destroy(torches[3]);
  engine::destroy(torches[4]);
  // The step lets the two destructions take effect.
  app.step(0.02f);
  // No drawFrame call comes between, so the add has to find room by itself although nine items had
  // been listed.
  dark->addLightItem(torches[9], 100);
  EXPECT_TRUE(dark->continuesLightItem(torches[9]));
  engine::NullRenderer renderer;
  engine::drawing::drawFrame(renderer);
  // Nine less the two destroyed leaves seven, and the tenth torch makes eight.
  EXPECT_EQ(dark->_items.size(), 8u);
  EXPECT_EQ(dark->maskParameters()._ItemCnt, 8);
}

TEST_F(LightTest, RemovingByNameTakesEveryItemOfThatNameAndClearingTakesAllAndTheDark) {
  dark->addLightItem(torch("frie", {0, 0}), 100);
  dark->addLightItem(torch("frie", {1, 0}), 100);
  engine::GameObject* lamp = torch("lamp", {2, 0});
  dark->addLightItem(lamp, 100);
  // Removal by name takes both objects called "frie", whereas removeLightItem goes by the object.
  dark->removeLightItemById("frie");
  ASSERT_EQ(dark->_items.size(), 1u);
  EXPECT_TRUE(dark->continuesLightItem(lamp));
  dark->removeLightItem(lamp);
  EXPECT_TRUE(dark->_items.empty());

  dark->addLightItem(lamp, 100);
  dark->_darkColor.a = 0.7f;
  // Unlike removing the items one by one, clearing also sets the dark's alpha to zero, here from
  // 0.7.
  dark->clearLightItem();
  EXPECT_TRUE(dark->_items.empty());
  EXPECT_EQ(alpha(), 0);
}

// With no hole to cut the pass still has to hand its colour on; skipping an empty list would lose
// the night wherever no lamp burns.
TEST_F(LightTest, TheNightReachesTheMaskAlsoWithoutAnyLight) {
  dark->_darkColor = {0, 0, 0, 0.5f};
  engine::NullRenderer renderer;
  engine::drawing::drawFrame(renderer);
  EXPECT_FLOAT_EQ(dark->_mainMaterial->color.a, 0.5f);
  EXPECT_EQ(dark->maskParameters()._ItemCnt, 0);
}

// Closing sets the alpha to 0 and then refuses setDarkColor and addLightPoing. The calls ending in
// Byteach go past that lock, since the lesson must work either way.
TEST_F(LightTest, WhileClosedNothingButTheLessonChangesTheDarkAndReopeningFollowsTheHour) {
  LightManager::init();
  engine::GameObject* t = torch("torch", {0, 0});
  LightManager::setDarkEftByTime();
  EXPECT_FLOAT_EQ(alpha(), 190.0f / 255);
  LightManager::closeDarekEft();
  EXPECT_EQ(alpha(), 0);
  LightManager::setDarkColor(0, 0, 0, 1);
  LightManager::addLightPoing(t, 100);
  EXPECT_EQ(alpha(), 0);
  EXPECT_FALSE(LightManager::haseContain(t));
  // The black asked for while closed was dropped, not kept for later: the alpha returns to the
  // night's 190/255 and not to 1.
  LightManager::resumeDarkEft();
  EXPECT_FLOAT_EQ(alpha(), 190.0f / 255);
  LightManager::resumeDarkEft();  // open already: nothing
  EXPECT_FLOAT_EQ(alpha(), 190.0f / 255);

  // The hour is moved to noon to show that reopening asks the clock and does not bring back the
  // strength from before the closing.
  TimeUnit::GameTime.AllTime = 12 * 3600;
  LightManager::closeDarekEft();
  LightManager::resumeDarkEft();
  EXPECT_EQ(alpha(), 0);

  // The tutorial's light lesson works whether the darkness is closed or not.
  LightManager::closeDarekEft();
  LightManager::setDarkColorByteach(0, 0, 0.1f, 0.8f);
  LightManager::addLightPoingByteach(t, 130);
  EXPECT_FLOAT_EQ(alpha(), 0.8f);
  EXPECT_TRUE(LightManager::haseContain(t));
  LightManager::removeLightPoingByteach(t);
  EXPECT_FALSE(LightManager::haseContain(t));
  LightManager::addLightPoingByteach(t, 130);
  LightManager::clearByteach();
  EXPECT_FALSE(LightManager::haseContain(t));
  EXPECT_EQ(alpha(), 0);
}

// The trigger callbacks are called by hand, so a single stay is enough. The zone goes by the tag
// "Player" on the collider's object: the wolf neither closes the darkness nor, by leaving, reopens
// it.
TEST_F(LightTest, AHideLightZoneClearsTheNightAtOnceAndLeavingItBringsItBackAtOnce) {
  LightManager::init();
  LightManager::setDarkEftByTime();
  auto* zone = engine::createGameObject("cave")->addComponent<hideLight>();
  engine::GameObject* player = engine::createGameObject("role");
  player->setTag("Player");
  auto* body = player->addComponent<engine::BoxCollider2D>();
  auto* wolf = engine::createGameObject("wolf")->addComponent<engine::BoxCollider2D>();

  zone->onTriggerStay2D(*wolf);
  EXPECT_FLOAT_EQ(alpha(), 190.0f / 255);
  zone->onTriggerStay2D(*body);
  EXPECT_EQ(alpha(), 0);
  EXPECT_TRUE(LightManager::isCloseEft);
  zone->onTriggerExit2D(*wolf);
  EXPECT_TRUE(LightManager::isCloseEft);
  zone->onTriggerExit2D(*body);
  EXPECT_FALSE(LightManager::isCloseEft);
  EXPECT_FLOAT_EQ(alpha(), 190.0f / 255);

  // Unloaded with its map while the player stands in it, the zone has not been left: whatever
  // the map change decided stays.
  engine::GameObject* map = engine::createGameObject("CaveMap");
  auto* inner = engine::createGameObject("den", map)->addComponent<hideLight>();
  inner->onTriggerStay2D(*body);
  engine::destroy(map);
  // The exit comes before the next step, while the object marked for destruction can still be
  // called. The zone has to ignore it; reopening here would undo a closing that the map change
  // made.
  inner->onTriggerExit2D(*body);
  EXPECT_TRUE(LightManager::isCloseEft);
}

// With the camera gone there is no pass, so pass() is null and the calls simply have no effect,
// the lesson's included.
TEST_F(LightTest, WithoutAPassEveryOperationDoesNothing) {
  engine::destroy(camera);
  app.step(0.02f);
  engine::GameObject* t = torch("torch", {0, 0});
  LightManager::init();
  LightManager::setDarkColor(0, 0, 0, 1);
  LightManager::addLightPoing(t, 100);
  LightManager::addLightPoingByteach(t, 100);
  EXPECT_FALSE(LightManager::haseContain(t));
  EXPECT_EQ(LightManager::pass(), nullptr);

  // A pass that comes later is found.
  engine::GameObject* again = engine::createGameObject("Main Camera");
  again->addComponent<engine::Camera>();
  auto* second = again->addComponent<DarkEffect>();
  // Neither init nor reset is called again: LightManager looks for a pass when it is needed, so
  // one made with a later camera is picked up by the next call.
  LightManager::addLightPoing(t, 100);
  EXPECT_TRUE(second->continuesLightItem(t));
}

}  // namespace
