#pragma once
// The item card (dialog 21, "Prefabs/view/itemDesView"): a card about one item record, opened by
// the screens that list items (the map screens' descriptions, the task screen, the crafting
// view). Three forms, chosen by the opener:
//   compact  (isShowSmallDes)  icon, name and description;
//   full     (both flags off)  also where it can be had: the unlocked maps where it lies or a
//                              monster drops it, those monsters, up to two shops of unlocked
//                              maps and, for a craftable item, the workbench that makes it;
//   recipe   (isShowHecheng)   instead of where it is found, the workbench (icon and level) and
//                              the ingredients with their counts.
// It reads only the static tables and the unlocked maps, and changes nothing.
//
// The opener sets m_curIdx and the flags right after LoadDialg (or calls show); the card fills
// itself once, when it starts on a later frame.
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/ordered_map.hpp"
#include "framework/ui/base_ui.hpp"

namespace vorn::Common {
class MaterialData;
}

class itemDesView : public vorn::UI::BaseUI {
 public:
  enum class Form { compact, full, recipe };

  engine::Ref<engine::GameObject> m_isCollect;  // the full card's where-found block
  bool isShowSmallDes = false;                  // the compact card
  bool isShowHecheng = false;                   // the recipe form of the full card
  // The recipe block: child 0 the workbench ("icon", "lev"), child i + 1 ingredient i ("icon", "Text").
  engine::Ref<engine::GameObject> m_compose;
  int m_curIdx = 0;         // the item id shown
  bool isCompose = false;   // the item has a recipe
  engine::Ref<engine::ui::Image> m_image;
  engine::Ref<engine::ui::Text> m_name;
  engine::Ref<engine::ui::Text> m_des;
  engine::Ref<engine::ui::Text> m_mapDes;      // shown once written
  engine::Ref<engine::ui::Text> m_monsterDes;  // shown once written
  // Two source lines (shops, the crafting bench), each shown once written; free while "".
  engine::Ref<engine::ui::Text> m_shopA;
  engine::Ref<engine::ui::Text> m_shopB;
  engine::Ref<engine::GameObject> m_smallDes;
  engine::Ref<engine::GameObject> m_normalDes;
  engine::Ref<engine::ui::Image> m_iconSmall;
  engine::Ref<engine::ui::Text> m_nameSmall;
  engine::Ref<engine::ui::Text> m_desSmall;
  // Maps found: a record's name -> the map's display text, in the order found.
  vorn::Common::OrderedMap<std::string, std::string> mapDes;
  // Monsters found: the monster's display text -> the name of the record that lists it.
  vorn::Common::OrderedMap<std::string, std::string> monsterDes;
  engine::Ref<engine::GameObject> m_RootBg;  // the panel that slides in

  // Opens the card of an item in a form; null when the view stack cannot open it.
  static itemDesView* show(int itemId, Form form);

  // Buttons.
  void keyExit();
  void closeSmall();

  static void reflect(engine::Fields<itemDesView>& f);

 protected:
  // The card's own start: it slides its panel in and fills itself, without the base view's
  // start (no initView, no initViewFinish; the stack ordered its canvas when it took the focus).
  void start() override;

 private:
  void fillCompact(const vorn::Common::MaterialData& record);
  void fillFull(const vorn::Common::MaterialData& record);
  // The three scans over the map records (items on maps, monsters' drops, shops).
  void gatherSources(int itemId);
  void addMap(const std::string& recordName, const std::string& mapText);
  void writeSourceLine(const std::string& line, bool replaceSecond);
  void fillRecipe(const vorn::Common::MaterialData& record);
  void writeCraftLine(const vorn::Common::MaterialData& record);
  void writeMapsLine();
  void writeMonstersLine();
};
