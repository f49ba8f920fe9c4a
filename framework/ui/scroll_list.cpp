/*
 * Answers TabviewView's three questions from its own fields: count and size as set on the layout,
 * cells from one prefab. awake registers the answers and keeps their tokens for later removal.
 */
#include "framework/ui/scroll_list.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/transform.hpp"

void ScrollList::awake() {
  TabviewView::awake();
  cellNumberToken = fCellNumber.add([this] { return cellNumber(); });
  cellSizeToken = fCellSize.add([this](int idx) { return cellSize(idx); });
  // Each listener runs though only the last answer counts, so a second builder added beside this
  // one would make both take or create a cell for the same index.
  tabCellAtIndexToken = fcellAtIndex.add([this](TabviewView* t, int idx) { return tabCellAtIndex(t, idx); });
}

int ScrollList::cellNumber() { return mCellItemNum; }

engine::Vec2 ScrollList::cellSize(int) { return mCellItemSize; }

engine::GameObject* ScrollList::tabCellAtIndex(TabviewView* tabview, int) {
  // A reused cell still shows its former content, as the index is not used here.
  if (engine::GameObject* cell = tabview->dequeueCell()) return cell;
  engine::GameObject* cell = engine::instantiate(mCellItem);
  if (cell) cell->transform().setLocalScale({1, 1});
  return cell;
}

void ScrollList::reflect(engine::Fields<ScrollList>& f) {
  f.inherit<TabviewView>()
      .add("mCellItem", &ScrollList::mCellItem)
      .add("mCellItemSize", &ScrollList::mCellItemSize)
      .add("mCellItemNum", &ScrollList::mCellItemNum);
}

ENGINE_COMPONENT(ScrollList)
