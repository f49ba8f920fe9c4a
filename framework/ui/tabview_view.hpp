#pragma once
// A scrolling list of any number of cells that keeps objects only for the cells in view. It
// sits next to a scroll rect whose content holds the cells; the screen answers three questions
// through events (how many cells, the size of each, the cell object of an index) and hears of
// presses and taps. Cells that scroll out of view are parked far away, queued, and handed out
// again (dequeueCell) when the screen builds the cell of another index.
//
// Cells have their pivot at their centre. Along the scroll axis (x for the horizontal
// arrangements, y for the vertical ones) cell j starts at the sum of the sizes of cells 0..j-1.
// Sizes are asked when the data is loaded (reloadData, or the count read at start).
#include <deque>
#include <map>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/named_enum.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/core/event.hpp"
#include "framework/ui/result_event.hpp"

class TabviewView : public engine::Component,
                    public engine::ui::PointerDownHandler,
                    public engine::ui::PointerUpHandler,
                    public engine::ui::DragHandler {
 public:
  // The circle arrangements scroll like their axis.
  enum Arrangement { Horizontal = 0, Vertical = 1, Vertical_Circle = 2, Horizontal_Circle = 3 };

  engine::Ref<engine::ui::ScrollRect> mScrollRect;
  engine::Ref<engine::ui::RectTransform> mRectTransform;
  Arrangement arrangement = Horizontal;
  float mTabViewWidth = 0, mTabViewHeight = 0;

  vorn::UI::ResultEvent<engine::Vec2, int> fCellSize;
  vorn::UI::ResultEvent<int> fCellNumber;
  vorn::UI::ResultEvent<engine::GameObject*, TabviewView*, int> fcellAtIndex;
  vorn::Event<engine::GameObject*, int> fcellTouched;
  // (pointer position, point in the cell, cell, index)
  vorn::Event<engine::Vec2, engine::Vec2, engine::GameObject*, int> fCellStartTouch;
  vorn::Event<engine::Vec2> fCellDrag;
  // (pointer position, point in the cell, cell); the cell is null when the release hit none
  vorn::Event<engine::Vec2, engine::Vec2, engine::GameObject*> fCellEndTouch;

  int mCellNum = 0;
  std::map<int, engine::Ref<engine::GameObject>> mCellList;
  std::deque<engine::Ref<engine::GameObject>> unUseItem;
  float mContentOffset = 0;
  bool mShowClickEft = true;
  int mPointDownIdx = -1;
  engine::Ref<engine::GameObject> mTouchedRect;
  engine::Vec2 mScrcScale{1, 1};

  // Asks the count again, scrolls back to the start and builds the cells in view anew.
  void reloadData();
  // The oldest parked cell, taken out of the queue; null when none waits.
  engine::GameObject* dequeueCell();
  engine::GameObject* getCellAtIdx(int idx) const;
  // Moves the content to this position along the scroll axis.
  void setOffSet(float oft);
  void disAbleScroll();
  void activeScroll();
  bool isScrollEnable() const;

  void onPointerDown(engine::ui::PointerEventData& event) override;
  void onPointerUp(engine::ui::PointerEventData& event) override;
  void onDrag(engine::ui::PointerEventData& event) override;

  static void reflect(engine::Fields<TabviewView>& f);

 protected:
  void awake() override;
  void start() override;

 private:
  bool horizontal() const { return arrangement == Horizontal || arrangement == Horizontal_Circle; }
  engine::ui::RectTransform* content() const;
  void OnValueChanged();
  void updateCellMove();
  void moveForward(float offset, engine::Vec2 view);
  void moveBackward(float offset, engine::Vec2 view);
  void readSizes();
  float cellStart(int j) const { return starts_[static_cast<size_t>(j)]; }
  engine::Vec2 cellSize(int j) const { return sizes_[static_cast<size_t>(j)]; }
  float cellExtent(int j) const { return horizontal() ? cellSize(j).x : cellSize(j).y; }
  engine::Vec2 cellCentre(int j) const;
  void showCell(int j);
  void park(int j);
  // The shown cell under a UI point, with the point in its space; index -1 when none.
  int hitCell(engine::Vec2 uiPoint, engine::Vec2& local) const;

  std::vector<engine::Vec2> sizes_;
  std::vector<float> starts_;  // starts_[j] = start(j); one more than cells: the total length
};

ENGINE_UI_NAMED_ENUM(TabviewView::Arrangement, "Horizontal", "Vertical", "Vertical_Circle", "Horizontal_Circle")
