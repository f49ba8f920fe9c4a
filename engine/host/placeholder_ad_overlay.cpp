#include "engine/host/placeholder_ad_overlay.hpp"

#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::host {
namespace {

// The dark screen: a touch on it is a click on the ad; it keeps the countdown up to date.
class AdScreen : public Component, public ui::PointerClickHandler {
 public:
  AdScreen(AdMediation& ads, ui::Text* label, const char* what) : ads_(ads), label_(label), what_(what) {}
  void onPointerClick(ui::PointerEventData&) override { ads_.clickShowing(); }

 protected:
  void update() override {
    int seconds = int(std::ceil(ads_.remainingSeconds()));
    label_->setText(std::string(what_) + " (placeholder)\n" + std::to_string(seconds) + " s");
  }

 private:
  AdMediation& ads_;
  ui::Text* label_;
  const char* what_;
};

class AdCloseButton : public Component, public ui::PointerClickHandler {
 public:
  explicit AdCloseButton(AdMediation& ads) : ads_(ads) {}
  void onPointerClick(ui::PointerEventData&) override { ads_.closeShowing(); }

 private:
  AdMediation& ads_;
};

// A child whose rectangle is set by anchors (fractions of the parent) and a size added to them.
GameObject* uiChild(GameObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta,
                    Vec2 position = {}) {
  GameObject* object = createGameObject(name, parent);
  auto* rect = object->addComponent<ui::RectTransform>();
  rect->setAnchors(anchorMin, anchorMax);
  rect->setSizeDelta(sizeDelta);
  rect->setAnchoredPosition(position);
  return object;
}

ui::Text* label(GameObject* object, int size, Color color) {
  auto* text = object->addComponent<ui::Text>();
  text->setFontSize(size);
  text->setAlignment(TextAnchor::MiddleCenter);
  text->setColor(color);
  text->setRaycastTarget(false);
  return text;
}

}  // namespace

PlaceholderAdOverlay::~PlaceholderAdOverlay() { hide(); }

void PlaceholderAdOverlay::show(AdKind kind) {
  hide();
  Scene* scene = Scene::currentOrNull();
  if (!scene) return;
  GameObject* root = scene->createObject("AdPlaceholder");
  root->addComponent<ui::RectTransform>();
  auto* canvas = root->addComponent<ui::Canvas>();
  canvas->setSortingOrder(kSortingOrder);
  scene->keepAcrossScenes(root);

  GameObject* screen = uiChild(root, "Screen", {0, 0}, {1, 1}, {0, 0});
  screen->addComponent<ui::Image>()->setColor(Color{0.05f, 0.06f, 0.08f, 0.94f});
  ui::Text* text = label(uiChild(screen, "Label", {0, 0}, {1, 1}, {-80, -80}), 30, Color::white());
  screen->addComponent<AdScreen>(ads_, text, kind == AdKind::RewardedVideo ? "Rewarded video" : "Advertisement");

  GameObject* close = uiChild(screen, "Close", {1, 1}, {1, 1}, {56, 56}, {-40, -40});
  close->addComponent<ui::Image>()->setColor(Color{0.3f, 0.3f, 0.34f, 1});
  label(uiChild(close, "X", {0, 0}, {1, 1}, {0, 0}), 28, Color::white())->setText("X");
  close->addComponent<AdCloseButton>(ads_);
  root_ = root;
}

void PlaceholderAdOverlay::hide() {
  if (GameObject* root = root_.get()) destroy(root);
  root_.reset();
}

}  // namespace engine::host
