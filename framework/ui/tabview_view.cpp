/*
 * Keeps a moving window of cell objects over the content of a scroll rect. A scroll or setOffSet
 * leads to updateCellMove, which compares the content's position with the last one and runs
 * moveForward or moveBackward; these park the cells that left and call showCell for those that
 * entered. Parked cells wait in unUseItem until the screen's builder takes them with dequeueCell.
 * Placing and range tests read the sizes cached by readSizes, so that must run first. The pointer
 * handlers search the shown cells only, and a press and release on one index make a tap.
 */
#include "framework/ui/tabview_view.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"

using engine::GameObject;
using engine::Vec2;

namespace {

// Cells are placed through their transform; a cell's rectangle is settled first so the layout
// pass keeps the place instead of the one its layout gave.
void placeCell(GameObject* cell, Vec2 local) {
  if (auto* rt = engine::ui::rectOf(cell)) rt->sync();
  cell->transform().setLocalPosition(local);
}

// Where parked cells wait, far outside any view.
constexpr Vec2 kParked{100000, 100000};
constexpr float kPressedScale = 0.9f;

}  // namespace

engine::ui::RectTransform* TabviewView::content() const { return mScrollRect ? mScrollRect->content() : nullptr; }

void TabviewView::awake() {
  mRectTransform = gameObject()->getComponent<engine::ui::RectTransform>();
  mScrollRect = gameObject()->getComponent<engine::ui::ScrollRect>();
  if (!mScrollRect) engine::log::error(gameObject()->path(), ": TabviewView needs a ScrollRect on its object");
  if (mScrollRect) {
    // This drops every listener the scroll rect had, so others that want its changes must add
    // theirs after this awake.
    mScrollRect->onValueChanged.removeAllListeners();
    mScrollRect->onValueChanged.addListener([this](Vec2) { OnValueChanged(); });
  }
  if (mRectTransform) {
    mTabViewWidth = mRectTransform->width();
    mTabViewHeight = mRectTransform->height();
  }
  // The pivot goes to the edge where the list starts, so cell 0 begins at 0 on the scroll axis and
  // vertical cells run down into negative y.
  if (engine::ui::RectTransform* c = content()) c->setPivot(horizontal() ? Vec2{0, 0.5f} : Vec2{0, 1});
  mContentOffset = 0;
}

void TabviewView::start() {
  // Without a listener the count stays as it was. Only count and sizes are read here; cells appear
  // with the first reloadData, setOffSet or scroll.
  if (auto n = fCellNumber.invoke()) mCellNum = *n;
  readSizes();
}

// Caches the sizes and their running sum: vertical cells of height 50, 80 and 30 give starts 0,
// 50, 130 and 160. A negative count is taken as 0, and an unanswered size as zero.
void TabviewView::readSizes() {
  const auto n = static_cast<size_t>(std::max(mCellNum, 0));
  sizes_.assign(n, Vec2{});
  starts_.assign(n + 1, 0);
  for (size_t j = 0; j < n; ++j) {
    sizes_[j] = fCellSize.invoke(static_cast<int>(j)).value_or(Vec2{});
    starts_[j + 1] = starts_[j] + (horizontal() ? sizes_[j].x : sizes_[j].y);
  }
}

void TabviewView::reloadData() {
  mContentOffset = 0;
  if (auto n = fCellNumber.invoke()) mCellNum = *n;
  readSizes();
  engine::ui::RectTransform* c = content();
  if (c && mCellNum >= 1) {
    Vec2 sd = c->sizeDelta();
    if (horizontal()) {
      sd.x = starts_.back() - (mRectTransform ? mRectTransform->width() : mTabViewWidth);
    } else {
      sd.y = starts_.back();
    }
    c->setSizeDelta(sd);
  }
  if (c) {
    // Gone from the list at once; the objects themselves go at the end of the frame.
    std::vector<GameObject*> doomed;
    // The children are collected first because taking one from its parent changes the list being
    // walked.
    for (size_t i = 0; i < c->gameObject()->childCount(); ++i) doomed.push_back(c->gameObject()->child(i));
    for (GameObject* go : doomed) {
      go->setActive(false);
      go->setParent(nullptr, false);
      engine::destroy(go);
    }
  }
  // Parked cells are children of the content too and have just been destroyed, so both containers
  // are emptied. With no shown cells, the update below takes the forward path and scans from cell
  // 0.
  unUseItem.clear();
  mCellList.clear();
  updateCellMove();
}

GameObject* TabviewView::dequeueCell() {
  while (!unUseItem.empty()) {
    GameObject* cell = unUseItem.front().get();
    unUseItem.pop_front();
    // References to cells destroyed while they waited are dropped on the way.
    if (cell) return cell;
  }
  return nullptr;
}

