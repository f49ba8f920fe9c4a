// The prologue's director on the instructor: the found gun loaded with what the bag holds, the
// drill that strikes again while its blows land, the durability lesson at the second HP change,
// the closing cut-scene heard by both of its listeners, and what the player wakes with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cutscenes/action_cinema.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "story/films/start_cinema_view.hpp"
#include "story/tutorial/guid_view.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/maps/map_script.hpp"
#include "world/control/game_control.hpp"

namespace story_test {
namespace {

// The loading test expects 5304 to be recorded as the bullet type of slot 0 once 4401 is worn, so
// the two ids have to remain a gun and the ammunition it accepts.
constexpr int kGun = 4401, kBullets = 5304;

// Each test gets the instructor prefab on the map with the teaching flag raised, plus a hidden
// food object that the drill can reveal. Tests then call the teachNPC's steps directly and read
// the results from the HUD, the scene and the static player data.
class DirectorTest : public StoryWorld {
 protected:
  // The base set-up comes first because it supplies the map that the prefab is attached to. A
  // failed ASSERT here makes GoogleTest skip the test body, so the tests can use guide without
  // checking it. The two closing frames let the instructor be updated before a test begins.
  void SetUp() override {
    StoryWorld::SetUp();
    vorn::Global::m_isInTeach = true;
    engine::GameObject* body = engine::instantiate("Prefabs/teach/instructor", map->gameObject());
    ASSERT_TRUE(body);
    guide = body->getComponent<teachNPC>();
    ASSERT_TRUE(guide);
    food = object("berries");
    food->setActive(false);
    guide->m_foodobject = food;
    frames(2);
  }
  // GoogleTest calls this even when SetUp stopped on a failed ASSERT, so the global flag is
  // lowered in that case too and does not leak into the next test.
  void TearDown() override {
    vorn::Global::m_isInTeach = false;
    StoryWorld::TearDown();
  }
  // Returns the name of the animation on track 0. The skeleton is used unchecked, so the prefab
  // must carry one on itself or a child.
  std::string strike() const {
    auto* skeleton = guide->gameObject()->getComponentInChildren<engine::SkeletonAnimation>();
    return std::string(skeleton->state().currentName(0));
  }
  // Null both when no lesson panel is open and when the open panel has no GuidView, so tests
  // assert on it before reading the target.
  GuidView* pointer() const {
    return hud->hasTeachPanel() ? hud->mTeachPanel->gameObject()->getComponent<GuidView>() : nullptr;
  }
  // A film whose object is queued for destruction can still be found until the frame ends. It is
  // left out, so the count covers only films that are staying.
  std::vector<StartCinemaView*> films() const {
    std::vector<StartCinemaView*> out;
    for (StartCinemaView* film : engine::Scene::current().findObjectsOfType<StartCinemaView>())
      if (!film->gameObject()->isDestroyQueued()) out.push_back(film);
    return out;
  }
  teachNPC* guide = nullptr;
  engine::GameObject* food = nullptr;
};

// Completing the collect lesson is the only trigger; wearing and loading must follow from it. With
// 80 bullets carried, 60 go into the gun and 20 stay in the bag; with 30, all are loaded and none
// stay. Without a gun the 80 are untouched, yet the equip lesson still counts as complete.
TEST_F(DirectorTest, TheFoundGunIsLoadedWithNoMoreBulletsThanTheBagHolds) {
  struct Case {
    bool gun;
    int carried, loaded, left;
  };
  const Case cases[] = {{true, 80, 60, 20}, {true, 30, 30, 0}, {false, 80, 0, 80}};
  for (const Case& c : cases) {
    PlayerData::m_bagData.clear();
    PlayerData::m_teachedValue = 0;
    // PlayerData is static, so the slots, bullet counts and bullet types of one case would carry
    // over into the next. The lesson progress is zeroed above for the same reason: otherwise the
    // equip lesson would already read as complete.
    for (int s = 0; s < PlayerData::getWeaponCount(); ++s) {
      PlayerData::setUsedWeapon(s, -1, false);
      PlayerData::setCurUsedBulletNum(s, 0);
      PlayerData::m_curUsedBullet[static_cast<size_t>(s)] = -1;
    }
    if (c.gun) PlayerData::m_bagData.addMaterial(kGun, 1, nullptr);
    PlayerData::m_bagData.addMaterial(kBullets, c.carried, nullptr);
    PlayerData::completeTeach(teachIdx_collect);
    EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_equipWp)) << c.carried;
    // A slot holds the id of a worn material, not its item index, so the id is resolved first. An
    // empty slot resolves to an empty reference, which the next check reads as -1.
    const MaterialRef worn = playerMaterialManager::getMaterialById(PlayerData::getUsedWeapon(0));
    EXPECT_EQ(worn ? worn->m_matIdx : -1, c.gun ? kGun : -1) << c.carried;
    EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kGun), 0);
    EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), c.loaded) << c.carried;
    EXPECT_EQ(PlayerData::m_curUsedBullet[0], c.gun ? kBullets : -1);
    EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBullets), c.left) << c.carried;
    // The change-weapon lesson follows in every case.
    ASSERT_TRUE(pointer());
    EXPECT_EQ(pointer()->mTarget.get(), hud->gameObject()->find("Canvas/Image_wpbg/btnWp0"));
    // The panel is closed and given a frame to go, so the next case cannot pass on a pointer left
    // over from this one.
    hud->removeTeachPanel();
    frames(1);
  }
}

