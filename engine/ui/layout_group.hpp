#pragma once
// Places an object's children in a row, a column or a grid inside its rectangle less the
// padding. The group takes over its children's anchors (top-left), positions and, where it
// controls their size, their sizes.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/named_enum.hpp"

namespace engine::ui {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  static void reflect(Fields<Padding>& f);
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The group's own sizes, from its children's.
  virtual LayoutSizes computeSizes() = 0;
  // Sets the children's rectangles inside the group's rectangle.
  virtual void arrange() = 0;

  static void reflect(Fields<LayoutGroup>& f);

 protected:
  // Puts a child at (x, y) from the inner top-left corner with the given size.
  static void place(RectTransform& child, float x, float y, float width, float height);
  // 0, 0.5 or 1: how far along an axis the alignment puts things.
  float alignmentFraction(bool vertical) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool childControlWidth = false, childControlHeight = false;

  LayoutSizes computeSizes() override;
  void arrange() override;

  static void reflect(Fields<HorizontalOrVerticalLayoutGroup>& f);

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  static void reflect(Fields<HorizontalLayoutGroup>& f) { f.inherit<HorizontalOrVerticalLayoutGroup>(); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  static void reflect(Fields<VerticalLayoutGroup>& f) { f.inherit<HorizontalOrVerticalLayoutGroup>(); }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  LayoutSizes computeSizes() override;
  void arrange() override;

  static void reflect(Fields<GridLayoutGroup>& f);

 private:
  // Columns and rows for n cells in the current width.
  std::pair<int, int> gridShape(int n) const;
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::ui::GridCorner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight")
ENGINE_UI_NAMED_ENUM(engine::ui::GridAxis, "Horizontal", "Vertical")
ENGINE_UI_NAMED_ENUM(engine::ui::GridConstraint, "Flexible", "FixedColumnCount", "FixedRowCount")