GameObject* TabviewView::getCellAtIdx(int idx) const {
  auto it = mCellList.find(idx);
  return it == mCellList.end() ? nullptr : it->second.get();
}

// The sign depends on the axis: to bring cell 3 of a list of 100-unit cells to the start, pass
// -300 when horizontal and 300 when vertical.
void TabviewView::setOffSet(float oft) {
  engine::ui::RectTransform* c = content();
  if (!c) return;
  Vec2 p = c->anchoredPosition();
  (horizontal() ? p.x : p.y) = oft;
  c->setAnchoredPosition(p);
  updateCellMove();
}

void TabviewView::disAbleScroll() {
  if (mScrollRect) mScrollRect->setEnabled(false);
}

void TabviewView::activeScroll() {
  if (mScrollRect) mScrollRect->setEnabled(true);
}

bool TabviewView::isScrollEnable() const { return mScrollRect && mScrollRect->enabled(); }

void TabviewView::OnValueChanged() {
  updateCellMove();
  mPointDownIdx = -1;  // a press that turned into scrolling is no tap
}

// The centre in the content's space, with y pointing up: a vertical cell of 60 by 40 that starts
// at 100 has its centre at (30, -120).
Vec2 TabviewView::cellCentre(int j) const {
  const Vec2 s = cellSize(j);
  if (horizontal()) return {cellStart(j) + s.x / 2, -mTabViewHeight / 2};
  return {s.x / 2, -(cellStart(j) + s.y / 2)};
}

void TabviewView::updateCellMove() {
  if (mCellNum < 1) return;
  // Catches a count changed without a reload. Only the number is compared, so new sizes for the
  // same number of cells need reloadData.
  if (sizes_.size() != static_cast<size_t>(mCellNum)) readSizes();
  engine::ui::RectTransform* c = content();
  if (!c) return;
  // Cells destroyed by someone else are forgotten; cells past a shrunk count are parked.
  std::erase_if(mCellList, [](const auto& entry) { return !entry.second; });
  while (!mCellList.empty() && mCellList.rbegin()->first >= mCellNum) park(mCellList.rbegin()->first);

  const Vec2 anchored = c->anchoredPosition();
  const float pos = horizontal() ? anchored.x : anchored.y;
  const float moved = pos - mContentOffset;
  // Forward means towards higher indices: the content's x falls (-100 to -150) or its y rises (100
  // to 150). No movement counts as forward too.
  const bool forward = mCellList.empty() || (horizontal() ? moved <= 0 : moved >= 0);
  mContentOffset = pos;
  const Vec2 view = mRectTransform ? mRectTransform->size() : Vec2{mTabViewWidth, mTabViewHeight};
  if (forward) {
    moveForward(pos, view);
  } else {
    moveBackward(pos, view);
  }
}

void TabviewView::moveForward(float offset, Vec2 view) {
  const bool h = horizontal();
  auto whollyBefore = [&](int j) {
    const Vec2 p = cellCentre(j), s = cellSize(j);
    // Tests the cell's far edge against the start of the view. A vertical cell at 100 with height
    // 40 is still kept at offset 140 (140 - 120 - 20 = 0) and leaves just above that.
    return h ? offset + p.x + s.x / 2 <= 0 : offset + p.y - s.y / 2 > 0;
  };
  int last = 0;
  std::vector<int> leaving;
  for (const auto& [j, cell] : mCellList) {
    // The map is sorted, so this ends as the highest shown index, where the search for new cells
    // begins.
    last = j;
    if (whollyBefore(j)) leaving.push_back(j);
  }
  // Parking erases from mCellList, so it waits until the loop over the map is done. It comes
  // before showCell so that the builder can reuse these cells at once.
  for (int j : leaving) park(j);
  for (int j = last; j < mCellNum; ++j) {
    if (mCellList.contains(j)) continue;
    // With a vertical view of 400 at offset 150, a cell starting at 550 is still shown and one
    // starting at 551 ends the loop.
    const bool beyondEnd = h ? cellStart(j) + offset > view.x : cellStart(j) - offset > view.y;
    if (beyondEnd) break;  // starts only grow: the rest lie beyond too
    // After a long jump the cells still before the view would only be parked again.
    if (whollyBefore(j)) continue;
    showCell(j);
  }
}

