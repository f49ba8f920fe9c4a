// A dead monster counts for a kill task by the name key its template carries (m_monsterName):
// a kill task naming a key that no monster template under "Prefabs/monster" carries can never
// be done.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "combat/monsters/monster.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/task_type_data.hpp"
#include "tools/check-content/checks.hpp"

namespace check_content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "Prefabs/monster";
constexpr std::string_view kLayout = ".prefab.json";

// The name keys of the monster templates, each template built as the game builds it (a broken
// template is reported by the layout checks).
std::set<std::string> monsterNameKeys() {
  std::set<std::string> keys;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(engine::paths::resourcesDir() / kFolder, ec)) {
    const std::string file = entry.path().filename().string();
    if (!entry.is_regular_file() || !file.ends_with(kLayout)) continue;
    const std::string path = std::string(kFolder) + "/" + file.substr(0, file.size() - kLayout.size());
    auto prefab = engine::prefabs::load(path);
    if (!prefab) continue;
    engine::FieldContext ctx(path);
    std::unique_ptr<engine::GameObject> root = engine::prefabs::build(engine::Scene::current(), prefab->root, ctx);
    if (!root) continue;
    for (const Monster* monster : root->getComponentsInChildren<Monster>(true)) keys.insert(monster->m_monsterName);
  }
  return keys;
}

}  // namespace

void checkKillNames(const ContentPack& pack, Report& report) {
  const std::set<std::string> keys = monsterNameKeys();
  for (const auto& [id, task] : pack.tasks) {
    const auto* kill = dynamic_cast<const vorn::Common::taskKillData*>(task->m_data.get());
    if (!kill) continue;
    for (const std::string& name : kill->m_killMonster) {
      if (!keys.contains(name))
        report.error("task " + std::to_string(id) + ": kills \"" + name + "\", the name key of no monster template under " +
                     std::string(kFolder) + "; no kill can count for it");
    }
  }
}

}  // namespace check_content
