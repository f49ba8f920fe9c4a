#pragma once
// A companion to recruit. At start it announces itself ("fun" "start"), so the game controller
// removes it when its companion is recruited already; on approach it asks to recruit
// ("fun" "OnAtived"). The announcement of the first map after a slot is loaded comes before the
// controller listens, so the trigger also removes itself when it finds its companion recruited,
// at start and on approach: a recruited companion is never offered twice.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class TeammateTrigger : public RoleDiatnceEvent {
 public:
  int m_cinemaIdx = -1;                // cinema shown when recruiting
  std::vector<int> m_cmptTaskidx;      // tasks that must all be complete
  std::string m_teammatePrefab;        // the companion's template; empty: this object is a temporary companion

  // The player has recruited this trigger's companion already (never for a temporary one).
  bool isRecruited() const;
  // Removes the trigger's object at the end of the frame (the controller after recruiting).
  void removeTrigger() { removeSelf(); }

  void OnAtived() override;

  static void reflect(engine::Fields<TeammateTrigger>& f);

 protected:
  void awake() override;
  void start() override;

 private:
  void announce(const char* fun);
};
