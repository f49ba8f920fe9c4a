// A layout or prefab (*.prefab.json) as a view is made from it: the tree is built with the
// engine's components, its references resolved, then it is woken, run for a frame, laid out and
// drawn, and destroyed. Whatever a damaged layout holds, this must end cleanly.
#include "engine/core/application.hpp"
#include "engine/core/prefab.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/ui/ui_drawing.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_service.hpp"
#include "fuzz/fuzz_target.hpp"

FUZZ_TARGET(layout) {
  // An application of its own for each input, so that no input leaves anything to the next.
  engine::Application app;
  app.service<engine::ui::UiService>();
  const std::shared_ptr<const engine::Prefab> prefab = engine::prefabs::parse("Prefabs/view/Fuzzed", fuzz::text(input));
  if (!prefab) return;
  engine::FieldContext ctx(prefab->path);
  std::unique_ptr<engine::GameObject> tree = engine::prefabs::build(app.scene(), prefab->root, ctx);
  if (!tree) {
    fuzz::check(ctx.errorCount() > 0, "a layout refused without a reason");
    return;
  }
  ctx.resolveReferences(tree.get());
  engine::GameObject* view = app.scene().attach(std::move(tree), nullptr);
  app.step(1.0f / 60);
  engine::NullRenderer renderer;
  renderer.beginFrame();
  engine::ui::updateLayout();
  engine::ui::drawCanvases(renderer);
  renderer.endFrame();
  app.scene().destroyImmediate(view);
}
