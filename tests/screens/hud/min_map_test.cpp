// The minimap: places on the picture, the markers of a real map (exits by their entrance kind,
// traders, the tasks' places), the packed monster slots and the minimap lesson.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "screens/hud/min_map/min_map.hpp"
#include "tests/screens/hud/map_screens_fixture.hpp"
#include "world/control/template_loading.hpp"
#include "world/maps/map_script.hpp"

using vorn::Common::GameData;

namespace hud_test {
namespace {

// Trader markers show this sprite instead of their template's, so the trader look-ups pass it to
// copiesOf; matching by the m_npcFlag template's own picture would miss them.
constexpr const char* kTraderPicture = "ui/common/minimap/mapicon_13";

// Each test puts a MapScript in the scene, either a bare one or a real map prefab, opens the
// minimap on it and reads the result back from the view's markers, texts and panels. Clicks are
// invoked on the buttons directly, so no pointer position is involved.
class MinMapTest : public MapScreensTest {
 protected:
  // The lesson test installs a tellGuide callback that captures a local by reference. The links go
  // back first, so that nothing in the base teardown can call it after that local is gone.
  void TearDown() override {
    world_links::restoreLinks();
    MapScreensTest::TearDown();
  }
  // The view is taken from the top of the UI manager once two frames have let it start. The result
  // is null when nothing is open or the top view is no minMap, so callers check it before use.
  minMap* openOn(MapScript* ms, engine::Vec2 player) {
    minMap::showMinMap(ms, player, 0);
    frames(2);
    engine::GameObject* top = vorn::UI::UIManager::GetCurrViewObj();
    return top ? top->getComponent<minMap>() : nullptr;
  }
  // The frame at the end lets the map's scripts start before a test asks for entry positions. A
  // prefab that fails to load is reported and gives null; EXPECT is used because gtest's ASSERT
  // macros cannot stand in a function that returns a value.
  MapScript* loadMap(const char* name) {
    engine::GameObject* root = template_loading::instantiate(std::string("Prefabs/map/") + name);
    EXPECT_TRUE(root);
    if (!root) return nullptr;
    root->setName(std::string(name) + "(Clone)");
    frames(1);
    return root->getComponent<MapScript>();
  }
  // The shown copies of a marker template beside it: those with the template's picture, or with
  // `picture` where the copy wears its own (a trader's).
  static std::vector<engine::GameObject*> copiesOf(const engine::GameObject* marker, std::string picture = "") {
    std::vector<engine::GameObject*> out;
    const engine::GameObject* parent = marker->parent();
    const auto* look = marker->getComponent<engine::ui::Image>();
    // The template's sprite is the default look. A caller's picture takes precedence, and a
    // template without an Image leaves the string empty.
    if (picture.empty() && look) picture = look->sprite();
    for (size_t i = 0; i < parent->childCount(); ++i) {
      engine::GameObject* c = parent->child(i);
      const auto* image = c->getComponent<engine::ui::Image>();
      // The template is a sibling of its copies, so it is excluded by pointer. Asking for a Button
      // and the same sprite keeps out siblings that are other kinds of marker or plain pictures.
      if (c != marker && c->activeSelf() && image && c->getComponent<engine::ui::Button>() && image->sprite() == picture)
        out.push_back(c);
    }
    return out;
  }
  // The marker must have a Button, which holds for whatever copiesOf returns. The message is one
  // text shared by the markers, so it has to be read before the next press replaces it.
  static std::string pressed(minMap& view, engine::GameObject* marker) {
    marker->getComponent<engine::ui::Button>()->onClick.invoke();
    return view.m_selectedMsg->text();
  }
};

TEST_F(MinMapTest, APlaceOnTheMapScalesToThePicture) {
  engine::GameObject* root = engine::createGameObject("Field(Clone)");
  root->transform().setPosition({3, 2});
  auto* ms = root->addComponent<MapScript>();
  ms->m_mapSize = {40, 30};
  ms->m_mapCenter = {1, 1};
  // The player's world position is the root (3, 2) plus the map centre (1, 1) plus an offset of
  // (10, 5), which is (14, 8). m_rolePos must come back as the offset alone.
  minMap* view = openOn(ms, {3 + 1 + 10, 2 + 1 + 5});
  ASSERT_TRUE(view);
  // 400 by 300 pixels for a map of 40 by 30 units makes ten pixels a unit, so (10, 5) lands at
  // (100, 50). The size is set after opening, which shows that the conversion reads the picture's
  // current size.
  view->m_mapImg->rectTransform()->setSizeDelta({400, 300});
  EXPECT_EQ(view->m_rolePos, (engine::Vec2{10, 5}));
  EXPECT_EQ(view->caculateScreenPos(view->m_rolePos), (engine::Vec2{100, 50}));
}

TEST_F(MinMapTest, TheForestsExitsTraderAndTaskPlaces) {
  PlayerData::curActivedMainTaskIdx = 5;
  // The reference reaches the record in the shared task table, not a copy, so the new places have
  // to be written before the minimap opens. Record 5 must exist, as the result of find is
  // dereferenced unchecked.
  auto& task = **GameData::m_taskData.find(5);
  task.m_tipPosInMap = "#to_Jungle_04,no_such_object,to_Seaside_08#";
  MapScript* ms = loadMap("Jungle_03");
  ASSERT_TRUE(ms);
  minMap* view = openOn(ms, ms->entryPosition(0));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->m_mapName->text(), "Coastal Forest");
  EXPECT_EQ(view->mapName->text(), "Coastal Forest");

