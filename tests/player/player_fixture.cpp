/*
 * Builds and takes down the world in which the player tests run. Each test gets its own temporary
 * directory for saves and assets, freshly loaded item and task tables, a fixed date, and a HUD,
 * player character and map hooked up through world_links. Listeners on two broadcasts then record
 * what the player record announces. Much of this is global state, so SetUp resets it in a fixed
 * order, paths first and listeners last, and TearDown undoes what would reach into the next test.
 */
#include "tests/player/player_fixture.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "combat/player/player_logic.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/time.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "player/local_clock.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "player/world_links.hpp"
#include "world/maps/map_script.hpp"

using namespace vorn::Common;

namespace player_test {
namespace {

// The tests' expected numbers come from here, so a changed value also needs its comment in the
// Item enum and the tests that use it changed. needMaterial and needMaterialNum pair up by
// position: Steel's "1,151" with "3,1" means three of item 1 and one of item 151.
constexpr const char* kItems = R"(<?xml version="1.0" encoding="utf-8"?>
<Materials>
  <BaseMaterias>
    <Item ID="1" name="Wood" des="" type="0" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="20" prodectNum="1"/>
    <Item ID="2" name="Stone" des="" type="0" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="50" prodectNum="1"/>
    <Item ID="3" name="Iron" des="" type="0" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="3" capacity="5" prodectNum="1"/>
    <Item ID="24" name="Steel" des="" type="0" icon="i" needMaterial="1,151" needMaterialNum="3,1" controlId="0" controlLevel="0" maketime="-1" star="3" sellPrice="8" capacity="20" prodectNum="2"/>
    <Item ID="29" name="Thread" des="" type="0" icon="i" needMaterial="3" needMaterialNum="1" controlId="1" controlLevel="2" maketime="-1" star="1" sellPrice="1" capacity="50" prodectNum="3"/>
  </BaseMaterias>
  <Weapons>
    <Item ID="33" name="Knife" des="" type="6" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="8" capacity="1" prodectNum="1" weaponHeight="95" buffRate="0,0" buffType="0,0">
      <data minatk="12" maxatk="20" atktype="1" kangxingAtk="0,0,0" chargeTime="0.6" durabilityOff="1" durability="100" costrepaire="1" spinebone="weapon" spineimg="w" spineAnima="Melee1" isCanReset="1" angleMin="0" anglemMax="0" bulletNum="1" beatBack="0.3" beatBackDealy="0.1" buffPro="0,0"/>
    </Item>
    <Item ID="34" name="Bow" des="" type="6" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="8" capacity="1" prodectNum="1" weaponHeight="95" buffRate="0,0" buffType="0,0">
      <data minatk="5" maxatk="9" atktype="3" kangxingAtk="0,0,0" chargeTime="0.6" durabilityOff="1" durability="60" costrepaire="1" spinebone="weapon" spineimg="w" spineAnima="Bow" isCanReset="1" angleMin="0" anglemMax="0" bulletNum="1" beatBack="0.3" beatBackDealy="0.1" buffPro="0,0"/>
    </Item>
    <Item ID="42" name="Axe" des="" type="6" icon="i" needMaterial="151,1" needMaterialNum="1,2" controlId="0" controlLevel="1" maketime="-1" star="2" sellPrice="8" capacity="1" prodectNum="1" weaponHeight="95" buffRate="0,0" buffType="0,0">
      <data minatk="20" maxatk="30" atktype="1" kangxingAtk="0,0,0" chargeTime="0.6" durabilityOff="1" durability="150" costrepaire="1" spinebone="weapon" spineimg="w" spineAnima="Melee1" isCanReset="1" angleMin="0" anglemMax="0" bulletNum="1" beatBack="0.3" beatBackDealy="0.1" buffPro="0,0"/>
    </Item>
  </Weapons>
  <Equips>
    <Item ID="48" name="Cap" des="" type="1" icon="i" needMaterial="-1" needMaterialNum="0" controlId="1" controlLevel="0" maketime="-1" star="1" sellPrice="6" capacity="1" prodectNum="1">
      <data defense="5,0,2" kangxingDef="10,0,0" durabilityOff="1" durability="80" isCanReset="1" costrepaire="1"/>
    </Item>
    <Item ID="38" name="Cloth" des="" type="2" icon="i" needMaterial="-1" needMaterialNum="0" controlId="1" controlLevel="0" maketime="-1" star="1" sellPrice="6" capacity="1" prodectNum="1">
      <data defense="3,1,0" kangxingDef="0,20,0" durabilityOff="1" durability="90" isCanReset="1" costrepaire="1"/>
    </Item>
  </Equips>
  <Foods>
    <Item ID="8" name="Berries" des="" type="8" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="20" prodectNum="1">
      <data addhp="0" addpower="10" removebuff="0,0,0"/>
    </Item>
    <Item ID="52" name="Meat" des="" type="8" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="20" prodectNum="1">
      <data addhp="0" addpower="30" removebuff="0,0,0"/>
    </Item>
    <Item ID="55" name="Bread" des="" type="8" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="20" prodectNum="1">
      <data addhp="0" addpower="20" removebuff="0,0,0"/>
    </Item>
  </Foods>
  <Herbs>
    <Item ID="60" name="Bandage" des="" type="7" icon="i" needMaterial="-1" needMaterialNum="0" controlId="2" controlLevel="0" maketime="-1" star="1" sellPrice="4" capacity="20" prodectNum="2">
      <data addhp="40" addpower="0" removebuff="0,0,1"/>
    </Item>
    <Item ID="61" name="Paste" des="" type="7" icon="i" needMaterial="-1" needMaterialNum="0" controlId="2" controlLevel="0" maketime="-1" star="1" sellPrice="4" capacity="20" prodectNum="2">
      <data addhp="10" addpower="0" removebuff="0,0,0"/>
    </Item>
  </Herbs>
  <Ammos>
    <Item ID="9" name="Arrow" des="" type="9" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="50" prodectNum="10">
      <data minatk="4" maxatk="6" kangxingAtk="0,0,0" atktype="3"/>
    </Item>
    <Item ID="40" name="Bullet" des="" type="9" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="50" prodectNum="10">
      <data minatk="4" maxatk="6" kangxingAtk="0,0,0" atktype="4"/>
    </Item>
  </Ammos>
  <Draws>
    <Item ID="151" name="Blueprint" des="" type="10" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="2" sellPrice="20" capacity="1" prodectNum="1"/>
  </Draws>
  <Specials>
    <Item ID="71" name="Key" des="" type="11" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="2" sellPrice="0" capacity="1" prodectNum="1"/>
    <Item ID="241" name="Pass" des="" type="11" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="5" sellPrice="0" capacity="1" prodectNum="1"/>
  </Specials>
</Materials>
)";

// The part common to all test tasks. It sets no m_data and no parent or child links; the callers
// add those. A next of -1 names no following task.
std::shared_ptr<TaskData> task(int id, vorn::taskTarget_Type type, bool main, int next) {
  auto t = std::make_shared<TaskData>();
  t->m_Id = id;
  t->m_name = "task " + std::to_string(id);
  t->m_type = type;
  t->m_isMianTask = main;
  t->m_nextTask = next;
  return t;
}

// Monsters and counts pair up by position and must have equal length: {"Wolf", "Bear"} with {2, 1}
// asks for two wolves and one bear. A kill task made here never has a follower, as next is fixed
// at -1. The type can be replaced for other tasks that use the same kill data, as task 30 does.
std::shared_ptr<TaskData> killTask(int id, bool main, std::vector<std::string> monsters, std::vector<int> counts,
                                   vorn::taskTarget_Type type = vorn::taskTarget_Type_kill) {
  auto t = task(id, type, main, -1);
  auto kill = std::make_shared<taskKillData>();
  kill->m_taskId = id;
  kill->m_killMonster = std::move(monsters);
  kill->m_killNum = std::move(counts);
  t->m_data = kill;
  return t;
}

// Asks for a single kind of item. The table format holds lists, so the item and its count become
// lists of one.
std::shared_ptr<TaskData> goodsTask(int id, vorn::taskTarget_Type type, bool main, int next, int item, int count) {
  auto t = task(id, type, main, next);
  auto goods = std::make_shared<taskCollectData>();
  goods->m_taskId = id;
  goods->m_materialIdx = {item};
  goods->m_materialNum = {count};
  t->m_data = goods;
  return t;
}

void add(std::shared_ptr<TaskData> t) {
  // The id is read first because the order in which arguments are evaluated is not fixed: in one
  // call, the pointer could be moved from before its id is read.
  const int id = t->m_Id;
  GameData::m_taskData.set(id, std::move(t));
}

}  // namespace

