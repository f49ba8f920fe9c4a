// A companion's record: made with one storehouse weapon only as it is recruited, hit, fed and
// saved and read back, a damaged file kept aside, file names two companions would share or that
// name no file refused; likability with its floor and its tasks.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/teammates/teammate_data.hpp"
#include "combat/teammates/teammate_file.hpp"
#include "combat/teammates/teammate_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/scene.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/broadcast_listener.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "combat/player/player_logic.hpp"
#include "screens/hud/talk_over_head.hpp"
#include "tests/combat/teammates/teammate_fixture.hpp"
#include "tests/engine/nrbf/support/mono.hpp"
#include "world/control/game_control.hpp"
#include "world/story/task_trigger.hpp"

namespace teammates_test {
namespace {

namespace fs = std::filesystem;

AttackAttribute hit(float physical) {
  AttackAttribute a;
  a.m_BaseDamage = physical;
  a.m_AttackType = vorn::attack_typ_normal;
  return a;
}

class TeammateRecord : public TeammateTest {};

TEST_F(TeammateRecord, OnlyARecruitGetsAStorehouseWeaponAndOnlyOnce) {
  // Recruited and saved in one frame, as a recruit trigger does, before the companion started.
  control->m_gameState = Game_State_runing;
  TeammateLogic* brawler = spawnMate({0, 0}, kBrawler, 0);
  TeammateManager::AddTeammateLogic(brawler);
  TeammateManager::saveTeammate();
  frames(1);
  TeammateData* d = data(brawler);
  EXPECT_EQ(TeammateFile::load(slot + "/Brawler.dat").record, d->record());
  EXPECT_EQ(d->getCurHp(), 100);
  EXPECT_EQ(d->getCurPower(), 80);
  EXPECT_EQ(d->getLastGetRewaedDay(), TimeUnit::getSurviverDay());
  ASSERT_EQ(storehouseCount(900), 1);
  MaterialRef weapon = playerMaterialManager::getMaterialById(d->getCurUsedWeaponIdx());
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->m_matIdx, 900);
  EXPECT_TRUE(weapon->wear()->m_isUsed);

