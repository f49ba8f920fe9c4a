/*
 * Checks the player's own figures: the values of a new player, the draining of power and then HP,
 * limits on both, workbench levels and finished lessons. The drains are timers on the game clock,
 * so those tests call init first and then step whole seconds. Recorded broadcasts show what is
 * announced, with type 3 for power and 4 for HP.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "tests/player/player_fixture.hpp"

using namespace player_test;

namespace {

class PlayerRecord : public PlayerTest {
 protected:
  // A player away from home on main task 3, with the power drain running.
  void startDraining(float power) {
    // init comes first because it sets up a new player and starts the power timer; the task and
    // the power given here must replace its values, and its broadcasts are dropped.
    PlayerData::init();
    PlayerData::curActivedMainTaskIdx = 3;
    PlayerData::m_curPower = power;
    clearBroadcasts();
  }
  static int drainTimersRegistered() {
    return TimeUnit::s_Instance()->hasTimeCount(PlayerData::m_hpCostTimeCounter) ? 1 : 0;
  }
};

TEST_F(PlayerRecord, ANewPlayer) {
  PlayerData::init();
  EXPECT_EQ(PlayerData::getCurHp(), 300);
  EXPECT_EQ(PlayerData::getMaxHp(), 300);
  EXPECT_EQ(PlayerData::getCurPower(), 200);
  EXPECT_EQ(PlayerData::getMaxPower(), 200);
  EXPECT_EQ(PlayerData::Gold(), 0);
  EXPECT_EQ(PlayerData::getReputation(), 0);
  EXPECT_EQ(PlayerData::getBadReputation(), 0);
  EXPECT_EQ(PlayerData::WorkBenchLevel, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(PlayerData::m_bagData.Slots(), 10);
  EXPECT_EQ(PlayerData::getCurMainTask(), -1);
  EXPECT_EQ(PlayerData::m_curUnlockMap, (std::vector<std::string>{"Prefabs/map/Seaside_01"}));
  EXPECT_TRUE(PlayerData::m_isNewPlayer);
  ASSERT_NE(PlayerData::m_powerCostTimeCounter, nullptr);
  // A counter runs only while the clock holds it, so having the pointer is not enough.
  EXPECT_TRUE(clock->hasTimeCount(PlayerData::m_powerCostTimeCounter));
  // The prologue's save: the save time alone.
  EXPECT_EQ(std::filesystem::file_size(PlayerData::savePath()), 1 + std::string("12/18/2026 1:09:45 AM").size());
}

// Power falls by 4 every 30 seconds and HP by 10 every 15. From 4, power is exactly 0 at second
// 30. At second 60 it would go below, so it is held at 0 and the HP drain starts, taking its first
// 10 at second 74 and the next at 89.
TEST_F(PlayerRecord, PowerDrainsThenHp) {
  startDraining(4);
  seconds(30);
  EXPECT_EQ(PlayerData::getCurPower(), 0);
  EXPECT_EQ(PlayerData::m_hpCostTimeCounter, nullptr);  // exactly 0 starts no HP drain
  seconds(30);
  EXPECT_EQ(PlayerData::getCurPower(), 0);
  ASSERT_NE(PlayerData::m_hpCostTimeCounter, nullptr);
  EXPECT_EQ(PlayerData::getCurHp(), 300);
  // A counter registered during the clock's pass already runs in that frame.
  seconds(14);
  EXPECT_EQ(PlayerData::getCurHp(), 290);
  seconds(15);
  EXPECT_EQ(PlayerData::getCurHp(), 280);
  EXPECT_EQ(dataChanges(), (std::vector<int>{3, 3, 4, 4}));

  // Food restores power; the HP drain stops at the next power period that finds power left.
  PlayerData::addCurPower(50);
  seconds(1);
  // Second 90 is the next power period: 50 - 4 = 46.
  EXPECT_EQ(PlayerData::getCurPower(), 46);
  EXPECT_EQ(PlayerData::m_hpCostTimeCounter, nullptr);
  const float hp = PlayerData::getCurHp();
  // A full HP period; a drain still running would have taken 10 by now.
  seconds(15);
  EXPECT_EQ(PlayerData::getCurHp(), hp);
}

TEST_F(PlayerRecord, PowerStaysWhereTheDrainDoesNotRun) {
  struct Case {
    const char* what;
    bool fatigued, home, tutorial;
    int mainTask;
    float after;
  };
  const Case cases[] = {
      {"away", false, false, false, 3, 96},
      {"fatigued", true, false, false, 3, 94},
      {"at home", false, true, false, 3, 100},
      {"in the tutorial", false, false, true, 3, 100},
      {"on main task 0", false, false, false, 0, 100},
  };
  for (const Case& c : cases) {
    // Each case calls init again through startDraining, so the record is reset first to drop the
    // last case's state.
    PlayerData::resetRecord();
    vorn::Global::m_isInTeach = c.tutorial;
    atHome(c.home);
    startDraining(100);
    // Set after startDraining, which would otherwise overwrite the case's main task with 3.
    PlayerData::m_isPiLao = c.fatigued;
    PlayerData::curActivedMainTaskIdx = c.mainTask;
    // Exactly one power period: 4 is lost normally and 6 when fatigued.
    seconds(30);
    EXPECT_EQ(PlayerData::getCurPower(), c.after) << c.what;
    EXPECT_EQ(dataChanges().empty(), c.after == 100) << c.what;
  }
  vorn::Global::m_isInTeach = false;
}

TEST_F(PlayerRecord, DeathByHpDrainClearsDebuffs) {
  startDraining(0);
  // Equal to one step of the HP drain, so the first step, at second 44, brings death.
  PlayerData::m_curHp = 10;
  seconds(30);  // the power period that finds power exhausted starts the HP drain
  seconds(14);
  EXPECT_EQ(PlayerData::getCurHp(), 0);
  EXPECT_EQ(world_fakes::calls().debuffClears, 1);
}

TEST_F(PlayerRecord, ChangingHp) {
  struct Case {
    bool tutorial;
    float hp;
    int add;
    float after;
    bool died;
  };
  const Case cases[] = {
      {false, 290, 500, 300, false},
      {false, 290, -400, 0, true},
      {false, 100, -30, 70, false},
      {true, 140, 50, 140, false},  // below half in the tutorial: held, healing included
      {true, 160, -30, 130, false},
      {true, 130, -30, 130, false},
  };
  // Maximum HP is 300, so 290 + 500 stops at 300 and 290 - 400 at 0, which counts as a death. In
  // the tutorial, HP below half (150) is frozen. The value before the change decides: 160 - 30
  // goes through to 130, but from 130 the same loss is ignored.
  for (const Case& c : cases) {
    world_fakes::reset();
    clearBroadcasts();
    vorn::Global::m_isInTeach = c.tutorial;
    PlayerData::m_curHp = c.hp;
    PlayerData::addCurHp(c.add);
    EXPECT_EQ(PlayerData::getCurHp(), c.after) << c.hp << " + " << c.add;
    EXPECT_EQ(world_fakes::calls().debuffClears, c.died ? 1 : 0) << c.hp << " + " << c.add;
    // A change held back by the tutorial sends nothing; the others send exactly one broadcast.
    EXPECT_EQ(dataChanges().size(), c.after == c.hp && c.tutorial ? 0u : 1u) << c.hp << " + " << c.add;
  }
  vorn::Global::m_isInTeach = false;
}

// 500 is cut to the maximum of 200, while 100 - 150 really gives -50. Each call announces type 3,
// the capped one included.
TEST_F(PlayerRecord, SettingPower) {
  PlayerData::setPower(500);
  EXPECT_EQ(PlayerData::getCurPower(), 200);
  PlayerData::setPower(100);
  PlayerData::addCurPower(-150);  // no lower bound
  EXPECT_EQ(PlayerData::getCurPower(), -50);
  EXPECT_EQ(dataChanges(), (std::vector<int>{3, 3, 3}));
}

TEST_F(PlayerRecord, BuildingAndUpgradingBenches) {
  struct Case {
    int level, after;
    bool built;
  };
  // Building a bench (from -1) is announced, upgrades are not. Level 2 is the last the workbench
  // data holds; a higher level from an old file stays.
  const Case cases[] = {{-1, 0, true}, {0, 1, false}, {1, 2, false}, {2, 2, false}, {4, 4, false}};
  for (const Case& c : cases) {
    clearBroadcasts();
    // Setting a level announces no bench, so what benches() holds afterwards comes from the
    // upgrade.
    PlayerData::setWorkBenchLevel(ControlBench_type_sewing, c.level);
    PlayerData::upgradeWorkBench(ControlBench_type_sewing);
    EXPECT_EQ(PlayerData::getWorkBenchLevel(ControlBench_type_sewing), c.after) << c.level;
    EXPECT_EQ(benches(), c.built ? std::vector<int>{ControlBench_type_sewing} : std::vector<int>{}) << c.level;
  }
  // 7 lies outside the four benches, 0 to 3; reading its level gives 0 rather than failing.
  PlayerData::upgradeWorkBench(static_cast<ControlBench_type>(7));  // no such bench: ignored
  EXPECT_EQ(PlayerData::getWorkBenchLevel(static_cast<ControlBench_type>(7)), 0);
}

TEST_F(PlayerRecord, LessonsAreBits) {
  PlayerData::completeTeach(teachIdx_none);
  EXPECT_EQ(PlayerData::m_teachedValue, 0);
  // Lesson 33 shares a bit with teachIdx_collect: 33 wraps at 32 bits to 1, and 1 << 1 is 2.
  // Finishing or removing either one therefore affects both.
  PlayerData::completeTeach(static_cast<teachIdx>(33));
  EXPECT_EQ(PlayerData::m_teachedValue, 2);
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_collect));
  PlayerData::removetTeach(teachIdx_collect);
  EXPECT_FALSE(PlayerData::isTeachComplete(teachIdx_collect));
  EXPECT_EQ(world_fakes::calls().lessonsTold, std::vector<int>{33});  // the guide hears of each finished lesson
}

}  // namespace
