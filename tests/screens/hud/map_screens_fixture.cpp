/*
 * Prepares map data for the map and item card tests, then opens cards and reads toasts. Rows and
 * unlocked maps are given by the same short name: "Jungle_03" becomes "Jungle_03(Clone)" in the
 * table and "Prefabs/map/Jungle_03" in the unlocked list. Both setters replace what was there, so
 * a test calls them before openCard.
 */
#include "tests/screens/hud/map_screens_fixture.hpp"

#include "framework/common/game_data.hpp"
#include "engine/ui/text.hpp"
#include "player/player_data.hpp"

using vorn::Common::GameData;

namespace hud_test {

void MapScreensTest::useMapRecords(std::initializer_list<MapRow> rows) {
  std::string xml = "<Msg>";
  for (const MapRow& r : rows)
    xml += "<Item id=\"" + r.map + "(Clone)\" mapName=\"" + r.mapName + "\" monsterName=\"" + r.monsterName +
           "\" monsterAtk=\"" + r.monsterAtk + "\" monsterDef=\"" + r.monsterDef + "\" foodid=\"" + r.foodid +
           "\" monsterfoodId=\"" + r.monsterfoodId + "\" shopName=\"" + r.shopName + "\" shopIndex=\"" + r.shopIndex +
           "\"/>";
  xml += "</Msg>";
  GameData::m_mapDesData.clear();
  vorn::Common::readMapDesTable(GameData::m_mapDesData, xml, "mapdes (test)");
}

void MapScreensTest::unlockOnly(std::initializer_list<const char*> maps) {
  PlayerData::m_curUnlockMap.clear();
  for (const char* map : maps) PlayerData::m_curUnlockMap.push_back(std::string("Prefabs/map/") + map);
}

itemDesView* MapScreensTest::openCard(int itemId, itemDesView::Form form) {
  itemDesView* card = itemDesView::show(itemId, form);
  EXPECT_TRUE(card);
  frames(2);
  return card;
}

std::vector<std::string> MapScreensTest::toastsOf(const vorn::UI::BaseUI& view) {
  std::vector<std::string> out;
  engine::GameObject* canvas = view.gameObject()->findChild("Canvas");
  // A view without a Canvas child gives an empty list, through the null check in the loop
  // condition.
  for (size_t i = 0; canvas && i < canvas->childCount(); ++i) {
    engine::GameObject* c = canvas->child(i);
    if (c->name() != "toastText" || c->isDestroyQueued()) continue;
    if (auto* t = c->getComponent<engine::ui::Text>()) out.push_back(t->text());
  }
  return out;
}

}  // namespace hud_test
