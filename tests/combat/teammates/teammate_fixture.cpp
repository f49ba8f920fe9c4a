/*
 * Prepares a clean roster, storehouse and save directory around each test, and makes companions
 * from one JSON template. A spawned companion gets its template path before any frame runs, so
 * that start-up already sees it; recruiting builds on spawning and joins the roster before the
 * first frame. Warnings and errors logged meanwhile are collected in a list that tests search by
 * substring.
 */
#include "tests/combat/teammates/teammate_fixture.hpp"

#include <filesystem>

#include "combat/teammates/teammate_data.hpp"
#include "combat/teammates/teammate_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "framework/core/global.hpp"
#include "player/player_material_manager.hpp"
#include "world/control/game_control.hpp"

namespace teammates_test {

namespace {

// Knife (900) as base weapon; reach 1.2, a strike at most every 0.8 s.
constexpr const char* kMate = R"({
  "name": "Mate",
  "components": [
    {"type": "NavAgent", "maxSpeed": 5, "slowingDistance": 0},
    {"type": "TeammateData", "m_baseHp": 100, "m_basePower": 80, "m_baseWeapon": 900, "m_attackDelta": 0.8,
     "m_attackDistance": 1.2, "m_perHpLikeAdd": 0.5, "m_perPowerLikeAdd": 0.25, "m_perTalkLikeAdd": 10},
    {"type": "TeammateLogic", "m_spineAnimation": "skin", "m_progressHpBar": "hp", "m_active": false}
  ],
  "children": [
    {"name": "skin", "components": [{"type": "SkeletonAnimation", "skeletonData": "Spine/teammate_brawler/teammate_brawler",
                                      "animationName": "standby"}]},
    {"name": "atk", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.7], "offset": [0, 0.5]},
                                    {"type": "attackBox", "m_targetTag": ["Monster"]}]},
    {"name": "hp", "components": [{"type": "HPLogic", "m_hpBar": "hp/fill"}],
     "children": [{"name": "fill", "components": [{"type": "SpriteRenderer", "sprite": "fx/hp_fill", "size": [0.7, 0.09]}]}]}
  ]
})";

}  // namespace

void TeammateTest::SetUp() {
  CombatTest::SetUp();
  TeammateManager::clearRoster();
  // The directory is named after the test, so tests with different names do not share saves. It is
  // emptied first because an aborted run may have left files, and some tests count the directory's
  // entries.
  slot = (std::filesystem::temp_directory_path() / ("teammates-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))).string();
  std::filesystem::remove_all(slot);
  std::filesystem::create_directories(slot);
  vorn::Global::mCurSavePath = slot + "/";
  playerMaterialManager::reset();
  sink = engine::log::addSink([this](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Info) errors.emplace_back(line);
  });
}

void TeammateTest::TearDown() {
  // The sink holds a pointer to this fixture, so it must go before the fixture does. Removing it
  // first also keeps messages from the rest of the teardown out of the list.
  engine::log::removeSink(sink);
  TeammateManager::clearRoster();
  vorn::Global::mCurSavePath.clear();
  playerMaterialManager::reset();
  std::filesystem::remove_all(slot);
  CombatTest::TearDown();
}

TeammateLogic* TeammateTest::spawnMate(engine::Vec2 at, const std::string& prefabName, int startFrames) {
  // Parsed once and shared by all later calls; each companion is a separate instance of it.
  static const auto prefab = engine::prefabs::parse("test companion", kMate);
  engine::GameObject* obj = engine::instantiate(*prefab);
  obj->transform().setPosition(at);
  auto* tl = obj->getComponent<TeammateLogic>();
  tl->m_prefabName = prefabName;
  // With 0 frames the companion is returned before it has started, which lets a caller change its
  // fields or add it to the roster first.
  frames(startFrames);
  return tl;
}

TeammateLogic* TeammateTest::recruit(engine::Vec2 at, const std::string& prefabName) {
  // Play must be running before the first frame: a recruit that starts in Game_State_init gets no
  // storehouse weapon.
  control->m_gameState = Game_State_runing;
  TeammateLogic* tl = spawnMate(at, prefabName, 0);
  tl->m_active = true;
  TeammateManager::AddTeammateLogic(tl);
  frames(1);
  return tl;
}

bool TeammateTest::logged(const std::string& part) const {
  for (const std::string& line : errors)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TeammateData* TeammateTest::data(TeammateLogic* tl) { return tl->gameObject()->getComponent<TeammateData>(); }

int TeammateTest::storehouseCount(int dataId) {
  int n = 0;
  // Counts by the item's data id, not by the map's key, which identifies the single instance.
  for (const auto& [id, item] : playerMaterialManager::AllMaterals())
    if (item->m_matIdx == dataId) ++n;
  return n;
}

}  // namespace teammates_test
