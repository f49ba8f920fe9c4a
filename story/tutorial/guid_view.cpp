#include "story/tutorial/guid_view.hpp"

#include <cmath>
#include <vector>

#include "engine/core/component_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_layout.hpp"

namespace {

constexpr float kStartFactor = 30;        // the hole starts this many times the target's size
constexpr float kRefitFactor = 15;        // and this many when refitted to a moved target
constexpr float kClipSeconds = 0.5f;
constexpr float kPanelSeconds = 0.3f;
constexpr float kPanelPause = 0.5f;       // after the clip animation, before the hint unfolds
constexpr engine::Vec2 kArrowBob{-10, -10};  // the arrow nods towards the hole
constexpr float kArrowBobSeconds = 0.45f;

// A control under a hidden canvas (the HUD during a cut-scene) is left out of the layout pass:
// its rectangles are brought up to date from the top, so the hole lands on it when it shows.
void syncChain(engine::GameObject* node) {
  std::vector<engine::ui::RectTransform*> chain;
  for (engine::GameObject* o = node; o; o = o->parent())
    if (auto* rt = engine::ui::rectOf(o)) chain.push_back(rt);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->sync();
}

}  // namespace

void GuidView::start() { loopArrow(); }

engine::Vec2 GuidView::fitScale() const {
  auto* target = engine::ui::rectOf(mTarget.get());
  if (!target || !mClip) return {1, 1};
  const engine::Vec2 clipSize = mClip->size();
  const engine::Vec2 targetScale = target->transform().lossyScale();
  const engine::Transform* clipParent = mClip->transform().parent();
  const engine::Vec2 parentScale = clipParent ? clipParent->lossyScale() : engine::Vec2{1, 1};
  const float sx = clipSize.x != 0 ? target->width() * std::abs(targetScale.x) / (clipSize.x * parentScale.x) : 1;
  const float sy = clipSize.y != 0 ? target->height() * std::abs(targetScale.y) / (clipSize.y * parentScale.y) : 1;
  return {sx, sy};
}

void GuidView::placeClipOnTarget(float startFactor, bool animate) {
  auto* target = engine::ui::rectOf(mTarget.get());
  if (!target || !mClip) return;
  // An overlay made this frame has no rectangle yet: the layout pass would keep the clip's
  // offset from an empty panel and carry the hole away from its target.
  engine::ui::updateLayout();
  if (!target->gameObject()->activeInHierarchy()) {
    syncChain(target->gameObject());
    syncChain(mClip->gameObject());
    if (mArrow) syncChain(mArrow.get());
  }
  mClip->transform().setPosition(target->worldCenter());
  const engine::Vec2 fit = fitScale();
  m_clipTween.kill();
  mClip->transform().setLocalScale(animate ? fit * startFactor : fit);
  m_clipTween = engine::tween::scale(&mClip->transform(), fit, kClipSeconds)
                    .setDelay(delatTime)
                    .onComplete([this] { clipScaleEnd(); });
  mUpdateclip = true;
}

void GuidView::setTargetObject(engine::GameObject* obj, engine::ui::RectTransform* mCanvas, bool hastweener, bool isShow) {
  mMaskPanel = gameObject()->getComponent<vornUI::GuideHighlightMask>();
  m_Canvas = mCanvas;
  mTarget = obj;
  if (mMaskPanel) mMaskPanel->disTouch = true;
  if (!obj) return;
  if (hastweener || engine::tween::isTweening(obj)) {
    if (mMaskPanel) mMaskPanel->setClip(mClip.get());
    return;
  }
  placeClipOnTarget(kStartFactor, !isShow);
  if (mMaskPanel) mMaskPanel->setClip(mClip.get());
  moveArrow();
}

void GuidView::updateClip() {
  if (!mTarget) return;
  placeClipOnTarget(kRefitFactor, true);
  if (mMaskPanel) mMaskPanel->setClip(mClip.get());
  moveArrow();
}

