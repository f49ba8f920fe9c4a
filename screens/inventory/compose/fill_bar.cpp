/*
 * Runs a timed fill of an image and then calls back. The panel's active state is the only record
 * of a run: start() refuses while it is active, and the end of the tween switches it off. Callers
 * must check the result, since a refused start never calls done.
 */
#include "screens/inventory/compose/fill_bar.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/image.hpp"

namespace fill_bar {
namespace {

constexpr float kFillSeconds = 2;

engine::ui::Image* fillingImage(engine::GameObject* loadPanel) {
  engine::GameObject* go = loadPanel->find("img_Loading/Image");
  return go ? go->getComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

bool running(const engine::GameObject* loadPanel) { return loadPanel && loadPanel->activeSelf(); }

bool start(engine::GameObject* loadPanel, std::function<void()> done) {
  if (!loadPanel || running(loadPanel)) return false;
  engine::ui::Image* image = fillingImage(loadPanel);
  if (!image) {
    engine::log::error(loadPanel->path(), ": the fill bar has no \"img_Loading/Image\"");
    return false;
  }
  loadPanel->setActive(true);
  image->setFillAmount(0);
  engine::Ref<engine::GameObject> panel(loadPanel);
  engine::Ref<engine::ui::Image> fill(image);
  // The tween belongs to the image: it ends quietly with the dialog.
  engine::tween::fillAmount(image, 1, kFillSeconds).onComplete([panel, fill, done = std::move(done)] {
    // Panel and bar are put back before done() runs, so done() finds no run under way and may
    // start another.
    if (panel) panel->setActive(false);
    if (fill) fill->setFillAmount(0);
    done();
  });
  return true;
}

}  // namespace fill_bar
