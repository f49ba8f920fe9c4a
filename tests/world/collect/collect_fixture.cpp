/*
 * Builds the world the collect tests run in and drives it by hand. SetUp resets the static game
 * data, registers the broadcasts, then creates the view manager, clock, controller, player and map
 * and links them together. Tests add points under that map, step frames so that the points start,
 * and then call enter or leave. The resulting distance events reach the controller through a
 * listener that stands in for its own. Since tables, player record and listeners are static, they
 * outlive a test and must be reset around each one.
 */
#include "tests/world/collect/collect_fixture.hpp"

#include "engine/core/prefab.hpp"

#include <fstream>
#include <sstream>

#include "combat/player/player_logic.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "world/collect/collect_area.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

using vorn::Common::GameData;

namespace collect_test {
namespace {

bool g_home = false;

// The path is relative, so the tests must run from the directory that holds assets. A missing
// table gives an empty string.
std::string shipped(const char* table) {
  std::ifstream in(std::string("assets/Resources/xmlData/") + table);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Collect events carry the point in the bundle. For the trigger kind, "active" chooses between
// entering and leaving, and a missing flag counts as leaving. Other kinds are ignored.
void dispatch(const std::string&, vorn::DataBundle* bundle) {
  GameControl* control = GameControl::s_Instance();
  if (!control || !bundle) return;
  auto* point = bundle->getValue<CollectArea*>("CollectArea", nullptr);
  switch (bundle->getValue("type", -1)) {
    case GameEvent_Trigger_Collect:
      return bundle->getValue("active", false) ? control->collectAreaEntered(point) : control->collectAreaLeft(point);
    case GameEvent_Trigger_Collected:
      return control->collectAreaCollected(point);
    default:
      return;
  }
}

}  // namespace

// The flag and the map name change together. Call this after SetUp, which puts both back to being
// away from home.
void setHome(bool home) {
  g_home = home;
  // The controller's home rule reads the name of the current map.
  if (GameControl* control = GameControl::s_Instance()) control->m_curMap = home ? "CaveOut" : "Seaside_01";
}

bool home() { return g_home; }

void CollectTest::SetUp() {
  // These tables are static and still hold the previous test's rows, so each is cleared before it
  // is read again.
  GameData::m_materialData.clear();
  GameData::m_shopItemData.clear();
  vorn::Common::readMaterialTable(GameData::m_materialData, shipped("materials_en.xml"), "materials_en");
  vorn::Common::readShopTable(GameData::m_shopItemData, shipped("ShopItem_en.xml"), "ShopItem_en");
  GameData::m_msg.clear();
  vorn::Common::readTextTable(GameData::m_msg, shipped("msg.xml"), "msg", vorn::res_Location_en);
  vorn::Global::m_curLanguage = vorn::res_Location_en;
  PlayerData::resetRecord();
  PlayerData::m_bagData.Slots(10);
  playerMaterialManager::reset();
  g_home = false;
  // A fixed seed and an unshifted clock make random results and delays start alike in each test.
  engine::random::seed(7);
  engine::wall_clock::setShift(0);
  engine::Time::setTimeScale(1);
  TimeUnit::GameTime.AllTime = TimeUnit::kNewGameTime;
  for (const std::string* name : {&GameData::BROADCAST_DistanceEvent, &GameData::BROADCAST_PlayerDataChanged,
                                  &GameData::BROADCAST_taskChanged, &GameData::BROADCAST_addDialg,
                                  &GameData::BROADCAST_BagSlotChange, &GameData::BROADCAST_BuyEvent})
    vorn::BroadcastCenter::registerBroadcast(*name);
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_DistanceEvent, vorn::listen(this, 0, dispatch));

  engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  control = engine::createGameObject("control")->addComponent<GameControl>();
  control->m_curMap = "Seaside_01";
  control->m_gameView = engine::createGameObject("hud")->addComponent<GameView>();
  // The game's own player character: the rules read its legs, fishing plays its body.
  engine::GameObject* role = engine::instantiate("Prefabs/role");
  control->m_playerControl = role ? role->getComponent<PlayerLogic>() : nullptr;
  MapScript::clearCachedMapData();  // each test is a fresh process as far as map states go
  map = engine::createGameObject("map")->addComponent<MapScript>();
  map->m_PlayerRole = control->m_playerControl->gameObject();
  control->m_mapScript = map;
}

void CollectTest::TearDown() {
  // The same owner and number as in SetUp name the listener, so the empty callback is enough here.
  // Left registered, it would refer to a fixture that is gone.
  vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, 0, {}));
  PlayerData::resetRecord();
  playerMaterialManager::reset();
}

// The two lists are paired by position: ids {1, 2} with nums {60, 2} mean 60 of item 1 and 2 of
// item 2.
CollectArea* CollectTest::makePoint(const std::string& name, engine::Vec2 pos, std::vector<int> ids, std::vector<int> nums) {
  engine::GameObject* go = engine::createGameObject(name, map->gameObject());
  go->transform().setPosition(pos);
  engine::GameObject* render = engine::createGameObject("render", go);
  auto* point = go->addComponent<CollectArea>();
  point->m_collectMaterialIdx = std::move(ids);
  point->m_collectMaterialNum = std::move(nums);
  point->m_Render = render;
  point->m_activedDistance = 1;
  // The new point is already a child and is counted, so the first in an empty map gets 1. Tests
  // that need a particular record set the id themselves before the next frame.
  point->m_uuid = static_cast<int>(map->gameObject()->childCount());
  point->m_flushDelta = 300;
  return point;
}

// A negative durability keeps the value the item was created with. The item joins the player's
// goods before the slot is set, because the slot holds the instance number, not the item id.
int CollectTest::equip(int weaponId, int durability) {
  MaterialRef weapon = playerMaterialManager::createMaterial(weaponId);
  weapon->m_num = 1;
  if (durability >= 0) weapon->wear()->m_curDurability = durability;
  weapon->wear()->m_isUsed = true;
  playerMaterialManager::AddMaterial(weapon);
  PlayerData::setUsedWeapon(0, weapon->m_idx, false);
  PlayerData::setCurUsedWeaponPosIdx(0);
  return weapon->m_idx;
}

void CollectTest::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) app.step(dt);
}

void CollectTest::seconds(float s) {
  // Rounds to the nearest tenth: 0.3 becomes 3.5 and is cut to three steps.
  const int steps = static_cast<int>(s * 10 + 0.5f);
  for (int i = 0; i < steps; ++i) app.step(0.1f);
}

// Forces the state without measuring distance, so points may share a position.
void CollectTest::enter(CollectArea* point) {
  point->m_isActive = true;
  point->OnAtived();
}

void CollectTest::leave(CollectArea* point) {
  point->m_isActive = false;
  point->OnDisActive();
}

}  // namespace collect_test

