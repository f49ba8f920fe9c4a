#pragma once
// The HUD fixture with what the map screens and the item card read: map description records of
// the test's own, and unlocked maps by short name.
#include <initializer_list>
#include <string>
#include <vector>

#include "screens/hud/item_card/item_des_view.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {

// One map description row: the map's short name, its display key, and the table's lists.
struct MapRow {
  std::string map;
  std::string mapName;
  std::string foodid;
  std::string monsterName = "";
  std::string monsterAtk = "";
  std::string monsterDef = "";
  std::string monsterfoodId = "";
  std::string shopName = "";
  std::string shopIndex = "";
};

class MapScreensTest : public HudFixture {
 protected:
  // The map descriptions become these rows, keyed 0, 1, 2 ... in order.
  void useMapRecords(std::initializer_list<MapRow> rows);
  // The unlocked maps become these (short names; "Prefabs/map/" is put before each).
  void unlockOnly(std::initializer_list<const char*> maps);
  // Opens the item card and lets it start.
  itemDesView* openCard(int itemId, itemDesView::Form form);
  // The texts of the toasts on a view's canvas ("Canvas", the view's first child).
  static std::vector<std::string> toastsOf(const vorn::UI::BaseUI& view);
};

}  // namespace hud_test