// Replaces both tables completely, so records that an earlier test put in, such as an extra
// material, do not carry over.
void loadTables() {
  GameData::m_materialData.clear();
  try {
    readMaterialTable(GameData::m_materialData, kItems, "test items");
  } catch (const std::exception& e) {
    // FAIL returns from this function only, leaving the tasks unloaded, and it needs a void
    // function to do so. SetUp carries on, but GoogleTest skips the test body after a fatal
    // failure.
    FAIL() << e.what();
  }
  GameData::m_taskData.clear();
  // Two targets with different counts, so that progress has to be kept for each monster
  // separately.
  add(killTask(5, false, {"Wolf", "Bear"}, {2, 1}));
  // A chain of side tasks: 7 leads to 9, which ends it.
  add(task(7, vorn::taskTarget_Type_goTargetPos, false, 9));
  add(task(9, vorn::taskTarget_Type_goTargetPos, false, -1));
  // A chain of main tasks: collecting three iron leads to 11. Parent task 20 below leads to 11 as
  // well.
  add(goodsTask(10, vorn::taskTarget_Type_collectOrProduct, true, 11, kIron, 3));
  add(task(11, vorn::taskTarget_Type_goTargetPos, true, -1));
  add(goodsTask(12, vorn::taskTarget_Type_sendGoodsToSomeOne, false, -1, kWood, 4));
  auto parent = task(20, vorn::taskTarget_Type_goTargetPos, true, 11);
  // The family is linked from both ends: the parent lists 21 and 22, and each child names 20 in
  // m_parentIdx. The two must agree when a child is added or removed.
  parent->m_childTaskIdxs = std::vector<int>{21, 22};
  // Passes a copy of the shared pointer, so the local one stays valid.
  add(parent);
  auto killChild = killTask(21, false, {"Wolf"}, {1});
  killChild->m_parentIdx = 20;
  add(killChild);
  auto goodsChild = goodsTask(22, vorn::taskTarget_Type_collectOrProduct, false, -1, kWood, 2);
  goodsChild->m_parentIdx = 20;
  add(goodsChild);
  // The same kill data under another task type.
  add(killTask(30, false, {"Wolf"}, {2}, vorn::taskTarget_Type_killMonsterToSomeOne));
  add(task(112, vorn::taskTarget_Type_goTargetPos, false, -1));
}

