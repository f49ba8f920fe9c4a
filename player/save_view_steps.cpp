// A script step that opens the save-slot dialog in one of its modes, the way the title screen
// does:
//
//   open-save-dialog new|load|save
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "framework/ui/ui_manager.hpp"
#include "framework/ui/ui_param.hpp"
#include "player/save_view.hpp"

ENGINE_SCRIPT_STEP("open-save-dialog", "new|load|save", [](engine::script::Context& ctx) {
  const std::string& mode = ctx.argument();
  // A word that is none of the three gives -1, below the lowest mode value of 0, so the check that
  // follows refuses it before a manager or dialog is made: "load" gives 1, "Load" gives -1.
  const int funtype = mode == "new" ? SaveView::functionType_newGame
                      : mode == "load" ? SaveView::functionType_load
                      : mode == "save" ? SaveView::functionType_save
                                       : -1;
  if (funtype < 0) return ctx.fail("usage: open-save-dialog new|load|save");
  // Makes a manager when none exists, so that a script can run this step without a title screen
  // having set one up.
  if (!vorn::UI::UIManager::instance) engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  auto param = std::make_shared<vorn::UI::uiParam>();
  param->PutObjectValue("m_funtype", funtype);
  if (!vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_save, param)) return ctx.fail("the save dialog did not open");
  ctx.frames(1);
})
