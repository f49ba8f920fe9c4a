// Script steps over the view stack, for scenarios that start from a given screen:
//
//   open-view VIEW      open a full-screen view (number or name, "ui_view_mian")
//   open-dialog VIEW    open a dialog over what is open
//   expect-view VIEW    the view on top of the stack is of that type
//   toast TEXT          the toast with background on the top view's canvas
//
// A scene without a view manager gets one first.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/ui_manager.hpp"

namespace vorn::UI {
namespace {

using engine::script::Context;

bool viewArgument(Context& ctx, ui_view& out) {
  const std::string& arg = ctx.argument();
  if (auto named = ui_viewFromName(arg)) {
    out = *named;
    return true;
  }
  try {
    size_t used = 0;
    const int n = std::stoi(arg, &used);
    if (used == arg.size() && viewInfo(static_cast<ui_view>(n))) {
      out = static_cast<ui_view>(n);
      return true;
    }
  } catch (const std::exception&) {
  }
  ctx.fail("no view type '" + arg + "'");
  return false;
}

void ensureManager() {
  if (!UIManager::instance) engine::createGameObject("UIManager")->addComponent<UIManager>();
}

void open(Context& ctx, bool fullScreen) {
  ui_view type;
  if (!viewArgument(ctx, type)) return;
  ensureManager();
  BaseUI* view = fullScreen ? UIManager::loadView(type, nullptr) : UIManager::LoadDialg(type, nullptr);
  if (!view) return ctx.fail("view " + std::string(ui_viewName(type)) + " did not open");
  ctx.frames(1);
}

BaseUI* topView() {
  auto views = UIManager::instance ? UIManager::instance->views() : std::vector<BaseUI*>{};
  return views.empty() ? nullptr : views.back();
}

}  // namespace
}  // namespace vorn::UI

ENGINE_SCRIPT_STEP("open-view", "VIEW", [](engine::script::Context& ctx) { vorn::UI::open(ctx, true); })
ENGINE_SCRIPT_STEP("open-dialog", "VIEW", [](engine::script::Context& ctx) { vorn::UI::open(ctx, false); })
ENGINE_SCRIPT_STEP("expect-view", "VIEW", [](engine::script::Context& ctx) {
  vorn::UI::ui_view type;
  if (!vorn::UI::viewArgument(ctx, type)) return;
  vorn::UI::BaseUI* top = vorn::UI::topView();
  const std::string shown = top ? std::string(vorn::UI::ui_viewName(top->m_uiType)) : "no view";
  if (!top || top->m_uiType != type) ctx.fail("the top view is " + shown);
})
ENGINE_SCRIPT_STEP("toast", "TEXT", [](engine::script::Context& ctx) {
  vorn::UI::BaseUI* top = vorn::UI::topView();
  auto* canvas = top && top->m_Canvas ? top->m_Canvas->gameObject()->getComponent<engine::ui::RectTransform>() : nullptr;
  if (!canvas) return ctx.fail("no open view with a canvas");
  vorn::UI::BaseUI::ShowToast(canvas, ctx.argument(), engine::Color::white(), "ui/Toast", 20, false);
})
