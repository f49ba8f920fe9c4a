// The maps the game ships: each loads without a problem and has what play needs of it (its map
// root, entry points on walkable ground, exits to maps and entry points that exist, companion
// places at home), every map can be reached from home and leads back, and the map descriptions
// name exactly these maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/game_object.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/tiled/map_loader.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "tests/world/maps/support/world_fixture.hpp"
#include "world/maps/map_script.hpp"
#include "world/triggers/change_map.hpp"
#include "world/triggers/enable_ui_trigger.hpp"
#include "world/triggers/work_bench_trigger.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMapFolder = "Prefabs/map/";

struct Exit {
  std::string to;
  int entry;
};

struct ShippedMap {
  std::string name;
  std::string savedFileName;
  size_t entries = 0;
  std::vector<Exit> exits;
  std::set<std::string> spots;
  std::set<int> benches;
  bool restSpot = false;
};

std::vector<std::string> shippedNames() {
  std::vector<std::string> names;
  for (const auto& f : fs::directory_iterator(engine::paths::assetsRoot() / "Resources" / "Prefabs" / "map"))
    if (f.path().extension() == ".tmj") names.push_back(f.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ShippedMaps : public world_test::WorldTest {
 protected:
  // Loads the map and checks what it can on the spot; none when it does not load.
  std::optional<ShippedMap> look(const std::string& name) {
    engine::tiled::LoadedMap loaded = engine::tiled::loadMap(kMapFolder + name);
    if (!loaded) {
      ADD_FAILURE() << name << " does not load";
      return std::nullopt;
    }
    EXPECT_EQ(loaded.errors, 0) << name;
    ShippedMap out;
    out.name = name;
    auto* script = loaded.root->getComponent<MapScript>();
    auto* ground = loaded.root->getComponent<engine::NavSurface>();
    EXPECT_TRUE(script && ground) << name;
    if (!script || !ground) return std::nullopt;
    out.savedFileName = script->m_savedFileName;
    out.entries = script->m_roleInitPosstion.size();
    EXPECT_FALSE(script->m_name.empty()) << name;
    EXPECT_NE(script->m_mapType, vorn::MapType_none) << name;
    EXPECT_GT(script->m_mapSize.x, 9.6f) << name << " is narrower than the view";
    EXPECT_GT(script->m_mapSize.y, 5.4f) << name << " is lower than the view";
    auto mesh = ground->mesh();
    EXPECT_TRUE(mesh) << name;
    for (size_t i = 0; mesh && i < out.entries; ++i) {
      const engine::Vec2 p = script->m_roleInitPosstion[i];
      auto on = mesh->nearestPoint(p, 0.05f);
      EXPECT_TRUE(on && engine::distance(*on, p) < 0.05f) << name << ": entry point " << i << " is not on walkable ground";
    }
    // From the first entry point the player can walk to every other one and into every exit.
    auto walksTo = [&](engine::Vec2 to, float within) {
      if (!mesh || out.entries == 0) return false;
      const engine::NavPath way = mesh->findPath(script->m_roleInitPosstion[0], to);
      return way.status == engine::NavPath::Status::Complete && engine::distance(way.points.back(), to) <= within;
    };
    for (size_t i = 1; i < out.entries; ++i)
      EXPECT_TRUE(walksTo(script->m_roleInitPosstion[i], 0.3f)) << name << ": entry point " << i << " cannot be walked to";
    for (changeMap* exit : loaded.root->getComponentsInChildren<changeMap>(true)) {
      EXPECT_TRUE(exit->m_nextMap.starts_with(kMapFolder)) << name << ": " << exit->gameObject()->name();
      out.exits.push_back({exit->m_nextMap.substr(std::string(kMapFolder).size()), exit->m_posIdx});
      EXPECT_TRUE(walksTo(exit->transform().position(), exit->m_activedDistance))
          << name << ": exit " << exit->gameObject()->name() << " cannot be walked to";
    }
    for (int i = 0; i < 8; ++i)
      if (script->spotPosition("teammate_p" + std::to_string(i))) out.spots.insert("teammate_p" + std::to_string(i));
    for (WorkBenchTrigger* bench : loaded.root->getComponentsInChildren<WorkBenchTrigger>(true)) out.benches.insert(bench->m_workBench);
    out.restSpot = false;
    for (EnableUITrigger* t : loaded.root->getComponentsInChildren<EnableUITrigger>(true))
      out.restSpot = out.restSpot || t->m_uiNodeName == "btn_Sleeping";
    engine::destroy(loaded.root);
    frames(1);
    return out;
  }
};

TEST_F(ShippedMaps, EveryMapIsPlayableAndConnected) {
  std::map<std::string, ShippedMap> maps;
  for (const std::string& name : shippedNames())
    if (auto m = look(name)) maps[name] = *m;
  ASSERT_GE(maps.size(), 9u);
  // The boat has no exit: the end of the prologue takes the player from it to the beach's entry 1.
  maps["Boat"].exits.push_back({"Seaside_01", 1});

  for (const auto& [name, m] : maps) {
    EXPECT_EQ(m.savedFileName, name + ".dat") << "the controller knows a map by its state file's name";
    EXPECT_GE(m.entries, 1u) << name;
    EXPECT_FALSE(m.exits.empty()) << name << " cannot be left";
    for (const Exit& e : m.exits) {
      auto to = maps.find(e.to);
      ASSERT_NE(to, maps.end()) << name << " leads to " << e.to << ", which does not exist";
      EXPECT_LT(static_cast<size_t>(e.entry), to->second.entries) << name << " -> " << e.to;
    }
  }
  EXPECT_GE(maps["Seaside_01"].entries, 2u);
  for (const char* home : {"CaveOut", "SafeRoom"}) {
    EXPECT_EQ(maps[home].spots.size(), 8u) << home << " needs a place for every companion";
    EXPECT_EQ(maps[home].benches, (std::set<int>{0, 1, 2, 3})) << home << " needs its four workbenches";
    EXPECT_TRUE(maps[home].restSpot) << home << " needs a place to rest";
  }

  // From home every field map can be reached, and from every map home again (the prologue's
  // maps lead on to the beach, which leads home).
  auto reachable = [&](const std::string& from, bool backwards) {
    std::set<std::string> seen{from};
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
      const std::string at = todo.back();
      todo.pop_back();
      for (const auto& [name, m] : maps)
        for (const Exit& e : m.exits) {
          const std::string& next = backwards ? name : e.to;
          if ((backwards ? e.to : name) == at && seen.insert(next).second) todo.push_back(next);
        }
    }
    return seen;
  };
  const auto fromHome = reachable("CaveOut", false);
  const auto toHome = reachable("CaveOut", true);
  for (const auto& [name, m] : maps) {
    if (name != "Tutorial" && name != "Boat") {
      EXPECT_TRUE(fromHome.count(name)) << name << " cannot be reached from home";
    }
    EXPECT_TRUE(toHome.count(name)) << "there is no way home from " << name;
  }
}

TEST_F(ShippedMaps, TheMapDescriptionsNameExactlyTheShippedMaps) {
  auto xml = engine::resources::loadText("xmlData/mapdes");
  ASSERT_TRUE(xml);
  vorn::Common::MapDesTable table;
  vorn::Common::readMapDesTable(table, *xml, "xmlData/mapdes");
  std::set<std::string> described;
  for (const auto& [row, des] : table) {
    ASSERT_TRUE(des.name.ends_with("(Clone)")) << des.name;
    described.insert(des.name.substr(0, des.name.size() - 7));
  }
  const auto names = shippedNames();
  EXPECT_EQ(described, std::set<std::string>(names.begin(), names.end()));
}

}  // namespace
