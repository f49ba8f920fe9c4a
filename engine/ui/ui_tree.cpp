/*
 * Works out which canvases draw on their own and in what order, and computes the clip boxes used
 * by the tree walk. Each canvas gets a key from its place in the hierarchy, which settles ties in
 * sorting order.
 */
#include "engine/ui/ui_tree.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/render/quad_frame.hpp"

namespace engine::ui {
namespace {

// Sibling indices from the scene root down: hierarchy order is their lexicographic order.
std::vector<int> hierarchyKey(const GameObject* object) {
  std::vector<int> key;
  const GameObject* o = object;
  // Collected from the object upwards, then reversed: child 2 of root 1 gathers 2, 1 and ends as
  // 1, 2. A parent's key is a prefix of its child's, so the parent sorts first.
  for (; o->parent(); o = o->parent()) key.push_back(o->siblingIndex());
  const Scene& scene = o->scene();
  int rootIndex = 0;
  for (size_t i = 0; i < scene.rootCount(); ++i) {
    if (scene.root(i) == o) rootIndex = static_cast<int>(i);
  }
  key.push_back(rootIndex);
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder() {
  struct Entry {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> entries;
  for (Canvas* c : Canvas::enabledCanvases()) {
    if (!c->gameObject()->activeInHierarchy() || !c->sortsItself()) continue;
    entries.push_back({c, hierarchyKey(c->gameObject())});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Sorting order decides first; the hierarchy only breaks ties.
    if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(e.canvas);
  return out;
}

Rect maskClipOf(const RectTransform& rect) { return screenFrameOf(rect).bounds(); }

std::optional<Rect> intersectClip(const std::optional<Rect>& outer, Rect inner) {
  if (!outer) return inner;
  float x0 = std::max(outer->x, inner.x), y0 = std::max(outer->y, inner.y);
  float x1 = std::min(outer->x + outer->w, inner.x + inner.w), y1 = std::min(outer->y + outer->h, inner.y + inner.h);
  // Boxes that don't meet give size zero, not a negative one: 0 to 100 against 150 to 200 yields
  // width max(0, 100 - 150) = 0, which still clips.
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine::ui
