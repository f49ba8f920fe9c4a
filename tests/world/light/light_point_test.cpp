// Light points: holes in the darkness while the player is near them, gone with their map.
#include "world/light/light_point_2d.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/player/player_logic.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/world/camera.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "world/control/game_control.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/light_manager.hpp"
#include "world/light/player_light.hpp"

namespace {

using vorn::BroadcastCenter;
using vorn::Common::GameData;

// Plays the game controller's part: kind 8 adds or removes the point's hole.
class LightPointTest : public ::testing::Test {
 protected:
  // The broadcast is registered before its listener is added, and the camera has its DarkEffect
  // before LightManager::init runs. The map object is the parent of every point made by point(),
  // so destroying it takes them all along.
  void SetUp() override {
    LightManager::reset();
    BroadcastCenter::registerBroadcast(GameData::BROADCAST_DistanceEvent);
    BroadcastCenter::addListener(GameData::BROADCAST_DistanceEvent, vorn::listen(this, &LightPointTest::dispatch));
    engine::GameObject* camera = engine::createGameObject("Main Camera");
    camera->addComponent<engine::Camera>()->orthographicSize = 2.7f;
    dark = camera->addComponent<DarkEffect>();
    LightManager::init();
    map = engine::createGameObject("Seaside_01");
  }
  // The listener holds this fixture's address, so it has to go before the fixture does, or a later
  // distance event would call into a destroyed object. Removal names the same object and method as
  // the registration.
  void TearDown() override {
    BroadcastCenter::removeListener(GameData::BROADCAST_DistanceEvent, vorn::listen(this, &LightPointTest::dispatch));
    LightManager::reset();
  }

  // Other kinds of event are passed over, as is a bundle without a type, which reads as -1. A
  // missing "active" counts as leaving. The ASSERT ends only this function, not the test that
  // caused the event.
  void dispatch(const std::string&, vorn::DataBundle* bundle) {
    if (bundle->getValue<int>("type", -1) != GameEvent_Trigger_lihgt) return;
    auto* point = bundle->getValue<LightPoint2D*>("LightPoint", nullptr);
    ASSERT_NE(point, nullptr);
    if (bundle->getValue<bool>("active", false))
      LightManager::addLightPoing(point->gameObject(), point->lightRadius());
    else
      LightManager::removeLightPoing(point->gameObject());
  }

  LightPoint2D* point(const std::string& name, float range = 2) {
    auto* p = engine::createGameObject(name, map)->addComponent<LightPoint2D>();
    p->m_lightRange = range;
    return p;
  }
  // The player walks into the point's radius.
  static void enter(LightPoint2D* p) {
    // Flag and callback are set off by hand, in this order, so the tests need neither a player nor
    // a distance to measure.
    p->m_isActive = true;
    p->OnAtived();
  }
  static void leave(LightPoint2D* p) {
    p->m_isActive = false;
    p->OnDisActive();
  }

  engine::Application app;
  DarkEffect* dark = nullptr;
  engine::GameObject* map = nullptr;
};

// A range of 2 makes a radius of 200 on the reference screen. At 1080 lines, twice the reference
// 540, the mask gets 400.
TEST_F(LightPointTest, APointIsAHoleOfItsRangeWhileThePlayerIsNearScaledByTheScreenHeight) {
  LightPoint2D* torch = point("torch", 2);
  EXPECT_EQ(torch->m_trigger, GameEvent_Trigger_lihgt);
  enter(torch);
  ASSERT_EQ(dark->_items.size(), 1u);
  EXPECT_EQ(dark->_items[0].radius, 200);
  engine::NullRenderer tall({1920, 1080});
  engine::drawing::drawFrame(tall);
  EXPECT_FLOAT_EQ(dark->maskParameters()._Item[0].radius, 400);
  leave(torch);
  EXPECT_TRUE(dark->_items.empty());
}

TEST_F(LightPointTest, LeavingTheMapWhileInsideALightLeavesNoItemEvenWithTheDarknessClosed) {
  LightPoint2D* torch = point("torch");
  enter(torch);
  engine::GameObject* player = engine::createGameObject("role");
  // The player is no child of the map, so this hole has to outlive it: of two items exactly this
  // one may remain.
  LightManager::addLightPoing(player, 130);
  ASSERT_EQ(dark->_items.size(), 2u);
  // The way home closes the darkness before the old map goes.
  LightManager::closeDarekEft();
  // Closed darkness turns new lights away but must still let old ones go; otherwise the torch's
  // item would stay behind without its map.
  engine::destroy(map);
  app.step(0.02f);
  ASSERT_EQ(dark->_items.size(), 1u);
  EXPECT_TRUE(dark->continuesLightItem(player));
}

TEST_F(LightPointTest, TenLitPointsMakeNineHolesAndAPointSwitchedOffFreesItsSlot) {
  std::vector<LightPoint2D*> points;
  for (int i = 0; i < 10; ++i) points.push_back(point("torch" + std::to_string(i)));
  for (LightPoint2D* p : points) enter(p);
  EXPECT_EQ(dark->_items.size(), 9u);
  // The tenth point is refused and not put in a queue, although its own m_isActive is set.
  EXPECT_FALSE(LightManager::haseContain(points[9]->gameObject()));

  // Switching the object off removes its hole at once; no frame is stepped before the count drops
  // from 9 to 8.
  points[0]->gameObject()->setActive(false);
  EXPECT_EQ(dark->_items.size(), 8u);
  EXPECT_FALSE(points[0]->m_isActive);  // switched on again, the next approach lights it
  // The free slot does not light the refused point by itself. It takes a new approach, so the
  // player leaves and enters again.
  leave(points[9]);
  enter(points[9]);
  EXPECT_TRUE(LightManager::haseContain(points[9]->gameObject()));
}

}  // namespace

namespace {

// The lantern finds the player through the controller's m_playerControl and puts the hole on the
// player's object, not on its own. It tries again as frames pass, which is why a late player and a
// reopened darkness both need just one more frame.
TEST_F(LightPointTest, ThePlayersLightFollowsThePlayerAndComesBackWhenTheDarknessReopens) {
  auto* control = engine::createGameObject("GameControl")->addComponent<GameControl>();
  engine::createGameObject("lantern")->addComponent<PlayerLight>();
  app.step(0.02f);
  EXPECT_TRUE(dark->_items.empty());  // no player yet
  engine::GameObject* player = engine::createGameObject("role");
  control->m_playerControl = player->addComponent<PlayerLogic>();
  app.step(0.02f);
  ASSERT_EQ(dark->_items.size(), 1u);
  EXPECT_EQ(dark->_items[0].radius, 130);
  app.step(0.02f);
  EXPECT_EQ(dark->_items.size(), 1u);  // one hole, not one a frame

  LightManager::closeDarekEft();  // indoors: the lights listed stay, none is added
  // This clearing works while the darkness is closed. The frame after it shows that the lantern
  // cannot put its hole back until the darkness reopens.
  LightManager::clearByteach();
  app.step(0.02f);
  EXPECT_TRUE(dark->_items.empty());
  LightManager::resumeDarkEft();
  app.step(0.02f);
  EXPECT_TRUE(LightManager::haseContain(player));
}

}  // namespace
