#include "screens/inventory/item_detail.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "player/draw.hpp"

using vorn::Common::GameData;

namespace item_detail {
namespace {

void show(engine::GameObject* parent, const char* path, bool visible) {
  if (engine::GameObject* go = parent->find(path)) go->setActive(visible);
}

void write(engine::GameObject* parent, const char* path, const std::string& text) {
  engine::GameObject* go = parent->find(path);
  if (auto* label = go ? go->getComponent<engine::ui::Text>() : nullptr) label->setText(text);
}

// The detail panel's buttons, below its "bg".
constexpr Label kDetailLabels[] = {{"btn_equip/Text", "key_equip"},
                                   {"btn_unequip/Text", "key_unEquip"},
                                   {"btn_remove/Text", "key_remove"},
                                   {"btn_close/Text", "key_itemScreen_close"}};

void writeLabel(engine::GameObject* root, const Label& label) {
  engine::GameObject* go = root ? root->find(label.path) : nullptr;
  auto* text = go ? go->getComponent<engine::ui::Text>() : nullptr;
  if (!text) return engine::log::warning("item screen: the layout has no label ", label.path);
  text->setText(GameData::getMsgBykeyStr(label.key));
}

}  // namespace

void draw(engine::GameObject* bg, const MaterialBase& item) {
  if (!bg) return;
  const auto* found = GameData::m_materialData.find(item.m_matIdx);
  if (!found || !*found) return;
  const auto& record = **found;
  if (engine::GameObject* icon = bg->find("iconBg/icon"))
    if (auto* image = icon->getComponent<engine::ui::Image>()) image->setSprite(record.m_icon);
  show(bg, "iconBg/bg", dynamic_cast<const Draw*>(&item) != nullptr);
  write(bg, "name", record.m_Name);
  std::string text = record.m_Describ;
  std::replace(text.begin(), text.end(), '#', '\n');
  write(bg, "dis", text);
  show(bg, "btn_equip", false);
  show(bg, "btn_unequip", false);
}

void slideIn(engine::GameObject* panel, float seconds, bool realTime) {
  if (!panel) return;
  engine::Transform& t = panel->transform();
  engine::tween::kill(panel, true);  // a panel shown again starts from its own place
  const engine::Vec2 at = t.localPosition();
  t.setLocalPosition({at.x, at.y + 500});
  engine::tween::localMove(&t, at, seconds).setEase(engine::Ease::OutBack).setTimeScaleIndependent(realTime).setTarget(panel);
}

void showLabels(engine::GameObject* root, const char* detailBg, std::initializer_list<Label> labels) {
  for (const Label& label : labels) writeLabel(root, label);
  engine::GameObject* bg = root && detailBg ? root->find(detailBg) : nullptr;
  for (const Label& label : kDetailLabels) writeLabel(bg, label);
}

void bindButton(engine::GameObject* root, const char* path, std::function<void()> action) {
  engine::GameObject* go = root ? root->find(path) : nullptr;
  auto* button = go ? go->getComponent<engine::ui::Button>() : nullptr;
  if (!button) return;
  button->onClick.removeAllListeners();
  button->onClick.addListener(std::move(action));
}

}  // namespace item_detail
