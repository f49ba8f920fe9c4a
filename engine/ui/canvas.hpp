#pragma once
// The root of a tree of UI drawn over the world. Canvases draw in ascending sortingOrder (ties
// in hierarchy order); a canvas inside another canvas draws with its parent unless
// overrideSorting is set, in which case its own sortingOrder places it among the others.
// The top-most canvas under the pointer gets the events.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/named_enum.hpp"

namespace engine::ui {

// Only the screen-space overlay is drawn; the other modes are accepted from layouts and drawn
// as overlays too.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool on) { overrideSorting_ = on; }
  RenderMode renderMode() const { return renderMode_; }

  // No canvas above it in the hierarchy.
  bool isRootCanvas() const;
  // Draws as its own group: a root canvas or one with overrideSorting.
  bool sortsItself() const { return overrideSorting_ || isRootCanvas(); }
  // The canvas this one draws with (itself when it sorts itself).
  const Canvas* sortingCanvas() const;

  // Enabled canvases on active objects, in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();

  static void reflect(Fields<Canvas>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::ui::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace")
