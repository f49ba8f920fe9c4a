#pragma once
// The view stack of the running scene. A full-screen view (title screen, HUD, opening cut-scene)
// replaces the whole stack; a dialog is pushed over what is open. The view on top has the focus
// and is drawn above the others: every view that gains the focus or starts takes the next value
// of a running sort-order counter for its canvas.
//
// Screens open views directly (setNextDialg then LoadDialg, or LoadDialg with the type) or by
// broadcasting "BROADCAST_addDialg" with "type" and "param". Every operation is static and works
// on the manager of the running scene (`instance`).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/ui_param.hpp"
#include "framework/ui/ui_view.hpp"

namespace vorn {
class DataBundle;
}

namespace vorn::UI {

class UIManager : public engine::Component {
 public:
  static inline engine::Ref<UIManager> instance;
  static inline int m_maxCanvasSortLayer = 0;

  std::vector<engine::Ref<BaseUI>> m_views;  // bottom first
  ui_view mNextView = ui_view_none;          // set on the scene object: the first view it opens
  ui_view mNextDialg = ui_view_none;

  static void setNextView(ui_view view);
  static void setNextDialg(ui_view dialg);
  static BaseUI* loadView(std::shared_ptr<uiParam> param = nullptr);
  static BaseUI* loadView(ui_view vtype, std::shared_ptr<uiParam> param);
  static BaseUI* LoadDialg(std::shared_ptr<uiParam> param = nullptr);
  static BaseUI* LoadDialg(ui_view vtype, std::shared_ptr<uiParam> param);
  static void DestoryCurActived();
  static void DestoryTopWithType(ui_view type, bool loop = false);
  static void DestoryView(BaseUI* view);
  static engine::GameObject* GetCurrViewObj();

  // The listener of "BROADCAST_addDialg": opens the dialog of "type" with the parameters of "param".
  void BroadcaseListener(const std::string& name, DataBundle* bundle);

  // The open views, bottom first (views destroyed behind the manager's back are left out).
  std::vector<BaseUI*> views();

  static void reflect(engine::Fields<UIManager>& f);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  friend class BaseUI;
  static UIManager* current(const char* operation);
  BaseUI* open(ui_view type, ViewKind kind, std::shared_ptr<uiParam> param);
  void clearAllViews();
  // The view goes to the top; the view that was on top loses the focus.
  void setToTop(BaseUI* view);
  BaseUI* top();
  void prune();
};

}  // namespace vorn::UI
