#pragma once
// Shows or hides a HUD control by name while the player is near. For the rest button
// ("btn_Sleeping") it also switches its own first child on and off. When the trigger goes with
// the player still near (its map unloaded), the control is put back as leaving would.
#include <string>

#include "engine/core/fields.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class EnableUITrigger : public RoleDiatnceEvent {
 public:
  bool activeForVisiable = true;
  std::string m_uiNodeName;

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<EnableUITrigger>& f);

 protected:
  void awake() override;
  void onDisable() override;

 private:
  void broadcast(bool active);
  void tellHud(bool active);
};
