#include "engine/ui/ui_drawing.hpp"

#include "engine/render/renderer.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine::ui {
namespace {

struct DrawVisitor {
  Renderer& renderer;

  void graphic(Graphic& g, const WalkState& state) {
    if (state.alpha <= 0) return;
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    g.draw(renderer, screenFrameOf(*rt), state.alpha);
  }
  void pushClip(Rect r) { renderer.pushClip(r); }
  void popClip() { renderer.popClip(); }
};

}  // namespace

void drawCanvases(Renderer& renderer) {
  DrawVisitor visitor{renderer};
  for (Canvas* canvas : canvasesInDrawOrder()) walkCanvas(*canvas, visitor);
}

}  // namespace engine::ui
