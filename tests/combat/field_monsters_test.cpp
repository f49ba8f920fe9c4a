// The monsters the field maps ship with: each map has its own, every one stands where the player
// can walk up to it, has an id of its own for its saved record, comes back after its delay and
// keeps a sound hour window; the boss waits in the old town. A dead wolf of a shipped map stays
// dead when the player comes back too soon and is there again once its delay has passed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "combat/monsters/boss_logic.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/tiled/map_loader.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/monster_data.hpp"

namespace {

struct FieldMap {
  const char* name;
  bool boss;
};

const FieldMap kFieldMaps[] = {{"CaveOutSide", false}, {"Jungle_03", false},  {"Jungle_04", false},  {"Jungle_07", false},
                               {"Pier_09", false},     {"Seaside_01", false}, {"Seaside_08", false}, {"Town_05", true}};

// The shipped maps in play at noon, with a save slot of their own and the Unix clock pinned.
class FieldMonsters : public ::testing::Test {
 protected:
  static constexpr double kNow = 1'800'000'000;
  void SetUp() override {
    std::filesystem::create_directories(dir_);
    engine::paths::setDataDir(dir_);
    vorn::Global::setPaths(dir_.string(), dir_.string());
    vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
    MapScript::clearCachedMapData();
    PlayerData::resetRecord();
    engine::wall_clock::pin(kNow);
    TimeUnit::GameTime.AllTime = 12 * 3600;
    engine::createGameObject("timeObject")->addComponent<TimeUnit>();
    engine::createGameObject("control")->addComponent<GameControl>()->m_gameState = Game_State_runing;
    frames(1);
  }
  void TearDown() override {
    engine::wall_clock::unpin();
    MapScript::clearCachedMapData();
    PlayerData::resetRecord();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app.step(1.0f / 60);
  }
  engine::tiled::LoadedMap load(const std::string& name) {
    engine::tiled::LoadedMap loaded = engine::tiled::loadMap("Prefabs/map/" + name);
    frames(1);
    return loaded;
  }
  static engine::GameObject* monsterNamed(engine::GameObject* root, const std::string& name) {
    engine::GameObject* layer = root->findChild("monsters");
    return layer ? layer->findChild(name) : nullptr;
  }
  engine::Application app;
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("field_monsters_" + std::to_string(::getpid()));
};

TEST_F(FieldMonsters, EveryFieldMapHasMonstersThePlayerCanReachEachWithItsOwnRecord) {
  for (const FieldMap& field : kFieldMaps) {
    SCOPED_TRACE(field.name);
    engine::tiled::LoadedMap loaded = load(field.name);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.errors, 0);
    auto* script = loaded.root->getComponent<MapScript>();
    auto mesh = loaded.root->getComponent<engine::NavSurface>()->mesh();
    ASSERT_TRUE(script && mesh && !script->m_roleInitPosstion.empty());
    std::set<int> ids;
    int bosses = 0;
    const auto monsters = loaded.root->getComponentsInChildren<Monster>(true);
    EXPECT_GE(monsters.size(), 3u);
    for (Monster* m : monsters) {
      const std::string who = m->gameObject()->name();
      if (m->isBoss()) ++bosses;
      ASSERT_TRUE(m->m_md) << who;
      EXPECT_GE(m->m_md->m_uuid, 0) << who;
      EXPECT_TRUE(ids.insert(m->m_md->m_uuid).second) << who << " shares its id " << m->m_md->m_uuid;
      // A boss is beaten once; everyone else comes back.
      EXPECT_EQ(m->m_md->m_flushDelta > 0, !m->isBoss()) << who;
      const bool window = m->m_showTimeLimiteUp >= 0 || m->m_showTimeLimiteDown >= 0;
      if (window) {
        EXPECT_TRUE(m->m_showTimeLimiteUp >= 0 && m->m_showTimeLimiteUp <= m->m_showTimeLimiteDown && m->m_showTimeLimiteDown <= 23)
            << who << " shows from " << m->m_showTimeLimiteUp << " to " << m->m_showTimeLimiteDown;
      }
      // Where it stands the player can walk to, from where the player comes in.
      const engine::Vec2 at = m->transform().position();
      const engine::NavPath way = mesh->findPath(script->m_roleInitPosstion[0], at);
      EXPECT_TRUE(way.status == engine::NavPath::Status::Complete && engine::distance(way.points.back(), at) < 0.3f)
          << who << " at (" << at.x << ", " << at.y << ") cannot be walked to";
      EXPECT_TRUE(m->m_wanderArea.w > 0 && m->m_wanderArea.h > 0) << who << " has nowhere to wander";
    }
    EXPECT_EQ(bosses, field.boss ? 1 : 0);
    engine::destroy(loaded.root);
    frames(1);
  }
}

TEST_F(FieldMonsters, ADeadWolfStaysDeadUntilItsDelayHasPassedAndThenStandsAgain) {
  engine::tiled::LoadedMap loaded = load("CaveOutSide");
  ASSERT_TRUE(loaded);
  Monster* wolf = monsterNamed(loaded.root, "Wolf_1")->getComponent<Monster>();
  const float delay = wolf->m_md->m_flushDelta;
  ASSERT_GT(delay, 0);
  AttackAttribute blow;
  blow.m_BaseDamage = 1e6f;
  blow.m_AttackType = vorn::attack_typ_normal;
  wolf->Attacked(blow);
  ASSERT_EQ(wolf->m_ai->CurState(), MonsterAI_State_die);
  engine::destroy(loaded.root);
  frames(1);

  struct Visit {
    double after;
    bool there;
  };
  for (const Visit v : {Visit{delay - 5, false}, Visit{delay + 5, true}}) {
    engine::wall_clock::pin(kNow + v.after);
    loaded = load("CaveOutSide");
    ASSERT_TRUE(loaded);
    frames(1);
    engine::GameObject* again = monsterNamed(loaded.root, "Wolf_1");
    const bool there = again && !again->isDestroyQueued() && again->activeInHierarchy();
    EXPECT_EQ(there, v.there) << v.after << " s after its death";
    EXPECT_TRUE(monsterNamed(loaded.root, "Wolf_2")) << "the other wolf lives on";
    engine::destroy(loaded.root);
    frames(1);
  }
}

}  // namespace
