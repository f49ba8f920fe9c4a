/*
 * Opens the bag and the storehouse through the view stack and supplies the pieces placed around
 * them. Pieces are built as separate instances and put directly into the bag or storehouse, past
 * the merging that normal adding would do. A worn piece is a stored one marked as used, whose id
 * is written to the player's slot, so place it before opening a view. The readers at the end turn
 * a view's scene nodes into plain strings for comparison.
 */
#include "tests/screens/inventory/item_screen_fixture.hpp"

#include <fstream>
#include <sstream>

#include "combat/teammates/teammate_data.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/ammo/ammo_chooser.hpp"
#include "screens/inventory/bag/bag_view.hpp"
#include "screens/inventory/storehouse/store_house.hpp"

namespace inventory_test {

void ItemScreenTest::SetUp() {
  // Must come first: the base resets the player record, and the lessons completed below are part
  // of the player's state.
  InventoryTest::SetUp();
  std::ifstream in("assets/Resources/xmlData/msg.xml");
  std::stringstream text;
  text << in.rdbuf();
  vorn::Common::GameData::m_msg.clear();
  vorn::Common::readTextTable(vorn::Common::GameData::m_msg, text.str(), "msg", vorn::res_Location_en);
  for (int lesson = 0; lesson < teachIdx_max; ++lesson) PlayerData::completeTeach(static_cast<teachIdx>(lesson));
}

BagView* ItemScreenTest::openBag() {
  auto* view = dynamic_cast<BagView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_bag, nullptr));
  // A function that returns a value cannot use a fatal assertion, so on failure the test is marked
  // failed and the caller receives null.
  EXPECT_NE(view, nullptr);
  frames(2);
  return view;
}

StoreHouse* ItemScreenTest::openStore(TeammateData* mate) {
  auto* view = dynamic_cast<StoreHouse*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_storehouse, nullptr));
  EXPECT_NE(view, nullptr);
  // The companion is assigned before the first frames run, so the view does not spend them showing
  // the player.
  if (view && mate) {
    view->m_isRole = false;
    view->m_teamData = mate;
  }
  frames(2);
  return view;
}

TeammateData* ItemScreenTest::companion(bool wearsArmour, std::vector<int> weapons) {
  auto* mate = engine::createGameObject("mate")->addComponent<TeammateData>();
  // The fields are filled before the frame below, so they are in place when the component starts.
  mate->m_canUseEquip = wearsArmour;
  mate->m_weaponIdxs = std::move(weapons);
  mate->m_baseHp = 100;
  mate->m_basePower = 100;
  frames(1);
  return mate;
}

namespace {

MaterialRef made(int dataId, int count, int durability) {
  MaterialRef mb = playerMaterialManager::createMaterial(dataId);
  EXPECT_TRUE(mb) << dataId;
  if (!mb) return nullptr;
  mb->m_num = count;
  // Zero is a real durability and is applied; a negative value keeps what the new piece came with.
  // Items without wear, such as wood, ignore it.
  if (durability >= 0 && mb->wear()) mb->wear()->m_curDurability = durability;
  return mb;
}

}  // namespace

MaterialRef ItemScreenTest::storeApart(int dataId, int count, int durability) {
  MaterialRef mb = made(dataId, count, durability);
  // Entered under its own instance id, so it stays a separate entry even if the same item is
  // already stored.
  if (mb) playerMaterialManager::AllMaterals().tryAdd(mb->m_idx, mb);
  return mb;
}

MaterialRef ItemScreenTest::carryApart(int dataId, int count, int durability) {
  MaterialRef mb = made(dataId, count, durability);
  if (!mb) return nullptr;
  // The instance goes into the bag alone and is not registered in the storehouse, which tests rely
  // on when they look it up there.
  PlayerData::m_bagData.restoreNormal(mb);
  return mb;
}

MaterialRef ItemScreenTest::wearWeapon(int slot, int dataId, int durability) {
  MaterialRef mb = storeApart(dataId, 1, durability);
  // The item must exist and have wear, since both are used directly here. The used flag and the
  // slot's id belong together: setting one without the other leaves a piece that is half worn.
  mb->wear()->m_isUsed = true;
  PlayerData::setUsedWeapon(slot, mb->m_idx, false);
  return mb;
}

MaterialRef ItemScreenTest::wearArmour(int dataId, int durability) {
  MaterialRef mb = storeApart(dataId, 1, durability);
  mb->wear()->m_isUsed = true;
  // Armour types start at 1 and slots at 0: a cap goes to slot 0 and a jacket to slot 1.
  PlayerData::setUsedEquip(static_cast<int>(mb->getType()) - 1, mb->m_idx);
  return mb;
}

int ItemScreenTest::allShots(int dataId) {
  // Loaded shots live in the slot's counter and in neither store, so all three places are added
  // up. Taking off a bow with 12 arrows moves them between places and must leave this sum
  // unchanged.
  int n = PlayerData::m_bagData.numOfMaterial(dataId) + playerMaterialManager::getMaterialNumByMaterialDataIdx(dataId);
  for (int slot = 0; slot < PlayerData::getWeaponCount(); ++slot)
    if (PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] == dataId) n += PlayerData::getCurUsedBulletNum(slot);
  return n;
}

std::vector<std::string> ItemScreenTest::toasts(vorn::UI::BaseUI* view) {
  std::vector<std::string> out;
  engine::GameObject* canvas = view ? view->gameObject()->findChild("Canvas") : nullptr;
  for (size_t i = 0; canvas && i < canvas->childCount(); ++i) {
    engine::GameObject* c = canvas->child(i);
    // A toast queued for destruction can still be a child of the canvas, so it is skipped. The
    // rest come in child order, and tests take the last as the newest.
    if (c->name() != "toastText" || c->isDestroyQueued()) continue;
    if (auto* t = c->getComponent<engine::ui::Text>()) out.push_back(t->text());
  }
  return out;
}

std::vector<std::string> ItemScreenTest::chooserEntries(vorn::UI::BaseUI* view) {
  std::vector<std::string> out;
  auto* screen = dynamic_cast<ItemScreen*>(view);
  engine::GameObject* content = screen ? ammo_chooser::content(screen->m_selectedBulletPanel.get()) : nullptr;
  for (size_t i = 0; content && i < content->childCount(); ++i) {
    engine::GameObject* entry = content->child(i);
    // Hidden entries are passed over, so the list matches what the player sees. An active Text1
    // marks the unload entry; other entries need a Text child with the count.
    if (!entry->activeSelf()) continue;
    engine::GameObject* unload = entry->findChild("Text1");
    if (unload && unload->activeSelf()) {
      out.push_back("unload");
      continue;
    }
    auto* count = entry->findChild("Text")->getComponent<engine::ui::Text>();
    out.push_back(count->text());
  }
  return out;
}

}  // namespace inventory_test
