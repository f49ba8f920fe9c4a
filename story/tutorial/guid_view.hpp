#pragma once
// The tutorial's pointer overlay ("Prefabs/teachPanel"): a darkening mask with a hole fitted to
// one control, an animated arrow that moves to the hole and a hint panel. Touches inside the hole
// reach the control below; the mask catches every other one (and, while the hole is still
// shrinking onto its target, those inside it too). A lesson step loads the layout under its
// screen's canvas, points it and destroys the overlay's node when the step is done:
//
//   GameObject* panel = engine::instantiate("Prefabs/teachPanel", canvasNode);
//   auto* guide = panel->getComponent<GuideOverlay>();  // the screens' face of it
//   guide->setTargetObject(button, canvasRect, false, false);
//   guide->setDescrib("Tap to pick up items", 0.3f, false);
//   guide->setTextPanelPos({73, 0});
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/guide_overlay.hpp"
#include "story/tutorial/guide_highlight_mask.hpp"

class GuidView : public engine::Component, public GuideOverlay {
 public:
  engine::Ref<engine::GameObject> mArrow;  // one child per arrow animation, named after it
  engine::Ref<engine::ui::Text> mDescrib;  // the hint; its parent carries the hint's background
  engine::Ref<engine::GameObject> mTxtPanel;
  engine::Ref<engine::ui::RectTransform> mClip;  // moved and scaled onto the target; the hole follows
  engine::Ref<vornUI::GuideHighlightMask> mMaskPanel;
  engine::Ref<engine::GameObject> mTarget;
  engine::Ref<engine::ui::RectTransform> m_Canvas;  // the caller's canvas
  bool mUpdateclip = false;  // the clip frame is shrinking onto the target
  float delatTime = 0.5f;    // before the clip and arrow animations start

  // Points at obj. mCanvas is the caller's canvas node. With hastweener (or when obj is itself
  // moving) the hole stays where the clip frame is; with isShow it fits at once instead of
  // shrinking from thirty times the size.
  void setTargetObject(engine::GameObject* obj, engine::ui::RectTransform* mCanvas, bool hastweener, bool isShow) override;
  // Fits the hole again to a target that has moved.
  void updateClip() override;
  // Sets and reveals the hint; isSpecial fades it in at once instead of unfolding it later.
  void setDescrib(const std::string& msg, float delay, bool isSpecial) override;
  void setTextPanelPos(engine::Vec2 pos) override;
  // (0, 0, 0, 0) points without darkening; touches outside the hole are still caught.
  void setMaskColor(engine::Color c) override;
  void setArrowAnimation(const std::string& anima) override;
  void catchEveryTouch(bool on) override;
  engine::GameObject* node() const override { return gameObject(); }
  engine::GameObject* arrow() const override { return mArrow.get(); }
  engine::GameObject* textPanel() const override { return mTxtPanel.get(); }
  // The hole has reached its target: touches inside it pass again.
  void clipScaleEnd();

  static void reflect(engine::Fields<GuidView>& f);

 protected:
  void start() override;

 private:
  // The clip frame's scale that makes it the target's size.
  engine::Vec2 fitScale() const;
  void placeClipOnTarget(float startFactor, bool animate);
  void moveArrow();
  void loopArrow();

  engine::Tween m_clipTween;
  engine::Tween m_arrowTween;
  engine::Tween m_arrowLoop;
  engine::Tween m_panelTween;
  std::string m_arrowAnimation;
  bool m_catchEveryTouch = false;
};
