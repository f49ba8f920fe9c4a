#pragma once
// A dialogue cinema on approach. Unless it repeats, it is used up once its cinema has been
// opened: its id joins the map state's used cinema triggers and it is gone on later visits.
#include "engine/core/fields.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class CinemaTrigger : public RoleDiatnceEvent {
 public:
  bool m_isRepeat = false;
  int m_cinemaIdx = -1;
  int m_uuid = -1;
  bool m_directDisplay = true;  // the cinema opens at once; else the HUD offers a cinema button

  // The game controller opened the cinema: unless it repeats, the trigger is used up and goes
  // (at the end of the frame; safe to call from inside the trigger's own broadcast).
  void CinemaIsTrigged();

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<CinemaTrigger>& f);

 protected:
  void awake() override;
  void start() override;

 private:
  void broadcast(bool active);
};
