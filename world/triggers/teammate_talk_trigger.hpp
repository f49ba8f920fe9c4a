#pragma once
// Sits on a companion at home: near it, the game controller makes it the companion to talk to.
#include "engine/core/fields.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class TeammateTalkTrigger : public RoleDiatnceEvent {
 public:
  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<TeammateTalkTrigger>& f);

 protected:
  void awake() override;

 private:
  void broadcast(bool active);
};
