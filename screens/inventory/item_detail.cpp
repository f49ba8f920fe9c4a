/*
 * Fills an item's detail panel and provides the button binding and slide-in used with such panels.
 * draw() writes the icon, name and description and hides the equip buttons; drawActions() then
 * decides which buttons the item gets, so it has to run after draw(). Items with wear, as
 * repair::wearOf() reports it, get equip, remove and repair buttons, and other items get use or
 * remove.
 */
#include "screens/inventory/item_detail.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/ui/custom_text.hpp"
#include "player/draw.hpp"
#include "player/piece.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/repair/repair_rules.hpp"

using vorn::Common::GameData;

namespace item_detail {
namespace {

// The parent must not be null; a path that is not in the layout is passed over.
void show(engine::GameObject* parent, const char* path, bool visible) {
  if (engine::GameObject* go = parent->find(path)) go->setActive(visible);
}

void write(engine::GameObject* parent, const char* path, const std::string& text) {
  engine::GameObject* go = parent->find(path);
  if (auto* label = go ? go->getComponent<engine::ui::Text>() : nullptr) label->setText(text);
}

// The crowbar the repair lesson teaches on.
constexpr int kRepairLessonItem = 36;

}  // namespace

void draw(engine::GameObject* bg, const MaterialBase& item) {
  if (!bg) return;
  const auto* found = GameData::m_materialData.find(item.m_matIdx);
  // Without a record the panel keeps what it showed before.
  if (!found || !*found) return;
  const auto& record = **found;
  if (engine::GameObject* icon = bg->find("iconBg/icon"))
    if (auto* image = icon->getComponent<engine::ui::Image>()) image->setSprite(record.m_icon);
  show(bg, "iconBg/bg", dynamic_cast<const Draw*>(&item) != nullptr);
  write(bg, "name", record.m_Name);
  std::string text = record.m_Describ;
  // Descriptions mark their line breaks with '#'.
  std::replace(text.begin(), text.end(), '#', '\n');
  write(bg, "dis", text);
  show(bg, "btn_equip", false);
  show(bg, "btn_unequip", false);
}

bool offersRepair(const MaterialBase& item) {
  const std::optional<repair::Wear> wear = repair::wearOf(&item);
  // Three things are needed: the item wears, a point of repair costs at least 1, and some wear is
  // there to mend. A piece at 80 of 80 is not offered.
  return wear && wear->pricePerPoint >= 1 && !wear->isFull();
}

void drawActions(engine::GameObject* bg, const MaterialBase& item, bool companionForm) {
  if (!bg) return;
  if (const std::optional<repair::Wear> wear = repair::wearOf(&item)) {
    const bool worn = piece::attr(item)->m_isUsed;
    // Until the repair lesson is complete, the lesson's own item is the only one that can show the
    // repair button.
    const bool lessonHides = !PlayerData::isTeachComplete(teachIdx_Repair) && item.m_matIdx != kRepairLessonItem;
    show(bg, "btn_use", false);
    show(bg, "isEquip", offersRepair(item) && !lessonHides);
    show(bg, "btn_equip", !worn);
    // A worn piece shows only the unequip button of these three, so it has to be taken off before
    // it can be removed.
    show(bg, "btn_remove", !worn);
    show(bg, "btn_unequip", worn);
    show(bg, "btn_remove_center", false);
    show(bg, "naijiu", true);
    write(bg, "naijiu/Text", ":" + std::to_string(wear->current) + "/" + std::to_string(wear->full));
    return;
  }
  for (const char* path : {"naijiu", "isEquip", "btn_equip", "btn_unequip"}) show(bg, path, false);
  const bool consumable = item.isConsumables();
  show(bg, "btn_use", consumable);
  show(bg, "btn_remove", consumable);
  // A consumable has its remove button beside the use button; other items get the centred one,
  // except those of type material_type_teshu, which get neither.
  show(bg, "btn_remove_center", !consumable && item.getType() != vorn::material_type_teshu);
  if (engine::GameObject* label = consumable ? bg->find("btn_use/Text") : nullptr)
    if (auto* text = label->getComponent<CustomText>()) text->flushTextKey(companionForm ? TextKey::key_give : TextKey::key_use);
}

void slideIn(engine::GameObject* panel, float seconds, bool realTime) {
  if (!panel) return;
  engine::Transform& t = panel->transform();
  // Finishing the running slide must come before the position is read. Otherwise a panel caught
  // 200 above its place would take that as its resting point and end up higher each time.
  engine::tween::kill(panel, true);  // a panel shown again starts from its own place
  const engine::Vec2 at = t.localPosition();
  // A panel resting at y 40 jumps to 540 and moves back to 40.
  t.setLocalPosition({at.x, at.y + 500});
  engine::tween::localMove(&t, at, seconds).setEase(engine::Ease::OutBack).setTimeScaleIndependent(realTime).setTarget(panel);
}

// Replaces the button's earlier actions, so binding again on every redraw is fine. A missing root,
// node or button is ignored and the action is dropped.
void bindButton(engine::GameObject* root, const char* path, std::function<void()> action) {
  engine::GameObject* go = root ? root->find(path) : nullptr;
  auto* button = go ? go->getComponent<engine::ui::Button>() : nullptr;
  if (!button) return;
  button->onClick.removeAllListeners();
  button->onClick.addListener(std::move(action));
}

}  // namespace item_detail
