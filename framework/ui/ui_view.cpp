/*
 * Expands the view list into a constant array and searches it row by row, by type or by name. The
 * field codec uses the same searches to check what layouts contain.
 */
#include "framework/ui/ui_view.hpp"

#include <string>

namespace vorn::UI {
namespace {

// The dialg_bag row becomes ui_view_dialg_bag, its name as text, ViewKind::Dialog and
// "Prefabs/view/bag".
#define VORN_UI_VIEW_ROW(name, value, kind, layout) {ui_view_##name, "ui_view_" #name, ViewKind::kind, layout},
constexpr ViewInfo kViews[] = {VORN_UI_VIEWS(VORN_UI_VIEW_ROW)};
#undef VORN_UI_VIEW_ROW

}  // namespace

const ViewInfo* viewInfo(ui_view type) {
  for (const ViewInfo& v : kViews)
    if (v.type == type) return &v;
  return nullptr;
}

std::optional<ui_view> ui_viewFromName(std::string_view name) {
  for (const ViewInfo& v : kViews)
    if (v.name == name) return v.type;
  return std::nullopt;
}

std::string_view ui_viewName(ui_view type) {
  const ViewInfo* v = viewInfo(type);
  return v ? v->name : std::string_view{};
}

}  // namespace vorn::UI

// On an error, out keeps its earlier value. Numbers need a table row: -1 passes as ui_view_none,
// 25 is refused.
void engine::FieldCodec<vorn::UI::ui_view>::read(const nlohmann::json& v, vorn::UI::ui_view& out,
                                                 engine::FieldContext& ctx) {
  if (v.is_number_integer()) {
    const auto type = static_cast<vorn::UI::ui_view>(v.get<int>());
    if (!vorn::UI::viewInfo(type)) return ctx.error("no view type " + std::to_string(v.get<int>()));
    out = type;
    return;
  }
  if (!v.is_string()) return ctx.error("expected a view type name or number");
  const auto type = vorn::UI::ui_viewFromName(v.get<std::string>());
  if (!type) return ctx.error("unknown view type \"" + v.get<std::string>() + "\"");
  out = *type;
}