  // A temporary companion strikes with its base weapon's record and holds no instance.
  TeammateLogic* passer = spawnMate({3, 0}, "");
  EXPECT_EQ(data(passer)->getCurUsedWeaponIdx(), -1);
  EXPECT_EQ(data(passer)->getCurHp(), 100);
  EXPECT_EQ(data(passer)->getAttack().m_BaseDamage, 30);
  // A recruited companion that starts play without a file makes none either.
  control->m_gameState = Game_State_init;
  TeammateLogic* again = spawnMate({6, 0}, "Prefabs/teammates/Scout");
  TeammateManager::AddTeammateLogic(again);
  EXPECT_EQ(data(again)->getCurUsedWeaponIdx(), -1);
  EXPECT_EQ(storehouseCount(900), 1);
}

TEST_F(TeammateRecord, HitFedAndSavedItReadsBackTheSame) {
  TeammateLogic* brawler = recruit({0, 0});
  TeammateData* d = data(brawler);
  const int weapon = d->getCurUsedWeaponIdx();
  brawler->Attacked(hit(30));
  EXPECT_EQ(d->getCurHp(), 70);
  d->addCurHp(10);
  d->addCurPower(-20);
  d->setCurUsedEquipIdx(2, 41);
  d->setLastGetRewardDay(6);
  TeammateManager::saveTeammate();
  ASSERT_TRUE(fs::exists(slot + "/Brawler.dat"));
  // No temporary ".tmp" files stay beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(slot), fs::directory_iterator()), 1);

  engine::destroy(brawler->gameObject());
  frames(1);
  TeammateManager::clearRoster();
  control->m_gameState = Game_State_init;
  TeammateData* back = data(spawnMate({0, 0}));
  EXPECT_EQ(back->record(), (TeammateSerizlizaData{80, 60, weapon, {-1, -1, 41, -1, -1}, 6}));
  EXPECT_EQ(storehouseCount(900), 1);
  EXPECT_FALSE(logged("companion")) << errors.front();
}

TEST_F(TeammateRecord, ADamagedFileIsKeptAsideAndTheCompanionStartsAfresh) {
  const std::vector<std::uint8_t> noise(40, 0x17);
  nrbf_test::writeFile(slot + "/Brawler.dat", noise);
  control->m_gameState = Game_State_init;
  TeammateLogic* brawler = spawnMate({0, 0});
  EXPECT_TRUE(logged("Brawler.dat is damaged"));
  EXPECT_EQ(nrbf_test::readFile(slot + "/Brawler.dat.damaged"), noise);
  EXPECT_EQ(data(brawler)->record(), (TeammateSerizlizaData{100, 80, -1, {-1, -1, -1, -1, -1}, TimeUnit::getSurviverDay()}));
  EXPECT_EQ(storehouseCount(900), 0);
  // Play goes on, and the next save writes a sound file.
  frames(2);
  brawler->saveData();
  EXPECT_TRUE(fs::exists(slot + "/Brawler.dat"));
  EXPECT_FALSE(fs::exists(slot + "/Brawler.dat.damaged.2"));
}

TEST_F(TeammateRecord, TwoCompanionsNeverShareAFileAndPathsThatNameNoFileKeepNone) {
  TeammateLogic* first = spawnMate({0, 0}, "Prefabs/teammates/Brawler");
  TeammateLogic* second = spawnMate({2, 0}, "Prefabs/extra/Brawler");
  TeammateLogic* odd = spawnMate({4, 0}, "Prefabs/teammates/..");
  EXPECT_TRUE(logged("Prefabs/extra/Brawler: its file Brawler.dat belongs to Prefabs/teammates/Brawler"));
  EXPECT_TRUE(logged("Prefabs/teammates/..: its template path names no file"));
  data(first)->addCurHp(-40);
  EXPECT_TRUE(data(first)->saveToFile());
  EXPECT_FALSE(data(second)->saveToFile());
  EXPECT_FALSE(data(odd)->saveToFile());
  const auto onDisk = [&] {
    control->m_gameState = Game_State_init;
    engine::destroy(first->gameObject());
    frames(1);
    return data(spawnMate({0, 0}, "Prefabs/teammates/Brawler"))->getCurHp();
  }();
  EXPECT_EQ(onDisk, 60);
  EXPECT_EQ(std::distance(fs::directory_iterator(slot), fs::directory_iterator()), 1);
}

TEST_F(TeammateRecord, LikabilityRisesByFeedingAndTalkHoldsItsFloorAndCallsItsTasks) {
  TeammateLogic* brawler = spawnMate({0, 0}, "", 0);
  auto* trigger = brawler->gameObject()->addComponent<TaskTrigger>();
  for (int id : {201, 202, 203}) trigger->m_taskDatas.push_back(TaskTriggerData{.m_taskId = id});
  frames(1);
  std::vector<int> offered;
  vorn::BroadcastCenter::registerBroadcast(vorn::Common::GameData::BROADCAST_DistanceEvent);
  vorn::BroadcastCenter::addListener(vorn::Common::GameData::BROADCAST_DistanceEvent,
                                     vorn::listen(this, 9, [&](const std::string&, vorn::DataBundle* b) {
                                       if (b->getValue("type", -1) == GameEvent_Trigger_task && b->getValue<TaskTrigger*>("TaskTrigger", nullptr) == trigger)
                                         offered.push_back(b->getValue("active", false));
                                     }));
  TeammateData* d = data(brawler);
  d->record().m_curHp = 50;
  d->addCurHp(30);  // 0.5 a point
  EXPECT_EQ(d->getCurHp(), 80);
  EXPECT_EQ(d->getLikability(), 15);
  d->addCurHp(0);
  d->addCurHp(-10);
  EXPECT_EQ(d->getLikability(), 15);
  d->OnFrameChoose(7, 1);
  d->OnFrameChoose(7, 2);  // +10, once per companion object
  d->OnFrameChoose(7, 2);
  EXPECT_EQ(d->getLikability(), 25);
  EXPECT_TRUE(offered.empty());
  d->addCurPower(100);  // capped at 80, but 25 likability for the 100 given
  EXPECT_EQ(d->getCurPower(), 80);
  EXPECT_EQ(offered.size(), 1u);  // 50 reached at level 0: the first task is offered
  PlayerData::m_curActivedNormalTaskIdx = {201};
  d->changeLikability(30);
  EXPECT_EQ(d->getLikability(), 50);  // held while the task runs
  d->addLikabilityLevel();
  d->changeLikability(-2);
  EXPECT_EQ(d->getLikability(), 48);
  d->addCurPower(-80);  // exhausted: the loss is refused below the level's floor
  EXPECT_EQ(d->getLikability(), 48);
  for (int i = 0; i < 3; ++i) d->addLikabilityLevel();
  d->changeLikability(-30);
  EXPECT_EQ(d->getLikability(), 200);
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 9, {}));
}

// "I need treatment!" and "I'm starving!" are the companion's own words: they hang over the
// companion wherever it stands, one at a time, and leave the player's head to the player.
TEST_F(TeammateRecord, ACompanionsComplaintsHangOverItsOwnHeadOneAtATime) {
  PlayerLogic* hero = spawnPlayer({4, 0});
  TeammateLogic* brawler = recruit({0, 0});
  TeammateData* d = data(brawler);
  vorn::Common::GameData::m_msg.set("key_teammeat_hptips", "I need treatment!");
  vorn::Common::GameData::m_msg.set("key_teammeat_powertips", "I'm starving!");
  auto bubbles = [](engine::GameObject* speaker) {
    std::vector<std::string> texts;
    for (TalkOverHead* talk : speaker->getComponentsInChildren<TalkOverHead>(true))
      if (!talk->gameObject()->isDestroyQueued()) texts.push_back(talk->m_msgText);
    return texts;
  };
  d->addCurHp(-10);
  d->addCurPower(-10);  // a second complaint while the first is still up
  frames(1);
  EXPECT_EQ(bubbles(brawler->gameObject()), (std::vector<std::string>{"I need treatment!"}));
  EXPECT_TRUE(bubbles(hero->gameObject()).empty());
  run(3.5f);
  EXPECT_TRUE(bubbles(brawler->gameObject()).empty());
  d->addCurPower(-10);
  frames(1);
  EXPECT_EQ(bubbles(brawler->gameObject()), (std::vector<std::string>{"I'm starving!"}));
  EXPECT_TRUE(bubbles(hero->gameObject()).empty());
  // Away from the map (its object hidden) it keeps its complaints to itself.
  run(3.5f);
  brawler->gameObject()->setActive(false);
  d->addCurHp(-10);
  brawler->gameObject()->setActive(true);
  EXPECT_TRUE(bubbles(brawler->gameObject()).empty());
  vorn::Common::GameData::m_msg.clear();
}

}  // namespace
}  // namespace teammates_test
