#pragma once
// How a prologue map reaches the director's scene operations: when the player comes within its
// radius it sends its named message, with the player's object as the argument, to its target
// (the instructor), and unless it may repeat it goes. The message may name any operation the
// target handles by name ("excuteAtkTeachDelay", "excuteAttackedTeach", "setRole", ...).
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class MessageTrigger : public RoleDiatnceEvent {
 public:
  engine::Ref<engine::GameObject> m_target;
  std::string m_message;
  bool m_isRepeat = false;

  void OnAtived() override;

  static void reflect(engine::Fields<MessageTrigger>& f);
};
