#include "tests/screens/inventory/compose_fixture.hpp"

#include <any>
#include <fstream>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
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
  std::ifstream in("assets/Resources/ControlBenchData.json");
  std::stringstream text;
  text << in.rdbuf();
  GameData::m_controlBnechData = vorn::Common::readControlBenchData(text.str(), "ControlBenchData");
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
  view->gameObject()->sendMessage("setBench", bench);
  frames(2);
  return dynamic_cast<ComposView*>(view);
}

WorkBnechBuildView* ComposeTest::openBuild(ControlBench_type bench) {
  auto param = std::make_shared<vorn::UI::uiParam>();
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
  return text ? text->text() : "<no text at " + std::string(path) + ">";
}

void ComposeTest::click(const ComposView* view, const char* path) {
  engine::GameObject* go = at(view, path);
  auto* button = go ? go->getComponent<engine::ui::Button>() : nullptr;
  ASSERT_NE(button, nullptr) << path;
  button->onClick.invoke();
}

}  // namespace inventory_test
