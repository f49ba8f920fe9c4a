#pragma once
// The home storehouse's five pages: which page each stored instance is shown on, the total
// count shown beside the tabs as "(N)", the count on each tab and the order within a page
// (ascending stars, equal stars in the storehouse's own order). The storehouse screen builds its
// pages with these, and so does the world map's storehouse-to-bag transfer panel, so that both
// put an item on the same page in the same place.
//
// Unlike the bag, a page shows one entry per stored instance, whatever its count. Worn weapons
// and armour (the player's or a companion's) are counted but shown nowhere; blueprints and
// special items are neither shown nor counted.
#include <array>
#include <string>
#include <vector>

#include "player/material_base.hpp"
#include "player/player_material_manager.hpp"

enum Page_idx : int {
  Page_idx_none = -1,
  Page_idx_wq = 0,  // weapons and ammunition
  Page_idx_zb = 1,  // armour
  Page_idx_sw = 2,  // food
  Page_idx_yc = 3,  // medicine
  Page_idx_qt = 4,  // other, fishing bait included
  Page_idx_max = 5,
};

namespace store_pages {

// The instances of one page, in display order; they are the storehouse's own (no copies).
using PageList = std::vector<MaterialRef>;
// One list per page, in Page_idx order.
using PageTable = std::array<PageList, Page_idx_max>;

// The page an instance is shown on; Page_idx_none for one shown nowhere (a worn piece, a
// blueprint, a special item).
Page_idx pageOf(const MaterialBase& mb);
// Whether the instance's count goes into "(N)": everything but blueprints and special items.
bool isCounted(const MaterialBase& mb);

// Every instance of the storehouse on its page, in the storehouse's order, then each page in
// star order. total, when given, receives N of "(N)": the counts of every counted instance.
PageTable fill(const playerMaterialManager::Materials& all, int* total = nullptr);
// Orders one page in place by ascending stars, a stable sort. An entry whose data id is -1
// stays where it is, and so does everything after it.
void sortSlot(PageList& listSlot);

// "(N)".
std::string totalText(int total);
// The rows of a page of `entries` entries at `perRow` a row; an empty page has none.
int rowCount(size_t entries, int perRow);

}  // namespace store_pages
