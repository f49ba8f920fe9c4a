/*
 * Builds the world the item screen tests run in and checks the language of what they show. Tables,
 * player record, storehouse and current language are static and outlive a test, so set-up reloads
 * or resets them before the view stack is created, and tear-down clears the player's part again.
 * Tests then open views and advance the application by frames. Asset paths are relative, so the
 * tests must run from the directory that holds assets.
 */
#include "tests/screens/inventory/inventory_fixture.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/scene.hpp"
#include "engine/ui/text.hpp"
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
  // The table is cleared and read afresh for each test, so a test may change an item's record,
  // such as its stack capacity, without affecting the next.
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

void InventoryTest::speak(vorn::res_Location language) {
  std::ifstream in("assets/Resources/xmlData/msg.xml");
  std::stringstream text;
  text << in.rdbuf();
  // Call this before opening a view whose labels are to be checked: it replaces the message table
  // and the current language together, and the two must agree.
  GameData::m_msg.clear();
  vorn::Common::readTextTable(GameData::m_msg, text.str(), "msg", language);
  vorn::Global::m_curLanguage = language;
}

namespace {

// UTF-8 lead bytes of three-byte characters (the CJK blocks and their punctuation).
bool hasChinese(const std::string& text) {
  // Continuation bytes run from 0x80 to 0xBF and two-byte leads from 0xC2 to 0xDF, so neither
  // gives 0xE0 under the mask. An accented Latin letter is thus not counted, but a full-width
  // colon, starting with 0xEF, is.
  return std::any_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xF0) == 0xE0; });
}

bool hasLatin(const std::string& text) {
  // The cast is needed because isalpha is undefined for negative values, which bytes above 0x7F
  // become where char is signed.
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

}  // namespace

void InventoryTest::expectLabels(engine::GameObject* view, vorn::res_Location language, std::initializer_list<Label> labels) {
  const bool chinese = language != vorn::res_Location_en;
  for (const Label& l : labels) {
    engine::GameObject* node = view->find(l.path);
    auto* label = node ? node->getComponent<engine::ui::Text>() : nullptr;
    // Ends this helper at the first missing label, but the calling test goes on.
    ASSERT_TRUE(label) << l.path;
    EXPECT_EQ(label->text(), GameData::getMsgBykeyStr(l.key)) << l.path;
    EXPECT_EQ(hasChinese(label->text()), chinese) << l.path;
  }
  for (engine::ui::Text* t : view->getComponentsInChildren<engine::ui::Text>(true)) {
    const std::string& text = t->text();
    // Fails for Chinese mixed with Latin letters, or for any Chinese in English. Digits pass in
    // both languages, and so does a purely Latin text in a Chinese view unless it is among the
    // listed labels.
    EXPECT_FALSE(hasChinese(text) && (hasLatin(text) || !chinese)) << t->gameObject()->name() << ": " << text;
  }
}

// A full stack is 50 stones, so 9 slots take 450 and leave one of the bag's ten free.
void InventoryTest::fillSlotsWithStone(int slots) { PlayerData::m_bagData.addMaterial(kStone, 50 * slots, nullptr); }

}  // namespace inventory_test
