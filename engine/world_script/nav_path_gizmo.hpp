#pragma once
// Draws the way its object's NavAgent still has to go as a thin line on the "top" sorting
// layer, for scenario screenshots.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

class NavPathGizmo : public Component, public WorldDrawable {
 public:
  Color color{1, 0.9f, 0.3f, 0.8f};
  float width = 3;  // screen pixels
  std::string sortingLayer = "top";

  const std::string& drawSortingLayer() const override { return sortingLayer; }
  int drawSortingOrder() const override { return 0; }
  float drawSortHeight() const override { return 0; }
  void drawWorld(Renderer& renderer, const Affine& worldToScreen) override;

  static void reflect(Fields<NavPathGizmo>& f) { f.add("color", &NavPathGizmo::color).add("width", &NavPathGizmo::width); }

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
