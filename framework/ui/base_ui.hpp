#pragma once
// The component on the root of every view's layout; every screen derives from it. It holds
// what the view was opened with (its parameters, its manager, its type), its focus, an exit
// event called when the view is destroyed, and the panel that slides in from 500 units above
// its place when the view starts. The short-lived messages (toasts and top messages) that any
// code may put on a canvas live here too.
//
// A screen overrides the start step (calling BaseUI::start first), initView for its parameters,
// initViewFinish for work that waits a frame, and onDisAppear / onReAppear for the focus.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/core/event.hpp"
#include "framework/ui/ui_param.hpp"
#include "framework/ui/ui_view.hpp"

namespace vorn::UI {

class UIManager;

class BaseUI : public engine::Component {
 public:
  using UIExitEvent = vorn::Event<BaseUI*>;

  std::shared_ptr<uiParam> m_paramSession;
  engine::Ref<engine::ui::Canvas> m_Canvas;
  engine::Ref<UIManager> m_manager;
  ui_view m_uiType = ui_view_none;
  bool m_hasFocus = false;
  UIExitEvent m_exitListener;
  engine::Ref<engine::ui::RectTransform> m_tweenTransform;

  bool IsFocusView() const { return m_hasFocus; }
  // true asks for the focus; false drops it (and tells the view it disappeared).
  void IsFocusView(bool focus);

  // Brings the view to the top of the stack, takes the focus and raises its canvas above all.
  void requestFocus();
  void addExitListener(std::function<void(BaseUI*)> listener);

  // The child at the path `name`, or with isConChild the first descendant of that name
  // (depth first, each child before its own children); null when there is none.
  static engine::GameObject* Find(engine::GameObject* parent, std::string_view name, bool isConChild);
  void exitToast(engine::GameObject* go);

  // A text rising from 200 units above the bottom of mCanvas and fading out (scaled time).
  static void ShowToast(engine::ui::RectTransform* mCanvas, std::string_view str, engine::Color c, int fontsize);
  // The same on a sliced background; runs on real time, also while the game is paused.
  static void ShowToast(engine::ui::RectTransform* mCanvas, std::string_view str, engine::Color c,
                        std::string_view bgPath, int fontsize, bool heightWithText);
  // A text on a background sliding in at the top edge of mCanvas (scaled time).
  static void ShowTopMsg(engine::ui::RectTransform* mCanvas, std::string_view str, engine::Color c,
                         std::string_view bgPath, int fontsize);

  // The overridable steps after the start step, in this order.
  virtual void initView(std::shared_ptr<uiParam> param);
  virtual engine::Routine initViewFinish();
  virtual void onDisAppear();
  virtual void onReAppear();

  static void reflect(engine::Fields<BaseUI>& f);

 protected:
  void start() override;
  void onDestroy() override;

 private:
  friend class UIManager;
  // Drops the focus and tells the view, only when it had it.
  void loseFocus();
  void raiseCanvas();
};

}  // namespace vorn::UI