void PlayerTest::SetUp() {
  // The process id keeps test programs that run side by side apart, and the serial number does so
  // for the tests within one program.
  static std::atomic<int> serial{0};
  root_ = std::filesystem::temp_directory_path() /
          ("player_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
  // Process ids are reused, so an aborted earlier run may have left a directory of the same name.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  engine::paths::setDataDir(root_);
  // Remembered before the next line replaces it, so that TearDown can restore it.
  shippedAssets_ = engine::paths::assetsRoot();
  engine::paths::setAssetsRoot(root_ / "assets");
  // Empty templates for the maps, enough for a lookup by path to find a file. They go below root_
  // / "assets", which the line above has just made the assets root.
  for (const char* map : {"Seaside_01", "Tutorial", "Boat", "CaveOutSide", "CaveOut", "SafeRoom"})
    shipTemplate(std::string("Prefabs/map/") + map);
  shipTemplate("Prefabs/teammates/Ann");
  engine::preferences::reload();
  // Comes before useSlot, which picks its directory from Global's list of save paths.
  vorn::Global::setPaths(root_.string(), root_.string());
  vorn::Global::m_isInTeach = false;
  vorn::Global::m_curLanguage = vorn::res_Location_en;
  useSlot(0);
  loadTables();
  world_fakes::reset();
  // Saves and date checks depend on this moment: it is the "12/18/2026 1:09:45 AM" whose length
  // the new-player test counts.
  local_clock::fix(vorn::Common::culture::DateTime{2026, 12, 18, 1, 9, 45});
  // With a scale of 1, a one-second frame counts as one second of game time, which the timer tests
  // rely on. The scale and the game time are global and could still hold values from an earlier
  // test.
  engine::Time::setTimeScale(1);
  TimeUnit::GameTime.AllTime = TimeUnit::kNewGameTime;
  PlayerData::resetRecord();

  clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  world.m_gameView = engine::createGameObject("hud")->addComponent<GameView>();
  world.m_gameView->m_btnBag = engine::createGameObject("btnBag");
  world.m_gameView->m_btnBag->setActive(false);
  world.m_playerControl = engine::createGameObject("role")->addComponent<PlayerLogic>();
  world.m_mapScript = engine::createGameObject("map")->addComponent<MapScript>();
  // The arrow is a child of the map object and starts hidden.
  engine::createGameObject("arrow", world.m_mapScript->gameObject())->setActive(false);
  world_links::Links& links = world_links::links();
  // The links are functions that ask an engine::Ref each time they are called, so the record looks
  // the objects up anew instead of keeping a pointer.
  links.hud = [hud = engine::Ref<GameView>(world.m_gameView)] { return hud.get(); };
  links.playerCharacter = [role = engine::Ref<PlayerLogic>(world.m_playerControl)] { return role.get(); };
  links.currentMap = [map = engine::Ref<MapScript>(world.m_mapScript)] { return map.get(); };

  // Both names are registered before listeners are added to them.
  for (const std::string* name : {&GameData::BROADCAST_PlayerDataChanged, &GameData::BROADCAST_taskChanged})
    vorn::BroadcastCenter::registerBroadcast(*name);
  // The listeners are told apart by owner and number, (this, 0) and (this, 1); TearDown needs the
  // same pairs to remove them.
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_PlayerDataChanged,
                                     vorn::listen(this, 0, [this](const std::string&, vorn::DataBundle* b) {
                                       dataChanges_.push_back(b->getValue("type", -1));
                                       // Recorded only when the key is present, so foodFlags_ and
                                       // benches_ can be shorter than dataChanges_ and their
                                       // positions do not match it.
                                       if (b->haskey("isFood")) foodFlags_.push_back(b->getValue("isFood", false));
                                       if (b->haskey("bench")) benches_.push_back(b->getValue("bench", -1));
                                     }));
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_taskChanged,
                                     vorn::listen(this, 1, [this](const std::string&, vorn::DataBundle* b) {
                                       // The default is -2, so a broadcast without the key can't
                                       // be mistaken for one that carries -1.
                                       taskChanges_.push_back(b->getValue("cmptidx", -2));
                                     }));
}

