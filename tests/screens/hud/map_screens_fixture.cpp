#include "tests/screens/hud/map_screens_fixture.hpp"

#include "framework/common/game_data.hpp"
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

}  // namespace hud_test