  // Four exits, each with the plain marker of an exit to the world (no room, no cave here), and
  // the jungle merchant with the trader's marker.
  const auto exits = copiesOf(view->m_entranceFlag.get());
  // The count stops the test here if it is wrong, since the presses below walk this list.
  ASSERT_EQ(exits.size(), 4u);
  EXPECT_TRUE(view->m_entranceFlag->parent()->findChild("to_Jungle_04"));
  std::vector<std::string> messages;
  for (engine::GameObject* exit : exits) messages.push_back(pressed(*view, exit));
  // The order of the exits is left open: the wanted text may come from whichever of the four
  // markers was pressed.
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Go to Dense Jungle"), messages.end());
  const auto traders = copiesOf(view->m_npcFlag.get(), kTraderPicture);
  ASSERT_EQ(traders.size(), 1u);
  EXPECT_EQ(pressed(*view, traders.front()), GameData::getMsgBykeyStr("key_collect_jungleTraderDes"));
  // The task's two places that the scene has; "#" is ignored and the missing one skipped.
  EXPECT_EQ(copiesOf(view->m_mainTaskFlag.get()).size(), 2u);
}

TEST_F(MinMapTest, ATraderHasItsOwnMarkerAndTellsWhoItIs) {
  MapScript* ms = loadMap("CaveOutSide");
  ASSERT_TRUE(ms);
  minMap* view = openOn(ms, ms->entryPosition(0));
  const auto people = copiesOf(view->m_npcFlag.get(), kTraderPicture);
  ASSERT_EQ(people.size(), 1u);
  // The expected text is looked up by its key, so rewording the message table does not break the
  // test.
  EXPECT_EQ(pressed(*view, people.front()), GameData::getMsgBykeyStr("key_collect_traderDes"));
}

TEST_F(MinMapTest, MonstersWithoutAPicturePackTheSlots) {
  // The three lists run in parallel, one entry per monster. The first monster has no picture and
  // takes no slot, so the wolf moves up to slot 0 and the bear to slot 1, each keeping the numbers
  // of its own list position: 2 for the wolf, 3 for the bear.
  useMapRecords({{"Jungle_03", "Forest", "1", "NoSuchPicture,t_Wolf,Bear", "1,2,3", "1,2,3", "6/16/13"}});
  MapScript* ms = loadMap("Jungle_03");
  minMap* view = openOn(ms, ms->entryPosition(0));
  view->ChangeMapShow(1);
  EXPECT_TRUE(view->m_monsterPance->child(0)->activeSelf());
  EXPECT_TRUE(view->m_monsterPance->child(1)->activeSelf());
  // Two monsters with pictures leave the third slot unused, and it has to be hidden.
  EXPECT_FALSE(view->m_monsterPance->child(2)->activeSelf());
  EXPECT_EQ(view->m_monsterPance->child(0)->find("hp/atk")->getComponent<engine::ui::Text>()->text(), "2");
  EXPECT_EQ(view->m_monsterPance->child(1)->find("hp/hp")->getComponent<engine::ui::Text>()->text(), "3");
}

TEST_F(MinMapTest, TheLayoutsButtonsOpenAndCloseTheTipsAndSwitchTheDescription) {
  MapScript* ms = loadMap("Jungle_03");
  minMap* view = openOn(ms, ms->entryPosition(0));
  ASSERT_TRUE(view);
  // Buttons are found by their path under the canvas, so this also checks the layout's node names.
  // A failed ASSERT leaves just the lambda, and the test goes on with the next press.
  auto press = [&](const char* path) {
    engine::GameObject* node = view->gameObject()->find(std::string("Canvas/") + path);
    ASSERT_TRUE(node) << path;
    node->getComponent<engine::ui::Button>()->onClick.invoke();
  };
  // Opening and closing switch the parent of m_tipsPanel, so that is the node to watch.
  engine::GameObject* tips = view->m_tipsPanel->parent();
  press("map/btn_tips");
  EXPECT_TRUE(tips->activeSelf());
  press("tips/panel/btn_close");
  EXPECT_FALSE(tips->activeSelf());
  press("des/btn_monsters");
  EXPECT_FALSE(view->bg1->activeSelf());
  EXPECT_TRUE(view->bg2->activeSelf());
  press("des/btn_items");
  EXPECT_TRUE(view->bg1->activeSelf());
  EXPECT_FALSE(view->bg2->activeSelf());
}

TEST_F(MinMapTest, TheFirstOpeningCompletesTheMinimapLessonOnce) {
  int completions = 0;
  // The callback replaces the real link and just counts, ignoring other lessons.
  world_links::links().tellGuide = [&](teachIdx tid) {
    if (tid == teachIdx_minmap) ++completions;
  };
  MapScript* ms = loadMap("Jungle_03");
  // Closing the view and running a frame between the rounds makes the second round a fresh
  // opening, not a look at the same view.
  for (int i = 0; i < 2; ++i) {
    minMap* view = openOn(ms, ms->entryPosition(0));
    ASSERT_TRUE(view);
    view->keyExit();
    frames(1);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_minmap));
}

}  // namespace
}  // namespace hud_test