void PlayerTest::TearDown() {
  // The callbacks write into this object, so they have to go before it is destroyed, and before
  // the reset below could send anything to them. The empty callback is enough, as owner and number
  // identify the listener.
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 0, {}));
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 1, {}));
  PlayerData::resetRecord();
  // Lifts the fixed date set in SetUp.
  local_clock::fix(std::nullopt);
  engine::paths::setAssetsRoot(shippedAssets_);
  // With an error code, remove_all reports a failure there instead of throwing, so a directory
  // that can't be deleted does not fail the test.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

// Empties all four recorders together; a test calls it to drop what its preparation sent.
void PlayerTest::clearBroadcasts() {
  dataChanges_.clear();
  taskChanges_.clear();
  foodFlags_.clear();
  benches_.clear();
}

// Runs n separate frames rather than one long one, so timers fire at the second they are due and
// one started on the way runs from there. Zero or a negative n does nothing.
void PlayerTest::seconds(int n) {
  for (int i = 0; i < n; ++i) app.step(1.0f);
}

// The index is not checked, so it must be that of an existing save path; the same holds for
// useSlot.
std::filesystem::path PlayerTest::slot(int i) const { return vorn::Global::mSavePath[static_cast<size_t>(i)]; }

// Maps a resource path to its file: "Prefabs/map/Boat" becomes
// assets/Resources/Prefabs/map/Boat.prefab.json below root_. Missing directories are created, and
// the content is an empty JSON object.
void PlayerTest::shipTemplate(const std::string& resourcePath) {
  const auto file = root_ / "assets" / "Resources" / (resourcePath + ".prefab.json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "{}";
}

// Changes only the current path; nothing is loaded or saved, and the record in memory stays as it
// is.
void PlayerTest::useSlot(int i) { vorn::Global::mCurSavePath = vorn::Global::mSavePath[static_cast<size_t>(i)]; }

}  // namespace player_test
