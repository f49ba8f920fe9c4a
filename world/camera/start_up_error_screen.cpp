/*
 * Builds the error notice as a small object tree: a root canvas, a full-size background below it,
 * and title, message and hint as children of the background. Nothing is returned or kept, so each
 * call makes a new tree.
 */
#include "world/camera/start_up_error_screen.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

// Built in code, not from a layout: the content pack is what just failed to load.
constexpr int kAboveEverything = 30000;

// Anchors at the parent's corners make the size relative to the parent, so the inset is taken off
// twice, once for each side: {60, 40} gives a size delta of {-120, -80}, a gap of 60 left and
// right and 40 above and below.
engine::ui::RectTransform* stretched(engine::GameObject* o, engine::Vec2 inset) {
  auto* rt = o->addComponent<engine::ui::RectTransform>();
  rt->setAnchors({0, 0}, {1, 1});
  rt->setSizeDelta({-2 * inset.x, -2 * inset.y});
  rt->setAnchoredPosition({0, 0});
  return rt;
}

engine::ui::Text* addText(engine::GameObject* parent, const char* name, engine::Vec2 inset, int size,
                          engine::TextAnchor alignment) {
  auto* o = engine::createGameObject(name, parent);
  stretched(o, inset);
  auto* text = o->addComponent<engine::ui::Text>();
  text->setFontSize(size);
  text->setAlignment(alignment);
  // Keeps the captions out of tap detection, leaving taps to the background.
  text->setRaycastTarget(false);
  return text;
}

}  // namespace

void showStartUpError(const std::string& message) {
  auto* root = engine::createGameObject("StartUpError");
  root->addComponent<engine::ui::RectTransform>();
  root->addComponent<engine::ui::Canvas>()->setSortingOrder(kAboveEverything);
  auto* back = engine::createGameObject("Background", root);
  stretched(back, {0, 0});
  back->addComponent<engine::ui::Image>()->setColor({0.08f, 0.05f, 0.05f, 1});
  addText(back, "Title", {60, 60}, 34, engine::TextAnchor::UpperCenter)
      ->setText("<color=#FF6060>The game's data could not be loaded</color>");
  // The inset of 150 from the top starts the message below the title, which shares the same parent
  // area.
  addText(back, "Message", {80, 150}, 22, engine::TextAnchor::UpperLeft)->setText(message);
  addText(back, "Hint", {60, 40}, 18, engine::TextAnchor::LowerCenter)
      ->setText("Reinstall the game or restore the file named above, then start again.");
}
