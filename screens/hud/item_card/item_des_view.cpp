/*
 * Opens a card describing one item, in a compact, full or recipe form, and fills it from the item
 * table. show() loads the dialog and stores the item id and form on it; start() reads them, binds
 * the buttons, slides the card in and picks the blocks to display. The compact form needs only
 * icon, name and text. The other two first gather the item's sources into the card's maps and
 * labels, and fillFull then writes the lines that depend on them.
 */
#include "screens/hud/item_card/item_des_view.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "framework/common/game_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/item_detail.hpp"

using vorn::Common::GameData;

namespace {

constexpr float kSlideSeconds = 0.5f;

// The item texts mark a line break with '#'. The string is taken by value, so the table's own text
// stays unchanged.
std::string withLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

void setText(engine::ui::Text* label, const std::string& text) {
  if (label) label->setText(text);
}

void setSprite(engine::ui::Image* image, const std::string& sprite) {
  if (image) image->setSprite(sprite);
}

}  // namespace

void itemDesView::reflect(engine::Fields<itemDesView>& f) {
  f.inherit<BaseUI>()
      .add("m_isCollect", &itemDesView::m_isCollect)
      .add("m_compose", &itemDesView::m_compose)
      .add("m_image", &itemDesView::m_image)
      .add("m_name", &itemDesView::m_name)
      .add("m_des", &itemDesView::m_des)
      .add("m_mapDes", &itemDesView::m_mapDes)
      .add("m_monsterDes", &itemDesView::m_monsterDes)
      .add("m_shopA", &itemDesView::m_shopA)
      .add("m_shopB", &itemDesView::m_shopB)
      .add("m_smallDes", &itemDesView::m_smallDes)
      .add("m_normalDes", &itemDesView::m_normalDes)
      .add("m_iconSmall", &itemDesView::m_iconSmall)
      .add("m_nameSmall", &itemDesView::m_nameSmall)
      .add("m_desSmall", &itemDesView::m_desSmall)
      .add("m_RootBg", &itemDesView::m_RootBg);
}

// Returns null when the dialog does not load or is no item card. The full form leaves both flags
// false. The id and flags have to be set before start() runs, since it chooses the layout from
// them.
itemDesView* itemDesView::show(int itemId, Form form) {
  auto* card = dynamic_cast<itemDesView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialog_itemDes, nullptr));
  if (!card) return nullptr;
  card->m_curIdx = itemId;
  card->isShowSmallDes = form == Form::compact;
  card->isShowHecheng = form == Form::recipe;
  return card;
}

void itemDesView::start() {
  engine::GameObject* root = gameObject();
  // The buttons are bound before the item is looked up, so a card for an unknown id can still be
  // closed.
  item_detail::bindButton(root, "Canvas/Mask", [this] { keyExit(); });
  item_detail::bindButton(root, "Canvas/bg/small/CloseButton", [this] { keyExit(); });
  item_detail::bindButton(root, "Canvas/bg/small", [this] { closeSmall(); });
  item_detail::bindButton(root, "Canvas/bg/normal/CloseButton", [this] { keyExit(); });
  hud_nodes::placeOf(m_RootBg.get());  // its rectangle settled where the layout puts it
  item_detail::slideIn(m_RootBg.get(), kSlideSeconds, false);
  const auto* found = GameData::m_materialData.find(m_curIdx);
  if (!found || !*found) {
    engine::log::error("itemDesView: item ", m_curIdx, " is not in the item table; the card stays empty");
    return;
  }
  const vorn::Common::MaterialData& record = **found;
  isCompose = record.needCompos();
  hud_nodes::show(m_smallDes.get(), isShowSmallDes);
  hud_nodes::show(m_normalDes.get(), !isShowSmallDes);
  // The compact form stops here and never searches the maps for sources.
  if (isShowSmallDes) return fillCompact(record);
  hud_nodes::show(m_isCollect.get(), !isShowHecheng);
  hud_nodes::show(m_compose.get(), isShowHecheng);
  // Must come before fillFull, which writes the map and monster lines from what is gathered here
  // and adds the craft line after the shop lines.
  gatherSources(m_curIdx);
  fillFull(record);
}

void itemDesView::fillCompact(const vorn::Common::MaterialData& record) {
  setSprite(m_iconSmall.get(), record.m_icon);
  setText(m_nameSmall.get(), record.m_Name);
  setText(m_desSmall.get(), withLineBreaks(record.m_Describ));
}

void itemDesView::fillFull(const vorn::Common::MaterialData& record) {
  setSprite(m_image.get(), record.m_icon);
  setText(m_name.get(), record.m_Name);
  setText(m_des.get(), withLineBreaks(record.m_Describ));
  // An item that needs no crafting gets neither a craft line nor a filled recipe, whichever form
  // was asked for.
  if (isCompose) {
    if (isShowHecheng) {
      fillRecipe(record);
    } else {
      writeCraftLine(record);
    }
  }
  writeMapsLine();
  writeMonstersLine();
}

void itemDesView::keyExit() {
  AudioManager::playAudio("au_Click");
  // The view is handed over for destruction, so nothing may use the card after this call.
  vorn::UI::UIManager::DestoryView(this);
}

// A click on the compact card's body does nothing; closing goes through keyExit.
void itemDesView::closeSmall() {}

ENGINE_COMPONENT(itemDesView)
