// The short-lived messages of BaseUI: each element is a child of the receiving rectangle,
// centred on its position (measured from the rectangle's centre), and destroys itself when its
// fade has ended.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui.hpp"

namespace vorn::UI {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace eui = engine::ui;

constexpr float kRise = 200;         // units above the bottom edge it starts at, and how far it rises
constexpr float kRiseSeconds = 1;
constexpr float kSlideSeconds = 1;   // of the top message
// The fade starts half a second after the one-second move has ended, and the element is gone at
// 1.5 + 0.6 = 2.1 seconds.
constexpr float kFadeDelay = 1.5f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kPadding = 10;

eui::RectTransform* addElement(eui::RectTransform* parent, const char* name) {
  GameObject* go = engine::createGameObject(name, parent->gameObject());
  auto* rect = go->addComponent<eui::RectTransform>();
  go->transform().setLocalScale({1, 1});
  return rect;
}

eui::Text* addText(eui::RectTransform* parent, std::string_view str, engine::Color c, int fontsize) {
  eui::RectTransform* rect = addElement(parent, "toastText");
  auto* text = rect->gameObject()->addComponent<eui::Text>();
  text->setText(str);
  text->setFontSize(fontsize);
  text->setColor(c);
  text->setAlignment(engine::TextAnchor::MiddleCenter);
  text->setRaycastTarget(false);  // a passing message never takes a tap
  return text;
}

eui::Image* addBackground(eui::RectTransform* parent, std::string_view bgPath) {
  eui::RectTransform* rect = addElement(parent, "toastbg");
  auto* image = rect->gameObject()->addComponent<eui::Image>();
  image->setSprite(bgPath);
  // Sliced lets the background stretch to the text's size while its borders keep their
  // proportions.
  image->setType(eui::ImageType::Sliced);
  image->setRaycastTarget(false);
  return image;
}

// Width first: the text's preferred height is measured at its width.
void sizeText(eui::Text* text, float width, float height) {
  text->rectTransform()->setSizeDelta({width, 0});
  // A negative height asks for the text's preferred height; zero or more is used as given.
  text->rectTransform()->setSizeDelta({width, height < 0 ? text->preferredHeight() : height});
}

void place(eui::Graphic* g, float y) { g->rectTransform()->setAnchoredPosition({0, y}); }

// Moves by `by`, fades out after the delay and then destroys the element.
void animate(eui::Graphic* g, Vec2 by, float moveSeconds, bool realTime) {
  // The move is relative, so the element must be placed before this call. Both tweens take the
  // same realTime, or the move and the fade would drift apart when the time scale changes.
  engine::tween::localMove(&g->transform(), by, moveSeconds).setRelative().setTimeScaleIndependent(realTime);
  GameObject* go = g->gameObject();
  // The callback holds a Ref and tests it, because the element may already have been destroyed
  // with its canvas when the fade completes.
  engine::tween::fade(g, 0, kFadeSeconds)
      .setDelay(kFadeDelay)
      .setTimeScaleIndependent(realTime)
      .onComplete([go = engine::Ref<GameObject>(go)] {
        if (go) engine::destroy(go.get());
      });
}

}  // namespace

// A toast without a background, run on scaled time: it stands still while the time scale is 0. Its
// height allows for one line, so font size 30 gives 40.
void BaseUI::ShowToast(eui::RectTransform* mCanvas, std::string_view str, engine::Color c, int fontsize) {
  if (!mCanvas) return;
  eui::Text* text = addText(mCanvas, str, c, fontsize);
  sizeText(text, text->preferredWidth() + kPadding, static_cast<float>(fontsize) + kPadding);
  // Positions count from the canvas centre: on a canvas 1000 high this is 200 - 500 = -300, and
  // the rise ends at -100.
  place(text, kRise - mCanvas->height() / 2);
  animate(text, {0, kRise}, kRiseSeconds, false);
}

// The toast with a background runs on real time, so it rises and fades even while play is paused.
// An empty text shows nothing, not even the background.
void BaseUI::ShowToast(eui::RectTransform* mCanvas, std::string_view str, engine::Color c, std::string_view bgPath,
                       int fontsize, bool heightWithText) {
  if (!mCanvas || str.empty()) return;
  eui::Image* bg = addBackground(mCanvas, bgPath);
  // Text and background are siblings, not parent and child, so each is sized, placed and animated
  // for itself.
  eui::Text* text = addText(mCanvas, str, c, fontsize);
  const float width = text->preferredWidth() + kPadding;
  sizeText(text, width, -1);
  // Without heightWithText the background is one line high however much text there is: font size
  // 30 gives 40.
  const float bgHeight = heightWithText ? text->preferredHeight() - kPadding : static_cast<float>(fontsize) + kPadding;
  bg->rectTransform()->setSizeDelta({width, bgHeight});
  const float y = kRise - mCanvas->height() / 2;
  // The casts give both pointers one type, which the braced list needs. Equal positions and tweens
  // keep the pair together.
  for (eui::Graphic* g : {static_cast<eui::Graphic*>(bg), static_cast<eui::Graphic*>(text)}) {
    place(g, y);
    animate(g, {0, kRise}, kRiseSeconds, true);
  }
}

// Slides a message in from above the top edge, on scaled time, then fades it out.
void BaseUI::ShowTopMsg(eui::RectTransform* mCanvas, std::string_view str, engine::Color c, std::string_view bgPath,
                        int fontsize) {
  if (!mCanvas) return;
  eui::Image* bg = addBackground(mCanvas, bgPath);
  eui::Text* text = addText(mCanvas, str, c, fontsize);
  const float width = text->preferredWidth() + kPadding;
  sizeText(text, width, -1);
  const float height = text->preferredHeight() + kPadding;
  // The padding is added only after sizeText has measured the height at the final width; text and
  // background then share one size.
  text->rectTransform()->setSizeDelta({width, height});
  bg->rectTransform()->setSizeDelta({width, height});
  const float edge = mCanvas->height() / 2;
  for (eui::Graphic* g : {static_cast<eui::Graphic*>(bg), static_cast<eui::Graphic*>(text)}) {
    // It starts just outside and moves in by its own height: on a canvas 1000 high, a message of
    // height 60 goes from 530 to 470 and then fills 440 to 500, flush with the top.
    place(g, edge + height / 2);
    animate(g, {0, -height}, kSlideSeconds, false);
  }
}

}  // namespace vorn::UI
