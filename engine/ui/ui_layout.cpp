#include "engine/ui/ui_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"

namespace engine::ui {
namespace {

// Inactive objects are neither drawn nor touched; a rectangle that is read while its object is
// inactive brings itself into agreement then, and the pass after its object is shown does.
void syncTree(GameObject& object) {
  if (!object.activeSelf()) return;
  if (RectTransform* rt = rectOf(&object)) rt->sync();
  for (size_t i = 0; i < object.childCount(); ++i) syncTree(*object.child(i));
}

void layoutTree(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (size_t i = 0; i < object.childCount(); ++i) layoutTree(*object.child(i));
  auto* fitter = object.getComponent<ContentSizeFitter>();
  auto* group = object.getComponent<LayoutGroup>();
  const bool fits = fitter && fitter->enabled();
  const bool arranges = group && group->enabled();
  if (fits) fitter->apply();
  if (arranges) group->arrange();
  if (fits || arranges) {
    for (size_t i = 0; i < object.childCount(); ++i) syncTree(*object.child(i));
  }
}

// A screen-space canvas covers the screen: centred, 960x540, unscaled.
void fitRootCanvas(Canvas& canvas) {
  RectTransform* rt = rectOf(canvas.gameObject());
  if (!rt) return;
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->setPivot({0.5f, 0.5f});
  rt->setSizeDelta(kScreenSize);
  Transform& t = canvas.transform();
  t.setLocalScale({1, 1});
  t.setLocalRotation(0);
  t.setPosition(kScreenSize / 2);
  rt->sync();
}

}  // namespace

void updateLayout(GameObject& root) {
  syncTree(root);
  layoutTree(root);
}

void updateLayout() {
  for (Canvas* canvas : Canvas::enabledCanvases()) {
    if (!canvas->isRootCanvas() || !canvas->gameObject()->activeInHierarchy()) continue;
    fitRootCanvas(*canvas);
    updateLayout(*canvas->gameObject());
  }
}

}  // namespace engine::ui
