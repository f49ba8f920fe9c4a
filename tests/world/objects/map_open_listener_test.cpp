// Objects that wait for a map to be unlocked.
#include "world/objects/map_open_listener.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"

namespace {

using vorn::BroadcastCenter;
using vorn::Common::GameData;

class MapOpenListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BroadcastCenter::registerBroadcast(GameData::BROADCAST_MapOpen);
    PlayerData::m_curUnlockMap = {"Prefabs/map/Tutorial", "Prefabs/map/Seaside_01"};
  }
  void TearDown() override { PlayerData::m_curUnlockMap.clear(); }

  struct Made {
    engine::GameObject* self;
    engine::GameObject* other;
    MapOpenListener* listener;
  };
  // A listener as a map author places it: its fields are set before it wakes.
  Made make(const std::string& map, MapOpenListener::MapOpenAction action) {
    engine::GameObject* other = engine::createGameObject("bridge");
    other->setActive(false);
    auto tree = app.scene().createDetached("listener");
    auto* l = tree->addComponent<MapOpenListener>();
    l->m_foucsMap = map;
    l->m_action = action;
    l->m_activedGameObject = other;
    engine::GameObject* self = app.scene().attach(std::move(tree), nullptr);
    return {self, other, l};
  }
  static void open(const std::string& mapname) {
    BroadcastCenter::BoradCast(GameData::BROADCAST_MapOpen, vorn::DataBundle::getDefaultBundle()->setValue("mapname", mapname));
  }

  engine::Application app;
};

TEST_F(MapOpenListenerTest, EachActionRunsWhenItsMapOpensAndEachListenerTakesItselfOffDuringTheDelivery) {
  Made active = make("Seaside_02", MapOpenListener::MapOpenAction_activeOther);
  Made hide = make("Seaside_02", MapOpenListener::MapOpenAction_disActiveSelf);
  Made gone = make("Seaside_02", MapOpenListener::MapOpenAction_destroySelf);
  int later = 0;
  BroadcastCenter::addListener(GameData::BROADCAST_MapOpen, vorn::listen(this, 7, [&](const std::string&, vorn::DataBundle*) { ++later; }));
  app.step(0.02f);
  ASSERT_TRUE(active.listener->isListener);

  open("Prefabs/map/Seaside_03");  // another map: nothing
  open("Prefabs/map/Seaside_02b");  // a longer name holding the awaited one: nothing either
  open("");
  EXPECT_FALSE(active.other->activeSelf());
  EXPECT_TRUE(hide.self->activeSelf());

  open("Prefabs/map/Seaside_02");
  EXPECT_EQ(later, 4);  // a listener after the three still hears it
  EXPECT_TRUE(active.other->activeSelf());
  EXPECT_TRUE(active.self->activeSelf());  // opened later, the listener's object stays...
  EXPECT_FALSE(active.listener->isListener);  // ...deaf from now on
  EXPECT_FALSE(hide.self->activeSelf());
  EXPECT_FALSE(hide.listener->isListener);
  EXPECT_TRUE(gone.self->isDestroyQueued());
  app.step(0.02f);
  int listeners = 0;
  for (size_t i = 0; i < app.scene().rootCount(); ++i)
    if (app.scene().root(i)->name() == "listener") ++listeners;
  EXPECT_EQ(listeners, 2);  // the destroyed one is gone

  active.other->setActive(false);
  open("Prefabs/map/Seaside_02");  // nobody is listening any more
  EXPECT_FALSE(active.other->activeSelf());
  EXPECT_EQ(later, 5);
  BroadcastCenter::removeListener(GameData::BROADCAST_MapOpen, vorn::listen(this, 7, {}));
}

TEST_F(MapOpenListenerTest, AMapAlreadyUnlockedActsAtStart) {
  Made active = make("Seaside_01", MapOpenListener::MapOpenAction_activeOther);
  Made hide = make("Tutorial", MapOpenListener::MapOpenAction_disActiveSelf);
  Made waiting = make("CaveOut", MapOpenListener::MapOpenAction_destroySelf);
  PlayerData::m_curUnlockMap.push_back("Prefabs/map/CaveOutSide");  // holds "CaveOut", is not it
  EXPECT_TRUE(active.listener->cheackMapOpen());
  EXPECT_FALSE(waiting.listener->cheackMapOpen());
  app.step(0.02f);
  EXPECT_TRUE(active.other->activeSelf());
  EXPECT_FALSE(hide.self->activeSelf());
  app.step(0.02f);
  int listeners = 0;
  for (size_t i = 0; i < app.scene().rootCount(); ++i)
    if (app.scene().root(i)->name() == "listener") ++listeners;
  EXPECT_EQ(listeners, 2);  // the active-other one went with its work done; the waiting one stays
  EXPECT_TRUE(waiting.listener->isListener);
  open("Prefabs/map/Boat");  // another map does nothing to the one still waiting
  EXPECT_TRUE(waiting.self->activeSelf());
}

}  // namespace