// The waits add up to one timeline: second strike seen at 0.7 s, first strike again at 2.45 s,
// food shown by 3.95 s, eat step begun by 4.95 s, its message up by 8.05 s and the HUD back by
// 12.15 s. Changing one wait shifts all later checks.
TEST_F(DirectorTest, TheDrillStrikesAgainWhileItsBlowsLandAndShowsTheFoodWhenOneMisses) {
  guide->excuteAttackedTeach();
  EXPECT_TRUE(guide->m_isTeachAvoidAtk);
  EXPECT_EQ(strike(), "Melee1Atk1");
  seconds(0.7f);
  EXPECT_EQ(strike(), "Melee1Atk2");
  // The hit is reported by hand in place of a real collision. The mark it sets is down again at
  // the next check, so each round needs a hit of its own to earn another.
  guide->attackedPlaySuccess();  // the blow lands
  seconds(0.75f);
  EXPECT_FALSE(guide->atksuccess);
  EXPECT_FALSE(food->activeSelf());
  seconds(1.0f);
  EXPECT_EQ(strike(), "Melee1Atk1");  // again
  seconds(1.5f);                        // the second round misses
  EXPECT_TRUE(food->activeSelf());
  EXPECT_TRUE(guide->m_isTeachAvoidAtk);
  seconds(1.0f);
  EXPECT_FALSE(guide->m_isTeachAvoidAtk);  // the eat step began
  EXPECT_FALSE(hud->isUIShow());
  seconds(3.1f);
  EXPECT_TRUE(hud->gameObject()->find("Canvas/teach_text")->activeSelf());
  EXPECT_EQ(hud->gameObject()->find("Canvas/teach_text/Text_msg")->getComponent<engine::ui::Text>()->text(),
            vorn::Common::GameData::getMsgBykeyStr("key_teach_eatmsg"));
  seconds(4.1f);
  EXPECT_TRUE(hud->isUIShow());
}

// The handler is called directly, without starting the drill, so this covers the counting alone.
// The first change only counts, the second opens the panel, and the third raises the count to 3
// while the same panel object stays open.
TEST_F(DirectorTest, TheDurabilityLessonStartsOnceOnTheSecondHpChange) {
  guide->hpChanged(299);
  EXPECT_FALSE(hud->hasTeachPanel());
  guide->hpChanged(298);
  ASSERT_TRUE(pointer());
  EXPECT_EQ(pointer()->mTarget.get(), hud->gameObject()->find("Canvas/Image_wpbg/btnWp0"));
  engine::GameObject* lesson = hud->mTeachPanel->gameObject();
  guide->hpChanged(297);
  EXPECT_EQ(hud->mTeachPanel->gameObject(), lesson);
  EXPECT_EQ(guide->m_attackedCount, 3);
}

// startCheckAvoidAtk is what makes HP changes count: the blow before it leaves the counter at 0,
// and the two after it bring the counter to 2 and open the lesson.
TEST_F(DirectorTest, OnlyTheDrillsBlowsReachTheHpListener) {
  PlayerData::m_curHp = PlayerData::m_Hp;
  PlayerData::addCurHp(-1);  // a monster's blow before the drill
  EXPECT_EQ(guide->m_attackedCount, 0);
  guide->startCheckAvoidAtk();
  PlayerData::addCurHp(-1);
  PlayerData::addCurHp(-1);
  EXPECT_EQ(guide->m_attackedCount, 2);
  EXPECT_TRUE(hud->hasTeachPanel());
}

