#include "story/tasks/task_item_card.hpp"

#include <memory>

#include "framework/ui/ui_manager.hpp"
#include "framework/ui/ui_param.hpp"

namespace task_item_card {

Form formOf(vorn::material_type kind) {
  if (kind == vorn::material_type_teshu) return {.isShowSmallDes = true, .isShowHecheng = false};
  const bool armourOrWeapon = kind >= vorn::material_type_equip_cap && kind <= vorn::material_type_wuqi;
  if (armourOrWeapon || kind == vorn::material_type_tuzhi) return {.isShowSmallDes = false, .isShowHecheng = true};
  return {};
}

void open(int itemId, vorn::material_type kind) {
  const Form form = formOf(kind);
  auto param = std::make_shared<vorn::UI::uiParam>();
  param->PutObjectValue("m_curIdx", itemId);
  param->PutObjectValue("isShowSmallDes", form.isShowSmallDes);
  param->PutObjectValue("isShowHecheng", form.isShowHecheng);
  vorn::UI::UIManager::setNextDialg(vorn::UI::ui_view_dialog_itemDes);
  vorn::UI::UIManager::LoadDialg(param);
}

}  // namespace task_item_card
