/*
 * Builds the world the crafting and build dialog tests run in and gives them short ways to open,
 * press and read those dialogs. SetUp loads the shipped bench records and English texts on top of
 * the item screens' setup and points saving at a temporary directory; TearDown undoes this in the
 * reverse spirit, with the base class last. A test usually picks its recipes with useTable, fills
 * the storehouse with store, sets a bench level, and only then opens a dialog, which reads that
 * shared global state. The path helpers all go through at(), which passes a missing view or object
 * on as null.
 */
#include "tests/screens/inventory/compose_fixture.hpp"

#include <unistd.h>

#include <any>
#include <fstream>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/modal_pause.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "screens/inventory/compose/work_bnech_build_view.hpp"

using vorn::Common::GameData;

namespace inventory_test {

void ComposeTest::SetUp() {
  InventoryTest::SetUp();
  // The path is relative, so the tests have to run from the directory that holds assets.
  std::ifstream in("assets/Resources/ControlBenchData.json");
  std::stringstream text;
  text << in.rdbuf();
  GameData::m_controlBnechData = vorn::Common::readControlBenchData(text.str(), "ControlBenchData");
  // Both text tables are read into the same map, so it is emptied once before the loop and not
  // between the two.
  GameData::m_msg.clear();
  for (const char* table : {"msg", "msg2"}) {
    std::ifstream msg(std::string("assets/Resources/xmlData/") + table + ".xml");
    std::stringstream texts;
    texts << msg.rdbuf();
    vorn::Common::readTextTable(GameData::m_msg, texts.str(), table, vorn::res_Location_en);
  }
  PlayerData::completeTeach(teachIdx_hecheng);  // the lesson has tests of its own
  TimeUnit::setGameTime(0);
  vorn::ModalPause::clear();
  // The process id and the test's name together keep test processes running side by side out of
  // each other's saves.
  saves = std::filesystem::temp_directory_path() /
          ("compose_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(saves);
  vorn::Global::mCurSavePath = saves.string() + "/";
}

void ComposeTest::TearDown() {
  vorn::ModalPause::clear();
  // The save path is cleared before its directory is removed, so the global never names a
  // directory that is gone.
  vorn::Global::mCurSavePath.clear();
  std::filesystem::remove_all(saves);
  GameData::m_controlBnechData.reset();
  InventoryTest::TearDown();
}

void ComposeTest::useTable(const std::vector<Recipe>& recipes) {
  GameData::m_materialData.clear();
  // Gives a record with default values and a single placeholder ingredient, -1 with count 0, which
  // the recipes below replace by their own needs.
  auto plain = [](int id, vorn::material_type kind) {
    auto md = std::make_shared<vorn::Common::MaterialData>();
    md->m_Id = id;
    md->m_Name = "item " + std::to_string(id);
    md->m_type = kind;
    md->m_productMaterialId = {-1};
    md->m_productMaterialNum = {0};
    md->m_makeTime = -1;
    md->m_Capacity = 50;
    md->m_prodectNum = 1;
    return md;
  };
  // Wood is put in whatever the recipes are, because a Recipe without needs of its own asks for
  // one wood.
  GameData::m_materialData.set(kWood, plain(kWood, vorn::material_type_base));
  GameData::m_materialData.set(kFireAxePrint, plain(kFireAxePrint, vorn::material_type_tuzhi));
  for (const Recipe& r : recipes) {
    std::shared_ptr<vorn::Common::MaterialData> md;
    // A weapon needs the derived record for its attack kind. The assignment from plain() below
    // goes through a MaterialData and copies only that base part, so the attack kind set here
    // survives it.
    if (r.kind == vorn::material_type_wuqi) {
      auto weapon = std::make_shared<vorn::Common::WeaponData>();
      weapon->m_atkType = static_cast<vorn::attack_type>(r.attack);
      md = weapon;
    } else {
      md = std::make_shared<vorn::Common::MaterialData>();
    }
    *md = *plain(r.id, static_cast<vorn::material_type>(r.kind));
    md->m_WorkBenchIdx = r.bench;
    md->m_WorkBenchLevel = r.level;
    md->m_starNum = r.stars;
    md->m_makeTime = r.makeTime;
    // Without clearing, the placeholder would stay in front of the real needs. The two lists run
    // in parallel: the count at an index belongs to the id at the same index.
    md->m_productMaterialId.clear();
    md->m_productMaterialNum.clear();
    for (const auto& [id, n] : r.needs) {
      md->m_productMaterialId.push_back(id);
      md->m_productMaterialNum.push_back(n);
    }
    GameData::m_materialData.set(r.id, md);
  }
}

void ComposeTest::store(std::initializer_list<std::pair<int, int>> items) {
  playerMaterialManager::clearAll();
  for (const auto& [id, n] : items) playerMaterialManager::AddMaterial(id, n);
}

int ComposeTest::held(int id) const { return playerMaterialManager::getMaterialNumByMaterialDataIdx(id); }

ComposView* ComposeTest::openCrafting(ControlBench_type bench) {
  vorn::UI::BaseUI* view = vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_compositeView, nullptr);
  EXPECT_NE(view, nullptr);
  if (!view) return nullptr;
  // The bench is sent before the first frames run, so the dialog's start step already knows it.
  view->gameObject()->sendMessage("setBench", bench);
  frames(2);
  return dynamic_cast<ComposView*>(view);
}

WorkBnechBuildView* ComposeTest::openBuild(ControlBench_type bench) {
  auto param = std::make_shared<vorn::UI::uiParam>();
  // Unlike the crafting dialog, this one gets its bench in the load parameters, under this key.
  param->PutObjectValue("m_type", bench);
  auto* view = dynamic_cast<WorkBnechBuildView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_ctlBenchBuildView, param));
  EXPECT_NE(view, nullptr);
  frames(2);
  return view;
}

void ComposeTest::closeTop() {
  vorn::UI::UIManager::DestoryCurActived();
  frames(1);
}

engine::GameObject* ComposeTest::at(const ComposView* view, const char* path) {
  return view ? view->gameObject()->find(path) : nullptr;
}

std::string ComposeTest::textAt(const ComposView* view, const char* path) {
  engine::GameObject* go = at(view, path);
  auto* text = go ? go->getComponent<engine::ui::Text>() : nullptr;
  // Returns the path instead of failing, so the caller's comparison prints which object had no
  // text.
  return text ? text->text() : "<no text at " + std::string(path) + ">";
}

void ComposeTest::click(const ComposView* view, const char* path) {
  engine::GameObject* go = at(view, path);
  auto* button = go ? go->getComponent<engine::ui::Button>() : nullptr;
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_NE(button, nullptr) << path;
  button->onClick.invoke();
}

std::vector<std::string> ComposeTest::toasts(const ComposView* view) {
  std::vector<std::string> out;
  engine::GameObject* canvas = at(view, "Canvas");
  // A missing canvas ends the loop at once and gives an empty list.
  for (size_t i = 0; canvas && i < canvas->childCount(); ++i) {
    engine::GameObject* child = canvas->child(i);
    if (child->name() != "toastText") continue;
    if (auto* text = child->getComponent<engine::ui::Text>()) out.push_back(text->text());
  }
  return out;
}

}  // namespace inventory_test