// The mirror of moveForward: it walks from the lowest shown index down to 0 and parks cells past
// the view's far edge.
void TabviewView::moveBackward(float offset, Vec2 view) {
  const bool h = horizontal();
  auto whollyBeyond = [&](int j) {
    const Vec2 p = cellCentre(j), s = cellSize(j);
    // Tests the cell's near edge against the end of the view: with a vertical view of 400 at
    // offset 150, a cell starting at 550 is out (-550 + 150 + 400 = 0).
    return h ? p.x - s.x / 2 + offset > view.x : p.y + s.y / 2 + offset + view.y <= 0;
  };
  int first = mCellNum - 1;
  std::vector<int> leaving;
  for (auto it = mCellList.rbegin(); it != mCellList.rend(); ++it) {
    first = it->first;
    if (whollyBeyond(it->first)) leaving.push_back(it->first);
  }
  for (int j : leaving) park(j);
  for (int j = first; j >= 0; --j) {
    if (mCellList.contains(j)) continue;
    const Vec2 s = cellSize(j);
    const bool endBeforeStart = h ? cellStart(j) + s.x + offset < 0 : offset - cellStart(j) - s.y > 0;
    if (endBeforeStart) break;  // starts only shrink going down: the rest end before too
    if (whollyBeyond(j)) continue;
    showCell(j);
  }
}

void TabviewView::showCell(int j) {
  // The list passes itself so that the builder can call dequeueCell on it. Without an object the
  // index stays out of mCellList.
  auto built = fcellAtIndex.invoke(this, j);
  GameObject* cell = built ? *built : nullptr;
  if (!cell) {
    engine::log::warning(gameObject()->path(), ": no cell object for index ", j);
    return;
  }
  // The scale the builder left on the cell is kept across the change of parent. Placing comes
  // after it, as the position is relative to the content.
  const Vec2 scale = cell->transform().localScale();
  cell->setParent(content()->gameObject(), false);
  cell->transform().setLocalScale(scale);
  placeCell(cell, cellCentre(j));
  mCellList[j] = cell;
}

void TabviewView::park(int j) {
  auto it = mCellList.find(j);
  if (it == mCellList.end()) return;
  if (GameObject* cell = it->second.get()) {
    // A parked cell stays active and stays a child of the content; it is only moved away. A
    // destroyed one is just erased.
    placeCell(cell, kParked);
    unUseItem.push_back(cell);
  }
  mCellList.erase(it);
}

// Compares distances from the cell's centre with half its size, which relies on the centred pivot.
// Edges count as hits, the lowest index wins where cells overlap, and local is left untouched on a
// miss.
int TabviewView::hitCell(Vec2 uiPoint, Vec2& local) const {
  for (const auto& [j, ref] : mCellList) {
    GameObject* cell = ref.get();
    engine::ui::RectTransform* rt = cell ? engine::ui::rectOf(cell) : nullptr;
    if (!rt) continue;
    const Vec2 p = rt->screenPointToLocal(uiPoint);
    const Vec2 s = rt->size();
    if (std::abs(p.x) <= s.x / 2 && std::abs(p.y) <= s.y / 2) {
      local = p;
      return j;
    }
  }
  return -1;
}

void TabviewView::onPointerDown(engine::ui::PointerEventData& event) {
  // Cleared first, so a press between cells cannot leave an older index to be taken for a tap.
  mPointDownIdx = -1;
  Vec2 local;
  const int j = hitCell(event.position, local);
  if (j < 0) return;
  GameObject* cell = getCellAtIdx(j);
  mTouchedRect = cell;
  mScrcScale = cell->transform().localScale();
  mPointDownIdx = j;
  if (mShowClickEft) cell->transform().setLocalScale(mScrcScale * kPressedScale);
  fCellStartTouch.invoke(event.position, local, cell, j);
}

void TabviewView::onDrag(engine::ui::PointerEventData& event) { fCellDrag.invoke(event.position); }

void TabviewView::onPointerUp(engine::ui::PointerEventData& event) {
  // Scrolling switched off during a press, as by disAbleScroll, comes back with the release.
  if (mScrollRect && !mScrollRect->enabled()) mScrollRect->setEnabled(true);
  if (mShowClickEft && mTouchedRect) {
    // The scale is restored before the hit test, so the test runs on the cell as it was before the
    // press shrank it.
    mTouchedRect->transform().setLocalScale(mScrcScale);
    mTouchedRect.reset();
  }
  Vec2 local;
  const int j = hitCell(event.position, local);
  GameObject* cell = j >= 0 ? getCellAtIdx(j) : nullptr;
  fCellEndTouch.invoke(event.position, cell ? local : Vec2{}, cell);
  // The test for -1 matters: a press and a release that both miss would otherwise match and report
  // a null cell as tapped.
  if (mPointDownIdx != -1 && mPointDownIdx == j) fcellTouched.invoke(cell, j);
}

void TabviewView::reflect(engine::Fields<TabviewView>& f) {
  f.add("arrangement", &TabviewView::arrangement).add("mShowClickEft", &TabviewView::mShowClickEft);
}

ENGINE_COMPONENT(TabviewView)
