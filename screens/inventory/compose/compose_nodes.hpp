#pragma once
// What the workbench dialogs do to their layout nodes, null-safe (a missing node is a layout
// error that the content check reports; a dialog drawn without it must not fail), and the item
// and workbench records they look up.
#include <string>
#include <string_view>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "screens/hud/hud_nodes.hpp"

namespace compose_nodes {

using hud_nodes::part;

inline void show(engine::GameObject* parent, std::string_view path, bool visible) {
  hud_nodes::show(hud_nodes::child(parent, path), visible);
}

inline void setText(engine::GameObject* parent, std::string_view path, const std::string& text) {
  if (auto* label = part<engine::ui::Text>(parent, path)) label->setText(text);
}

inline void setSprite(engine::GameObject* parent, std::string_view path, const std::string& sprite) {
  if (auto* image = part<engine::ui::Image>(parent, path)) image->setSprite(sprite);
}

// The item record of an id; null when the table has none.
inline const vorn::Common::MaterialData* itemRecord(int id) {
  const auto* found = vorn::Common::GameData::m_materialData.find(id);
  return found && *found ? found->get() : nullptr;
}

// The item's name, or its id when the table has no such item.
inline std::string itemName(int id) {
  const vorn::Common::MaterialData* md = itemRecord(id);
  return md ? md->m_Name : std::to_string(id);
}

// The record of a bench's level; null when the workbench data has none.
inline const WorkBenchUpgrade* benchLevel(ControlBench_type bench, int level) {
  const auto& data = vorn::Common::GameData::m_controlBnechData;
  return data ? data->levelOf(bench, level) : nullptr;
}

}  // namespace compose_nodes
