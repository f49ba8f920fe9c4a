/*
 * Walks each self-sorting canvas and draws its graphics, either straight into the renderer or
 * through kept pictures. The same visitor serves both routes; only the renderer it draws into
 * differs.
 */
#include "engine/ui/ui_drawing.hpp"

#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_pictures.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine::ui {
namespace {

struct DrawVisitor {
  Renderer& renderer;

  void graphic(Graphic& g, const WalkState& state) {
    // Fully faded graphics are skipped before their frame is worked out.
    if (state.alpha <= 0) return;
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    g.draw(renderer, screenFrameOf(*rt), state.alpha);
  }
  void pushClip(Rect r) { renderer.pushClip(r); }
  void popClip() { renderer.popClip(); }
};

}  // namespace

void drawCanvases(Renderer& renderer, CanvasPictures* pictures) {
  const bool keep = pictures && renderer.keepsPictures();
  for (Canvas* canvas : canvasesInDrawOrder()) {
    if (!keep) {
      DrawVisitor visitor{renderer};
      walkCanvas(*canvas, visitor);
      continue;
    }
    // The callback draws into the renderer it is handed, which need not be the outer one.
    pictures->draw(renderer, *canvas, [canvas](Renderer& into) {
      DrawVisitor visitor{into};
      walkCanvas(*canvas, visitor);
    });
  }
  if (keep) pictures->endFrame(Time::frameCount());
}

}  // namespace engine::ui