void GuidView::clipScaleEnd() {
  mUpdateclip = false;
  if (mMaskPanel) mMaskPanel->disTouch = m_catchEveryTouch;
}

void GuidView::catchEveryTouch(bool on) {
  m_catchEveryTouch = on;
  if (!mMaskPanel) mMaskPanel = gameObject()->getComponent<vornUI::GuideHighlightMask>();
  if (mMaskPanel) mMaskPanel->disTouch = on || mUpdateclip;
}

void GuidView::moveArrow() {
  if (!mArrow || !mClip) return;
  const engine::Transform* parent = mArrow->transform().parent();
  const engine::Vec2 world = mClip->worldCenter();
  const engine::Vec2 local = parent ? parent->inverseTransformPoint(world) : world;
  m_arrowTween.kill();
  m_arrowTween = engine::tween::localMove(&mArrow->transform(), local, kClipSeconds).setDelay(delatTime);
}

void GuidView::setDescrib(const std::string& msg, float delay, bool isSpecial) {
  if (!mDescrib) return;
  mDescrib->setText(msg);
  engine::GameObject* bgNode = mDescrib->gameObject()->parent();
  auto* bg = bgNode ? bgNode->getComponent<engine::ui::Image>() : nullptr;
  // The background grows with the hint's lines.
  if (auto* bgRect = engine::ui::rectOf(bgNode)) {
    const float height = mDescrib->preferredHeight() + 24;
    bgRect->setSizeDelta({bgRect->sizeDelta().x, height});
  }
  if (!mTxtPanel) return;
  m_panelTween.kill();
  if (isSpecial) {
    mTxtPanel->transform().setLocalScale({1, 1});
    mDescrib->setAlpha(0);
    engine::tween::fade(mDescrib.get(), 1, kPanelSeconds);
    if (bg) {
      bg->setAlpha(0);
      engine::tween::fade(bg, 1, kPanelSeconds);
    }
    return;
  }
  mTxtPanel->transform().setLocalScale({1, 0});
  const float wait = delatTime + kPanelPause + delay + (mUpdateclip ? 0 : kPanelPause);
  m_panelTween = engine::tween::scale(&mTxtPanel->transform(), engine::Vec2{1, 1}, kPanelSeconds).setDelay(wait);
}

void GuidView::setTextPanelPos(engine::Vec2 pos) {
  if (mTxtPanel) mTxtPanel->transform().setLocalPosition(pos);
}

void GuidView::setMaskColor(engine::Color c) {
  if (!mMaskPanel) mMaskPanel = gameObject()->getComponent<vornUI::GuideHighlightMask>();
  if (mMaskPanel) mMaskPanel->setColor(c);
}

void GuidView::setArrowAnimation(const std::string& anima) {
  m_arrowAnimation = anima;
  loopArrow();
}

// The arrow's animations are its children, one per name; the one playing nods in a loop.
void GuidView::loopArrow() {
  if (!mArrow) return;
  engine::GameObject* playing = nullptr;
  for (size_t i = 0; i < mArrow->childCount(); ++i) {
    engine::GameObject* child = mArrow->child(i);
    const bool chosen = m_arrowAnimation.empty() ? i == 0 : child->name() == m_arrowAnimation;
    child->setActive(chosen);
    if (chosen) playing = child;
  }
  m_arrowLoop.kill();
  if (!playing) return;
  playing->transform().setLocalPosition({0, 0});
  m_arrowLoop = engine::tween::localMove(&playing->transform(), kArrowBob, kArrowBobSeconds)
                    .setRelative()
                    .setEase(engine::Ease::InOutSine)
                    .setLoops(-1, engine::LoopType::Yoyo);
}

void GuidView::reflect(engine::Fields<GuidView>& f) {
  f.add("mArrow", &GuidView::mArrow)
      .add("mDescrib", &GuidView::mDescrib)
      .add("mTxtPanel", &GuidView::mTxtPanel)
      .add("mClip", &GuidView::mClip)
      .add("delatTime", &GuidView::delatTime);
}

ENGINE_COMPONENT(GuidView)
