/*
 * Fills the description panel of one map record for the map screens. fill resets both slot lists,
 * then writes the items through showItem and the monsters through showMonster, which sends each
 * drop through showItem as well. Texts come from the map records' text lookup, and item names and
 * pictures from the material table. The slots belong to the layout and are reused, so a fill has
 * to hide or overwrite what an earlier one left in them.
 */
#include "screens/hud/map_description.hpp"

#include <string>

#include "engine/render/texture_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/map_des.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/hud/item_card/item_des_view.hpp"
#include "screens/hud/map_records.hpp"

using vorn::Common::GameData;

namespace map_description {
namespace {

void hideChildren(engine::GameObject* parent) {
  if (!parent) return;
  for (size_t i = 0; i < parent->childCount(); ++i) parent->child(i)->setActive(false);
}

void setText(engine::GameObject* parent, std::string_view path, const std::string& text) {
  if (auto* label = hud_nodes::part<engine::ui::Text>(parent, path)) label->setText(text);
}

// The slot shows the item's picture and name under two of its children, and its press opens the
// item's compact card (earlier listeners replaced).
void showItem(engine::GameObject* slot, int itemId, const char* iconChild, const char* nameChild) {
  // The lookup gives a pointer to a holder, and either can be null. An unknown id still gets an
  // active slot, with an empty picture and name.
  const auto* found = GameData::m_materialData.find(itemId);
  const vorn::Common::MaterialData* record = found && *found ? found->get() : nullptr;
  slot->setActive(true);
  engine::GameObject* icon = slot->findChild(iconChild);
  engine::GameObject* name = slot->findChild(nameChild);
  hud_nodes::show(icon, true);
  hud_nodes::show(name, true);
  if (auto* image = hud_nodes::part<engine::ui::Image>(icon)) image->setSprite(record ? record->m_icon : "");
  if (auto* label = hud_nodes::part<engine::ui::Text>(name)) label->setText(record ? record->m_Name : "");
  if (auto* button = slot->getComponent<engine::ui::Button>()) {
    // Slots are reused between fills; without the removal one press would also open the cards of
    // items shown here earlier.
    button->onClick.removeAllListeners();
    button->onClick.addListener([itemId] { itemDesView::show(itemId, itemDesView::Form::compact); });
  }
}

// A path counts as loaded only when the registry knows it and its entry is not marked missing.
bool loads(const std::string& path) {
  const engine::TextureId id = engine::textures::find(path);
  return id != engine::kNoTexture && !engine::textures::info(id).missing;
}

// The number lists may be shorter than the list of names; a monster past their end gets a blank
// instead of a read out of range.
std::string number(const std::vector<int>& values, size_t i) { return i < values.size() ? std::to_string(values[i]) : ""; }

void showMonster(engine::GameObject* slot, const vorn::Common::MapDes& record, size_t i, const std::string& picture) {
  slot->setActive(true);
  if (auto* icon = hud_nodes::part<engine::ui::Image>(slot, "icon")) icon->setSprite(picture);
  setText(slot, "name", map_records::text(record.monsterName[i]));
  setText(slot, "hp/atk", number(record.monsterAtk, i));
  setText(slot, "hp/hp", number(record.monsterDef, i));
  engine::GameObject* food = slot->findChild("food");
  if (!food) return;
  // Blank every drop place first, because the loop below fills just as many as this monster has.
  for (size_t j = 0; j < food->childCount(); ++j) {
    hud_nodes::show(food->child(j)->findChild("Image"), false);
    hud_nodes::show(food->child(j)->findChild("Text"), false);
  }
  // Drops are keyed by the monster's index in the record, not by the slot it is shown in.
  const std::vector<int>* drops = record.MonsterfoodId.find(static_cast<int>(i));
  if (!drops) return;
  for (size_t j = 0; j < drops->size() && j < food->childCount(); ++j) showItem(food->child(j), (*drops)[j], "Image", "Text");
}

}  // namespace

std::string monsterPicture(const std::string& iconName) { return "ui/common/map_pic/" + iconName; }

void fill(const Panel& panel, const vorn::Common::MapDes& record, MonsterSlots slots) {
  if (panel.title) panel.title->setText(map_records::text(record.mapName));
  hideChildren(panel.items);
  hideChildren(panel.monsters);
  hud_nodes::show(panel.noItems, record.foodId.empty());
  if (panel.items) {
    for (size_t i = 0; i < record.foodId.size() && static_cast<int>(i) < kMostItems; ++i)
      if (engine::GameObject* slot = panel.items->child(i)) showItem(slot, record.foodId[i], "icon", "name");
  }
  // Assume there are no monsters until a picture loads, so a record whose pictures all fail still
  // shows the notice.
  hud_nodes::show(panel.noMonsters, true);
  if (!panel.monsters) return;
  size_t packed = 0;
  for (size_t i = 0; i < record.monsterName.size(); ++i) {
    const std::string picture = monsterPicture(i < record.monsterIcon.size() ? record.monsterIcon[i] : "");
    if (!loads(picture)) continue;
    hud_nodes::show(panel.noMonsters, false);
    // With three monsters of which number 1 has no picture, byIndex uses slots 0 and 2, while
    // packed uses 0 and 1. A monster without a slot is skipped.
    engine::GameObject* slot = panel.monsters->child(slots == MonsterSlots::byIndex ? i : packed);
    ++packed;
    if (slot) showMonster(slot, record, i, picture);
  }
}

}  // namespace map_description
