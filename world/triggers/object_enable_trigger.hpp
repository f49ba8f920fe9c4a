#pragma once
// Switches an object on or off when the player comes near, and back when he leaves if asked.
// It broadcasts nothing.
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class ObjectEnableTrigger : public RoleDiatnceEvent {
 public:
  bool m_reStateInDisActive = false;  // restore on leave
  engine::Ref<engine::GameObject> m_Object;
  bool m_toEnable = false;

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<ObjectEnableTrigger>& f);

 protected:
  void awake() override;
};
