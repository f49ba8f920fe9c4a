/*
 * Lays out children in two steps that share the same child list and size rules: computeSizes
 * reports what the group needs, and arrange divides the rectangle it has and hands each child to
 * place. Positions are worked out from the top-left corner with y growing downwards, and place
 * alone turns them into anchored positions. Because arrange reads the group's current size, a
 * group inside another must be arranged after the outer one has sized it.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

struct ChildSizes {
  float min, preferred, flexible;
};

// One child's sizes along one axis (0 is width, 1 is height). A child whose size the group does
// not control counts at its current size as both min and preferred.
ChildSizes childSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand) {
  ChildSizes s{};
  if (!controlSize) {
    float current = axis == 0 ? child.width() : child.height();
    s = {current, current, 0};
  } else {
    LayoutSizes l = layoutSizesOf(*child.gameObject());
    s = axis == 0 ? ChildSizes{l.min.x, l.preferred.x, l.flexible.x} : ChildSizes{l.min.y, l.preferred.y, l.flexible.y};
  }
  // This applies to uncontrolled children too: their slot grows while they keep their own size
  // inside it.
  if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

struct Slot {
  float pos = 0, size = 0;
};

}  // namespace

void Padding::reflect(Fields<Padding>& f) {
  f.add("left", &Padding::left).add("right", &Padding::right).add("top", &Padding::top).add("bottom", &Padding::bottom);
}

// The result is multiplied by the spare room and added to the left or top padding, so 0 keeps
// things at that edge and 1 moves them to the far one.
float LayoutGroup::alignmentFraction(bool vertical) const {
  const Vec2 f = anchorFraction(childAlignment);
  return vertical ? f.y : f.x;
}

// With both anchors on the parent's top-left corner the size equals sizeDelta, and y changes sign
// because UI space points up. A 100 x 40 child with a centred pivot placed at (10, 20) gets the
// anchored position (60, -40).
void LayoutGroup::place(RectTransform& child, float x, float y, float width, float height) {
  child.setAnchors({0, 1}, {0, 1});
  child.setSizeDelta({width, height});
  Vec2 pivot = child.pivot();
  child.setAnchoredPosition({x + pivot.x * width, -(y + (1 - pivot.y) * height)});
}

void LayoutGroup::reflect(Fields<LayoutGroup>& f) {
  f.add("padding", &LayoutGroup::padding).add("childAlignment", &LayoutGroup::childAlignment);
}

// Along the group's direction the children's sizes add up; across it the largest one counts. In a
// row, minimum widths of 50 and 70 with spacing 10 and padding 5 on both sides give 140. The
// padding is part of min and preferred, which arrange has to allow for.
LayoutSizes HorizontalOrVerticalLayoutGroup::computeSizes() {
  auto children = layoutChildrenOf(*gameObject());
  LayoutSizes out;
  for (int axis = 0; axis < 2; ++axis) {
    // True for height in a column and for width in a row.
    const bool main = (axis == 1) == vertical_;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float totalMin = 0, totalPref = 0, totalFlex = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      ChildSizes c = childSizes(*children[i], axis, control, expand);
      if (main) {
        totalMin += c.min;
        totalPref += c.preferred;
        totalFlex += c.flexible;
        if (i > 0) {
          totalMin += spacing;
          totalPref += spacing;
        }
      } else {
        totalMin = std::max(totalMin, c.min);
        totalPref = std::max(totalPref, c.preferred);
        totalFlex = std::max(totalFlex, c.flexible);
      }
    }
    float* mins = axis == 0 ? &out.min.x : &out.min.y;
    float* prefs = axis == 0 ? &out.preferred.x : &out.preferred.y;
    float* flexes = axis == 0 ? &out.flexible.x : &out.flexible.y;
    *mins = totalMin + pad;
    *prefs = std::max(totalPref, totalMin) + pad;
    *flexes = totalFlex;
  }
  return out;
}

void HorizontalOrVerticalLayoutGroup::arrange() {
  auto children = layoutChildrenOf(*gameObject());
  RectTransform* self = rectOf(gameObject());
  if (!self || children.empty()) return;
  const LayoutSizes total = computeSizes();
  // Both axes are worked out before any child is touched, since place sets the two together.
  std::vector<Slot> slots[2] = {std::vector<Slot>(children.size()), std::vector<Slot>(children.size())};
  for (int axis = 0; axis < 2; ++axis) {
    const bool main = (axis == 1) == vertical_;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float size = axis == 0 ? self->width() : self->height();
    const float padStart = axis == 0 ? padding.left : padding.top;
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float align = alignmentFraction(axis == 1);
    const float inner = size - pad;
    for (size_t i = 0; i < children.size() && !main; ++i) {
      ChildSizes c = childSizes(*children[i], axis, control, expand);
      // Across the direction each child is sized alone: a flexible one fills the inner size,
      // another stops at its preferred size, and neither goes under its minimum. With 200 inside,
      // min 50 and preferred 80, the result is 80, or 200 when flexible.
      float required = std::clamp(inner, c.min, c.flexible > 0 ? std::max(inner, c.min) : std::max(c.preferred, c.min));
      float start = padStart + (inner - required) * align;
      float current = axis == 0 ? children[i]->width() : children[i]->height();
      // An uncontrolled child keeps its size and is aligned within its slot: 80 centred in 200
      // starts 60 further in.
      slots[axis][i] = control ? Slot{start, required} : Slot{start + (required - current) * align, current};
    }
    if (!main) continue;
    const float totalMin = axis == 0 ? total.min.x : total.min.y;
    const float totalPref = axis == 0 ? total.preferred.x : total.preferred.y;
    const float totalFlex = axis == 0 ? total.flexible.x : total.flexible.y;
    float pos = padStart, flexibleShare = 0, minToPref = 0;
    // Both numbers include the padding, so this is the room left once every child has its
    // preferred size.
    const float surplus = size - totalPref;
    if (surplus > 0) {
      // With nobody to take the surplus, the whole run of children moves by the alignment.
      // Otherwise it is split by flexible weight: a surplus of 100 over a total weight of 2 gives
      // 50 per unit.
      if (totalFlex == 0) pos = padStart + (inner - (totalPref - pad)) * align;
      else flexibleShare = surplus / totalFlex;
    }
    // How far all children grow from min towards preferred: totals of 100 and 300 in a size of 200
    // give 0.5. Below the total minimum it stays 0 and the children run past the end. Equal totals
    // skip the division by zero, and 0 is then right because each child's min equals its preferred
    // size.
    if (totalMin != totalPref) minToPref = clamp01((size - totalMin) / (totalPref - totalMin));
    for (size_t i = 0; i < children.size(); ++i) {
      ChildSizes c = childSizes(*children[i], axis, control, expand);
      float childSize = lerpf(c.min, c.preferred, minToPref) + c.flexible * flexibleShare;
      float current = axis == 0 ? children[i]->width() : children[i]->height();
      slots[axis][i] = control ? Slot{pos, childSize} : Slot{pos + (childSize - current) * align, current};
      // Moves on by the slot's size, not the child's, so an uncontrolled child does not pull the
      // next one closer.
      pos += childSize + spacing;
    }
  }
  for (size_t i = 0; i < children.size(); ++i) {
    place(*children[i], slots[0][i].pos, slots[1][i].pos, slots[0][i].size, slots[1][i].size);
  }
}

void HorizontalOrVerticalLayoutGroup::reflect(Fields<HorizontalOrVerticalLayoutGroup>& f) {
  f.inherit<LayoutGroup>()
      .add("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .add("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .add("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
      .add("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .add("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

// Fixed counts ignore the rectangle: 10 cells in 3 columns give 4 rows. A flexible grid fits
// columns to the width, or rows to the height when startAxis is Vertical, and has at least one. An
// empty grid is treated as one cell.
std::pair<int, int> GridLayoutGroup::gridShape(int n) const {
  n = std::max(n, 1);
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  const int count = std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedColumnCount) return {count, ceilDiv(n, count)};
  if (constraint == GridConstraint::FixedRowCount) return {ceilDiv(n, count), count};
  RectTransform* self = rectOf(gameObject());
  if (startAxis == GridAxis::Horizontal) {
    float inner = (self ? self->width() : 0) - padding.left - padding.right;
    // n cells have n - 1 gaps, so one spacing is added before dividing: 320 inside with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from dropping a column that
    // fits exactly.
    int cols = std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    return {cols, ceilDiv(n, cols)};
  }
  float inner = (self ? self->height() : 0) - padding.top - padding.bottom;
  int rows = std::max(1, static_cast<int>(std::floor((inner + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  return {ceilDiv(n, rows), rows};
}

// A flexible grid can shrink to one column and prefers a roughly square shape, 4 columns for 10
// cells. Its height comes from gridShape, so with a horizontal startAxis it depends on the group's
// current width, which must be set before the height is read.
LayoutSizes GridLayoutGroup::computeSizes() {
  const int n = static_cast<int>(layoutChildrenOf(*gameObject()).size());
  auto span = [](int cells, float cell, float gap) { return cells <= 0 ? 0.0f : cells * cell + (cells - 1) * gap; };
  auto [cols, rows] = gridShape(n);
  int minCols = cols, prefCols = cols;
  if (constraint == GridConstraint::Flexible) {
    minCols = 1;
    prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(std::max(n, 1)))));
  }
  const float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
  // gridShape reports at least one row, so an empty grid is set to none here and its height is the
  // padding alone.
  const int usedRows = n == 0 ? 0 : rows;
  LayoutSizes s;
  s.min = {padX + span(minCols, cellSize.x, spacing.x), padY + span(usedRows, cellSize.y, spacing.y)};
  s.preferred = {padX + span(prefCols, cellSize.x, spacing.x), s.min.y};
  return s;
}

void GridLayoutGroup::arrange() {
  auto children = layoutChildrenOf(*gameObject());
  RectTransform* self = rectOf(gameObject());
  if (!self || children.empty()) return;
  const int n = static_cast<int>(children.size());
  auto [cols, rows] = gridShape(n);
  const bool horizontalFirst = startAxis == GridAxis::Horizontal;
  const int perMain = horizontalFirst ? cols : rows;
  // Counts the columns really used, so alignment works on the visible block: 3 cells where 5
  // columns fit are centred as 3.
  const int actualX = horizontalFirst ? std::clamp(cols, 1, n) : (n + perMain - 1) / perMain;
  const int actualY = horizontalFirst ? (n + perMain - 1) / perMain : std::clamp(rows, 1, n);
  const Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  const float innerW = self->width() - padding.left - padding.right;
  const float innerH = self->height() - padding.top - padding.bottom;
  const Vec2 start{padding.left + (innerW - required.x) * alignmentFraction(false),
                   padding.top + (innerH - required.y) * alignmentFraction(true)};
  const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  for (int i = 0; i < n; ++i) {
    // With 3 per row, the cell at index 6 lands in column 0 of row 2; a vertical startAxis swaps
    // the roles.
    int x = horizontalFirst ? i % perMain : i / perMain;
    int y = horizontalFirst ? i / perMain : i % perMain;
    // Mirroring within the used block puts the first cell at the chosen corner, and a part-filled
    // last line then starts from that side.
    if (fromRight) x = actualX - 1 - x;
    if (fromBottom) y = actualY - 1 - y;
    place(*children[static_cast<size_t>(i)], start.x + (cellSize.x + spacing.x) * x, start.y + (cellSize.y + spacing.y) * y,
          cellSize.x, cellSize.y);
  }
}

void GridLayoutGroup::reflect(Fields<GridLayoutGroup>& f) {
  f.inherit<LayoutGroup>()
      .add("cellSize", &GridLayoutGroup::cellSize)
      .add("spacing", &GridLayoutGroup::spacing)
      .add("startCorner", &GridLayoutGroup::startCorner)
      .add("startAxis", &GridLayoutGroup::startAxis)
      .add("constraint", &GridLayoutGroup::constraint)
      .add("constraintCount", &GridLayoutGroup::constraintCount);
}

ENGINE_COMPONENT(HorizontalLayoutGroup)
ENGINE_COMPONENT(VerticalLayoutGroup)
ENGINE_COMPONENT(GridLayoutGroup)

}  // namespace engine::ui
