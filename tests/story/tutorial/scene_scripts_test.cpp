// The prologue's scene pieces: the night's lights that follow the player within six units, the
// storm and the camera shake of one switched beat, the pacing creature's walks and waits, and
// the gate that opens only when all six greys are dead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world/camera.hpp"
#include "story/tutorial/scenes/teach_about_light.hpp"
#include "story/tutorial/scenes/teach_chat.hpp"
#include "story/tutorial/scenes/teach_monster_ai.hpp"
#include "story/tutorial/scenes/teach_task.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/maps/map_script.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/light_manager.hpp"
#include "world/weather/weather_manager.hpp"

namespace story_test {
namespace {

// The scene pieces need a tagged player and a main camera with the dark effect, which this fixture
// provides. LightManager holds static state, so it is reset before and after each test to keep one
// test's lights out of the next.
class SceneScriptsTest : public StoryWorld {
 protected:
  // The order matters: old lights are dropped first, the DarkEffect component is put on the camera
  // next, and LightManager::init() runs only once that component is in place.
  void SetUp() override {
    StoryWorld::SetUp();
    player->setTag("Player");
    camera = engine::createGameObject("Main Camera");
    camera->addComponent<engine::Camera>()->orthographicSize = 2.7f;
    camera->addComponent<MianCamera>();
    LightManager::reset();
    camera->addComponent<DarkEffect>();
    LightManager::init();
    frames(1);
  }
  void TearDown() override {
    LightManager::reset();
    StoryWorld::TearDown();
  }
  // An object on the map that stays off until the test switches it on.
  template <class T>
  T* dormant(const std::string& name) {
    // The object is switched off before the component is added, so a test can fill in the fields
    // first. Switching it on later then starts the component with its settings complete.
    engine::GameObject* o = object(name);
    o->setActive(false);
    return o->addComponent<T>();
  }
  engine::GameObject* camera = nullptr;
};

// The two items lie just either side of the limit, at 5.9 and 6.1. Switching the night on lights
// both regardless of distance; the next frame drops the far one. Moved to 5, it regains its light
// a frame later, so the distance is checked continually and not just once.
TEST_F(SceneScriptsTest, AnItemKeepsItsLightOnlyWithinSixUnitsOfThePlayer) {
  engine::GameObject* near = object("near", {5.9f, 0});
  engine::GameObject* far = object("far", {6.1f, 0});
  auto* night = dormant<teachAboutLight>("night");
  night->m_itemSmall = {near};
  night->m_itemBig = {far};
  night->m_color = {0.02f, 0.04f, 0.08f, 0.8f};
  night->gameObject()->setActive(true);
  EXPECT_TRUE(LightManager::haseContain(near));
  EXPECT_TRUE(LightManager::haseContain(far));
  EXPECT_TRUE(LightManager::haseContain(player));
  EXPECT_FLOAT_EQ(LightManager::pass()->_darkColor.a, 0.8f);
  frames(1);
  EXPECT_TRUE(LightManager::haseContain(near));
  EXPECT_FALSE(LightManager::haseContain(far));
  far->transform().setPosition({5, 0});
  frames(1);
  EXPECT_TRUE(LightManager::haseContain(far));
}

// The lurker from the prefab has neither switch set and serves as the comparison: over the same
// seven seconds its timers run, while the storm beat's two timers stay at 0.
TEST_F(SceneScriptsTest, ABeatWithTheStormAndTheShakeDoesBothAndNeverLungesOrTalks) {
  engine::GameObject* sky = engine::createGameObject("weather", camera);
  auto* picture = sky->addComponent<engine::SkeletonAnimation>();
  ASSERT_TRUE(picture->setSkeleton("Spine/weather/weather"));
  auto* weather = engine::createGameObject("WeatherManager")->addComponent<WeatherManager>();
  weather->m_weatherPre = sky;
  weather->m_skele = picture;
  engine::GameObject* lurker = engine::instantiate("Prefabs/teach/grey_lurking", map->gameObject());
  auto* idle = lurker->getComponent<teachChat>();
  auto* beat = dormant<teachChat>("storm");
  beat->isWeatherCtl = true;
  beat->isShakeCamera = true;
  // The beat borrows the lurker's monster, so its failure to lunge comes from the switches and not
  // from having nothing to lunge with.
  beat->m_monster = idle->m_monster;
  frames(1);
  beat->gameObject()->setActive(true);
  EXPECT_EQ(picture->state().currentName(0), "lightning");
  // Storm and shake are both checked straight after the object is switched on, with no frame in
  // between, so both must start on activation.
  EXPECT_TRUE(engine::tween::isTweening(&camera->transform()));
  seconds(7);
  EXPECT_EQ(beat->m_animTimer, 0);
  EXPECT_EQ(beat->m_txtTimer, 0);
  // The idle one, with no switch, lunged and spoke meanwhile.
  EXPECT_LT(idle->m_animTimer, idle->m_animTarTimer);
  EXPECT_GE(idle->m_animTarTimer, 3);
  // The shake has to end by itself within the seven seconds.
  EXPECT_FALSE(engine::tween::isTweening(&camera->transform()));
}

// The walk starts at 3 s and ends at 5 s. The checks fall at 2.9, 4.0, 5.1, 5.9 and 6.4 s, and by
// the last one the pacer is already on its way back. It therefore stands for about one second, not
// three, which fits a wait counted from the start of the walk.
TEST_F(SceneScriptsTest, APacerWithAThreeSecondWaitAndATwoSecondWalkWalksStandsAndWalksBack) {
  engine::GameObject* o = object("pacer");
  auto* pacer = o->addComponent<teachMonsterAi>();
  pacer->m_posA = {0, 0};
  pacer->m_posB = {4, 0};
  pacer->m_rotateA = -90;
  pacer->m_rotateB = 90;
  pacer->m_waitTime = 3;
  pacer->m_speed = 2;
  auto x = [o] { return o->transform().position().x; };
  seconds(2.9f);
  EXPECT_FLOAT_EQ(x(), 0);
  seconds(1.1f);  // a second into the walk
  // Wide bounds leave the exact course of the walk open; they only require the pacer to be under
  // way and not yet there.
  EXPECT_GT(x(), 0.5f);
  EXPECT_LT(x(), 3.5f);
  // The angle belongs to the end being left: m_rotateA on the way out from A, m_rotateB on the way
  // back from B.
  EXPECT_FLOAT_EQ(o->transform().rotation(), -90);
  seconds(1.1f);  // arrived
  EXPECT_NEAR(x(), 4, 1e-3);
  seconds(0.8f);  // stands
  EXPECT_NEAR(x(), 4, 1e-3);
  seconds(0.5f);  // walks back
  EXPECT_LT(x(), 4);
  EXPECT_FLOAT_EQ(o->transform().rotation(), 90);
}

// The gate is checked with one grey dead and again with all six dead. The gate object carries both
// the task and the collider, and opening shows in the collider turning into a trigger, which no
// longer blocks, and in the hidden way becoming active.
TEST_F(SceneScriptsTest, TheGateOpensOnlyWhenTheSixthGreyIsDead) {
  std::vector<Monster*> greys;
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* g = engine::instantiate("Prefabs/monster/Grey", map->gameObject());
    ASSERT_TRUE(g);
    // The greys stand in a row three units apart, from x = 20 to x = 35.
    g->transform().setPosition({20.0f + i * 3, 0});
    greys.push_back(g->getComponent<Monster>());
  }
  engine::GameObject* way = object("drill");
  way->setActive(false);
  engine::GameObject* gate = object("gate");
  auto* box = gate->addComponent<engine::BoxCollider2D>();
  auto* task = gate->addComponent<teachTask>();
  task->m_monster1 = greys[0];
  task->m_monster2 = greys[1];
  task->m_monster3 = greys[2];
  task->m_monster4 = greys[3];
  task->m_monster5 = greys[4];
  task->m_monster6 = greys[5];
  task->m_isShow = way;
  task->m_isHide = gate;
  frames(2);
  // Death is set directly as an AI state, without any damage. The frame that follows gives the
  // task a chance to notice it.
  greys[0]->gameObject()->getComponent<monsterAI>()->setCurState(MonsterAI_State_die);
  frames(1);
  EXPECT_FALSE(task->opened());
  EXPECT_FALSE(way->activeSelf());
  EXPECT_FALSE(box->isTrigger());
  for (int i = 1; i < 6; ++i) greys[static_cast<size_t>(i)]->gameObject()->getComponent<monsterAI>()->setCurState(MonsterAI_State_die);
  frames(1);
  EXPECT_TRUE(task->opened());
  EXPECT_TRUE(way->activeSelf());
  EXPECT_TRUE(box->isTrigger());
}

}  // namespace
}  // namespace story_test
