#include "engine/host/placeholder_ad_overlay.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::host {
namespace {

// One hook serves every overlay and is built on first use, so a caption can be set before an
// overlay exists.
PlaceholderAdOverlay::Caption& captionHook() {
  static PlaceholderAdOverlay::Caption hook;
  return hook;
}

// The screen behind the picture: a touch on it is a click on the ad; it keeps the line and the
// bar up to date with the time left.
class AdScreen : public Component, public ui::PointerClickHandler {
 public:
  // The time left at creation counts as the ad's full length, so the countdown must be set before
  // show() builds this. The floor of 0.001 keeps update() from dividing by zero.
  AdScreen(AdMediation& ads, AdKind kind, ui::Text* line, ui::Image* bar)
      : ads_(ads), kind_(kind), line_(line), bar_(bar), total_(std::max(ads.remainingSeconds(), 0.001)) {}
  void onPointerClick(ui::PointerEventData&) override { ads_.clickShowing(); }

 protected:
  void update() override {
    const double left = ads_.remainingSeconds();
    // Rounding up means 4.2 s left reads as 5 and 0.3 s as 1; 0 appears only when the time is
    // gone.
    line_->setText(PlaceholderAdOverlay::caption(kind_, static_cast<int>(std::ceil(left))));
    bar_->setFillAmount(static_cast<float>(left / total_));
  }

 private:
  AdMediation& ads_;
  AdKind kind_;
  ui::Text* line_;
  ui::Image* bar_;
  double total_;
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
  // With equal anchors this is the child's whole size; with anchors {0, 0} to {1, 1} a zero delta
  // fills the parent.
  rect->setSizeDelta(sizeDelta);
  rect->setAnchoredPosition(position);
  return object;
}

// A child of a fixed size at the parent's centre, moved by position.
GameObject* centred(GameObject* parent, const char* name, Vec2 size, Vec2 position = {}) {
  return uiChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

ui::Image* picture(GameObject* object, const char* sprite, bool raycast = false) {
  auto* image = object->addComponent<ui::Image>();
  image->setSprite(sprite);
  image->setRaycastTarget(raycast);
  return image;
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

void PlaceholderAdOverlay::setCaption(Caption caption) { captionHook() = std::move(caption); }

std::string PlaceholderAdOverlay::caption(AdKind kind, int secondsLeft) {
  if (captionHook()) return captionHook()(kind, secondsLeft);
  const std::string seconds = std::to_string(secondsLeft) + " s";
  return kind == AdKind::RewardedVideo ? "Your coins in " + seconds : "Advertisement: " + seconds;
}

void PlaceholderAdOverlay::show(AdKind kind) {
  // Removes an overlay still showing, so a second show() replaces the first.
  hide();
  Scene* scene = Scene::currentOrNull();
  if (!scene) return;
  GameObject* root = scene->createObject("AdPlaceholder");
  root->addComponent<ui::RectTransform>();
  auto* canvas = root->addComponent<ui::Canvas>();
  canvas->setSortingOrder(kSortingOrder);
  scene->keepAcrossScenes(root);

  // The art comes from the content pack ("ui/ads/"), drawn in the game's style like its screens.
  GameObject* screen = uiChild(root, "Screen", {0, 0}, {1, 1}, {0, 0});
  picture(screen, "ui/ads/backdrop", true);
  GameObject* frame = centred(screen, "Frame", {680, 400}, {0, 34});
  picture(frame, "ui/ads/frame");
  picture(centred(frame, "Picture", {640, 360}), kind == AdKind::RewardedVideo ? "ui/ads/video" : "ui/ads/advert");
  GameObject* bar = centred(screen, "Bar", {520, 18}, {0, -196});
  picture(bar, "ui/ads/bar_bg");
  ui::Image* fill = picture(centred(bar, "Fill", {512, 10}), "ui/ads/bar_fill");
  // A filled image draws only a part of itself, which lets AdScreen shrink the bar through
  // setFillAmount.
  fill->setType(ui::ImageType::Filled);
  fill->setFillMethod(FillMethod::Horizontal);
  ui::Text* line = label(centred(screen, "Line", {640, 40}, {0, -230}), 26, Color::fromBytes(255, 244, 220));
  screen->addComponent<AdScreen>(ads_, kind, line, fill);

  // Sits at the top right corner, moved 40 inwards on both axes. Its picture is a raycast target
  // so that it can take touches itself.
  GameObject* close = uiChild(screen, "Close", {1, 1}, {1, 1}, {56, 56}, {-40, -40});
  picture(close, "ui/dialog/close", true);
  close->addComponent<AdCloseButton>(ads_);
  root_ = root;
}

void PlaceholderAdOverlay::hide() {
  if (GameObject* root = root_.get()) destroy(root);
  root_.reset();
}

}  // namespace engine::host
