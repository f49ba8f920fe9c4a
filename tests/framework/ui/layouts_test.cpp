// The shipped layouts of the view table: each one opens through the stack with a canvas, and the
// dialogs' close button closes them.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/ui_manager.hpp"

using namespace vorn::UI;

namespace {

bool isMapScreen(ui_view type) {
  return type == ui_view_dialog_itemDes || type == ui_view_dialg_BigMap || type == ui_view_dialg_miniMap;
}

// The story's dialogs close themselves when their cinema, tip or page ends (tests/story opens
// their layouts); the pick list, the trader screen, the bag and the storehouse need their screens'
// code, and tests/screens/inventory opens them; the item card and the map screens need theirs, and
// tests/screens/hud opens them.
bool testedElsewhere(ui_view type) {
  return type == ui_view_dialg_talkView || type == ui_view_dialog_blacktips || type == ui_view_dialog_bookstyleMessage ||
         type == ui_view_dialg_collectView || type == ui_view_dialg_shopView || type == ui_view_dialg_bag ||
         type == ui_view_dialg_storehouse || type == ui_view_dialog_atkteack || isMapScreen(type);
}

// Dialogs that slide their own body in instead of the base view's panel, and the button that
// closes each.
const char* ownCloseButton(ui_view type) {
  if (type == ui_view_dialog_ComposeTeachView) return "CloseButton";
  return type == ui_view_dialg_collectView || type == ui_view_dialg_shopView ? "btn_exit" : nullptr;
}

// Dialogs that bring their own parts in (the main shop's two halves, the rest dialog's body, the
// share prompt's pop) and close by their "CloseButton".
bool movesItsOwnParts(ui_view type) {
  return type == ui_view_view_mainShopView || type == ui_view_dialog_sleepView || type == ui_view_dialog_sharedView;
}

}  // namespace

TEST(ViewLayouts, EveryViewOfTheTableOpensAndEveryDialogClosesByItsButton) {
  engine::Application app;
  engine::createGameObject("UIManager")->addComponent<UIManager>();
  for (int t = ui_view_none; t <= ui_view_max; ++t) {
    const auto type = static_cast<ui_view>(t);
    const ViewInfo* info = viewInfo(type);
    if (info->kind == ViewKind::Nothing || testedElsewhere(type)) continue;
    BaseUI* view = info->kind == ViewKind::FullScreen ? UIManager::loadView(type, nullptr)
                                                      : UIManager::LoadDialg(type, nullptr);
    ASSERT_TRUE(view) << info->name;
    EXPECT_TRUE(view->gameObject()->getComponentInChildren<engine::ui::Canvas>()) << info->name;
    app.step(0.02f);
    if (info->kind != ViewKind::Dialog) continue;
    const char* ownClose = ownCloseButton(type);
    if (!ownClose && !movesItsOwnParts(type)) {
      EXPECT_TRUE(view->m_tweenTransform) << info->name;
    }
    engine::GameObject* close = BaseUI::Find(view->gameObject(), ownClose ? ownClose : "CloseButton", true);
    ASSERT_TRUE(close) << info->name;
    close->getComponent<engine::ui::Button>()->onClick.invoke();
    EXPECT_NE(UIManager::GetCurrViewObj(), view->gameObject()) << info->name;
  }
}
