/*
 * Swaps a label's layout text for its message-table entry once, at start, after the base text
 * component has started itself.
 */
#include "screens/inventory/msg_label.hpp"

#include "engine/core/component_registry.hpp"
#include "framework/common/game_data.hpp"

void MsgLabel::start() {
  Text::start();
  if (const std::string* found = vorn::Common::GameData::m_msg.find(m_msgKey)) setText(*found);
}

void MsgLabel::reflect(engine::Fields<MsgLabel>& f) { f.inherit<engine::ui::Text>().add("m_msgKey", &MsgLabel::m_msgKey); }

ENGINE_COMPONENT(MsgLabel)
