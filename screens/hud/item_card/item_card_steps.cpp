// The script step that opens the item card the way the screens that list items open it:
//
//   item-card ID compact|full|recipe   the card of item ID in that form, over what is open
#include <sstream>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/script/script.hpp"
#include "framework/ui/ui_manager.hpp"
#include "screens/hud/item_card/item_des_view.hpp"

namespace {

void itemCard(engine::script::Context& ctx) {
  std::istringstream in(ctx.argument());
  int id = 0;
  std::string form;
  if (!(in >> id >> form) || (form != "compact" && form != "full" && form != "recipe"))
    return ctx.fail("usage: item-card ID compact|full|recipe");
  if (!vorn::UI::UIManager::instance) engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
  const auto shown = form == "compact" ? itemDesView::Form::compact
                     : form == "recipe" ? itemDesView::Form::recipe
                                        : itemDesView::Form::full;
  if (!itemDesView::show(id, shown)) return ctx.fail("the item card did not open");
  ctx.frames(1);
}

}  // namespace

ENGINE_SCRIPT_STEP("item-card", "ID compact|full|recipe", itemCard)
