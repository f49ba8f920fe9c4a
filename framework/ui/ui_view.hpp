#pragma once
// The view types of the view stack, with how each one opens and the layout it loads. One
// table, so the enum, its names and the layouts cannot drift apart.
#include <optional>
#include <string_view>

#include "engine/core/fields.hpp"

namespace vorn::UI {

// X(name, value, opened as, layout resource)
#define VORN_UI_VIEWS(X)                                                                   \
  X(none, -1, Nothing, "")                                                                 \
  X(mian, 0, FullScreen, "Prefabs/view/StartView")                                         \
  X(game, 1, FullScreen, "Prefabs/view/GameUI")                                            \
  X(loading, 2, Nothing, "")                                                               \
  X(dialg_save, 3, Dialog, "Prefabs/view/SaveView")                                        \
  X(dialg_talkView, 4, Dialog, "Prefabs/view/talkView")                                    \
  X(dialg_optionView, 5, Dialog, "Prefabs/view/OptionView")                                \
  X(dialg_collectView, 6, Dialog, "Prefabs/view/CollectView")                              \
  X(dialg_shopView, 7, Dialog, "Prefabs/view/ShopView")                                    \
  X(dialg_ctlBenchBuildView, 8, Dialog, "Prefabs/view/ControlBenchBuild")                  \
  X(dialg_taskView, 9, Dialog, "Prefabs/view/taskView")                                    \
  X(dialg_BigMap, 10, Dialog, "Prefabs/view/BigMapView")                                   \
  X(dialg_compositeView, 11, Dialog, "Prefabs/view/CompositeView")                         \
  X(dialg_bag, 12, Dialog, "Prefabs/view/bag")                                             \
  X(dialg_storehouse, 13, Dialog, "Prefabs/view/storehouse")                               \
  X(dialg_miniMap, 14, Dialog, "Prefabs/view/miniMap")                                     \
  X(view_startCinema, 15, FullScreen, "Prefabs/view/StartCinemaView")                      \
  X(view_mainShopView, 16, Dialog, "Prefabs/view/StoreView")                               \
  X(dialog_blacktips, 17, Dialog, "Prefabs/view/UI_blacktips")                             \
  X(dialog_bookstyleMessage, 18, Dialog, "Prefabs/view/UI_BookStyleMessage")               \
  X(dialog_atkteack, 19, Dialog, "Prefabs/atk_teach")                                      \
  X(dialog_sharedView, 20, Dialog, "Prefabs/view/sharedView")                              \
  X(dialog_itemDes, 21, Dialog, "Prefabs/view/itemDesView")                                \
  X(dialog_ComposeTeachView, 22, Dialog, "Prefabs/view/composeTeachView")                  \
  X(dialog_sleepView, 23, Dialog, "Prefabs/view/sleepView")                                \
  X(max, 24, Nothing, "")

#define VORN_UI_VIEW_ENUM(name, value, kind, layout) ui_view_##name = value,
enum ui_view { VORN_UI_VIEWS(VORN_UI_VIEW_ENUM) };
#undef VORN_UI_VIEW_ENUM

enum class ViewKind {
  Nothing,     // cannot be opened through the stack
  FullScreen,  // loadView: replaces every open view
  Dialog,      // LoadDialg: pushed over what is open
};

struct ViewInfo {
  ui_view type;
  std::string_view name;    // "ui_view_dialg_bag"
  ViewKind kind;
  std::string_view layout;  // resource path, "" for none
};

// The table row of a type; null for a value outside the enum.
const ViewInfo* viewInfo(ui_view type);
std::optional<ui_view> ui_viewFromName(std::string_view name);
// "ui_view_dialg_bag"; "" for a value outside the enum.
std::string_view ui_viewName(ui_view type);

}  // namespace vorn::UI

// Layouts may name a view type ("ui_view_dialg_bag") or give its number.
template <>
struct engine::FieldCodec<vorn::UI::ui_view> {
  static void read(const nlohmann::json& v, vorn::UI::ui_view& out, engine::FieldContext& ctx);
};
