// A recycled-cell list of 10,000 items scrolled for 600 frames through the whole frame (layout
// pass, pointer events, the list's cell update, drawing with the null renderer). Counters: the
// cell objects alive at the end and how many were ever made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_service.hpp"
#include "framework/ui/tabview_view.hpp"

namespace {

using namespace engine;

constexpr int kItems = 10000;
constexpr int kFrames = 600;
constexpr float kCellHeight = 40;
constexpr float kViewHeight = 400;
constexpr float kScrollPerFrame = 23;  // not a divisor of the cell height: cells leave mid-frame

struct ScrolledList {
  Application app;
  TabviewView* list = nullptr;
  std::vector<std::string> items;
  int made = 0;
  float offset = 0;

  ScrolledList() {
    app.addService<RenderService>(std::make_unique<NullRenderer>());
    app.service<ui::UiService>();
    for (int i = 0; i < kItems; ++i) items.push_back("Item " + std::to_string(i) + "  物品");
    auto layout = prefabs::parse("list", R"({"name": "Canvas",
      "components": [{"type": "RectTransform", "sizeDelta": [960, 540]}, {"type": "Canvas"}],
      "children": [{"name": "List",
        "components": [{"type": "RectTransform", "sizeDelta": [320, 400]}, {"type": "RectMask2D"},
          {"type": "Image", "color": "#202830"},
          {"type": "ScrollRect", "content": "List/Content", "movementType": "Unrestricted", "horizontal": false},
          {"type": "TabviewView", "arrangement": "Vertical"}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform",
          "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}]}]}]})");
    GameObject* root = instantiate(*layout);
    list = root->find("List")->getComponent<TabviewView>();
    list->fCellNumber.add([] { return kItems; });
    list->fCellSize.add([](int) { return Vec2{320, kCellHeight}; });
    list->fcellAtIndex.add([this](TabviewView* t, int idx) {
      GameObject* cell = t->dequeueCell();
      if (!cell) cell = makeCell();
      cell->find("Label")->getComponent<ui::Text>()->setText(items[static_cast<size_t>(idx)]);
      return cell;
    });
    list->reloadData();
    app.step(1.0f / 60);
  }

  GameObject* makeCell() {
    ++made;
    GameObject* cell = createGameObject("cell");
    cell->addComponent<ui::RectTransform>()->setSizeDelta({320, kCellHeight});
    cell->addComponent<ui::Image>()->setColor(Color::fromBytes(58, 66, 80));
    GameObject* label = createGameObject("Label", cell);
    label->addComponent<ui::RectTransform>()->setSizeDelta({300, kCellHeight});
    label->addComponent<ui::Text>()->setFontSize(18);
    return cell;
  }

  // Down to the end of the list and back up again.
  void frame() {
    const float end = kItems * kCellHeight - kViewHeight;
    offset += kScrollPerFrame;
    const float at = std::fmod(offset, 2 * end);
    list->setOffSet(at <= end ? at : 2 * end - at);
    app.step(1.0f / 60);
  }

  size_t alive() const { return list->mCellList.size() + list->unUseItem.size(); }
};

void BM_RecycledListScroll(benchmark::State& state) {
  ScrolledList scene;
  for (auto _ : state) scene.frame();
  state.counters["cells_alive"] = static_cast<double>(scene.alive());
  state.counters["cells_shown"] = static_cast<double>(scene.list->mCellList.size());
  state.counters["cells_made"] = scene.made;
}
BENCHMARK(BM_RecycledListScroll)->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// A jump to the far end every frame: the list must not build the cells it jumps over.
void BM_RecycledListJump(benchmark::State& state) {
  ScrolledList scene;
  bool far = false;
  for (auto _ : state) {
    far = !far;
    scene.list->setOffSet(far ? (kItems - 20) * kCellHeight : 0);
    scene.app.step(1.0f / 60);
  }
  state.counters["cells_alive"] = static_cast<double>(scene.alive());
  state.counters["cells_made"] = scene.made;
}
BENCHMARK(BM_RecycledListJump)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
