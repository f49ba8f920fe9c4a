#pragma once
// A flat circular sector in the world (range and aim indicators): a disc of `radius` world units
// with a gap of `gapDegrees` cut out of it. The drawn part starts on the object's local +y axis
// and runs counter-clockwise through 360 - gap degrees. Like a material, it takes its gap as
// the named float "_Angle".
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

class SectorRenderer : public Component, public WorldDrawable {
 public:
  Color color = Color::white();
  float radius = 1;       // world units
  float gapDegrees = 0;   // the part left out
  float rimWidth = 0.04f; // world units of the darker edge; 0 for none
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  // "_Angle" sets the gap; other names are ignored.
  void setFloat(std::string_view name, float value);

  const std::string& drawSortingLayer() const override { return sortingLayer; }
  int drawSortingOrder() const override { return sortingOrder; }
  float drawSortHeight() const override { return transform().position().y; }
  void drawWorld(Renderer& renderer, const Affine& worldToScreen) override;

  static void reflect(Fields<SectorRenderer>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  MeshBuffer mesh_;
};

}  // namespace engine
