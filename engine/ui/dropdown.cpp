/*
 * Builds a temporary root canvas with one button row per option and turns a tap on a row into the
 * control's value. show() creates the list and keeps references to its root and its scroll view,
 * and hide() destroys the root and clears both. A row's tap passes through choose(), which closes
 * the list and then hands the index to set(), where the value is clamped, the caption rewritten
 * and the listeners told. The list is not a child of the control, so disabling or destroying the
 * control has to close it explicitly.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {
namespace {

// Above every screen: the list is the one thing a finger may touch while it is open.
constexpr int kListSortingOrder = 30000;
constexpr float kLabelPadding = 8;

// Size and position are relative to the anchors and pivot: between anchors {0, 1} and {1, 1} a
// size of {0, 28} means as wide as the parent and 28 high.
RectTransform* addRect(GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 position) {
  auto* rt = go->addComponent<RectTransform>();
  rt->setAnchors(anchorMin, anchorMax);
  rt->setPivot(pivot);
  rt->setSizeDelta(size);
  rt->setAnchoredPosition(position);
  return rt;
}

GameObject* stretched(const char* name, GameObject* parent) {
  GameObject* go = createGameObject(name, parent);
  addRect(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return go;
}

}  // namespace

// A caption assigned beforehand is kept, otherwise the direct children are searched. The closing
// set() brings a value that reflection wrote straight into value_ within the options, without
// telling listeners.
void Dropdown::start() {
  Selectable::start();
  if (!caption_) {
    // A dropdown built in code shows its choice in the first text below it.
    for (size_t i = 0; i < gameObject()->childCount() && !caption_; ++i)
      if (auto* t = gameObject()->child(i)->getComponent<Text>()) caption_ = t;
  }
  set(value_, false);
}

// With value 4 and three new options the choice becomes 2, and no listener hears of it.
void Dropdown::setOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  set(value_, false);
}

// Appending can't push the value out of range, but it can give it a text: value 0 of an empty
// dropdown now names the first added option.
void Dropdown::addOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  refreshCaption();
}

// The value returns to 0, not -1, so the first option added afterwards shows as chosen.
void Dropdown::clearOptions() {
  options_.clear();
  set(0, false);
}

void Dropdown::setCaptionText(Text* text) {
  caption_ = text;
  refreshCaption();
}

void Dropdown::set(int value, bool notify) {
  const int last = static_cast<int>(options_.size()) - 1;
  // With three options 7 becomes 2 and -5 becomes -1. Without options last is -1, and the upper
  // bound of 0 lets the default value 0 stand.
  const int clamped = std::clamp(value, -1, std::max(0, last));
  const bool changed = clamped != value_;
  value_ = clamped;
  // Needed even when the index is unchanged, as setOptions() may have put another text behind it.
  refreshCaption();
  if (notify && changed) onValueChanged.invoke(value_);
}

void Dropdown::refreshCaption() {
  // Both -1 and the 0 of an empty dropdown fail this test and give an empty caption.
  const bool chosen = value_ >= 0 && static_cast<size_t>(value_) < options_.size();
  if (Text* t = caption_.get()) t->setText(chosen ? options_[static_cast<size_t>(value_)] : "");
}

void Dropdown::onPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  if (isShown()) hide();
  else show();
}

void Dropdown::show() {
  RectTransform* own = rectOf(gameObject());
  if (list_ || options_.empty() || !own) return;
  Vec2 corners[4];  // lower-left, upper-left, upper-right, lower-right
  own->worldCorners(corners);
  const float width = std::max(corners[2].x - corners[1].x, minListWidth);
  const float contentHeight = itemHeight * static_cast<float>(options_.size());
  // Five rows of 28 give a box of 140; twenty would need 560, so the box stops at 300 and the
  // content scrolls.
  const float height = std::min(maxListHeight, contentHeight);

  GameObject* root = createGameObject("Dropdown List");
  root->addComponent<RectTransform>();
  root->addComponent<Canvas>()->setSortingOrder(kListSortingOrder);
  // Created before the box so that it lies beneath it and takes the taps that miss the box. Its
  // clear image still catches them, because raycasts look at raycastTarget and not at alpha.
  GameObject* blocker = stretched("Blocker", root);
  blocker->addComponent<Image>()->setColor(Color::clear());
  blocker->addComponent<Button>()->onClick.addListener([this] { hide(); });

  // Under the control when the screen has room, else above it.
  const bool below = corners[0].y - height >= 0;
  GameObject* box = createGameObject("Box", root);
  // Pivot y 1 hangs the box from the control's lower-left corner, pivot y 0 stands it on the
  // upper-left one. With the lower edge at 200 and a height of 300 the box would end at -100, so
  // it goes above.
  addRect(box, {0, 0}, {0, 0}, {0, below ? 1.0f : 0.0f}, {width, height}, below ? corners[0] : corners[1]);
  auto* background = box->addComponent<Image>();
  background->setColor(listColor);
  if (!listSprite.empty()) {
    background->setSprite(listSprite);
    background->setType(ImageType::Sliced);
  }
  GameObject* viewport = stretched("Viewport", box);
  viewport->addComponent<RectMask2D>();
  GameObject* content = createGameObject("Content", viewport);
  // Pinned to the viewport's top edge: anchored y 0 shows the first row, and a larger y moves the
  // content up towards later rows.
  RectTransform* contentRect = addRect(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, contentHeight}, {0, 0});
  auto* scroll = box->addComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = MovementType::Clamped;
  scroll->setContent(contentRect);
  scroll->setViewport(rectOf(viewport));

  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* item = createGameObject("Item " + std::to_string(i), content);
    // Rows hang down from the content's top edge, so row 3 of height 28 sits at -84.
    addRect(item, {0, 1}, {1, 1}, {0.5f, 1}, {0, itemHeight}, {0, -itemHeight * static_cast<float>(i)});
    item->addComponent<Image>()->setColor(static_cast<int>(i) == value_ ? chosenColor : Color::clear());
    item->addComponent<Button>()->onClick.addListener([this, option = static_cast<int>(i)] { choose(option); });
    GameObject* label = stretched("Label", item);
    rectOf(label)->setOffsetMin({kLabelPadding, 0});
    rectOf(label)->setOffsetMax({-kLabelPadding, 0});
    auto* text = label->addComponent<Text>();
    text->setText(options_[i]);
    text->setFontSize(fontSize);
    text->setColor(textColor);
    text->setAlignment(TextAnchor::MiddleLeft);
    text->setRaycastTarget(false);
  }
  // revealItem() finds the rows through these two references, so both are set before it is called.
  list_ = root;
  scroll_ = scroll;
  revealItem(std::max(0, value_));
}

// Does nothing on a closed list, so callers needn't check first.
void Dropdown::hide() {
  if (GameObject* root = list_.get()) destroy(root);
  list_ = nullptr;
  scroll_ = nullptr;
}

GameObject* Dropdown::revealItem(int option) {
  GameObject* root = list_.get();
  // The path repeats the names given in show(); an index without a row finds nothing and returns
  // null.
  GameObject* item = root ? root->find("Box/Viewport/Content/Item " + std::to_string(option)) : nullptr;
  ScrollRect* scroll = scroll_.get();
  if (!item || !scroll) return item;
  const float view = rectOf(root->find("Box"))->height();
  const float total = itemHeight * static_cast<float>(options_.size());
  const float top = itemHeight * static_cast<float>(option);
  float offset = scroll->content()->anchoredPosition().y;
  // Moves the content no further than needed. With rows of 28, a view of 300 and offset 0, option
  // 12 ends at 364, so the offset becomes 64; a row already in sight leaves it alone.
  if (top < offset) offset = top;
  if (top + itemHeight > offset + view) offset = top + itemHeight - view;
  scroll->content()->setAnchoredPosition({0, std::clamp(offset, 0.0f, std::max(0.0f, total - view))});
  return item;
}

// Closing first means that listeners of onValueChanged find the list shut and can open it again.
void Dropdown::choose(int option) {
  hide();
  set(option, true);
}

void Dropdown::onDisable() {
  hide();
  Selectable::onDisable();
}

void Dropdown::onDestroy() { hide(); }

void Dropdown::reflect(Fields<Dropdown>& f) {
  f.inherit<Selectable>()
      .add("options", &Dropdown::options_)
      .add("value", &Dropdown::value_)
      .add("captionText", &Dropdown::caption_)
      .add("itemHeight", &Dropdown::itemHeight)
      .add("maxListHeight", &Dropdown::maxListHeight)
      .add("minListWidth", &Dropdown::minListWidth)
      .add("fontSize", &Dropdown::fontSize)
      .add("textColor", &Dropdown::textColor)
      .add("listColor", &Dropdown::listColor)
      .add("chosenColor", &Dropdown::chosenColor)
      .add("listSprite", &Dropdown::listSprite);
}

ENGINE_COMPONENT(Dropdown)

}  // namespace engine::ui
