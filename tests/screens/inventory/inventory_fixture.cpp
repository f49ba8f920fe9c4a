#include "tests/screens/inventory/inventory_fixture.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"

using vorn::Common::GameData;

namespace inventory_test {

void InventoryTest::SetUp() {
  std::ifstream in("assets/Resources/xmlData/materials_en.xml");
  std::stringstream text;
  text << in.rdbuf();
  GameData::m_materialData.clear();
  vorn::Common::readMaterialTable(GameData::m_materialData, text.str(), "materials_en");
  vorn::Global::m_curLanguage = vorn::res_Location_en;
  PlayerData::resetRecord();
  PlayerData::m_bagData.Slots(10);
  playerMaterialManager::reset();
  for (const std::string* name : {&GameData::BROADCAST_PlayerDataChanged, &GameData::BROADCAST_taskChanged,
                                  &GameData::BROADCAST_BagSlotChange, &GameData::BROADCAST_BuyEvent})
    vorn::BroadcastCenter::registerBroadcast(*name);
  engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
}

void InventoryTest::TearDown() {
  PlayerData::resetRecord();
  playerMaterialManager::reset();
}

void InventoryTest::frames(int n) {
  for (int i = 0; i < n; ++i) app.step(1.0f / 60);
}

void InventoryTest::fillSlotsWithStone(int slots) { PlayerData::m_bagData.addMaterial(kStone, 50 * slots, nullptr); }

}  // namespace inventory_test
