/*
 * Builds a fresh battlefield around each combat test and clears it away afterwards. SetUp resets
 * the static player record and item table, creates the controller, HUD and walkable map, and
 * subscribes to four broadcasts whose payloads pile up in the fixture's lists. The spawn helpers
 * need that controller and map, so they work only after SetUp. Time moves only when the
 * application is stepped: spawnPlayer runs one frame itself, while spawnMonster, movePlayer and
 * equip run none, so a test calls frames or run to see their effect.
 */
#include "tests/combat/combat_fixture.hpp"

#include <cfloat>

#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/world/world_text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/broadcast_listener.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/monster_data.hpp"

using vorn::Common::GameData;

namespace combat_test {

namespace {

// The IDs must match the Item enum in the header, which is how tests ask for these records. In
// kangxingAtk the order is fire, poison, electric, so "6,0,4" gives the knife fire 6 and electric
// 4. Tests that expect certain damage depend on the minatk and maxatk ranges here.
const char* kItems = R"(<?xml version="1.0" encoding="utf-8"?>
<Materials>
  <BaseMaterias/>
  <Weapons>
    <Item ID="900" name="Knife" des="" type="6" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="1" prodectNum="1" weaponHeight="90" buffRate="0,0" buffType="0,0">
      <data minatk="10" maxatk="30" atktype="1" kangxingAtk="6,0,4" chargeTime="1.2" durabilityOff="1" durability="100" costrepaire="1" spinebone="weapon" spineimg="w_33" spineAnima="Melee1" isCanReset="1" angleMin="0" anglemMax="0" bulletNum="1" beatBack="0.5" beatBackDealy="0.4" buffPro="0,0"/>
    </Item>
    <Item ID="901" name="Bow" des="" type="6" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="1" prodectNum="1" weaponHeight="90" buffRate="0,0" buffType="0,0">
      <data minatk="8" maxatk="12" atktype="3" kangxingAtk="0,0,0" chargeTime="1.0" durabilityOff="1" durability="50" costrepaire="1" spinebone="weapon" spineimg="w_34" spineAnima="Remote" isCanReset="0" angleMin="10" anglemMax="30" bulletNum="3" beatBack="0" beatBackDealy="0" buffPro="0,0"/>
    </Item>
    <Item ID="902" name="Rusty Knife" des="" type="6" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="1" prodectNum="1" weaponHeight="90" buffRate="0,0" buffType="0,0">
      <data minatk="4" maxatk="8" atktype="1" kangxingAtk="0,0,0" chargeTime="0" durabilityOff="1" durability="100" costrepaire="1" spinebone="weapon" spineimg="w_33" spineAnima="Melee1" isCanReset="1" angleMin="0" anglemMax="0" bulletNum="1" beatBack="0" beatBackDealy="0" buffPro="0,0"/>
    </Item>
  </Weapons>
  <Equips/>
  <Foods/>
  <Herbs/>
  <Ammos>
    <Item ID="9" name="Arrow" des="" type="9" icon="i" needMaterial="-1" needMaterialNum="0" controlId="0" controlLevel="0" maketime="-1" star="1" sellPrice="1" capacity="50" prodectNum="10">
      <data minatk="4" maxatk="6" kangxingAtk="0,0,0" atktype="3"/>
    </Item>
  </Ammos>
  <Draws/>
  <Specials/>
</Materials>
)";

// Goes through the controller singleton and gives null when there is no controller or no player
// has been spawned yet.
engine::GameObject* playerObject() {
  GameControl* c = GameControl::s_Instance();
  return c && c->m_playerControl ? c->m_playerControl->gameObject() : nullptr;
}

}  // namespace

void CombatTest::SetUp() {
  // A fixed seed makes random rolls, such as a knife blow between 10 and 30, come out the same on
  // each run.
  engine::random::seed(7);
  engine::Time::setTimeScale(1);
  vorn::Global::m_isInTeach = false;
  vorn::Global::m_curLanguage = vorn::res_Location_en;
  monsterAI::setScreenSize(960, 540);
  // The table is static, so it is emptied first; otherwise items from earlier use could stand
  // beside the test records.
  GameData::m_materialData.clear();
  vorn::Common::readMaterialTable(GameData::m_materialData, kItems, "combat test items");
  // The reset comes before the HP values and the finished attack lesson, so that it cannot undo
  // them. Tests compare m_curHp with 100 to see whether the player was hurt.
  PlayerData::resetRecord();
  PlayerData::m_Hp = 100;
  PlayerData::m_curHp = 100;
  PlayerData::completeTeach(teachIdx_atk);

  control = engine::createGameObject("control")->addComponent<GameControl>();
  // Publishes the controller as the singleton, through which playerObject and the game code reach
  // it.
  GameControl::s_Instance(control);
  control->m_naili = 100;
  control->m_gameView = engine::createGameObject("hud")->addComponent<GameView>();
  engine::GameObject* field = engine::createGameObject("map");
  auto* surface = field->addComponent<engine::NavSurface>();
  // A square from (-20, -20) to (40, 40). The outline has to be set before build turns it into the
  // surface, and anything meant to walk should be placed inside it.
  surface->walkable = {{{-20, -20}, {40, -20}, {40, 40}, {-20, 40}}};
  surface->build();
  map = field->addComponent<MapScript>();
  control->m_mapScript = map;

  // The names are registered before any listener is added to them.
  for (const std::string* name : {&GameData::BROADCAST_PlayerDataChanged, &GameData::BROADCAST_UIMessage,
                                  &GameData::BROADCAST_AttackEvent, &GameData::BROADCAST_CameraShake})
    vorn::BroadcastCenter::registerBroadcast(*name);
  // The pair of this and a number, 0 to 3, identifies a listener, and TearDown removes them by the
  // same pairs. A fifth listener needs the next number and a higher bound in that loop.
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_PlayerDataChanged,
                                     vorn::listen(this, 0, [this](const std::string&, vorn::DataBundle* b) {
                                       // A payload without a type is recorded as -1 rather than
                                       // skipped, so the list has one entry per broadcast.
                                       dataTypes.push_back(b->getValue("type", -1));
                                     }));
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_UIMessage, vorn::listen(this, 1, [this](const std::string&, vorn::DataBundle* b) {
                                       uiMessages.push_back(b->getValue("content", ""));
                                     }));
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_AttackEvent,
                                     vorn::listen(this, 2, [this](const std::string&, vorn::DataBundle*) { ++attackEvents; }));
  vorn::BroadcastCenter::addListener(GameData::BROADCAST_CameraShake, vorn::listen(this, 3, [this](const std::string&, vorn::DataBundle* b) {
                                       shakes.push_back(b->getValue("type", -1.0f));
                                     }));
}