// The trigger object starts switched off, so finding it active shows that completing the eat
// lesson switched it on. The explicit openTeachEndCinema call at the end stands for a second
// notice of the same ending and must not add another film.
TEST_F(DirectorTest, TheClosingSceneHeardByBothListenersPlaysTheSecondFilmOnce) {
  engine::GameObject* trigger = object("the_end");
  auto* closing = trigger->addComponent<ActionCinema>();
  vorn::Common::ActionCinemaData wait;
  // The cut-scene is a single delay step with default parameters, which is over within the two
  // frames that follow its start.
  wait.m_type = ActionCinema_Type_delayToNext;
  wait.m_param = std::make_shared<vorn::Common::ActionCinemaParam>();
  closing->m_actionDatas = {wait};
  trigger->setActive(false);
  guide->mEndCinema = closing;
  guide->m_endActionCinema = trigger;
  PlayerData::completeTeach(teachIdx_eat);
  EXPECT_TRUE(trigger->activeSelf());
  ActionCinemaManager::StartActionCinema(closing);
  frames(2);
  EXPECT_TRUE(guide->ended());
  EXPECT_EQ(films().size(), 1u);
  guide->openTeachEndCinema();
  frames(1);
  EXPECT_EQ(films().size(), 1u);
}

// The player starts with goods in the bag and the shared store, a worn knife and a loaded bullet
// slot, so each later check for emptiness has something to clear. Finishing the film does the
// reset at once, before another frame runs.
TEST_F(DirectorTest, AfterTheSecondFilmThePlayerWakesOnTheBeachWithNothing) {
  PlayerData::m_curUnlockMap = {"Prefabs/map/Seaside_01"};
  PlayerData::m_curHp = PlayerData::m_Hp - 150;
  PlayerData::m_curPower = 180;
  PlayerData::m_bagData.addMaterial(8, 3, nullptr);
  playerMaterialManager::AddMaterial(33, 1);
  MaterialRef knife = PlayerData::m_bagData.addMaterial(279, 1, nullptr);
  PlayerData::wearWeaponFromBag(1, knife, false);
  PlayerData::setCurUsedWeaponPosIdx(1);
  PlayerData::m_curUsedBullet[2] = kBullets;
  PlayerData::setCurUsedBulletNum(2, 12);
  guide->endTeach2();
  EXPECT_FALSE(hud->isUIShow());
  ASSERT_EQ(films().size(), 1u);
  films()[0]->finish();
  EXPECT_EQ(PlayerData::m_bagData.m_normalGoods.size(), 0u);
  EXPECT_EQ(playerMaterialManager::AllMaterals().size(), 0u);
  // Both values are set outright rather than reduced: power goes from 180 to 50, while HP rises
  // from 150 below full to 50 below full.
  EXPECT_EQ(PlayerData::m_curPower, 50);
  EXPECT_EQ(PlayerData::m_curHp, PlayerData::m_Hp - 50);
  for (int s = 0; s < PlayerData::getWeaponCount(); ++s) {
    EXPECT_EQ(PlayerData::getUsedWeapon(s), -1);
    EXPECT_EQ(PlayerData::getCurUsedBulletNum(s), 0);
    EXPECT_EQ(PlayerData::m_curUsedBullet[static_cast<size_t>(s)], -1);
  }
  EXPECT_EQ(PlayerData::m_curUsedWpIdx, -1);
  EXPECT_EQ(control->m_nextMap, "Prefabs/map/Seaside_01");
  EXPECT_EQ(control->m_nextMapPos, 1);
  const auto views = vorn::UI::UIManager::instance->views();
  ASSERT_FALSE(views.empty());
  EXPECT_EQ(views.back()->m_uiType, vorn::UI::ui_view_dialog_blacktips);
  // The instructor's singleton and the film are checked only after a frame, since destroyed
  // objects leave the scene when the frame ends.
  frames(1);
  EXPECT_FALSE(teachNPC::s_InstanceExists());
  EXPECT_TRUE(films().empty());
}

}  // namespace
}  // namespace story_test
