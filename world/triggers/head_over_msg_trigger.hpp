#pragma once
// A speech bubble on approach, over m_parent (none: over the player). Unless it repeats, it
// speaks once: its id joins the map state's used over-head triggers and it goes.
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class headOverMsgTrigger : public RoleDiatnceEvent {
 public:
  bool m_isRepeat = true;
  int m_uuid = -1;
  std::string m_msg;  // shown as it is, untranslated
  engine::Ref<engine::GameObject> m_parent;

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<headOverMsgTrigger>& f);

 protected:
  void awake() override;
  void start() override;
};