void CombatTest::TearDown() {
  // The callbacks capture this fixture and the broadcast centre is static, so a listener left
  // behind would write into a destroyed object during a later test. Matching is by owner and
  // number, which is why an empty callback is enough.
  for (int i = 0; i < 4; ++i) vorn::BroadcastCenter::removeAllListenersByActions(vorn::listen(this, i, {}));
  PlayerData::resetRecord();
  GameData::m_materialData.clear();
  // A test may have slowed or stopped the clock, and the scale would carry over to the next one.
  engine::Time::setTimeScale(1);
}

void CombatTest::frames(int n) {
  for (int i = 0; i < n; ++i) app.step(1.0f / 60);
}

// Adding 0.5 rounds to the nearest frame instead of cutting down: 0.01 s is 0.6 of a frame and
// runs one, 0.005 s is 0.3 and runs none.
void CombatTest::run(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

PlayerLogic* CombatTest::spawnPlayer(engine::Vec2 at) {
  engine::GameObject* role = engine::instantiate("Prefabs/role");
  role->transform().setPosition(at);
  player = role->getComponent<PlayerLogic>();
  control->m_playerControl = player;
  map->m_PlayerRole = role;
  // The frame is run after the controller and map know the player, so the first update already
  // finds both.
  frames(1);
  return player;
}

// No frame is run here, so a test can still change the monster, for instance its AI's default
// state, before its first update.
Monster* CombatTest::spawnMonster(const std::string& prefab, engine::Vec2 at) {
  engine::GameObject* obj = engine::instantiate(prefab, map->gameObject());
  obj->transform().setPosition(at);
  auto* m = obj->getComponent<Monster>();
  // Ids are unique for the whole run: the map keeps the state of its monsters by id between
  // visits, so a wolf killed in one test would otherwise stay dead in the next.
  static int nextUuid = 1000;
  m->m_md->m_uuid = nextUuid++;
  // A 2 by 2 area centred on the spawn point: for (0, 3) it spans -1 to 1 across and 2 to 4
  // upwards.
  m->m_wanderArea = {at.x - 1, at.y - 1, 2, 2};
  // The AI and the monster each keep a home position, and both must agree with the place it was
  // just moved to.
  if (m->m_ai) m->m_ai->m_srcPosistion = at;
  m->m_srcPosistion = at;
  return m;
}

// Sets the position directly, without walking, and does nothing if there is no player.
void CombatTest::movePlayer(engine::Vec2 to) {
  if (engine::GameObject* role = playerObject()) role->transform().setPosition(to);
}

int CombatTest::equip(int item, int arrows) {
  MaterialRef weapon = playerMaterialManager::createMaterial(item);
  playerMaterialManager::AddMaterial(weapon);
  // The slot takes the instance id of the weapon just made, not the item number from the table.
  PlayerData::setUsedWeapon(0, weapon->m_idx, false);
  PlayerData::setCurUsedWeaponPosIdx(0);
  // Without arrows the slot has no ammunition kind: equip(kBow, 5) stores kArrow and 5,
  // equip(kKnife) stores -1 and 0.
  PlayerData::m_curUsedBullet[0] = arrows > 0 ? kArrow : -1;
  PlayerData::setCurUsedBulletNum(0, arrows);
  // A weapon may be equipped before the player is spawned; then only the record changes.
  if (player) player->equipChanged();
  return weapon->m_idx;
}

std::vector<std::string> CombatTest::numbers(const std::string& prefab) {
  std::vector<std::string> out;
  for (engine::WorldText* t : app.scene().findObjectsOfType<engine::WorldText>()) {
    engine::GameObject* root = t->gameObject()->parent();
    // The argument is compared with the name of the text's parent object, so pass that name and
    // not a prefab path.
    if (t->gameObject()->name() == "damageText" && root && root->name() == prefab) out.push_back(t->text());
  }
  return out;
}

}  // namespace combat_test
