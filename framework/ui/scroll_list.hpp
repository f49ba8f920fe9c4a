#pragma once
// The recycled-cell list of the bag, storehouse, world map, pick list and trader screens: one
// cell layout, one cell size, a count set on the layout. A screen that lists its own data
// removes the list's own count and cell builder (by their tokens), adds its own and reloads.
#include <string>

#include "framework/ui/tabview_view.hpp"

class ScrollList : public TabviewView {
 public:
  std::string mCellItem;  // resource path of the cell layout
  engine::Vec2 mCellItemSize{100, 100};
  int mCellItemNum = 0;

  int cellNumber();
  engine::Vec2 cellSize(int idx);
  engine::GameObject* tabCellAtIndex(TabviewView* tabview, int idx);

  // The tokens of the list's own listeners, for a screen that replaces them.
  int cellNumberToken = 0;
  int cellSizeToken = 0;
  int tabCellAtIndexToken = 0;

  static void reflect(engine::Fields<ScrollList>& f);

 protected:
  void awake() override;
};
